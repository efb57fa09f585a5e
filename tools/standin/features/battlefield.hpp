/// The faction battlefield as other features of the stand-in see it.
#pragma once

#include "game/sync/fightRecords.hpp"
#include "standin/world/World.hpp"

#include <optional>

namespace korivan::standin {

inline constexpr int kBattlefieldScene = 610;
/// The shop of battlefield points, and the catalogue's tag of its prices.
inline constexpr int kBattlefieldShop = 10219;
inline constexpr const char* kBattlefieldPriceTag = "jjjf";

/// Where the bot of that id stands when the role fights in the field and the bot, alive, fights for the other
/// camp; none otherwise.
std::optional<TilePoint> battlefieldFoeAt(Role& role, int id);
/// Lands a blow of that strength on a bot of the other camp, which falls when its health runs out: the kill
/// counts for the role.
HitedNode strikeBattlefieldFoe(Role& role, int id, int attack);
/// Whether the two roles fight in the field, and for different camps: they may strike each other whatever
/// their PK modes.
bool areBattlefieldFoes(const Role& one, const Role& other);
/// Whether the role fights in the field beside the role or bot of that id, of its own camp, which may not
/// strike its own.
bool isBattlefieldAlly(Role& role, int id);

} // namespace korivan::standin
