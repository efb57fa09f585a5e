/// How other features of the stand-in move a role about. `world/World.hpp` says what is round it.
#pragma once

#include "standin/world/World.hpp"

#include <optional>

namespace korivan::standin {

/// The role's client has been sent the contents of its scene, and hears broadcasts from now on.
struct RoleArrived {
    Role& role;
};

/// The role has walked onto another tile of its scene, which the others have been told.
struct RoleStepped {
    Role& role;
};

/// The role is about to be taken to another scene, which its client has not been told yet.
struct RoleLeaving {
    Role& role;
    int sceneId;
};

/// Where a role that is taken to a tile stands when another already stands there.
enum class Landing {
    /// On a tile beside, where neither figure covers the other.
    kBesideOthers,
    /// On the tile itself, as one who logs in stands where it was left.
    kWhereLeft,
};

/// Moves the role on the server's side only, as for a role that is logging out. Those who saw it lose it at
/// once, lest it return before they look.
void relocate(Role& role, int sceneId, TilePoint tile, Landing landing = Landing::kBesideOthers);

/// Takes the role to a scene, its own included, and by default to that scene's arrival point. A dungeon's id
/// opens a new instance. False, and nothing is sent, for a scene that the world lacks.
bool moveToScene(Role& role, int sceneId, std::optional<TilePoint> tile = {},
                 Landing landing = Landing::kBesideOthers);

/// Where one who comes into `sceneId` from `formerSceneId` stands: a few steps off the portal that leads
/// back, or where that portal's `comeOut` names, if there is one; where a dungeon entered by an NPC lets its
/// players out; or else the scene's arrival.
TilePoint arrivalFrom(World& world, int sceneId, int formerSceneId);

/// Whether the role is too young for the scene, which names its lowest level in the world; false for a scene
/// that the world lacks.
bool isTooYoungFor(const Role& role, int sceneId);
/// Answers an entry into a scene that the role is too young for, as 12005 refuses, with the scene's level.
void refuseTheTooYoung(Role& role, int sceneId);

/// How often the role has entered the dungeon today; only dungeons with a daily limit count.
int dungeonEntriesToday(Role& role, int sceneId);
/// Counts an entry into a dungeon that is let in by its own rules rather than by a daily limit of the world.
void countDungeonEntry(Role& role, int sceneId);

/// Does nothing unless the role sits.
void standUp(Role& role);

} // namespace korivan::standin
