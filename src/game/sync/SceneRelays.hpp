/// Passes events between the bus and the scene view: NPC talks, selection, following and speech bubbles.
#pragma once

#include "game/sync/SyncPart.hpp"

namespace korivan {

class SceneRelays : public SyncPart {
public:
    SceneRelays();

private:
    void relayToBus();
    void relayToScene();
};

} // namespace korivan
