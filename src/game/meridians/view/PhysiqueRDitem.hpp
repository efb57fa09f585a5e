/// One point of the meridian figure: a bead in the colour of its acupoint value, with the meridian's level on
/// it.
#pragma once

#include "display/Sprite.hpp"
#include "ui/services.hpp"

namespace korivan {

class CustomTextfield;
class MovieClip;
class TipHelps;

/// The origin is the bead's middle.
class PhysiqueRDitem : public Sprite, public IShowsOwnTooltip {
public:
    explicit PhysiqueRDitem(int position);
    ~PhysiqueRDitem() override;

    int level() const { return level_; }
    void setLevel(int level);
    /// The frame label of the look.
    std::string playIndex() const;
    void setPlayIndex(std::string_view label);
    void setTips(const std::string& html);

    bool selected() const { return selected_; }
    /// The selected point has a green glow.
    void setSelected(bool selected);

    void dispose() override;

private:
    Ref<MovieClip> sp_;
    Ref<CustomTextfield> levelLabel_;
    Ref<TipHelps> tips_;
    int level_ = 0;
    bool selected_ = false;
};

} // namespace korivan
