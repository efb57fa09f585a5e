/*
 * Puts the dig spot into the scene of the player's camp, walks the player there, and carries out
 * the dig. The server's answer raises a shield over the stage and starts the spot; the spot's end
 * lowers the shield, removes the spot and sends the report. The shield also serves as the sign
 * that a dig is running.
 */
#include "game/quests/TreasureDig.hpp"

#include "game/actors/Treasure.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/AutoWalk.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/windowReport.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/Message.hpp"

namespace korivan {
namespace {

constexpr int kDigAnswer = 30010;
constexpr int kDigNow = 1;
constexpr int kOutsideDigArea = 2;
constexpr TilePoint kSpotTile{65, 75};
/// A little longer than a dig: one whose spot is taken away never reports its end.
constexpr int kLongestShieldMs = 6000;

/// 0 for a role without a camp.
int digScene() {
    switch (ownRole().realm) {
    case 1: return 201;
    case 2: return 281;
    case 3: return 251;
    default: return 0;
    }
}

Ref<Treasure> placedSpot() {
    const Scene* const scene = Scene::existing();
    return scene != nullptr ? scene->treasure() : nullptr;
}

} // namespace

TreasureDig::TreasureDig(const Ref<AutoWalk>& walk) : walk_(walk) {
    CustomSocket::getInstance().addCmdListener(kDigAnswer, this, &TreasureDig::onDigAnswer);
}

void TreasureDig::addTreasureToScene() {
    Scene& scene = Scene::getInstance();
    // The test for 0 keeps a role without a camp from ever matching a scene.
    if (digScene() == 0 || digScene() != SceneManager::getInstance().currentId) {
        scene.removeTreasure();
        lowerShield();
    } else if (!scene.treasure()) {
        // A spot that is already there is kept, so repeated calls add no second spot or listener.
        const auto spot = make<Treasure>();
        spot->move(SceneManager::changeToPixsPoint(kSpotTile));
        spot->addEventListener(Treasure::COMPLETE, this, &TreasureDig::finishDig);
        scene.setTreasure(spot);
    }
}

void TreasureDig::walkToSpot() {
    walk_->start({.type = FindVo::kNearTile, .sceneId = digScene(), .x = kSpotTile.x, .y = kSpotTile.y});
    TaskDataModel::getInstance().autoRideHorse();
    // In another scene there may be no spot yet, and then only the walk starts.
    if (const Ref<Treasure> spot = placedSpot()) {
        Scene::getInstance().setTreasureClick(spot);
    }
}

void TreasureDig::onDigAnswer(const SCMD30010& reply) {
    if (reply.a_result == kOutsideDigArea) {
        // A standing shield means a dig is under way, so a further go-ahead is ignored.
        Message::show("请跑到挖宝区域再进行挖宝！");
    } else if (const Ref<Treasure> spot = placedSpot(); spot && reply.a_result == kDigNow && !shield_) {
        startDig(spot);
    }
}

void TreasureDig::startDig(const Ref<Treasure>& spot) {
    shield_ = LayerManager::windowLayer()->add<Sprite>();
    shield_->setName("digShield");
    Graphics& fill = shield_->graphics();
    // Alpha 0 keeps the shield invisible.
    fill.beginFill(0xFF0000, 0);
    fill.drawRect(0, 0, StageProxy::stageWidth(), StageProxy::stageHeight());
    fill.endFill();
    // Running out only lowers the shield; it sends no report.
    shieldLimit_.start(kLongestShieldMs, {this, &TreasureDig::lowerShield});
    spot->collect();
}

void TreasureDig::finishDig() {
    lowerShield();
    Scene::getInstance().removeTreasure();
    sendWindowReport(WindowReport::kDigFinished);
}

void TreasureDig::lowerShield() {
    // Otherwise an old limit could lower the shield of the next dig.
    shieldLimit_.cancel();
    if (shield_) {
        std::exchange(shield_, nullptr)->removeFromParent();
    }
}

} // namespace korivan
