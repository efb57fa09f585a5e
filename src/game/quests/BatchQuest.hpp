/// The quests that the player has picked to have completed in one go, for ingots or for dungeon tokens.
#pragma once

#include "base/Object.hpp"
#include "game/quests/TaskTree.hpp"

#include <optional>
#include <string>

namespace korivan {

struct BatchQuest : Object {
    int taskId = 0;
    std::string taskName;
    /// How many times it is completed.
    int completeNum = 0;
    int exp = 0;
    int spiritForce = 0;
    /// Its leaf, under a copy of its head, while that is out of the page's tree.
    std::optional<TaskTreeHead> branch;
};

struct EntrustTaskItemVo : BatchQuest {
    int xiuwei = 0;
    /// The seconds that it takes or, while it runs, that are left.
    int time = 0;
    /// In ingots, for all its completions.
    int cost = 0;
    /// The server is completing it.
    bool isEntrusted = false;
};

struct FubenTaskItemVO : BatchQuest {
    int copper = 0;
    int lockcopper = 0;
    /// In dungeon tokens, for all its completions.
    int costFbLing = 0;
};

} // namespace korivan
