/// The one panel that shows the tooltip of whatever was tapped last. It stands in front of the window that
/// it describes, so Escape takes it away first, with the menu of actions beside it.
#pragma once

#include "base/Callback.hpp"
#include "base/Instances.hpp"
#include "display/Sprite.hpp"
#include "ui/windows/Closable.hpp"

#include <cstdint>

namespace korivan {

class CustomTextfield;

class TipsCanvas : public Sprite, public Single<TipsCanvas>, public Closable {
public:
    TipsCanvas();

    /// Shows the tip beside the stage point (x, y): to its right and down from it, or where the screen has
    /// no room for that, to its left or higher up. The part of `text` from "套装信息" on gets a box of its
    /// own.
    void displayTip(double x, double y, const std::optional<std::string>& text,
                    const std::optional<std::string>& secondText = {}, const Ref<DisplayObject>& picture = {},
                    const Ref<DisplayObject>& secondPicture = {});
    /// Shows the tip beside what it describes, whose stage bounds `owner` are: to its right, or else to its
    /// left, a second box on the far side; only where neither side has room does it come over the owner.
    /// `by` is who shows it, for `cancelTipOf`.
    void displayTipBeside(const Rect& owner, const std::string& text,
                          const std::optional<std::string>& secondText, const Ref<DisplayObject>& picture,
                          const Ref<DisplayObject>& secondPicture, const Object* by);
    void cancelTip();
    /// Closes the tip if it is the one that `by` showed, unless a menu of actions holds it.
    void cancelTipOf(const Object* by);
    /// While a menu of actions stands beside the tip, the tip waits for the menu rather than for the pointer.
    /// `release` is the menu's own closing, which takes the tip away too.
    void hold(const Callback<>& release);
    /// Escape: the menu that holds the tip closes as its owner closes it, and the tip goes.
    bool closeOnEscape() override;
    bool isShownBy(const Object* by) const { return visible() && by != nullptr && by == shownBy_; }
    /// Whether the tip on show is the one with that main text.
    bool isShowing(std::string_view text) const { return visible() && text == text_; }
    /// The stage point at which an item's action buttons go.
    Point getClingPoint() const;
    /// Whether one of the tip's boxes, as it shows now, lies on that stage area.
    bool meets(const Rect& area) const;

private:
    /// A text on its background. It is on the canvas only while it has something to show.
    struct Box {
        Ref<CustomTextfield> field;
        Ref<DisplayObject> background;
    };

    /// Fills the boxes, the second one left of the main one or right of it.
    void build(const std::string& text, const std::string& secondText, bool secondOnLeft,
               const Ref<DisplayObject>& picture, const Ref<DisplayObject>& secondPicture);
    void fill(Box& box, std::string_view html);
    void show(Box& box, const char* backgroundName);
    void showSuit(std::string_view html);
    void showSecond(const std::string& html, bool onLeft, const Ref<DisplayObject>& picture);
    void showPicture(const Ref<DisplayObject>& picture, const char* name, const Box& box);
    /// The canvas's own extent on the stage, for a canvas at the origin.
    Rect extent() const;
    /// Puts the canvas beside the owner, and says whether that was to its right, to its left, or neither.
    enum class Side : std::uint8_t { Right, Left, Over };
    Side placeBeside(const Rect& owner, bool leftFirst);

    std::string text_;
    const Object* shownBy_ = nullptr;
    bool isHeld_ = false;
    Callback<> release_;
    /// The width kept left of the main text for a picture that the text leaves no room for.
    double pictureColumn_ = 0;
    Box main_;
    Box suit_;
    Box second_;
    Ref<DisplayObject> wornMark_;
};

} // namespace korivan
