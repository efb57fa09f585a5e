/// Applies the scripted steps to each quest list: it makes the containers of the windows that they point
/// into, and shows their texts.
#pragma once

#include "core/Controller.hpp"
#include "game/quests/TaskVO.hpp"
#include <vector>

namespace korivan {

class NoviceGuideView;
struct FreeGuide;
struct NoviceGuideVo;

class StepGuide : public Controller {
public:
    StepGuide();

    /// `state` is that of the quest's first target, and `kind` its `QuestList`.
    void addToWindow(int questId, int state, int kind);
    /// Presents the steps of one number, whatever the quest's state.
    void freeGuide(const FreeGuide& request);

private:
    void onQuestList(const TaskVOList& quests);
    void loadSteps();
    void onStepsLoaded();
    void followReceived(const NoviceGuideVo& step, int index, int state);
    void makeTarget(int flag);

    /// Made when the steps are first needed.
    Ref<NoviceGuideView> view_;
    bool isNoviceInited_ = false;
};

} // namespace korivan
