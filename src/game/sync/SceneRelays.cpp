/*
 * Passes events between the scene view and the bus without keeping any state. Clicks on NPCs and
 * cancelled selections go out from the scene; selecting, following, drop search, effects, chat and
 * small-map clicks come in from the bus.
 */
#include "game/sync/SceneRelays.hpp"

#include "game/actors/Effect.hpp"
#include "game/dialog/events.hpp"
#include "game/hud/events.hpp"
#include "game/map/events.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/sync/events.hpp"

namespace korivan {

SceneRelays::SceneRelays() {
    relayToBus();
    relayToScene();
}

void SceneRelays::relayToBus() {
    scene().addEventListener(MapEvent::TRIGGER_NPC, this, [this](const MapEvent& npc) {
        dispatcher.dispatchEvent(EventName::SHOW_NPC_DIALOG, npc.clickId);
    });
    scene().addEventListener(MapEvent::CANCEL_ELEMENT, this,
                             [this] { dispatcher.dispatchEvent(EventName::HIDE_ELEMENT_PANEL); });
}

void SceneRelays::relayToScene() {
    // The scene itself is registered as the listener, so these events call its methods directly
    // with their payload.
    Scene* const view = &scene();
    dispatcher.addEventListener(EventName::SET_SELECT_PLAYER, view, &Scene::setSelectPlayer);
    dispatcher.addEventListener(EventName::CANCLE_SELECT_PLAYER, view, &Scene::cancelSelectPlayer);
    dispatcher.addEventListener(EventName::FLOW_TEAM_MATE, view, &Scene::setplayerFollow);
    dispatcher.addEventListener(EventName::STOP_FLOW_MATE, view, &Scene::cancalPlayerFollow);
    dispatcher.addEventListener(EventName::FIND_DROPPACK, view, &Scene::findMinDropPack);
    dispatcher.addEventListener(Effect::REMOVE_STATE, view, &Scene::removeStateEffect);
    // Needs a step in between, since the method takes the speaker and the text apart.
    dispatcher.addEventListener(EventName::SCENE_CHAT, this,
                                [](const SceneChat& line) { scene().playerSay(line.id, line.content); });
    dispatcher.addEventListener(EventName::SMALLMAP_CLICK, this, [](const NoPayload&, const EventFlow& flow) {
        scene().reInitClick();
        // Listeners to this event that come after this one no longer get it, so the order of
        // registration matters.
        flow.stopImmediatePropagation();
    });
}

} // namespace korivan
