/// What other features need to know of the friends.
#pragma once

#include <vector>

namespace korivan::standin {

class GameServer;
class Role;

/// The ids of the role's friends, online or not, in the order they were made.
std::vector<int> friendIdsOf(Role& role);

/// The intimacy of two roles that are friends; 0 for two that are not.
int intimacyOf(GameServer& server, int one, int two);
/// Sets the intimacy of two friends, never below 0, and sends both their friend lists again, as a real server
/// does when it changes; two roles that are not friends have none to change.
void setIntimacy(GameServer& server, int one, int two, int points);
/// Brings two roles closer by `points`, friends or not yet: two who are not keep them for when they become
/// friends (roses given while a friend request waits for its answer). Friends are sent their lists again.
void addIntimacy(GameServer& server, int one, int two, int points);
/// Makes two roles friends, as an accepted request does, and sends both their friend lists again.
void befriend(GameServer& server, int one, int two);

} // namespace korivan::standin
