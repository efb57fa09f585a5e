/// The one panel that shows the tooltip of whatever was tapped last.
#pragma once

#include "base/Instances.hpp"
#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;

class TipsCanvas : public Sprite, public Single<TipsCanvas> {
public:
    TipsCanvas();

    /// Centres the tip on the screen. The stage point (x, y) only chooses the side of the second box.
    /// The part of `text` from "套装信息" on gets a box of its own.
    void displayTip(double x, double y, const std::optional<std::string>& text,
                    const std::optional<std::string>& secondText = {}, const Ref<DisplayObject>& picture = {},
                    const Ref<DisplayObject>& secondPicture = {});
    void cancelTip();
    /// Whether the tip on show is the one with that main text.
    bool isShowing(std::string_view text) const { return visible() && text == text_; }
    /// The stage point at which an item's action buttons go.
    Point getClingPoint() const;

private:
    /// A text on its background. It is on the canvas only while it has something to show.
    struct Box {
        Ref<CustomTextfield> field;
        Ref<DisplayObject> background;
    };

    void fill(Box& box, std::string_view html);
    void show(Box& box, const char* backgroundName);
    void showSuit(std::string_view html);
    void showSecond(const std::string& html, bool onLeft, const Ref<DisplayObject>& picture);
    void showPicture(const Ref<DisplayObject>& picture, const char* name, const Box& box);
    void centre();
    void keepOnScreen();

    std::string text_;
    Box main_;
    Box suit_;
    Box second_;
    Ref<DisplayObject> wornMark_;
};

} // namespace korivan
