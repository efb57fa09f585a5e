/*
 * Decides by the kind of scene what follows a death, and carries the wish to relive to the server.
 * `onDeath` shows a box, sends an event or opens the window, whose `RELIVE` leads to
 * `requestRelive`. `ROLE_RELIVE` closes the window, while a reply of too little gold makes it
 * clickable again.
 */
#include "game/sync/DeathFlow.hpp"

#include "game/crossserver/events.hpp"
#include "game/guide/NoviceGuideController.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "game/sync/ReliveBox.hpp"
#include "game/sync/SceneReplies.hpp"
#include "game/sync/fightRecords.hpp"
#include "game/sync/view/DeadedView.hpp"
#include "game/wars/events.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {
namespace {

// Both are compared with the result of `baseSceneId`, not with `currentId` itself.
constexpr int kLeagueBattleScene = 750;
constexpr int kChampionshipScene = 740;

void encourage() {
    NotificationsManager::getInstance().addPopNotify(make<PopNotification>(
        "<font color='#00ff00'>不要气馁，您可以通过强化、打宝石、提升经脉、女神、坐骑来提升您的战斗力。</font>"));
}

void offerToGrowStronger() {
    const auto openPanel =
        NotificationCallback::untied([] { NoviceGuideController::getInstance().openHelpPanel(); });
    NotificationsManager::getInstance().addPopNotify(make<PopNotification>(
        "\n   <a href='event:1'><font color='#FFFF00'><u>点这里，让自己变的更强大！</u></font></a>",
        openPanel));
}

} // namespace

DeathFlow::DeathFlow(SceneReplies& replies) : box_(make<ReliveBox>()) {
    scene().addEventListener(FightEvent::ROLE_DEAD, this, &DeathFlow::onDeath);
    scene().addEventListener(FightEvent::ROLE_RELIVE, this, [this] { window().setIsPop(false); });
    replies.on(20004, this, &DeathFlow::handler20004);
}

DeathFlow::~DeathFlow() = default;

// Sets the window up at its first use, so that the relive listener is added just once. Closing it
// on `ROLE_RELIVE` comes through here too.
DeadedView& DeathFlow::window() {
    if (!window_) {
        window_ = AssetManagement::scaleDisPlay(Ref<DeadedView>(&DeadedView::getInstance()));
        window_->addEventListener(DeadedView::RELIVE, this, &DeathFlow::requestRelive);
    }
    return *window_;
}

void DeathFlow::onDeath() {
    switch (model().sceneKind()) {
    case SceneKind::kBattlefield: box_->showForBattlefield(); break;
    case SceneKind::kGuildWar: box_->showForGuildWar(); break;
    case SceneKind::kDemonTower:
    case SceneKind::kOtherDemonTower: box_->showForDemonTower(); break;
    case SceneKind::kCrossServer: onDeathAcrossServers(); break;
    case SceneKind::kGodEvil: dispatcher.dispatchEvent(EventName::GOD_EVIL_RELIVE); break;
    case SceneKind::kSiege: dispatcher.dispatchEvent(EventName::SIEGEBATTLE_DEAD); break;
    // Needs its own case: without it the default would open the window.
    case SceneKind::kWarWithoutDeathWindow: break;
    case SceneKind::kWarWithGrowthHint:
        window().setIsPop(true);
        encourage();
        break;
    default: window().setIsPop(true);
    }
}

void DeathFlow::onDeathAcrossServers() {
    const int sceneId = baseSceneId(model().currentId);
    if (sceneId == kLeagueBattleScene) {
        // So scene 750 gets the event, 740 gets nothing, and any other cross-server scene gets the
        // window.
        dispatcher.dispatchEvent(GymkEvent::RELIVE);
    } else if (sceneId != kChampionshipScene) {
        window().setIsPop(true);
    }
}

void DeathFlow::requestRelive(int type) {
    send(20004, CCMD20004{type});
    // The hint appears with the request and does not wait for the server's answer.
    offerToGrowStronger();
}

void DeathFlow::handler20004(const SCMD20004& reply) {
    // Other results need no step here, since the window closes on `ROLE_RELIVE`.
    if (reply.a_result != SCMD20004::kTooLittleGold) {
        return;
    }
    window().canClick = true;
    if (baseSceneId(model().currentId) == kLeagueBattleScene) {
        // `onDeath` opens no window in this scene, so the event that it sent is sent again.
        dispatcher.dispatchEvent(GymkEvent::RELIVE);
    }
}

} // namespace korivan
