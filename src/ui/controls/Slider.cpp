#include "ui/controls/Slider.hpp"

#include "ui/controls/PointerDrag.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kTrackHeight = 15;
constexpr double kFillInset = 3;

} // namespace

Slider::Slider()
    : Control("Slider", 150, 28),
      drag_(make<PointerDrag>(*this, Callback<Point>(this, &Slider::followPointer))) {
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Slider::onPress);
}

void Slider::setValue(double value) {
    if (step_ > 0) {
        value = minimum_ + std::round((value - minimum_) / step_) * step_;
    }
    value_ = std::isnan(value) ? minimum_ : std::clamp(value, minimum_, maximum_);
    redraw();
}

void Slider::setRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void Slider::setSnapInterval(double step) {
    step_ = step;
    setValue(value_);
}

void Slider::draw() {
    const double reached =
        maximum_ > minimum_ ? box().width * (value_ - minimum_) / (maximum_ - minimum_) : 0;
    const Rect track(0, std::round((box().height - kTrackHeight) / 2), box().width, kTrackHeight);
    Rect fill = track.inflated(-kFillInset, -kFillInset);
    fill.width = std::max(reached - kFillInset, 0.0);
    showSkin(track_, "trackSkin", track, 0);
    showSkin(fill_, "fillSkin", fill, 1);
    showSkin(thumb_, "thumbSkin", 2);
    if (thumb_) {
        thumb_->move(reached - thumb_->width() / 2, track.center().y - thumb_->height() / 2);
    }
    setFilters(enabled() ? Filters{} : Filters{ColorMatrixFilter::grey()});
}

void Slider::onPress(const MouseEvent& event) {
    drag_->begin(event);
    followPointer();
}

void Slider::followPointer() {
    const double old = value_;
    setValue(minimum_ + mouseX() / box().width * (maximum_ - minimum_));
    if (value_ != old) {
        dispatchEvent(CHANGE);
    }
}

} // namespace korivan
