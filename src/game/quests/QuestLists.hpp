/// Keeps the quest model in step with the server, and reports how accepting and giving up have ended.
#pragma once

#include "core/Controller.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/quests/records.hpp"

namespace korivan {

class TaskView;

class QuestLists : public Controller {
public:
    explicit QuestLists(TaskView& window);

private:
    void gameStart();
    void onBothLists(const SCMD30000& reply);
    void onReceivedList(const SCMD30001& reply);
    void announce(const std::vector<TaskList>& received, TaskVOList first, const TaskVOList& second);
    void onNotice(const SCMD30006& notice);
    void onAccepted(const SCMD30003& reply);
    void offerToken(std::string_view question, int color);
    void onGivenUp(const SCMD30005& reply);

    /// As the last reply with both lists carried them.
    std::vector<TaskList> acceptable_;
};

} // namespace korivan
