/// A scroll bar that follows and drives the line scrolling of a text field.
#pragma once

#include "ui/controls/ScrollBar.hpp"

namespace korivan {

class UIScrollBar : public ScrollBar {
public:
    UIScrollBar();

    void setScrollTarget(const Ref<TextField>& field);
    /// Reads the field's range and position afresh.
    void update();

private:
    void scrollField();

    Weak<TextField> field_;
    bool updating_ = false;
};

} // namespace korivan
