/// Turns the server's quest records into the client's quests, categories and trees.
#pragma once

#include "game/quests/TaskTree.hpp"
#include "game/quests/TaskVO.hpp"

#include <span>
#include <string>
#include <vector>

namespace korivan {

struct TaskList;

namespace TaskBuilder {

/// The quests of a `QuestList`, sorted by type. A received quest with several targets gets one of
/// them, picked at random, as its first, which spreads the players over the hunting grounds.
TaskVOList sortedQuests(std::span<const TaskList> records, int list);

/// The twelve empty categories, in the order in which they are shown.
std::vector<Ref<TaskNodeVO>> makeGroups();
/// Refills the categories of `makeGroups` and gives those that hold a quest.
std::vector<Ref<TaskNodeVO>> fillGroups(const std::vector<Ref<TaskNodeVO>>& groups, const TaskVOList& quests);

void addToTree(TaskTree& tree, std::span<const TaskList> records);
/// The position of the head of a quest type, or -1.
int headIndexOf(const TaskTree& tree, int type);
std::string typeLabel(int type);

} // namespace TaskBuilder
} // namespace korivan
