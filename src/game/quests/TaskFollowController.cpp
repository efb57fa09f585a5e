#include "game/quests/TaskFollowController.hpp"

#include "base/isListed.hpp"
#include "game/friends/FriendController.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/events.hpp"
#include "game/quests/ProgressCounter.hpp"
#include "game/quests/events.hpp"
#include "game/quests/view/NewTaskFollowView.hpp"
#include "game/quests/view/TaskFollowView.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/events.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"

namespace korivan {
namespace {

constexpr double kPanelY = 180;
constexpr double kOneLineY = 155;
constexpr int kFirstSwitchingLevel = 2;
/// The scenes of war, whose panels and bars take the screen.
constexpr std::array kWars{SceneKind::kBattlefield, SceneKind::kGuildWar, SceneKind::kSiege,
                           SceneKind::kGodEvil, SceneKind::kCrossServer};
/// 冥王殿's panels stand at the right and along the top, and its players team up there to take on its lords:
/// the row of requests stays, so that an invitation into a team can be answered.
constexpr std::array kWarsWithTheRowInSight{SceneKind::kGodEvil};

} // namespace

void TaskFollowController::init() {
    counter_ = make<ProgressCounter>();
    dispatcher.addEventListener(EventName::GAME_START, this, &TaskFollowController::buildTrackers);
    dispatcher.addEventListener(EventName::INIT_TASK_FOLLOW, this, &TaskFollowController::onQuestLists);
    dispatcher.addEventListener(EventName::REFRESH_RECEIVEDATA_LIST, this, &TaskFollowController::onProgress);
    dispatcher.addEventListener(EventName::TASKFOLLOW_REPLACE, this, &TaskFollowController::onReplace);
    dispatcher.addEventListener(EventName::TASKFOLLOW_REINIT_TOTASK, this, [this] {
        followView().reInitToTask();
        showsReplacement_ = false;
        placePops();
    });
    dispatcher.addEventListener(EventName::ENTER_FUBEN, this, &TaskFollowController::onSceneBuilt);
}

TaskFollowView& TaskFollowController::followView() {
    buildTrackers();
    return *followView_;
}

void TaskFollowController::refreshFollowView() {
    followView().needChange();
    followView().initData();
}

NewTaskFollowView& TaskFollowController::newTaskFollow() {
    buildTrackers();
    return *newTaskFollow_;
}

bool TaskFollowController::isPanelShown() const {
    return followView_ && followView_->visible();
}

void TaskFollowController::hideViews() {
    if (followView_) {
        followView_->hideView();
        newTaskFollow_->hideView();
    }
}

void TaskFollowController::showViews() {
    if (followView_) {
        followView_->showView();
        newTaskFollow_->showView();
    }
}

void TaskFollowController::putAsideFor(bool show) {
    asideForShow_ = show;
    if (followView_) {
        followView_->setAside(show);
        newTaskFollow_->setAside(show);
    }
}

void TaskFollowController::buildTrackers() {
    if (followView_) {
        return;
    }
    followView_ = makeScaled<TaskFollowView>();
    followView_->setY(AssetManagement::getHeight(kPanelY));
    followView_->setVisible(false);
    LayerManager::uiLayer()->addChildAt(followView_, 0);

    newTaskFollow_ = makeScaled<NewTaskFollowView>();
    newTaskFollow_->setY(AssetManagement::getHeight(kOneLineY));
    LayerManager::uiLayer()->addChildAt(newTaskFollow_, 0);
    putAsideFor(asideForShow_);
}

void TaskFollowController::onQuestLists() {
    if (followView_) {
        followView_->initData();
    }
}

void TaskFollowController::onProgress(const QuestProgress& progress) {
    if (followView_) {
        followView_->reChooseReceivedView();
        counter_->count(progress);
        newTaskFollow_->showProgress();
    }
}

void TaskFollowController::onReplace(const TaskFollowReplaceVo& record) {
    followView().setVisible(true);
    followView().replaceTabBarData(record);
    // A dungeon's panel reaches down to where the text pops rest, above the chat: they wait until it goes.
    showsReplacement_ = static_cast<bool>(record.replaceSprite);
    placePops();
}

void TaskFollowController::placePops() {
    NotificationsManager::getInstance().setPopsAside(atWar_ || showsReplacement_);
}

void TaskFollowController::onSceneBuilt(bool isSafe) {
    const SceneCommon& scene = SceneCommon::getInstance();
    // The panels and bars of a war take the screen where the requests and reminders stand. A dungeon's panels
    // keep clear of the row, whose requests are answered there as anywhere.
    const bool war = isListed(kWars, scene.sceneKind);
    NotificationsManager& tray = NotificationsManager::getInstance();
    tray.setRowAside(war && !isListed(kWarsWithTheRowInSight, scene.sceneKind));
    atWar_ = war;
    placePops();
    FriendController::getInstance().setChatHeadsAside(!isSafe || war);
    if (ownRole().lev() < kFirstSwitchingLevel) {
        return;
    }
    newTaskFollow().setVisible(isSafe);
    followView_->setVisible(scene.isTowerScene || scene.isTeamScene);
    if (followView_->wanted()) {
        followView_->setIndex(scene.isTowerScene ? TaskFollowView::kAcceptable : TaskFollowView::kTeam);
    }
    ActivityController::showActivityRows(isSafe);
    LayerManager::giftLayer()->setVisible(isSafe);
}

} // namespace korivan
