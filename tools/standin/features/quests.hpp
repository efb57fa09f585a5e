/// The stand-in's quests as other features see them: what an NPC has to do with, and the steps of a quest.
#pragma once

#include "game/quests/records.hpp"

#include <string>
#include <vector>

namespace korivan::standin {

class GameServer;
class Role;

/// One page of a quest's talk: what the NPC says, and the role's answer that leads on.
struct QuestPage {
    std::string speech{};
    std::string answer{};
};

/// A quest as `standin/story.xml` in the app folder tells it.
struct QuestPlan {
    int id() const { return record.a_id; }
    const std::string& name() const { return record.d_task_name; }
    int type() const { return record.c1_type; }
    int finishNpc() const { return record.e2_finishNpc; }

    /// All that a client is told of it just after it has been accepted.
    TaskList record{};
    /// The type id of the NPC that offers it, and the quest that must have been handed in first, or 0.
    int giverNpc = 0;
    int after = 0;
    /// Above 0, the highest level that may take it; a quest of a level band is offered only within it.
    int highestLevel = 0;
    /// Offered to a member of a guild only.
    bool needsGuild = false;
    bool isRepeatable = false;
    /// The answer to its offer accepts it and hands it in at once, with request 30008.
    bool isInstant = false;
    /// Its listed items are shown as its reward but come by mail from the feature that runs it, not with the
    /// hand-in.
    bool rewardsByMail = false;
    /// The pages for each `QuestAtNpc`; none is empty. The last page's answer is the one that acts.
    std::vector<QuestPage> offerPages{};
    std::vector<QuestPage> underWayPages{};
    std::vector<QuestPage> handInPages{};
    std::vector<QuestPage> talkPages{};
};

/// The state of a quest at an NPC, with the numbers of reply 32000.
enum class QuestAtNpc { Acceptable = 1, UnderWay = 2, ReadyToHandIn = 3, TalkDue = 4 };

struct NpcQuest {
    const std::vector<QuestPage>& pages() const;

    const QuestPlan* plan = nullptr;
    QuestAtNpc state = QuestAtNpc::Acceptable;
};

/// Announced before a quest is accepted with request 30003. A feature that refuses it sets `isRefused` and
/// tells the player why; the quest is then neither accepted nor answered.
struct QuestAccepting {
    Role& role;
    const CCMD30003& order;
    mutable bool isRefused = false;
};

/// Announced for each received quest as its list is made for the role. A feature whose quest pays what the
/// role chose when it took it (a caravan's colour) names that pay in `quest`, as the hand-in shows it. Also
/// announced for each offered quest (`isOffer`), whose pay a feature may name as it stands at this hour.
struct QuestListing {
    Role& role;
    TaskList& quest;
    bool isOffer = false;
};

/// Announced after the rewards have been given.
struct QuestHandedIn {
    Role& role;
    const QuestPlan& plan;
};

/// Announced after a received quest has been taken away without a reward.
struct QuestDropped {
    Role& role;
    int questId;
};

/// Null for an unknown id.
const QuestPlan* findQuest(GameServer& server, int questId);

/// The quests that this NPC offers, waits for or takes back.
std::vector<NpcQuest> questsAt(Role& role, int npcTypeId);

bool hasReceivedQuest(Role& role, int questId);

// Requests 30003 to 30008 are answered with these. Each tells the player that their lists have changed, and
// those that can fail give a quest result code, `kQuestSuccess` on success.

int acceptQuest(Role& role, int questId);
/// The role has talked about the quest with this NPC.
void talkAboutQuest(Role& role, int questId, int npcTypeId);
/// Meets every target of a received quest, as when somebody else has done it for the role.
void meetQuestTargets(Role& role, int questId);
/// Gives the rewards.
int handInQuest(Role& role, int questId);
/// Counts a quest as handed in long ago, without its rewards, for a role that starts far along the story.
void countAsHandedIn(Role& role, int questId);
/// Takes a received quest away without a reward. False if the role does not hold it.
bool dropQuest(Role& role, int questId);

} // namespace korivan::standin
