/// A component with margins, a clipped content layer, a layout that can be replaced and two scroll bars.
#pragma once

#include "ui/framework/Component.hpp"
#include "ui/framework/ILayout.hpp"

namespace korivan::framework {

class ScrollBar;

/// The operations on children below concern the content, not the container's own layers.
class Container : public Component {
public:
    explicit Container(double startWidth = 0, double startHeight = 0);

    /// At the end for the index -1.
    Ref<DisplayObject> add(const Ref<DisplayObject>& child, int index = -1);
    /// Empty for what is not a child.
    Ref<DisplayObject> remove(const Ref<DisplayObject>& child);
    Ref<DisplayObject> remove(int index) { return content_->removeChildAt(index); }
    void removeAll() { content_->removeChildren(); }
    int count() const { return content_->numChildren(); }
    Ref<DisplayObject> getChildAt(int index) const { return content_->getChildAt(index); }
    std::vector<Ref<DisplayObject>> children() const { return content_->children(); }

    const Ref<Sprite>& bg() const { return bg_; }
    const Ref<Sprite>& content() const { return content_; }
    double contentWidth() const { return content_->width(); }
    double contentHeight() const { return content_->height(); }
    void setContentPosition(double left = 0, double top = 0, double right = 0, double bottom = 0);
    /// Runs it at once.
    void setLayout(const Ref<ILayout>& layout);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool showScrollBar() const { return showScrollBar_; }
    void setShowScrollBar(bool on);
    double vScrollPosition() const;
    void setVScrollPosition(double position);
    double vMaxScrollPosition() const;
    /// Shows the bars that are needed. The content is not clipped before this has run.
    void drawScrollBar();

protected:
    void layout() override;

    double left_ = 0;
    double top_ = 0;
    double right_ = 0;
    double bottom_ = 0;

private:
    void placeBar(const Ref<ScrollBar>& bar, bool needed, Point place, double length, double overflow);

    Ref<Sprite> bg_;
    Ref<Sprite> contentArea_;
    Ref<Sprite> content_;
    Ref<ScrollBar> horizontalBar_;
    Ref<ScrollBar> verticalBar_;
    Ref<ILayout> layout_;
    bool autoSize_ = false;
    bool showScrollBar_ = false;
};

} // namespace korivan::framework
