/// The records of what stands in a scene, players and monsters apart. Positions are tiles.
#pragma once

#include "base/Ref.hpp"

#include <string>

namespace korivan {

class NPCVo : public Object {
public:
    /// Names this NPC in its scene.
    int id = 0;
    /// The kind of NPC, by which quests and features find it.
    int typeId = 0;
    int resId = 0;
    int x = 0;
    int y = 0;
    /// The mark over its head, kept by its actor.
    int icon = 0;
    std::string name;
    /// Its function title; may be empty.
    std::string shopName;
};

/// A portal.
class ExitVo : public Object {
public:
    /// Names this portal in its scene.
    int index = 0;
    /// The scene it leads to.
    int id = 0;
    std::string name;
    int x = 0;
    int y = 0;
};

/// An item on the floor.
class ItemVo : public Object {
public:
    int id = 0;
    /// The item's template; 0 shows a plain pack.
    int goodId = 0;
    int x = 0;
    int y = 0;
    /// Seconds until it is taken away.
    int removeTime = 20;
};

/// A crystal that can be picked up.
class JewelVo : public Object {
public:
    int id = 0;
    int x = 0;
    int y = 0;
    int type = 0;
};

/// An ore body that can be mined.
class OreVo : public Object {
public:
    int id = 0;
    int x = 0;
    int y = 0;
};

/// A flag of the guild war: standing, dropped, or the place that receives it.
struct BattlegroundFlagVo {
    int color = 0;
    int x = 0;
    int y = 0;
    /// The guild of a receiver.
    std::string name{};

    bool operator==(const BattlegroundFlagVo&) const = default;
};

/// The mount under a player.
struct HorseVo {
    int type = 0;
    double speed = 200;
    /// Names the animation in "assets/mapAssets/horse/"; 0 or less shows no mount.
    int id = 0;
    std::string name{};
};

} // namespace korivan
