/// The stand-in's fights as other features see them: the news of kills and gatherings, and the drops.
#pragma once

#include "game/sync/fightRecords.hpp"
#include "standin/world/World.hpp"

#include <vector>

namespace korivan::standin {

/// Announced after the experience has been granted and the drops have fallen.
struct MonsterKilled {
    Role& role;
    const MonsterKind& kind;
};

/// The killer, and the teammates who fought beside it: online, in the same scene or dungeon, and no more
/// than about a screen away. The kill counts for their kill quests and the day's boss entries.
std::vector<Role*> creditedWith(const MonsterKilled& kill);

/// The role has finished one gathering or capture.
struct MonsterGathered {
    Role& role;
    const MonsterKind& kind;
};

/// A role's blow has landed on another role; a feature that runs their fight may still change the victim's
/// health before the blow is told.
struct RoleStruck {
    Role& attacker;
    Role& victim;
    int healthBefore;
};

/// The levels of the role's skills by id, `role.state<SkillLevels>()`. One that is not listed works at
/// level 1.
struct SkillLevels {
    std::map<int, int> byId;
};

inline bool isDead(const Role& role) {
    return role.record.e_hp <= 0;
}
/// The role has struck or been struck in the last seconds.
bool isInFight(Role& role);

/// Lands a blow of that strength on a role, which may dodge it or die of it.
HitedNode strikeRole(Role& victim, int attack);
/// A kill's experience for the role, with the experience charm that burns.
int withCharm(Role& role, int experience);
/// Takes a monster out of the world and rewards the role, as after its last blow.
void killMonster(Role& role, int monsterId);

/// Whether the role fights on its own with the pick-up of its settings on, so that what its kills leave
/// goes into its bag.
bool picksUpAsItFights(Role& role);

/// Null unless the drop lies in the role's scene.
const FloorDrop* findDrop(Role& role, int dropId);
/// Takes it off everybody's floor.
void removeDrop(Role& role, int dropId);

} // namespace korivan::standin
