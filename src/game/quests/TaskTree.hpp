/// The quests of one page of the quest window, under a head for each quest type.
#pragma once

#include <string>
#include <vector>

namespace korivan {

struct TaskTreeLeaf {
    int id = 0;
    /// The quest's name, without markup.
    std::string label;

    bool operator==(const TaskTreeLeaf&) const = default;
};

struct TaskTreeHead {
    /// The quest type.
    int id = 0;
    /// That of the first quest.
    int smallType = 0;
    std::string label;
    std::vector<TaskTreeLeaf> quests;

    bool operator==(const TaskTreeHead&) const = default;
};

/// Heads and quests stand in the order in which the server first named them.
using TaskTree = std::vector<TaskTreeHead>;

} // namespace korivan
