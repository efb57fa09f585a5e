/// What other features of the stand-in do to a role's numbers. Each tells the player.
#pragma once

#include "standin/Role.hpp"

namespace korivan::standin {

/// Announced once for each level gained.
struct RoleLevelled {
    Role& role;
};

/// Announced once when a role is made at a level that it did not gain in play: what comes with the levels up
/// to it counts as had, and is not announced with its next level.
struct RoleMadeAtLevel {
    Role& role;
};

/// Sends the whole record; `cause` is one of `RoleRecordCause`.
void sendRecord(const Role& role, int cause = RoleRecordCause::kFirstRefresh);
void sendHealthAndMoney(const Role& role);

void grantExperience(Role& role, int amount);
/// The experience that completes `level`.
int experienceOfLevel(int level);
/// What a reward that pays by the role's level gives at `level`: `amount` up to 40, where a level takes a
/// hundred for each, and from 41 on `share` of the experience of the level, or `amount` if that is more.
int byLevelOrShare(int level, int amount, double share);

/// Both take nothing, and return false, when the role has too little. Bound copper goes first.
bool spendCopper(Role& role, int amount);
bool spendGold(Role& role, int amount);
/// Takes copper alone, leaving bound copper be, for the guild's charges, which name 铜币 and 铜钱 and go to a
/// guild rather than to the system, and for the date's bracelet, offered for 2万铜币; false, taking nothing,
/// when the role has too little copper.
bool spendFreeCopper(Role& role, int amount);

/// Spirit power, which the record holds as a text.
int spiritOf(const Role& role);
/// A negative amount takes away. What is added is added as it stands: a reward tells what it gives.
void addSpirit(Role& role, int amount);
/// The spirit of a kill, raised by the spirit charm that burns, the strongest of them, as the experience
/// charm raises the kill's experience.
int withSpiritCharm(Role& role, int spirit);
void addCultivation(Role& role, int amount);

/// These two change a record only, and tell nobody. `category` is one of `FightValueModel`'s.
void growOneLevel(SCMD13001& record);
void addFightValue(SCMD13001& record, int category, int amount);

} // namespace korivan::standin
