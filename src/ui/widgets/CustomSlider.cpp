/*
 * Turns a knob's position on a track into a value and back. `setValue()` goes from value to
 * pixels, and `recompute()` from pixels to value during and after a drag; both end in
 * `showValue()`, which updates the fill, the tip's text and the tip's place. Pixels are measured
 * from the knob's leftmost position, kept in `dragRange_`. Only the end of a drag gesture raises
 * `CHANGE`; `setValue()` doesn't.
 */
#include "ui/widgets/CustomSlider.hpp"

#include "base/number.hpp"
#include "display/Bitmap.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/Reflection.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kTrackHeight = 15;
constexpr double kFillInset = 3;
constexpr Point kTipSize{25, 20};
constexpr double kTipGap = 2;
constexpr double kTipTextX = 10;
constexpr double kTipTextWidth = 85;
/// Keeps a value that was turned into pixels and back from landing just below itself.
constexpr double kRoundingSlack = 1e-9;

} // namespace

CustomSlider::CustomSlider(double minimum, double maximum)
    : Control("CustomSlider", kTrackLength, kTrackHeight),
      minValue_(minimum),
      maxValue_(maximum),
      heldSymbols_{"SliderBackground", "SliderPercent"} {
    const auto track = add<Bitmap>(TembriBitMapData::getBitMapDataByKey(heldSymbols_.front()));
    track->setWidth(kTrackLength);
    track->setHeight(kTrackHeight);
    fill_ = add<Bitmap>(TembriBitMapData::getBitMapDataByKey(heldSymbols_.back()));
    fill_->move(kFillInset, kFillInset);
    fill_->setHeight(kTrackHeight - 2 * kFillInset);
    // The knob and the tip must exist before `showValue()`, which uses both.
    addKnob();
    addTip();
    showValue(0);
}

void CustomSlider::addKnob() {
    knob_ = add<Sprite>();
    knob_->setName("knob");
    if (const Ref<DisplayObject> picture = Reflection::createInstance("SliderButton")) {
        knob_->addChild(picture);
    }
    knob_->setButtonMode(true);
    knob_->setMouseChildren(false);
    // Puts the knob's middle on the track's left end: a knob 20 wide travels from x -10 to 142.
    // Its y is cut to a whole pixel.
    knob_->move(-knob_->width() / 2, std::trunc((kTrackHeight - knob_->height()) / 2));
    // A height of 0 keeps the drag horizontal.
    dragRange_ = {knob_->x(), knob_->y(), kTrackLength, 0};
    knob_->addEventListener(MouseEvent::MOUSE_DOWN, this, &CustomSlider::beginDrag);
    knob_->addEventListener(MouseEvent::MOUSE_MOVE, this, &CustomSlider::onMove);
    knob_->addEventListener(MouseEvent::MOUSE_UP, this, &CustomSlider::endDrag);
    knob_->addEventListener(MouseEvent::MOUSE_OUT, this, &CustomSlider::endDrag);
}

void CustomSlider::addTip() {
    tip_ = add<Sprite>();
    tip_->setName("tip");
    tip_->setVisible(false);
    tip_->setTouchable(false);
    tipPlate_ = Reflection::createInstance("commonTxtBg1");
    if (tipPlate_) {
        tip_->addChild(tipPlate_);
        tipPlate_->setHeight(kTipSize.y);
    }
    tipText_ = tip_->add<CustomTextfield>();
    tipText_->setSize(kTipTextWidth, kTipSize.y);
    tipText_->setX(kTipTextX);
}

void CustomSlider::setValue(double value) {
    value_ = value;
    const double total = maxValue_ - minValue_;
    // Only the picture is clamped; `value_` keeps what was given. With a range of 0 to 100, 25
    // fills 38 of 152 pixels, while 150 fills all 152. An empty or reversed range fills nothing
    // and avoids a division by zero.
    const double fillWidth = total > 0 ? std::clamp((value - minValue_) / total, 0.0, 1.0) * kTrackLength : 0;
    // Moved before `showValue()`, which places the tip by the knob.
    knob_->setX(dragRange_.x + fillWidth);
    showValue(fillWidth);
}

void CustomSlider::showValue(double fillWidth) {
    fill_->setWidth(fillWidth);
    tipText_->setText(number::toText(value_));
    if (tipPlate_) {
        // The plate grows with the text, leaving the text's left offset free on both sides, but
        // never gets narrower than 25.
        tipPlate_->setWidth(
            std::max(kTipSize.x, tipText_->textWidth() + 2 * (kTipTextX + TextField::kGutter)));
    }
    tip_->move(knob_->x() + knob_->width() + kTipGap, knob_->y() - knob_->height() - kTipGap);
}

void CustomSlider::recompute() {
    const double fillWidth = knob_->x() - dragRange_.x;
    // Counts whole units up from the minimum, dropping the fraction: with 0 to 100, 50 pixels make
    // 32.89 and so 32. Without the slack, a product that should be 29 could come out a hair lower
    // and be cut to 28.
    value_ = minValue_ + std::trunc((maxValue_ - minValue_) * fillWidth / kTrackLength + kRoundingSlack);
    showValue(fillWidth);
}

void CustomSlider::beginDrag() {
    knob_->startDrag(false, dragRange_);
    isMoving_ = true;
    tip_->setVisible(true);
}

void CustomSlider::onMove() {
    if (isMoving_) {
        recompute();
    }
}

void CustomSlider::endDrag() {
    // Both release and leaving the knob end here, so the flag is cleared at once and `stopDrag()`
    // runs once per drag.
    if (std::exchange(isMoving_, false)) {
        knob_->stopDrag();
    }
    tip_->setVisible(false);
    recompute();
    dispatchEvent(CHANGE, value_);
}

void CustomSlider::dispose() {
    // Disposal may come in the middle of a drag, which is stopped without raising `CHANGE`.
    if (std::exchange(isMoving_, false)) {
        knob_->stopDrag();
    }
    knob_->removeEventListeners(this);
    tipText_->dispose();
    Control::dispose();
    for (const std::string& symbol : std::exchange(heldSymbols_, {})) {
        TembriBitMapData::disposeBitMap(symbol);
    }
}

} // namespace korivan
