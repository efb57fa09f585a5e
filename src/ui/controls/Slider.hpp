/// A horizontal track with a thumb that picks a value in steps.
#pragma once

#include "ui/controls/Control.hpp"

namespace korivan {

class PointerDrag;

/// Styles: "trackSkin", "fillSkin", "thumbSkin". A press anywhere on it takes the thumb there.
class Slider : public Control {
public:
    Slider();

    double value() const { return value_; }
    /// Held to the range and to the nearest step.
    void setValue(double value);
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    void setRange(double minimum, double maximum);
    /// 0 allows every value.
    void setSnapInterval(double step);

protected:
    void draw() override;

private:
    void onPress(const MouseEvent& event);
    void followPointer();

    Ref<DisplayObject> track_;
    Ref<DisplayObject> fill_;
    Ref<DisplayObject> thumb_;
    Ref<PointerDrag> drag_;
    double value_ = 0;
    double minimum_ = 0;
    double maximum_ = 10;
    double step_ = 1;
};

} // namespace korivan
