/// A window on a content that a finger scrolls. It glides and springs back only while it is running.
#pragma once

#include "display/Sprite.hpp"
#include "ui/scrolling/DragMotion.hpp"

namespace korivan {

class UIScrollerView : public Sprite {
public:
    UIScrollerView(double width, double height, const std::optional<Rect>& clip = std::nullopt);

    double width() const override { return w_; }
    double height() const override { return h_; }
    const Ref<Sprite>& content() const { return content_; }
    /// An empty reference is ignored.
    void setContent(const Ref<Sprite>& content);
    /// Places the content; `move` places the view.
    void moveContent(double x, double y);

    void start();
    void stop();
    /// Runs whenever `owner` is on the stage.
    void initScroller(const Ref<DisplayObject>& owner);
    /// True lets a press on the view drag it; false stops that.
    void stopDragUIScroller(bool on);
    /// Adds the bag's drop area, and from now on only a press on the content's first child drags.
    void createDrag();
    bool moving() const { return motion_.moving(); }

    void dispose() override;
    /// Lets go of the children only.
    void destroy();

    /// While false, the finger's moves are ignored.
    bool isNeedMove = true;

private:
    void onPress(const MouseEvent& event);
    void onMove(const MouseEvent& event);
    void onRelease();
    void step();

    Ref<Sprite> content_;
    Weak<DisplayObject> owner_;
    DragMotion motion_;
    double w_;
    double h_;
};

} // namespace korivan
