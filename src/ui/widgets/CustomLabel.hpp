/// A label in one of seven numbered text styles.
#pragma once

#include "ui/controls/Label.hpp"

namespace korivan {

class CustomLabel : public Label {
public:
    explicit CustomLabel(int style = 1);

    int style() const { return style_; }
    /// A style never takes back the outline or the hand pointer of an earlier one.
    void setStyle(int style);
    using Label::setStyle;

private:
    int style_ = 0;
};

} // namespace korivan
