/// Two floating tips side by side: a kind of item, and the worn one to compare it with.
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/Closable.hpp"

namespace korivan {

class DoubleGoodsView : public Sprite, public Closable {
public:
    /// Empties the window and keeps the stage point for `setText`.
    void ininPos(double x, double y);
    /// Also shows the window. Without a right text there is only the left tip.
    void setText(std::string_view leftHtml, const Ref<DisplayObject>& leftPicture, std::string_view rightHtml,
                 const Ref<DisplayObject>& rightPicture, bool withCloseButton = true);

    bool show() const { return static_cast<bool>(parent()); }
    void setShow(bool shown);

private:
    void addPicture(const Ref<DisplayObject>& picture, const char* name, double boxX);
    void addWornStamp(const DisplayObject& box);

    Point sit_;
};

} // namespace korivan
