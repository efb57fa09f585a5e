/// What a scroll pane scrolls. Its size is declared, not measured.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

/// `addChild` adds the child's width and height to the declared size and `removeChild` subtracts them, which
/// suits a column of rows. `addChildAt` is not counted. Any other layout sets the size itself.
class ScrollPaneContent : public Sprite {
public:
    double width() const override { return textWidth_; }
    double height() const override { return textHeight_; }
    void setWidth(double width) override { textWidth_ = width; }
    void setHeight(double height) override { textHeight_ = height; }

    void addChild(const Ref<DisplayObject>& child) override;
    void removeChild(const Ref<DisplayObject>& child) override;
    /// Adds a row below everything counted so far, with `gap` after it.
    void addRow(const Ref<DisplayObject>& row, double gap = 0);
    /// Removes every child, and sets the size and y to 0.
    void clear();

private:
    double textWidth_ = 0;
    double textHeight_ = 0;
};

} // namespace korivan
