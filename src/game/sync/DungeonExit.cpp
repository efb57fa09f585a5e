/*
 * Every way out ends in leave(), which closes the prompt, stops the countdown and sends request
 * 12030 with a dungeon id. The button and the prompt are built on first use and then kept, so code
 * that touches either must cope with its absence. The button is also registered with
 * ActivityController, and that registration has to follow whether the button is on screen.
 */
#include "game/sync/DungeonExit.hpp"

#include "core/Countdown.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/events.hpp"
#include "game/shell/Global.hpp"
#include "game/sync/events.hpp"
#include "game/sync/records.hpp"
#include "game/sync/view/FBLeaveView.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/events.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

// The button sends this instead of an id, while the countdown sends the id of the dungeon that was
// cleared.
constexpr int kWhicheverDungeon = 0;

// Scene ids are compared as text. A missing scene record counts as no dungeon, so the button is
// then taken down.
bool hasLeaveButton(const Ref<SceneInfoVo>& map) {
    return map && map->type == SceneKind::kDungeon && map->id != "910" && map->id != "909";
}

} // namespace

DungeonExit::DungeonExit() : countdown_(make<Countdown>()) {}
DungeonExit::~DungeonExit() {
    // The controller was given a raw pointer, so it must let go before the button's reference is
    // dropped.
    if (exitFBbtn_) {
        ActivityController::keepTheRoleOffOf(exitFBbtn_.get(), false);
    }
}

void DungeonExit::init() {
    dispatcher.addEventListener(EventName::LEAVE_DUNGEON, this, &DungeonExit::leave);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &DungeonExit::placeButton);
    dispatcher.addEventListener(EventName::MONSTER_CLEAN, this, &DungeonExit::onCleared);
    // Stops the timer only: no request is sent and the prompt is left as it is.
    dispatcher.addEventListener(EventName::LEAVE_CLICK, this, &DungeonExit::stopCountdown);
}

void DungeonExit::showButtonIfDungeon() {
    if (!hasLeaveButton(model().sceneInfoVo())) {
        if (exitFBbtn_) {
            exitFBbtn_->removeFromParent();
            ActivityController::keepTheRoleOffOf(exitFBbtn_.get(), false);
        }
        return;
    }
    if (!exitFBbtn_) {
        buildButton();
    }
    if (!LayerManager::uiLayer()->contains(exitFBbtn_)) {
        LayerManager::uiLayer()->addChild(exitFBbtn_);
    }
    placeButton();
}

FBLeaveView& DungeonExit::prompt() {
    if (!prompt_) {
        prompt_ = makeScaled<FBLeaveView>();
    }
    return *prompt_;
}

void DungeonExit::buildButton() {
    exitFBbtn_ = AssetManagement::scaleDisPlay(Reflection::createInstance("__exitFBbtn"));
    exitFBbtn_->setName("__exitFBbtn");
    exitFBbtn_->addEventListener(MouseEvent::MOUSE_DOWN, this, &DungeonExit::askToLeave);
}

// Runs on every resize too, when the button may be unbuilt or removed. The parent test keeps a
// removed button from being registered again.
void DungeonExit::placeButton() {
    if (exitFBbtn_) {
        exitFBbtn_->move(Global::leaveFubenBtnPosX(), Global::leaveFubenBtnPosY());
        ActivityController::keepTheRoleOffOf(exitFBbtn_.get(), exitFBbtn_->parent() != nullptr);
    }
}

void DungeonExit::askToLeave() {
    Alert::show("您确定要退出副本吗?", "", Alert::kQuestion, {this, [this] { leave(kWhicheverDungeon); }});
}

void DungeonExit::onCleared() {
    clearedId_ = baseSceneId(model().currentId);
    prompt().FB_id = clearedId_;
    prompt().setIsPop(true);
    // Ends an earlier run, so that a second clearing counts from kSeconds again.
    stopCountdown();
    countdown_->start(FBLeaveView::kSeconds, {}, {this, [this] { leave(clearedId_); }});
}

void DungeonExit::stopCountdown() {
    countdown_->stop();
}

void DungeonExit::leave(int dungeonId) {
    if (prompt_) {
        prompt_->setIsPop(false);
    }
    // Also reached from the countdown's own callback, so stop() must bear being called on a
    // countdown that has just run out.
    stopCountdown();
    send(12030, CCMD12030{dungeonId});
}

} // namespace korivan
