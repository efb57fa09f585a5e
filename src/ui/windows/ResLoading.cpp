/*
 * Shows two kinds of progress on one skin: the current file moves the bar, the runner and their
 * percentage, while the whole load appears only as a number in the status text. The screen size
 * event and the first arrival on the stage both lead to `fixPosition`, which stretches the art.
 */
#include "ui/windows/ResLoading.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr double kBarLength = 378;
constexpr double kRunnerStart = -126;
constexpr double kRunnerWay = 350;
constexpr double kRunnerWaiting = -100;
/// The progress values at which the tip about crowds appears.
constexpr double kFirstTipProgress = 89;
constexpr double kSecondTipProgress = 95;

} // namespace

ResLoading::ResLoading() : art_(add<Sprite>()) {
    const auto skin = placeSymbol<Sprite>(*art_, "ResLoadingSkin");
    skin->setTouchable(false);
    // Measured once, before any stretching, so that each scale in `fixPosition` starts from the
    // same size and repeated calls do not add up.
    artBounds_ = art_->localBounds();
    loadingMc_ = skin->child<Sprite>("loadingMc");
    tip_ = skin->child<TextField>("tip_txt");
    // A skin may lack this field, so `showStatus` checks it before use.
    status_ = skin->findChild<TextField>("status_txt");
    setProgressSingle(0, 0);
    GameDispatcher::getInstance().addEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                   &ResLoading::fixPosition);
    addEventListener(ADDED_TO_STAGE, this, &ResLoading::onFirstShown);
}

void ResLoading::onFirstShown() {
    removeEventListener(ADDED_TO_STAGE, this, &ResLoading::onFirstShown);
    fixPosition();
}

void ResLoading::setProgressSingle(double progress, double total) {
    progressSingle_ = progress;
    totalSingle_ = total;
    // Without a total there is nothing to divide by. Otherwise 50 of 200 gives 0.25: the text
    // "25%", a bar 94.5 wide and the runner at -126 + 87.5 = -38.5.
    const double fraction = total == 0 ? 0 : progress / total;
    loadingMc_->child<TextField>("progeressTxt_Single")
        ->setText(fmt::format("{}%", number::toInt(fraction * 100)));
    loadingMc_->child("bar_Single")->setWidth(fraction * kBarLength);
    loadingMc_->child("horseMc")->setX(total == 0 ? kRunnerWaiting : kRunnerStart + fraction * kRunnerWay);
}

void ResLoading::setProgress(double progress, double total) {
    progress_ = progress;
    total_ = total;
    if (progress == kFirstTipProgress || progress == kSecondTipProgress) {
        tip_->setText("人太多很卡？在系统中关闭玩家显示");
    }
    showStatus();
}

void ResLoading::setText(std::string_view text) {
    text_ = text;
    showStatus();
}

void ResLoading::showStatus() {
    if (total_ > 0) {
        // Never falls here: 30 of 40 gives 75, and if the total then grows to 60, the new 50 is
        // ignored. Progress beyond the total stops at 100.
        lockMax = std::max(lockMax, std::min(number::toInt(progress_ / total_ * 100), 100));
    }
    if (status_) {
        status_->setText(lockMax > 0 ? fmt::format("{}（总进度 {}%）", text_, lockMax) : text_);
    }
}

double ResLoading::barWidth() const {
    return loadingMc_->child("barbg")->width();
}

void ResLoading::fixPosition() {
    // The size event can come while this is off the stage.
    const bool fits = isOnStage() && StageProxy::stageWidth() > 0;
    setVisible(fits);
    if (!fits) {
        return;
    }
    // Must precede the reading of width and height below.
    StageProxy::refit();
    const Rect screen(0, 0, StageProxy::width(), StageProxy::height());
    art_->setScaleX(screen.width / artBounds_.width);
    art_->setScaleY(screen.height / artBounds_.height);
    graphics().clear().fillRect(screen, 0x000000);
}

void ResLoading::close() {
    dispatchEvent(CLOSE);
}

void ResLoading::dispose() {
    GameDispatcher::getInstance().removeEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                      &ResLoading::fixPosition);
}

} // namespace korivan
