/// Counts kills and gatherings into the received quests, and sends the role on to the next monster.
#pragma once

#include "core/Controller.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class TaskVO;
struct QuestProgress;

/// The counts are provisional: when a quest's last target is met, the server's list replaces them.
class ProgressCounter : public Controller {
public:
    void count(const QuestProgress& progress);

private:
    void reportFinished(const TaskVO& quest);

    OneShot newerAtuoFight_;
};

} // namespace korivan
