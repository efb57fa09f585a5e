/// One entry of the acupoint window's list of meridians.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class MovieClip;

/// The window lays one further entry, in the selected look, over the selected one.
class MeridianItem : public Sprite {
public:
    MeridianItem();
    ~MeridianItem() override;

    std::string labText() const;
    void setLabText(std::string_view text);

    bool selected() const { return !visible(); }
    /// A selected entry hides.
    void setSelected(bool selected) { setVisible(!selected); }
    void showSelectedLook();

    void dispose() override { removeChildren(); }

    int mid = 0;

private:
    Ref<MovieClip> skin_;
};

} // namespace korivan
