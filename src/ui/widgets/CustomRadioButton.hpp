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

/// A button of style 1 that joins `group`, as its last.
Ref<CustomRadioButton> addRadioButton(DisplayObjectContainer& parent, const Ref<RadioButtonGroup>& group,
                                      std::string label, Point position);

} // namespace korivan
