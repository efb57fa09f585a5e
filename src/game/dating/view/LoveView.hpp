/// The base of the dating windows: a draggable panel on one of the love backgrounds, with a close button,
/// kept within reach of the screen and shown straight on the window layer.
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/Closable.hpp"

#include <string_view>

namespace korivan {

class PointerDrag;

class LoveView : public Sprite, public Closable {
public:
    /// Raised on the window each time it leaves the window layer.
    static constexpr Event<> CLOSE_LOVE_VIEW{"close_love_view"};

    bool isPop() const { return isPop_; }
    /// The close button comes this way too.
    virtual void setIsPop(bool shown);

    void setX(double x) override;
    void setY(double y) override;
    void dispose() override;

protected:
    explicit LoveView(std::string_view background);

    /// Hides the window as the base does, whatever the derived window makes of a close.
    void hideWindow();
    const Ref<DisplayObject>& background() const { return background_; }

private:
    void startDrag(const MouseEvent& press);
    void dragBy(Point moved);
    void bringToFront();

    Ref<DisplayObject> background_;
    Ref<DisplayObject> closeButton_;
    Ref<PointerDrag> drag_;
    Point dragFrom_;
    bool isPop_ = false;
};

} // namespace korivan
