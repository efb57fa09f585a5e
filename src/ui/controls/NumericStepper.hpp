/// A number box with two arrows. A typed number counts once Enter is pressed or the focus leaves.
#pragma once

#include "ui/controls/TextInput.hpp"

namespace korivan {

class Button;

/// Styles: "upArrow" and "downArrow" followed by "UpSkin", "OverSkin", "DownSkin" or "DisabledSkin";
/// "TextInput_upskin" and "focusRectSkin" behind the number, "focusRectPadding", "textFormat".
class NumericStepper : public Control {
public:
    NumericStepper();

    /// Always within the range, which is 0 to 10 at first, and a whole number of steps.
    double value() const { return value_; }
    void setValue(double value);
    double minimum() const { return minimum_; }
    void setMinimum(double minimum);
    double maximum() const { return maximum_; }
    void setMaximum(double maximum);
    double stepSize() const { return step_; }
    void setStepSize(double step) { step_ = step; }
    void setEnabled(bool enabled) override;
    const Ref<TextInput>& textField() const { return input_; }

protected:
    void draw() override;
    void hideArrows();

private:
    void drawArrow(Button& arrow, std::string_view name, const Rect& area) const;
    double typedValue() const;
    void change(double value);
    void onKeyDown(const KeyboardEvent& event);
    void onFocusChange(const FocusEvent& event);

    Ref<TextInput> input_;
    Ref<Button> upArrow_;
    Ref<Button> downArrow_;
    Ref<DisplayObject> plate_;
    double value_ = 1;
    double minimum_ = 0;
    double maximum_ = 10;
    double step_ = 1;
    bool focused_ = false;
};

} // namespace korivan
