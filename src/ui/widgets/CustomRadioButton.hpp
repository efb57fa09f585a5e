/// A radio button for a short label (style 1) or one that wraps over several lines (style 4).
#pragma once

#include "ui/controls/RadioButton.hpp"

namespace korivan {

class CustomRadioButton : public RadioButton {
public:
    explicit CustomRadioButton(int style = 0, bool withOutline = false);

    void setStyle(int style);
    using RadioButton::setStyle;

protected:
    void draw() override;

private:
    int style_ = 0;
};

} // namespace korivan
