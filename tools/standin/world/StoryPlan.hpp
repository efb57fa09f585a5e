/// The sample world's quests, `server.state<StoryPlan>()`, as `standin/story.xml` in the app folder tells
/// them.
#pragma once

#include "game/map/TilePoint.hpp"
#include "standin/features/quests.hpp"

#include <map>
#include <optional>

namespace korivan::standin {

struct WorldPlan;

/// Where an NPC stands, or a kind of monster lives.
struct Whereabouts {
    int sceneId = 0;
    std::string sceneName{};
    std::string name{};
    TilePoint tile{};
};

std::optional<Whereabouts> findNpc(const WorldPlan& world, int typeId);
std::optional<Whereabouts> findMonsters(const WorldPlan& world, int typeId);

/// The target "talk to this NPC", which must be in the world.
TaskTips talkTarget(const WorldPlan& world, int npcTypeId, bool isComplete);

struct StoryPlan {
    static constexpr const char* kPath = "standin/story.xml";

    /// Throws when a quest names an NPC, a monster or an item that the world lacks.
    explicit StoryPlan(GameServer& server);

    std::map<int, QuestPlan> quests;
};

} // namespace korivan::standin
