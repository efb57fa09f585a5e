/// The one quest model: the received and the acceptable quests, the two quest data files, and the
/// few flags that quests, guides and windows share. Listeners register on the model itself.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "game/map/FindVo.hpp"
#include "game/quests/QuestData.hpp"
#include "game/quests/TaskTree.hpp"
#include "game/quests/TaskVO.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace korivan {

class AutoMount;
class Xml;
struct TaskList;

/// The received quests that can be offered for hire.
struct HireableTasks {
    TaskVOList clanTaskArr;
    TaskVOList copyTaskArr;
};

class TaskDataModel : public EventDispatcher, public Single<TaskDataModel> {
public:
    static constexpr Event<TaskTree> RECEIVED_TASK_LIST_INIT{"receivedInit"};
    static constexpr Event<TaskTree> CAN_TASK_LIST_INIT{"canInit"};
    static constexpr Event<TaskTree> ENTRUST_TASK_LIST_INIT{"entrustInit"};
    static constexpr Event<TaskTree> FUBEN_TASK_LIST_INIT{"fubenInit"};
    /// Whether the tracker is to show.
    static constexpr Event<bool> IS_VISIBLE{"isVisible"};
    static constexpr Event<> RECEIVED_MONSTER_ID{"received_monster_id"};
    /// The quest window raises these two on itself; the first carries the quest's id.
    static constexpr Event<int> TASK_GIVEUP{"giveUp"};
    static constexpr Event<> TASK_REFRESH{"refreshTask"};

    TaskDataModel();

    /// The last main quest and the last novice quest of the latest refresh.
    Ref<TaskVO> currentMainTaskVo;
    Ref<TaskVO> currentNoviceTaskVo;
    /// A guide step in the weapon fusion window is pending.
    bool isNeedJudgeCompose = false;
    /// The walk to an NPC that is under way was started by the guide, not by a tap of the player's: the talk
    /// at its end comes by itself. Read once by the talk.
    bool isTalkOfTheGuide = false;
    /// How many windows had opened (`PopManage::openings`) when the walk to an NPC that is under way set off:
    /// a window opened since then was opened on the way, and the talk at the walk's end waits behind it. -1
    /// with no such walk. Read once by the talk.
    int windowOpeningsAtTheWalksStart = -1;
    /// None while the triple-reward escort period is off.
    std::optional<TransportDartVo> currentTransportDartVo;
    /// A quest that the tracker has just seen completing, until that has been announced.
    int completeId = 0;

    // The lists. Setting one replaces every quest in it.

    TaskVOList receivedTaskList() const { return received_.quests; }
    void setReceivedTaskList(const std::vector<TaskList>& records);
    TaskVOList canTaskList() const { return acceptable_.quests; }
    void setCanTaskList(const std::vector<TaskList>& records);
    /// The categories that hold a quest, in the order in which they are shown.
    const std::vector<Ref<TaskNodeVO>>& receivedSort() const { return received_.filledGroups; }
    const std::vector<Ref<TaskNodeVO>>& canSort() const { return acceptable_.filledGroups; }
    /// These two keep nothing: they only raise their event with the tree of both lists.
    void setEntrustTaskList(const std::vector<TaskList>& received, const std::vector<TaskList>& acceptable);
    void setFubenTaskList(const std::vector<TaskList>& received, const std::vector<TaskList>& acceptable);

    Ref<TaskVO> getReceivedTaskById(int id) const;
    Ref<TaskVO> getCanTaskById(int id) const;
    HireableTasks getHireTaskInReceivedTask() const;
    /// How many times in a row a gatherable monster is gathered.
    int getCollectNumFromReceivedTaskByTypeId(int typeId) const;
    /// The position of the head of a quest type, or -1.
    static int checkRootNode(const TaskTree& tree, int type);
    static std::string getTaskType(int type);

    // Monsters.

    /// The monster types that received quests still ask for.
    const std::vector<int>& receivedMonsterId() const { return monsterIds_; }
    void setReceivedMonsterId(const TaskVOList& quests);
    void addMonsterId(int id);
    void deleteMonsterId(int id);
    /// The monster that the running auto-walk is to attack. A target of another kind is ignored.
    const std::optional<FindVo>& findMonster() const { return findMonster_; }
    void setFindMonster(const std::optional<FindVo>& target);

    // The data files. Each parser takes the root element.

    void createMapEntranceXml(const Xml& root);
    /// By the scene that a walk targets.
    const std::map<int, MapEntranceVo>& mapEntranceDic() const { return mapEntrances_; }
    /// Only the first call counts.
    void parseQuestionsXml(const Xml& root);
    /// Null when the quest has no question.
    const QuestionVo* getQuestionData(int taskId) const;

    void setFollowState(bool isShown);
    void autoRideHorse();
    void openEquipeComposeView();
    /// True only the first time for each quest, so that fly shoes are offered for it once.
    bool checkYunUsedInDic(const TaskVO& quest);

private:
    struct QuestListState {
        TaskVOList quests;
        std::vector<Ref<TaskNodeVO>> groups;
        std::vector<Ref<TaskNodeVO>> filledGroups;

        void replace(const std::vector<TaskList>& records, int list);
    };

    void announceEscorts();
    void postponeLateQuests();

    QuestListState received_;
    QuestListState acceptable_;
    std::vector<int> monsterIds_;
    std::optional<FindVo> findMonster_;
    std::map<int, MapEntranceVo> mapEntrances_;
    std::optional<std::map<int, QuestionVo>> questions_;
    std::set<int> flyShoeOffers_;
    Ref<AutoMount> autoMount_;
};

} // namespace korivan
