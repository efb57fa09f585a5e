/// The requests and replies of the quests that are completed for the player: entrusted ones, those paid for
/// with dungeon tokens, and a trade run that is finished at once.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class DungeonTokenPage;
class EntrustPage;
class TaskView;
struct SCMD30002;
struct SCMD30012;
struct SCMD30013;
struct SCMD30022;

class QuestEntrusting : public Controller {
public:
    explicit QuestEntrusting(TaskView& window);

private:
    void hearPages();
    void hearReplies();
    void onList(const SCMD30002& reply);
    void onEntrustQuote(const SCMD30013& reply);
    void onStarted(const SCMD30012& reply);
    void onTokenQuote(const SCMD30022& reply);

    Ref<EntrustPage> entrustPage_;
    Ref<DungeonTokenPage> tokenPage_;
};

} // namespace korivan
