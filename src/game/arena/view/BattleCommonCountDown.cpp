/*
 * Shows a number of seconds on two digit clips and lowers it by one on each timer tick. Starting
 * stores the seconds and registers step() with the shared TimerManager, and step() goes through
 * setCurrentTime(), which repaints. That registration is itself the counting state, so no separate
 * flag has to be kept in line with it.
 */
#include "game/arena/view/BattleCommonCountDown.hpp"

#include "core/TimerManager.hpp"
#include "display/MovieClip.hpp"
#include "ui/Reflection.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kStep = 1000;

} // namespace

BattleCommonCountDown::BattleCommonCountDown() {
    setName("countdown");
    const Ref<MovieClip> art = Reflection::createInstance<MovieClip>("battle_counter");
    addChild(art);
    decade_ = art->child<MovieClip>("_decade");
    unit_ = art->child<MovieClip>("_uint");
    decade_->gotoAndStop(1);
    unit_->gotoAndStop(1);
}

void BattleCommonCountDown::startCountDownFromThisSec(int seconds) {
    if (seconds < 0 || seconds > kMostSeconds) {
        return;
    }
    currentTime_ = seconds;
    TimerManager& timers = TimerManager::getInstance();
    // A restart while counting drops the running registration before a new one is added.
    timers.remove({this, &BattleCommonCountDown::step});
    timers.add(kStep, {this, &BattleCommonCountDown::step});
}

void BattleCommonCountDown::stopCountDown() {
    if (TimerManager* const timers = TimerManager::existing()) {
        timers->remove({this, &BattleCommonCountDown::step});
    }
}

bool BattleCommonCountDown::isCounting() const {
    const TimerManager* const timers = TimerManager::existing();
    return timers && timers->has({const_cast<BattleCommonCountDown*>(this), &BattleCommonCountDown::step});
}

void BattleCommonCountDown::setCurrentTime(int seconds) {
    currentTime_ = seconds;
    paint();
}

void BattleCommonCountDown::step() {
    // From 2, the ticks show 1 and 0 and the third only unregisters, so isCounting() still holds
    // when 0 appears.
    if (currentTime_ <= 0) {
        stopCountDown();
        return;
    }
    setCurrentTime(currentTime_ - 1);
}

void BattleCommonCountDown::paint() {
    // After dispose() the clips are null; a new time is then stored but not drawn.
    if (!decade_) {
        return;
    }
    const int shown = std::clamp(currentTime_, 0, kMostSeconds);
    // Frames count from 1, so 37 goes to frames 4 and 8.
    decade_->gotoAndStop(shown / 10 + 1);
    unit_->gotoAndStop(shown % 10 + 1);
}

void BattleCommonCountDown::dispose() {
    stopCountDown();
    removeChildren();
    decade_ = nullptr;
    unit_ = nullptr;
}

} // namespace korivan
