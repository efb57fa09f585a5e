/*
 * Plays the cool-down clip by counting time up on every frame and choosing the clip's frame from
 * the elapsed share, until rest stops it and shows the idle frame.
 */
#include "game/bag/view/BagCDShow.hpp"

#include "base/number.hpp"
#include "display/MovieClip.hpp"
#include "game/items/GoodsCDVo.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr int kIdleFrame = 1;
constexpr int kFirstFrame = 2;
constexpr int kLastFrame = 101;
// At 24 frames a second these two make the sweep last about as long as the cool-down.
constexpr double kStepMs = 1000.0 / 44;
// Frame 101 comes at 99/180 = 0.55 of the length. Counting 1000/44 ms a frame, a full sweep takes
// 0.55 * 44/24, about 1.01 cool-downs.
constexpr double kFramesALength = 180;

} // namespace

BagCDShow::BagCDShow(double side) : clip_(placeSymbol<MovieClip>(*this, "__bagGoodsCD", 0, 0, side, side)) {
    setTouchable(false);
    rest();
}

void BagCDShow::setCDShow(int total, int remaining) {
    // A total of 0 must not reach step, which divides by the length.
    if (total == 0 || remaining == 0) {
        rest();
        return;
    }
    elapsed_ = static_cast<double>(total - remaining) * GoodsCDVo::kTickMs;
    length_ = static_cast<double>(total) * GoodsCDVo::kTickMs;
    addEventListener(ENTER_FRAME, this, &BagCDShow::step);
}

// The frame listener itself serves as the running flag.
bool BagCDShow::isSweeping() const {
    return hasEventListener(ENTER_FRAME);
}

void BagCDShow::step() {
    elapsed_ += kStepMs;
    const int frame = number::floor(elapsed_ / length_ * kFramesALength) + kFirstFrame;
    if (frame >= kLastFrame) {
        rest();
    } else {
        clip_->gotoAndStop(frame);
    }
}

void BagCDShow::rest() {
    clip_->gotoAndStop(kIdleFrame);
    removeEventListener(ENTER_FRAME, this, &BagCDShow::step);
}

} // namespace korivan
