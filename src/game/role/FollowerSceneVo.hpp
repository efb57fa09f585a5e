/// A follower that walks behind a player: a pet, an escorted NPC or a cart.
#pragma once

#include "base/Object.hpp"

#include <string>

namespace korivan {

class FollowerSceneVo : public Object {
public:
    static constexpr const char* kPet = "pet";
    static constexpr const char* kEscortNpc = "escortNPC";
    static constexpr const char* kCartNpc = "cartNPC";

    /// One of the kinds above.
    std::string typeStr;
    /// 0 when the owner has no such follower; otherwise a pet's state, or the kind of NPC that follows.
    int state = 0;
    int playerId = 0;
    int id = 0;
    std::string name;
    int colorType = 0;
    /// The id of its art.
    int urlId = 0;
    /// Follow distances in pixels.
    int longDis = 350;
    int shortDis = 200;
    int beforeDis = 100;
    /// A pet shows its title when both are above 0.
    int petGrow = 0;
    int petQuality = 0;
};

} // namespace korivan
