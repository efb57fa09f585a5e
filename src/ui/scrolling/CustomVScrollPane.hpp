/// The scroll pane of the feature windows: a fixed window on a `ScrollPaneContent`, with a bar beside it.
#pragma once

#include "ui/controls/ScrollBar.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/scrolling/TapGuard.hpp"

namespace korivan {

class Shape;

/// Where the bar is. With `Down` the pane scrolls sideways.
enum class PaneDirection : std::uint8_t { Right, Left, Down };

///     pane_ = place<CustomVScrollPane>(*this, 10, 40, 300, 200, 3);
///     pane_->setContent(make<ScrollPaneContent>());
///     pane_->addedStageWheelEventListener();
///     ...
///     pane_->content()->addRow(row);
///     pane_->update();
class CustomVScrollPane : public Sprite {
public:
    CustomVScrollPane(double width, double height, unsigned skin = 1,
                      PaneDirection direction = PaneDirection::Right);

    double width() const override { return w_; }
    double height() const override { return h_; }
    const Ref<ScrollPaneContent>& content() const { return content_; }
    /// An empty reference is ignored.
    void setContent(const Ref<ScrollPaneContent>& content);
    /// After every refill. Scrolls back to the start and shows the bar if it is needed, but never hides it.
    void update();
    const Ref<ScrollBar>& verticalScrollBar() const { return scrollBar_; }

    /// 0 does nothing.
    void setSkin(unsigned skin);
    /// Only "scrollPaneBackgroundSkin" is honoured.
    void setStyle(std::string_view name, std::string_view symbol);
    /// Takes the wheel from the stage. Called before the pane is on the stage, it also lets a finger drag it.
    void addedStageWheelEventListener();
    /// Resizes the pane, which shows no bar from then on.
    void setwh(double width, double height, unsigned skin = 1,
               PaneDirection direction = PaneDirection::Right);
    /// Changes nothing on screen.
    void setDotVisiable(bool /*visible*/) {}
    void destroy();

private:
    void drawMask();
    void makeScrollBar();
    void onScroll(const ScrollEvent& event);
    void onWheel(const MouseEvent& event);
    void armDragging();
    void onPress(const MouseEvent& event);
    void onMove();
    void onRelease();

    Ref<ScrollPaneContent> content_;
    Ref<ScrollBar> scrollBar_;
    Ref<Shape> contentMask_;
    TapGuard tapGuard_;
    PaneDirection direction_;
    double w_;
    double h_;
    double startY_ = 0;
    bool stageWheel_ = false;
};

} // namespace korivan
