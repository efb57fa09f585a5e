/// The sample world as `standin/world.xml` in the app folder lays it out. Places are tiles.
#pragma once

#include "game/map/TilePoint.hpp"
#include "game/map/records.hpp"
#include "game/sync/records.hpp"

#include <map>
#include <optional>

namespace korivan {
class Xml;
} // namespace korivan

namespace korivan::standin {

struct DropChance {
    int goodsId = 0;
    int percent = 0;
};

struct MonsterKind {
    /// All that a client is told, but for the id and the place.
    SCMD12007 record{};
    int attack = 0;
    int experience = 0;
    /// It attacks a role that comes this near; 0 waits to be hit.
    int sight = 0;
    std::vector<DropChance> drops{};

    bool isGathered() const { return record.l_bigType == 6 || record.l_bigType == 7; }
};

struct Spawn {
    int monsterType = 0;
    TilePoint centre{};
    int count = 0;
    int radius = 0;
    /// Whether a slain monster of the spawn comes back; a war's bosses fall for good.
    bool returns = true;
    /// Whether all the roles that struck one of its monsters share the experience of its kill, as a guild's
    /// members share the boss that they have summoned, and not the killer and its teammates alone.
    bool isShared = false;
};

struct ScenePlan {
    int id = 0;
    std::string name{};
    /// Where a role arrives without a portal, and relives.
    TilePoint arrival{};
    /// Not 0 for a dungeon: the scene that it is left for.
    int dungeonOf = 0;
    /// Above 0, how often a day a role may enter this dungeon; only such dungeons count their entries.
    int entriesADay = 0;
    /// Above 0, the lowest level of a role that may enter.
    int level = 0;
    /// For a dungeon that no portal of the scene outside leads into: where one who leaves it comes out there,
    /// beside the NPC who led in.
    std::optional<TilePoint> leaveTo{};
    std::vector<ExitNode> portals{};
    /// Where one who comes in by the portal to a scene stands, by that scene, for a portal that sets its
    /// travellers down further in than a few steps off it.
    std::map<int, TilePoint> comeOutFrom{};
    /// An NPC's id is its type id.
    std::vector<NPCNode> npcs{};
    std::vector<Spawn> spawns{};
    /// The players that nobody plays, without their ids.
    std::vector<SCMD12003> bots{};
    /// How many tiles about the place it began a bot of the scene strolls.
    int botStroll = 4;
    /// Whether its monsters come for a role one at a time: one that sees a role whom another of them already
    /// fights waits at its place, unless the role strikes it.
    bool monstersTakeTurns = false;
    /// Where those who come to the arrival while another stands there are set down, in turn, before the
    /// places beside it that every scene offers: for a scene whose NPC by the arrival must stay in sight of
    /// those who come in after the first.
    std::vector<TilePoint> besideTheArrival{};

    bool isDungeon() const { return dungeonOf != 0; }
};

struct WorldPlan {
    static constexpr const char* kPath = "standin/world.xml";

    static WorldPlan parse(const Xml& root);

    /// Null for an unknown scene. An instance's id finds its scene.
    const ScenePlan* scene(int sceneId) const;
    SCMD12080 graph() const;

    std::map<int, MonsterKind> monsters{};
    std::map<int, ScenePlan> scenes{};
};

/// A bot in plain clothes.
SCMD12003 botRecord(const std::string& name, int career, int sex, int level, TilePoint tile);

} // namespace korivan::standin
