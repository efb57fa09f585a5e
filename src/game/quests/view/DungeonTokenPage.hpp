/// The page of the quest window on which guild and dungeon quests are completed at once for dungeon tokens.
#pragma once

#include "game/quests/view/BatchQuestPage.hpp"

namespace korivan {

/// It raises `EventName::TASK_GET_FUBEN` on itself.
class DungeonTokenPage : public BatchQuestPage {
public:
    DungeonTokenPage();

    /// Adds the row of a quest that was asked for.
    void signFubenTaskBack(const Ref<FubenTaskItemVO>& quest) { addEntry(quest); }
    void showTokensOwned();

private:
    void askToFinish();

    Ref<CustomTextfield> owned_;
};

} // namespace korivan
