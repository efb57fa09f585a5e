/// Quest records for tests, and a client in the world that is sent them.
#pragma once

#include "core/GameDispatcher.hpp"
#include "game/quests/TaskType.hpp"
#include "game/quests/records.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {

// One target of a quest, with defaults for a talk with 村长 in scene 101, so a test names only what
// it is about.
struct TargetSpec {
    int type = QuestTarget::kTalk;
    int id = 10101;
    std::string name = "村长";
    int now = 0;
    int count = 0;
    bool isComplete = false;
    int sceneId = 101;
    std::string extras{};
};

inline TaskTips targetOf(const TargetSpec& spec) {
    // Filled by position, with count before now. Both are ints, so swapping them would compile and
    // turn 1/3 into 3/1. The scene's name stays 桃源村 whatever the sceneId.
    return {
        spec.type,  spec.isComplete ? 1 : 0, spec.id, spec.name, spec.count, spec.now, spec.sceneId, "桃源村",
        spec.extras};
}

// A kill target whose finished state follows from its counters: 1 of 3 is open, 3 of 3 is
// complete, and so is 0 of 0.
inline TargetSpec wolves(int now, int count) {
    return {.type = QuestTarget::kKill,
            .id = 7,
            .name = "灰狼",
            .now = now,
            .count = count,
            .isComplete = now >= count};
}

// Without targets given, the quest gets one default target; pass an empty list for a quest with
// none.
inline TaskList questOf(int id, const std::vector<TargetSpec>& targets = {{}},
                        int type = QuestType::kBranch) {
    TaskList quest;
    quest.a_id = id;
    quest.b_level = 1;
    quest.c1_type = type;
    quest.d_task_name = "任务" + std::to_string(id);
    quest.e1_description = "描述" + std::to_string(id);
    for (const TargetSpec& target : targets) {
        quest.p_task_tip.push_back(targetOf(target));
    }
    return quest;
}

class WithQuestLists : public InWorld {
protected:
    void list(const std::vector<TaskList>& received, const std::vector<TaskList>& acceptable = {}) {
        // The record takes the acceptable list first, the reverse of this method's parameters.
        server.push(30000, SCMD30000{acceptable, received});
    }

    // The payload's type is deduced from the event alone, which lets a caller leave the payload
    // out or write it in braces.
    template <class Payload>
    void raise(Event<Payload> event, const std::type_identity_t<Payload>& payload = {}) {
        bus().dispatchEvent(event, payload);
        settle();
    }

    static GameDispatcher& bus() { return GameDispatcher::getInstance(); }
};

} // namespace korivan::test
