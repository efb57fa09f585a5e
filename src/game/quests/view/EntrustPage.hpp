/// The page of the quest window on which the server is paid to complete repeatable quests over time.
#pragma once

#include "game/quests/view/BatchQuestPage.hpp"

namespace korivan {

/// It raises `EventName::TASK_GET_ENTRUST` and `EventName::TASK_START_ENTRUST` on itself.
class EntrustPage : public BatchQuestPage {
public:
    EntrustPage();

    /// Adds the row of a quest that was asked for.
    void signEntrustTaskBack(const Ref<EntrustTaskItemVo>& quest);
    /// Replaces every row; the server's last comes first.
    void EntrustTaskListBack(const std::vector<Ref<EntrustTaskItemVo>>& quests);

private:
    void onTree(const TaskTree& quests);
    void start();
    void askToFinishNow();
};

} // namespace korivan
