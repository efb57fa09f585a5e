/*
 * Lays the bands of the landscape over one another and shifts each by the time since start. The
 * constructor builds the strips, and stop discards them, so a later start would have nothing left
 * to move.
 */
#include "game/login/view/MoveBg.hpp"

#include "platform/Clock.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/Reflection.hpp"
#include "ui/place.hpp"

#include <array>
#include <cmath>

namespace korivan {
namespace {

struct BandPlan {
    const char* symbol;
    double speed;
};

/// From the sky to the foreground, which moves fastest. The art may leave out any band.
constexpr std::array kBands{
    BandPlan{"createRoleBG", 0},   BandPlan{"loginFarPeaks", 3},   BandPlan{"loginHighClouds", 7},
    BandPlan{"loginMidPeaks", 11}, BandPlan{"loginNearPeaks", 24},
};

} // namespace

MoveBg::MoveBg() {
    setTouchable(false);
    setScrollRect(Rect(0, 0, AssetManagement::pw, AssetManagement::pH));
    for (const BandPlan& plan : kBands) {
        if (Reflection::getClass(plan.symbol)) {
            addBand(plan.symbol, plan.speed);
        }
    }
}

void MoveBg::addBand(std::string_view symbol, double speed) {
    const Ref<Sprite> strip = add<Sprite>();
    // A moving band gets a second copy right after the first, to fill the gap that the shift
    // opens. A band with speed 0 needs one copy and is not recorded for step.
    const double period = placeSymbol(*strip, symbol)->width();
    if (speed > 0 && period > 0) {
        placeSymbol(*strip, symbol, period, 0);
        bands_.push_back({strip, period, speed});
    }
}

void MoveBg::start() {
    startedAt_ = Clock::getInstance().now();
    addEventListener(ENTER_FRAME, this, &MoveBg::step);
}

void MoveBg::stop() {
    removeEventListener(ENTER_FRAME, this, &MoveBg::step);
    bands_.clear();
    removeChildren();
}

void MoveBg::step() {
    const double seconds = static_cast<double>(Clock::getInstance().now() - startedAt_) / 1000;
    for (const Band& band : bands_) {
        // At speed 24 and period 1000, 50 seconds give 1200, and the strip stands at -200.
        band.strip->setX(-std::fmod(seconds * band.speed, band.period));
    }
}

} // namespace korivan
