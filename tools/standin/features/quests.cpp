// Each role's quests: the lists, accepting and handing in, and the counting of kills and gatherings.
#include "standin/features/quests.hpp"

#include "game/items/GoodsBasic.hpp"
#include "game/quests/TaskType.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/features/teams.hpp"
#include "standin/world/StoryPlan.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <set>

namespace korivan::standin {
namespace {

// Quest result codes.
constexpr int kNoSuchQuest = 101;
constexpr int kLevelTooLow = 103;
constexpr int kEarlierQuestOpen = 106;
constexpr int kAlreadyTaken = 107;
constexpr int kNoEntryLeft = 116;
constexpr int kNotFinished = 201;
constexpr int kBagFull = 202;

// One for each role. A repeatable quest that is taken again after being handed in stands in both
// collections.
struct Journal {
    /// The targets of each received quest, with their counts.
    std::map<int, std::vector<TaskTips>> received;
    // Entries are never removed: they open the quests that come after them and bar those that
    // cannot be repeated.
    std::set<int> handedIn;
};

const std::map<int, QuestPlan>& allQuests(const Role& role) {
    return role.server.state<StoryPlan>().quests;
}

// Goes by the flag alone and not by the counts, so code that raises a count must set the flag too.
bool isComplete(const TaskTips& target) {
    return target.b_complete == 1;
}

bool awaitsTalk(const TaskTips& target, int npcTypeId) {
    return target.a_type == QuestTarget::kTalk && target.c_id == npcTypeId && !isComplete(target);
}

// Carries only a sign and a monster type, not the lists themselves.
void notify(const Role& role, int sign, int monster = 0) {
    role.push(30006, SCMD30006{sign, monster});
}

/// Whether the quest is done in a dungeon whose entries of the day the role has spent.
bool leadsIntoClosedDungeon(Role& role, const QuestPlan& quest) {
    // One closed dungeon among the targets is enough. With 3 entries a day, a role that has made 2
    // may still go and one that has made 3 may not; a scene with 0 entries a day, or one not in
    // the plan, never bars a quest.
    const WorldPlan& world = role.server.state<World>().plan;
    return std::ranges::any_of(quest.record.p_task_tip, [&](const TaskTips& target) {
        const ScenePlan* scene = world.scene(target.g_scene_id);
        return scene != nullptr && scene->entriesADay > 0 &&
               dungeonEntriesToday(role, scene->id) >= scene->entriesADay;
    });
}

// The first failing check decides, and the order shows in the offers: acceptableList still lists a
// quest answered with kLevelTooLow, so the checks that must hide a quest for good reason come
// before the level, and the closed dungeon comes after it.
int mayAccept(Role& role, const QuestPlan& quest) {
    const Journal& journal = role.state<Journal>();
    // A quest in hand is refused even if it is repeatable; one handed in is refused only if it is
    // not.
    if (journal.received.contains(quest.id()) ||
        (journal.handedIn.contains(quest.id()) && !quest.isRepeatable)) {
        return kAlreadyTaken;
    }
    // An after of 0 means that no earlier quest is needed.
    if (quest.after != 0 && !journal.handedIn.contains(quest.after)) {
        return kEarlierQuestOpen;
    }
    // A highest level of 0 sets no limit. With 40, a role of level 40 may still take the quest and
    // one of level 41 may not.
    if (quest.highestLevel > 0 && role.level() > quest.highestLevel) {
        return kNoSuchQuest;
    }
    if (quest.needsGuild && guildOf(role) == nullptr) {
        return kNoSuchQuest;
    }
    if (role.level() < quest.record.b_level) {
        return kLevelTooLow;
    }
    return leadsIntoClosedDungeon(role, quest) ? kNoEntryLeft : kQuestSuccess;
}

/// A quest that only waits to be handed in has the one, complete, target of talking to its NPC.
std::vector<TaskList> receivedList(Role& role) {
    std::vector<TaskList> list;
    for (const auto& [id, targets] : role.state<Journal>().received) {
        // Copies the plan's record, so putting the role's own counts into it leaves the plan as it
        // was. The lookup throws for an id that the plan does not have.
        TaskList& quest = list.emplace_back(allQuests(role).at(id).record);
        quest.p_task_tip = targets;
        // Also true of a quest without targets, which can be handed in as soon as it is received.
        if (std::ranges::all_of(targets, isComplete)) {
            quest.p_task_tip = {talkTarget(role.server.state<World>().plan, quest.e2_finishNpc, true)};
        }
        role.server.announce(QuestListing{role, quest});
    }
    return list;
}

/// An offered quest has the one target of talking to its giver, marked complete while the level is too low.
std::vector<TaskList> acceptableList(Role& role) {
    std::vector<TaskList> list;
    for (const auto& [id, quest] : allQuests(role)) {
        // A quest without a giver comes only from the server, as a roll call's does.
        if (quest.giverNpc == 0) {
            continue;
        }
        // The other refusals keep the quest out of the list; a level that is too low only changes
        // how it is shown.
        if (const int verdict = mayAccept(role, quest); verdict == kQuestSuccess || verdict == kLevelTooLow) {
            TaskList& offered = list.emplace_back(quest.record);
            offered.p_task_tip = {
                talkTarget(role.server.state<World>().plan, quest.giverNpc, verdict == kLevelTooLow)};
            role.server.announce(QuestListing{.role = role, .quest = offered, .isOffer = true});
        }
    }
    return list;
}

// Gives nothing when the NPC has no part in the quest at present. A quest not yet received
// concerns only its giver, and only when the role could take it now.
std::optional<QuestAtNpc> stateAt(Role& role, const QuestPlan& quest, int npcTypeId) {
    const auto& received = role.state<Journal>().received;
    const auto held = received.find(quest.id());
    if (held == received.end()) {
        const bool isOffered = quest.giverNpc == npcTypeId && mayAccept(role, quest) == kQuestSuccess;
        return isOffered ? std::optional(QuestAtNpc::Acceptable) : std::nullopt;
    }
    // Comes before the look at the finishing NPC: where one NPC is both a talk target and the
    // finisher, the talk is due first, and the quest is ready there only once all targets are
    // complete.
    if (std::ranges::any_of(held->second,
                            [&](const TaskTips& target) { return awaitsTalk(target, npcTypeId); })) {
        return QuestAtNpc::TalkDue;
    }
    if (quest.finishNpc() != npcTypeId) {
        return std::nullopt;
    }
    return std::ranges::all_of(held->second, isComplete) ? QuestAtNpc::ReadyToHandIn : QuestAtNpc::UnderWay;
}

/// The client counts along, and asks for the list when it has seen a quest's last target met.
void countMonster(Role& role, const MonsterKind& kind, int targetType, int sign) {
    // One monster counts for every open target that matches, across all quests, yet sends a single
    // notice.
    bool hasCounted = false;
    for (auto& [id, targets] : role.state<Journal>().received) {
        for (TaskTips& target : targets) {
            if (target.a_type == targetType && target.c_id == kind.record.c_typeId && !isComplete(target)) {
                target.f_now_count = target.f_now_count + 1;
                // With 5 asked for, the fourth monster leaves the flag at 0 and the fifth sets it
                // to 1. Complete targets are skipped above, so the count stops there.
                target.b_complete = target.f_now_count >= target.e_count ? 1 : 0;
                hasCounted = true;
            }
        }
    }
    if (hasCounted) {
        notify(role, sign, kind.record.c_typeId);
    }
}

void countKill(const MonsterKilled& kill) {
    for (Role* role : creditedWith(kill)) {
        // A target has one type, so these two calls cannot count the same target twice. A role
        // with open targets of both types gets two notices.
        countMonster(*role, kill.kind, QuestTarget::kKill, QuestNotice::kKilled);
        countMonster(*role, kill.kind, QuestTarget::kCollectByKills, QuestNotice::kCollected);
    }
}

void countGathering(const MonsterGathered& gathering) {
    countMonster(gathering.role, gathering.kind, QuestTarget::kCaptureOrGather, QuestNotice::kGathered);
}

void countItemUse(const ItemUsing& use) {
    for (auto& [id, targets] : use.role.state<Journal>().received) {
        for (TaskTips& target : targets) {
            if (target.a_type == QuestTarget::kUseItem && target.c_id == use.basic.goods_id &&
                !isComplete(target)) {
                // A single use fills the whole count, unlike kills, which count one at a time.
                target.f_now_count = target.e_count;
                target.b_complete = 1;
                notify(use.role, QuestNotice::kReceivedList);
            }
        }
    }
}

/// A quest comes with the item that it asks the role to use. False when there is no room for it.
bool giveItemToUse(Role& role, const QuestPlan& quest) {
    // Targets of other types pass without giving anything.
    return std::ranges::all_of(quest.record.p_task_tip, [&](const TaskTips& target) {
        return target.a_type != QuestTarget::kUseItem || giveItems(role, target.c_id, 1, BindState::kBound);
    });
}

void offerQuestsOfNewLevel(const RoleLevelled& news) {
    // On reaching level 20, only offers that ask for exactly level 20 are news; lower ones were on
    // offer before, and higher ones are still marked as too high.
    const auto isOfThisLevel = [&](const TaskList& quest) { return quest.b_level == news.role.level(); };
    // Building the list also announces a QuestListing for each offer, so its listeners are called
    // here although no list is sent.
    if (std::ranges::any_of(acceptableList(news.role), isOfThisLevel)) {
        notify(news.role, QuestNotice::kBothLists);
    }
}

/// An entry into a dungeon that counts its entries may spend the last of the day, which takes the quests done
/// there off the offers.
void offerAgainOnEntry(const RoleArrived& arrival) {
    if (zoneOf(arrival.role).plan.entriesADay > 0) {
        notify(arrival.role, QuestNotice::kBothLists);
    }
}

// One reply covers both steps: the refusal if the quest cannot be taken, otherwise the result of
// handing it in. If only the second step fails, the quest stays received.
void acceptAndHandIn(Request& request, const CCMD30008& order) {
    const int accepted = acceptQuest(request.role, order.a_taskId);
    request.reply(
        SCMD30008{accepted == kQuestSuccess ? handInQuest(request.role, order.a_taskId) : accepted});
}

/// The main story cannot be given up.
void giveUp(Request& request, const CCMD30005& order) {
    const QuestPlan* quest = findQuest(request.server, order.a_taskId);
    // dropQuest stands last because it changes the journal; an unknown quest or one of the main
    // story never gets that far.
    const bool isGivenUp =
        quest != nullptr && quest->type() != QuestType::kMain && dropQuest(request.role, quest->id());
    request.reply(SCMD30005{isGivenUp ? 1 : 0});
}

const Feature kQuests("quests", [](Handlers& handlers) {
    handlers.on(30000, [](Request& request) {
        request.reply(SCMD30000{acceptableList(request.role), receivedList(request.role)});
    });
    handlers.on(30001, [](Request& request) { request.reply(SCMD30001{receivedList(request.role)}); });
    handlers.on<CCMD30003>([](Request& request, const CCMD30003& order) {
        QuestAccepting accepting{.role = request.role, .order = order};
        // Must come before acceptQuest, as a listener may refuse. In that case neither the journal
        // changes nor is a reply sent from here.
        request.server.announce(accepting);
        if (accepting.isRefused) {
            return;
        }
        request.reply(SCMD30003{order.a_taskId, acceptQuest(request.role, order.a_taskId)});
    });
    handlers.on<CCMD30004>([](Request& request, const CCMD30004& order) {
        request.reply(SCMD30004{handInQuest(request.role, order.a_taskId)});
    });
    handlers.on<CCMD30005>(giveUp);
    handlers.on<CCMD30007>([](Request& request, const CCMD30007& talk) {
        talkAboutQuest(request.role, talk.a_taskId, talk.b_npcId);
    });
    handlers.on<CCMD30008>(acceptAndHandIn);
    handlers.hear<MonsterKilled>(countKill);
    handlers.hear<MonsterGathered>(countGathering);
    handlers.hear<ItemUsing>(countItemUse);
    handlers.hear<RoleLevelled>(offerQuestsOfNewLevel);
    handlers.hear<RoleArrived>(offerAgainOnEntry);
});

} // namespace

// Returns a reference into the quest's plan, so nothing is copied and the plan must outlive its
// use.
const std::vector<QuestPage>& NpcQuest::pages() const {
    switch (state) {
    case QuestAtNpc::Acceptable: return plan->offerPages;
    case QuestAtNpc::ReadyToHandIn: return plan->handInPages;
    case QuestAtNpc::TalkDue: return plan->talkPages;
    default: return plan->underWayPages;
    }
}

// Null for an unknown id. Otherwise the pointer leads into the shared story plan and stays good
// while that entry exists.
const QuestPlan* findQuest(GameServer& server, int questId) {
    const auto& quests = server.state<StoryPlan>().quests;
    const auto found = quests.find(questId);
    return found == quests.end() ? nullptr : &found->second;
}

// Ordered by quest id, as the map is. The entries point into the story plan and do not own their
// quests.
std::vector<NpcQuest> questsAt(Role& role, int npcTypeId) {
    std::vector<NpcQuest> quests;
    for (const auto& [id, quest] : allQuests(role)) {
        if (const std::optional<QuestAtNpc> state = stateAt(role, quest, npcTypeId)) {
            quests.push_back({&quest, *state});
        }
    }
    return quests;
}

bool hasReceivedQuest(Role& role, int questId) {
    return role.state<Journal>().received.contains(questId);
}

int acceptQuest(Role& role, int questId) {
    const QuestPlan* quest = findQuest(role.server, questId);
    const int verdict = quest != nullptr ? mayAccept(role, *quest) : kNoSuchQuest;
    // The item is given before the quest is entered, so a full bag leaves the quest untaken.
    if (verdict == kQuestSuccess && !giveItemToUse(role, *quest)) {
        return kBagFull;
    }
    if (verdict == kQuestSuccess) {
        // A copy of the plan's targets: the counts that grow in it belong to this role alone.
        role.state<Journal>().received[questId] = quest->record.p_task_tip;
        notify(role, QuestNotice::kBothLists);
    }
    return verdict;
}

void talkAboutQuest(Role& role, int questId, int npcTypeId) {
    // Needed because the [] below would add an empty entry for an unknown id, and the role would
    // then hold that quest.
    if (!hasReceivedQuest(role, questId)) {
        return;
    }
    for (TaskTips& target : role.state<Journal>().received[questId]) {
        if (awaitsTalk(target, npcTypeId)) {
            target.b_complete = 1;
        }
    }
    // Sent even when no target was waiting for this NPC.
    notify(role, QuestNotice::kReceivedList);
}

// Completes every target whatever its type, for quests that are met by something other than kills,
// talks or items, such as the choice of a camp.
void meetQuestTargets(Role& role, int questId) {
    if (!hasReceivedQuest(role, questId)) {
        return;
    }
    for (TaskTips& target : role.state<Journal>().received[questId]) {
        target.f_now_count = target.e_count;
        target.b_complete = 1;
    }
    notify(role, QuestNotice::kReceivedList);
}

// Everything that can refuse comes first. After the room check nothing turns back: rewards, copper
// and experience are given, and then the journal is changed.
int handInQuest(Role& role, int questId) {
    Journal& journal = role.state<Journal>();
    // The order of the two tests matters: [] on a quest not received would add it with no targets,
    // and an empty list counts as complete.
    if (!hasReceivedQuest(role, questId) || !std::ranges::all_of(journal.received[questId], isComplete)) {
        return kNotFinished;
    }
    // Refers to the plan and not to the journal, so it stays valid after the entry is erased
    // below.
    const QuestPlan& quest = allQuests(role).at(questId);
    // A lasting empty list, so that rewards can refer to either list without a copy.
    static const std::vector<Goods> kNone;
    // For rewards by mail nothing goes into the bag here, and a full bag does not hold the quest
    // up. Copper and experience are still paid directly.
    const std::vector<Goods>& rewards = quest.rewardsByMail ? kNone : quest.record.n_fixed_goods;
    std::vector<ItemGrant> grants;
    for (const Goods& reward : rewards) {
        grants.push_back({.typeId = reward.a_id, .count = reward.b_count});
    }
    if (!hasRoomForAll(role, grants)) {
        return kBagFull;
    }
    for (const Goods& reward : rewards) {
        giveItems(role, reward.a_id, reward.b_count);
    }
    giveCopper(role, quest.record.f2_copper);
    grantExperience(role, quest.record.g_experience);
    journal.received.erase(questId);
    journal.handedIn.insert(questId);
    notify(role, QuestNotice::kBothLists);
    // Announced last, so listeners already find the quest among those handed in.
    role.server.announce(QuestHandedIn{role, quest});
    return kQuestSuccess;
}

// Asks neither for the quest to be received nor for its targets to be met, and gives no rewards.
// QuestHandedIn is not announced either.
void countAsHandedIn(Role& role, int questId) {
    Journal& journal = role.state<Journal>();
    journal.received.erase(questId);
    journal.handedIn.insert(questId);
    notify(role, QuestNotice::kBothLists);
}

bool dropQuest(Role& role, int questId) {
    // erase returns how many entries it removed, so 0 means that the role did not hold the quest;
    // then no notice or announcement goes out.
    if (role.state<Journal>().received.erase(questId) == 0) {
        return false;
    }
    // Nothing is added to handedIn, so the quest can be offered again if its other conditions
    // hold.
    notify(role, QuestNotice::kBothLists);
    role.server.announce(QuestDropped{role, questId});
    return true;
}

} // namespace korivan::standin
