/// The entry point of the quest commands, the game-wide auto-walk and the quest guides' flags.
#pragma once

#include "base/Instances.hpp"
#include "core/Controller.hpp"
#include "game/map/FindVo.hpp"
#include "game/map/TilePoint.hpp"

#include <optional>
#include <vector>

namespace korivan {

class AutoWalk;
class QuestGuidance;
class TaskView;
class TaskVO;

/// This class is only the public face: `init` lists the collaborators that do the work.
class TaskController : public Controller, public Single<TaskController> {
public:
    TaskController();
    ~TaskController() override;

    /// The quest window, which lasts as long as the controller.
    TaskView& taskView() const;

    // The auto-walk.

    /// Walks to a target in any scene, and acts on it there.
    void findElementHandler(const FindVo& target);
    /// Acts on a target inside the current scene. `kind` is one of `FindVo`'s.
    void roleMoveToElementId(int id, int kind, std::optional<TilePoint> tile = {});
    /// To be called after every scene entry, once the scene's contents are in place.
    void continueFindPath();
    /// The scene that a target in `target` means for a role in `current`: some scenes are copies of one
    /// place.
    static int redressFindSceneId(int target, int current);
    static bool checkFindSceneId(int a, int b);
    /// The monster that the role attacks when it next stands in that scene. Another kind is ignored.
    static void setAutoFindMonster(const FindVo& target);
    static void cancelAutoFindMonster();

    // The guidance pass: marks over NPCs, the walk of young roles and the quests' scripted steps.

    void taskDataFresh(const std::vector<Ref<TaskVO>>& quests);
    /// Runs the pass again over the quests of the last one; nothing before the first list.
    void repeatTaskDataFresh();

    // A quest sets a flag, and the window that it teaches clears it on closing.

    bool isStrengthenGuide = false;
    bool isFirstDemonTower = false;
    bool isArenaMoreRanksGuide = false;
    bool isPetTraining = false;
    bool isSkillStudyGuide = false;
    bool isMallBuyGuide = false;
    bool isComposeGuide = false;
    /// Nothing clears this one.
    bool isFightingGuide = false;

    /// A guide runs that the tracker's arrow would distract from.
    bool guideHidesTrackerArrow() const;
    /// A guide runs that keeps the NPC dialog closed.
    bool guideBlocksDialog() const;

protected:
    void init() override;

private:
    void openTaskHandler(std::optional<int> sign);

    Ref<TaskView> taskView_;
    Ref<AutoWalk> walk_;
    Ref<QuestGuidance> guidance_;
    /// The collaborators that only listen.
    std::vector<Ref<Object>> services_;
};

} // namespace korivan
