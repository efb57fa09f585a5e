/// The volume slider: a knob on a track 152 pixels long, with a tip that shows the value during a drag.
#pragma once

#include "ui/controls/Control.hpp"

namespace korivan {

class Bitmap;
class CustomTextfield;

class CustomSlider : public Control {
public:
    /// With the value, when the pointer is released on the knob or leaves it.
    static constexpr Event<double> CHANGE{"change"};
    static constexpr double kTrackLength = 152;

    CustomSlider(double minimum, double maximum);

    double value() const { return value_; }
    /// Stored as it is; raises nothing.
    void setValue(double value);
    double minValue() const { return minValue_; }
    double maxValue() const { return maxValue_; }
    void dispose() override;

private:
    void addKnob();
    void addTip();
    void showValue(double fillWidth);
    void recompute();
    void beginDrag();
    void onMove();
    void endDrag();

    double minValue_;
    double maxValue_;
    double value_ = 0;
    Rect dragRange_;
    Ref<Bitmap> fill_;
    Ref<Sprite> knob_;
    Ref<Sprite> tip_;
    Ref<DisplayObject> tipPlate_;
    Ref<CustomTextfield> tipText_;
    std::vector<std::string> heldSymbols_;
    bool isMoving_ = false;
};

} // namespace korivan
