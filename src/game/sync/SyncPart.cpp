/*
 * Gives the scene parts short ways to the shared singletons and puts system messages on the bus.
 */
#include "game/sync/SyncPart.hpp"

#include "game/map/SceneManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "net/CustomSocket.hpp"
#include "ui/events.hpp"

namespace korivan {

Scene& SyncPart::scene() {
    return Scene::getInstance();
}

SceneManager& SyncPart::model() {
    return SceneManager::getInstance();
}

PlayerBaseVo& SyncPart::own() {
    return ownRole();
}

bool SyncPart::isOwn(int playerId) {
    return playerId == own().id;
}

// The own role is answered from RoleManager rather than the scene model, so callers can pass
// either kind of id.
Ref<PlayerBaseVo> SyncPart::playerRecord(int id) {
    return isOwn(id) ? RoleManager::getInstance().roleBaseInfo : model().getPlayer(id);
}

void SyncPart::systemMessage(std::string text) {
    dispatcher.dispatchEvent(EventName::SYSTEM_MESSAGE, {std::move(text)});
}

} // namespace korivan
