/// The pass over each new quest list: it marks the NPCs, walks a young role on and runs the scripted steps.
#pragma once

#include "core/Controller.hpp"
#include "game/quests/TaskVO.hpp"
#include "platform/OneShot.hpp"

#include <map>
#include <optional>

namespace korivan {

class AutoWalk;
class FlyShoes;
class PopNotification;
class Scene;
class TreasureDig;

class QuestGuidance : public Controller {
public:
    QuestGuidance(const Ref<AutoWalk>& walk, const Ref<TreasureDig>& dig, const Ref<FlyShoes>& shoes);

    /// Of several quests that start a walk, the last one wins.
    void run(const TaskVOList& quests);
    void repeat();

private:
    void walkYoungRole(const TaskVO& quest);
    void runStep(const TaskVO& quest);
    void markAndAnnounce(Scene& scene, const Ref<TaskVO>& quest);
    void announceCompletion(const Ref<TaskVO>& quest);
    void withdrawStaleCompletions(const TaskVOList& quests);

    Ref<AutoWalk> walk_;
    Ref<TreasureDig> dig_;
    Ref<FlyShoes> shoes_;
    /// None before the first list.
    std::optional<TaskVOList> lastQuests_;
    OneShot retry_;
    bool hasShownFlyGuide_ = false;
    /// The pops that send the player to hand a quest in, by quest, while they stand.
    std::map<int, Weak<PopNotification>> completionPops_;
};

} // namespace korivan
