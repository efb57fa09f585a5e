/// The floating tip of something that is not in the own bag. A tap on it closes it.
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/Closable.hpp"

namespace korivan {

class InfoGoodsView : public Sprite, public Closable {
public:
    InfoGoodsView();

    /// Opens the tip empty at a stage point, to wait for its text.
    void initSit(double x, double y);
    void setText(std::string_view html, const Ref<DisplayObject>& picture = {}, bool withCloseButton = true);

    bool show() const { return static_cast<bool>(parent()); }
    /// Hiding throws the content away.
    void setShow(bool shown);

    /// It has been opened and has no text yet.
    bool used = false;

private:
    Point sit_;
};

} // namespace korivan
