/*
 * Puts the red and blue result panels side by side and counts down on the button that leads back
 * to the rest area. The panels receive their data by themselves; the window handles the frame, the
 * buttons and the countdown. The countdown is a chain of one-second delays: step() writes the
 * label, lowers count_ and starts the next delay while any count is left.
 */
#include "game/crossserver/view/ResultView.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/view/ResultPanel.hpp"
#include "net/send.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 600;
constexpr double kHeight = 380;
constexpr double kHalfWidth = 290;
constexpr double kSecond = 1000;

std::string backLabel(int count) {
    return "回到休息区(" + number::toText(count) + ")";
}

} // namespace

ResultView::ResultView() {
    setName("resultView");
    setSize(kWidth, kHeight);
    setImageTitle("gymk_resultTitle");
    for (const int side : {1, 2}) {
        // Side 1 starts at 8 and side 2 at 8 + 296 = 304, ending at 594 within the 600-pixel
        // width.
        const double x = 8 + ((side - 1) * (kHalfWidth + 6));
        placeSymbol(*this, "commonBg1", x, 8, kHalfWidth, 318);
        placeSymbol(*this, "commonTxtBg1", x + 4, 38, kHalfWidth - 8, 284);
        placeSymbol(*this, "gymk_resultBar", x + 4, 12, kHalfWidth - 8, 24);
        place<ResultPanel>(*this, x + 5, 10, side);
    }
    back_ = addButton(*this, backLabel(kCount), {.x = 160, .y = 334, .width = 130, .name = "backToRest"},
                      {this, [this](const MouseEvent&) { backToRest(); }});
    addButton(*this, "查看其他场次", {.x = 310, .y = 334, .width = 130, .name = "otherScreens"},
              {this, [](const MouseEvent&) {
                   GameDispatcher::getInstance().dispatchEvent(GymkEvent::OTHER_SCREEN);
               }});
}

ResultView::~ResultView() = default;

void ResultView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    // Runs on showing as well as on closing, so showing an open window again restarts the count
    // instead of adding a second chain.
    stop();
    if (shown) {
        back_->setLabel(backLabel(kCount));
        delay_.start(kSecond, {this, &ResultView::step});
    }
}

void ResultView::step() {
    // The label is written before the count drops, so the first step repeats the starting number
    // and the last one shows 1.
    back_->setLabel(backLabel(count_));
    --count_;
    if (count_ > 0) {
        delay_.start(kSecond, {this, &ResultView::step});
    } else {
        count_ = kCount;
    }
}

void ResultView::stop() {
    delay_.cancel();
    count_ = kCount;
}

void ResultView::backToRest() {
    // Closing also cancels the pending delay, through stop().
    setIsPop(false);
    send(45020);
}

} // namespace korivan
