/*
 * Keeps a 20-second timer that sends an idle low-level player back to the quest. A press on the
 * scene or a WAYFINDING event arms it, while any other press on the stage merely restarts a wait
 * that is already running. When the time is up, a busy player gets another full wait; otherwise
 * the quest is repeated and the timer rests until it is armed again.
 */
#include "game/guide/IdleRerun.hpp"

#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/PoseState.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskController.hpp"
#include "game/quests/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan {
namespace {

constexpr int kIdleMs = 20000;

/// A player who has a window open, is typing, or has the role walking or fighting is busy, not lost.
bool isBusy() {
    return PopManage::getInstance().hasOpenWindow() ||
           static_cast<bool>(Stage::getInstance().focus().as<TextField>()) ||
           Scene::getInstance().getRolePose() == PoseState::MOVE ||
           SceneManager::getInstance().isAutoFight() || SceneManager::getInstance().isFighting();
}

} // namespace

IdleRerun::IdleRerun() {
    Scene::getInstance().addEventListener(MouseEvent::MOUSE_DOWN, this, &IdleRerun::onPlayerActs);
    dispatcher.addEventListener(EventName::WAYFINDING, this, &IdleRerun::onPlayerActs);
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_DOWN, this, &IdleRerun::putOff);
}

void IdleRerun::onPlayerActs() {
    // The level is read at each press, so a level-up alone stops nothing: level 10 waits again,
    // level 11 cancels and unsubscribes.
    if (ownRole().lev() <= kLastLevel) {
        wait();
        return;
    }
    wait_.cancel();
    isWaiting_ = false;
    Scene::getInstance().removeEventListeners(this);
    Stage::getInstance().removeEventListeners(this);
    dispatcher.removeEventListeners(this);
}

void IdleRerun::putOff() {
    if (isWaiting_) {
        wait();
    }
}

void IdleRerun::wait() {
    isWaiting_ = true;
    wait_.start(kIdleMs, {this, &IdleRerun::onIdle});
}

void IdleRerun::onIdle() {
    if (isBusy()) {
        wait();
        return;
    }
    // Cleared before the rerun, so that a WAYFINDING raised during it can arm a new wait that
    // stays marked as running.
    isWaiting_ = false;
    TaskController::getInstance().repeatTaskDataFresh();
}

} // namespace korivan
