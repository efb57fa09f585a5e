/// Gives the tip of the role's level, with the first quest list of the run and at each level-up.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class TaskGuideView;

class LevelTips : public Controller {
public:
    LevelTips();

private:
    void onFirstQuestList();
    void showTip();

    Ref<TaskGuideView> loader_;
    bool isTaskGuideInited_ = false;
};

} // namespace korivan
