/// A quest as the client keeps it. Every reader shares the one instance, and the trackers count
/// kills into its targets in place.
#pragma once

#include "base/Ref.hpp"
#include "game/quests/TaskType.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korivan {

/// One reward item.
struct GoodVO {
    int id = 0;
    int count = 0;
};

/// One target of a quest.
class TaskTipVO : public Object {
public:
    int id = 0;
    std::string name;
    /// A `QuestTarget`.
    int type = 0;
    /// 1 complete, 0 not.
    int isFinish = 0;
    int count = 0;
    int nowCount = 0;
    /// As received, `kCampCitySceneId` included.
    int sceneId = 0;
    std::string sceneName;
    /// Extra values separated by "#&".
    std::string additionalProperty;

    std::vector<std::string> extraValues() const;
    /// Whether a walk or a flight to this target ends at the NPC, or at a monster, of type `id`.
    bool isAtNpc() const;
    bool isAtMonster() const;
};

enum class QuestState { Unfinished, ReadyToHandIn, Acceptable, NeedsLevel };

/// A `QuestMarker` and the type id of the NPC that wears it.
struct NpcQuestMarker {
    int npcTypeId = 0;
    int marker = QuestMarker::kNone;

    bool operator==(const NpcQuestMarker&) const = default;
};

class TaskVO : public Object {
public:
    int id = 0;
    int level = 0;
    int bigType = QuestList::kNotSet;
    int type = QuestType::kMain;
    int smallType = 0;
    /// A loop quest's name ends with its coloured cycle number.
    std::string taskName;
    std::string description;
    /// The type id of the NPC that takes the quest back.
    int finishNpc = 0;

    int gold = 0;
    int copper = 0;
    int experience = 0;
    int spiritualPower = 0;
    int bingdingOfCopper = 0;
    int cultivation = 0;
    int honor = 0;
    int realmHonor = 0;
    int gangExperience = 0;
    int gangContribution = 0;
    int gangFund = 0;
    int count = 0;
    std::vector<GoodVO> fixedGoods;
    std::vector<GoodVO> optionalGoods;

    /// The quest has targets, and all are complete.
    bool isAllFinish = false;
    /// May be empty. The first target drives the automatic walk and the NPC's mark.
    std::vector<Ref<TaskTipVO>> taskTips;

    QuestState state() const;
    bool isDungeonQuest() const { return type == QuestType::kDaily && smallType == QuestSmallType::kDungeon; }
    /// The mark that this quest puts over an NPC, if any.
    std::optional<NpcQuestMarker> npcMarker() const;
};

using TaskVOList = std::vector<Ref<TaskVO>>;

/// One category of quests.
class TaskNodeVO : public Object {
public:
    /// The label, such as "主线任务".
    std::string taskType;
    TaskVOList taskList;
};

} // namespace korivan
