/// What the client knows about the own role's part in the daily faction battlefield.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

namespace korivan {

class GymkhanaManager : public EventDispatcher, public Single<GymkhanaManager> {
public:
    /// 0 not signed up, 1 signed up, 2 being prepared, 3 running without the player, 4 the player is inside.
    int curState = 0;
    /// The current scene is a battlefield of three camps.
    bool isNewSport = false;
    /// The relives left; below 0 the player can only watch.
    int reliveTimes = 0;
    /// The scene and the war zone that the server has assigned.
    int fightSceneId = 0;
    int fightAreaId = 0;
};

} // namespace korivan
