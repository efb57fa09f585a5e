/// What the stand-in's other features may read of a role's mounts.
#pragma once

#include "standin/Role.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korivan::standin {

/// The mount that a role has sent out to fight, as the beast arena sees it.
struct FightingMount {
    int id = 0;
    int typeId = 0;
    std::string name{};
    int ladder = 1;
    int quality = 1;
    int level = 1;
    int fightValue = 0;
    int attack = 0;
    int defence = 0;
    int blood = 0;
    /// The kinds of the soul pressures fitted to it.
    std::vector<int> souls{};
};

std::optional<FightingMount> fightingMountOf(Role& role);

/// A mount of the list that the role rides fights too, as only a fighting mount can be ridden: the others
/// rest, and the rider takes its bonuses.
void sendOutTheRiddenMount(Role& role);

/// Why the role may not get on a mount in what it does or where it stands, as a code of the ride reply of
/// the mount list; 0 when it may.
int rideRefusal(Role& role);

} // namespace korivan::standin
