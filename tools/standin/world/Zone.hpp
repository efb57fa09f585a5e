/// One running scene, or one role's private copy of a dungeon: its ground, and all that is not a role on it.
#pragma once

#include "game/map/WalkMap.hpp"
#include "standin/world/WorldPlan.hpp"

#include <cstdint>
#include <optional>
#include <set>

namespace korivan::standin {

class GameServer;

/// The larger of the distances along the two axes.
int tilesBetween(TilePoint a, TilePoint b);
/// How far apart the names over two monsters on those tiles stand, in names: below 1 they run into each
/// other, as two a tile or two apart in one row do, or one a row up and beside.
double namesApart(TilePoint a, TilePoint b);
std::int64_t walkingTime(TilePoint from, TilePoint to, int pixelsASecond);

/// A monster, or something that is gathered.
struct Mob {
    int id() const { return record.c_id; }
    TilePoint tile() const { return {record.a_x, record.b_y}; }

    SCMD12007 record{};
    const MonsterKind* kind = nullptr;
    const Spawn* spawn = nullptr;
    /// The role that it is after.
    int foeId = 0;
    /// The monster that it goes for, whoever strikes it, as a wave of the demon tower goes for the rope; 0
    /// for none.
    int besiegedId = 0;
    /// Where it strikes what it besieges from, in a lane of its own; none: from wherever it first reaches it.
    std::optional<TilePoint> besiegesFrom{};
    /// Not 0 for a guard of the demon tower: the role that called it. It goes for the monsters that besiege
    /// and fights beside that role, who is credited with its kills.
    int guardOf = 0;
    /// The guard that struck it last, which it strikes back while the guard stands within its reach.
    int struckByGuard = 0;
    /// The roles that have struck it.
    std::set<int> strikers{};
    /// Its strongest blow, where it is not its kind's.
    int attack = 0;
    std::int64_t busyUntil = 0;

    int strongestBlow() const { return attack > 0 ? attack : kind->attack; }
};

struct Bot {
    TilePoint tile() const { return {record.a_x, record.b_y}; }

    SCMD12003 record{};
    TilePoint home{};
    std::int64_t busyUntil = 0;
    /// One of the players who pass their time in the scene and talk in the world channel; an arena's stand-in
    /// for a duel's opponent is not.
    bool isOfTheCrowd = true;
};

struct FloorDrop {
    int id = 0;
    int goodsId = 0;
    TilePoint tile{};
    std::int64_t goneAt = 0;
};

class Zone {
public:
    /// Fills it with its monsters and bots.
    Zone(GameServer& server, const WorldPlan& world, int sceneId);

    bool isOpen(TilePoint tile) const { return TileValue::isOpen(ground_.valueAt(tile)); }
    /// Whether what stands on the tile is drawn half hidden, as under a brazier or the leaves.
    bool isCovered(TilePoint tile) const { return ground_.valueAt(tile) == TileValue::kCovered; }
    /// How many tiles across the scene is.
    int columns() const {
        return ground_.grid().empty() ? 0 : static_cast<int>(ground_.grid().front().size());
    }
    TilePoint nearestOpen(TilePoint tile) const { return ground_.nearestStandable(tile).value_or(tile); }
    TilePoint someTileNear(TilePoint centre, int radius) const;
    /// How far the names of the monsters, but for the one named, stand from a name over the tile
    /// (`namesApart`).
    double roomAt(TilePoint tile, int moverId = 0) const;
    /// A tile of the spawn that keeps its distance from the monsters, so that their names can be read: of a
    /// few taken at random, one where a name would meet none of theirs; where none does, any such tile of the
    /// spawn, or else the one where it stands furthest from them.
    TilePoint roomyTileOf(const Spawn& spawn, int moverId = 0) const;
    /// The open neighbour of `from` that lies nearest to `goal`.
    TilePoint stepToward(TilePoint from, TilePoint goal) const;

    Mob& addMob(const Spawn& spawn);
    Mob* findMob(int mobId);
    /// A bot keeps the id that its record names, or is given a new one.
    void addBot(SCMD12003 record);

    const int id;
    const ScenePlan& plan;
    /// Each by its id. A monster is taken out as it dies.
    std::map<int, Mob> mobs;
    std::map<int, Bot> bots;
    std::map<int, FloorDrop> drops;
    /// The monsters that are to come back, by their time.
    std::multimap<std::int64_t, const Spawn*> respawns;

private:
    GameServer& server_;
    const WorldPlan& world_;
    WalkMap ground_;
};

} // namespace korivan::standin
