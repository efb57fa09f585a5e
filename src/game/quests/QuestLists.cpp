/*
 * The received and acceptable quests are fetched from the server here, stored in the model and
 * passed on to the guidance. The game start, a refresh or a notice sends a request; the reply
 * updates the model, and announce then derives the entrustable and the token quests and dispatches
 * INIT_TASK_FOLLOW. acceptable_ carries the acceptable quests over to later replies that bring
 * only the received ones. The handlers for accepting and giving up send no list request
 * themselves.
 */
#include "game/quests/QuestLists.hpp"

#include "core/CodeText.hpp"
#include "core/ErrorStrUtil.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/daily/events.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/events.hpp"
#include "game/quests/questScripts.hpp"
#include "game/quests/view/TaskView.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/events.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/events.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

#include <iterator>

namespace korivan {
namespace {

constexpr int kBothLists = 30000;
constexpr int kReceivedList = 30001;
constexpr int kEntrustList = 30002;
constexpr int kAccept = 30003;
constexpr int kGiveUp = 30005;
constexpr int kNotice = 30006;
constexpr int kBuyToken = 30703;

// onAccepted answers these three codes with texts of its own; the two token values after them are
// what a purchase sends as its color.
constexpr int kNoBlueToken = 212;
constexpr int kNoPurpleToken = 213;
constexpr int kWrongTeamSize = 214;
constexpr int kBlueToken = 6;
constexpr int kPurpleToken = 7;
constexpr int kGivenUp = 1;

constexpr int kFirstDailyLevel = 2;
constexpr int kFirstDailyPage = 1;

constexpr CodeText kTokenResults[] = {
    {1, "购买成功"}, {2, "背包空间不足"}, {3, "购买成功，令牌已在背包中"}, {4, "购买物品异常"}};

// Loop quests pass with any small type, daily ones only as hunt or cultivation, so a daily dungeon
// quest is turned down.
bool isEntrustable(const TaskList& quest) {
    const bool isHunt =
        quest.c2_smallType == QuestSmallType::kHunt || quest.c2_smallType == QuestSmallType::kCultivation;
    return quest.c1_type == QuestType::kLoop || (quest.c1_type == QuestType::kDaily && isHunt);
}

// The small type counts for daily quests only. Guild quests pass whatever theirs is, except the
// blessing quest, which is told by its id.
bool takesDungeonTokens(const TaskList& quest) {
    return (quest.c1_type == QuestType::kGuild && quest.a_id != kGuildBlessingQuest) ||
           (quest.c1_type == QuestType::kDaily && quest.c2_smallType == QuestSmallType::kDungeon);
}

std::vector<TaskList> filtered(const std::vector<TaskList>& quests, bool (*isWanted)(const TaskList&)) {
    std::vector<TaskList> wanted;
    std::ranges::copy_if(quests, std::back_inserter(wanted), isWanted);
    return wanted;
}

} // namespace

QuestLists::QuestLists(TaskView& window) {
    window.addEventListener(TaskDataModel::TASK_GIVEUP, this, [](int id) { send(kGiveUp, CCMD30005{id}); });
    window.addEventListener(TaskDataModel::TASK_REFRESH, this, [] { send(kBothLists); });

    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(kBothLists, this, &QuestLists::onBothLists);
    socket.addCmdListener(kReceivedList, this, &QuestLists::onReceivedList);
    socket.addCmdListener(kNotice, this, &QuestLists::onNotice);
    socket.addCmdListener(kAccept, this, &QuestLists::onAccepted);
    socket.addCmdListener(kGiveUp, this, &QuestLists::onGivenUp);
    socket.addCmdListener(kBuyToken, this,
                          [](const SCMD30703& reply) { toastResult(kTokenResults, reply.a_result); });

    dispatcher.addEventListener(EventName::GAME_START, this, &QuestLists::gameStart);
}

void QuestLists::gameStart() {
    // Removing itself first makes this a one-time start: a later GAME_START sends no second round
    // of requests.
    dispatcher.removeEventListener(EventName::GAME_START, this, &QuestLists::gameStart);
    send(kBothLists);
    // This class adds no listener for the reply; QuestEntrusting::onList is the method that takes
    // an SCMD30002.
    send(kEntrustList);
    if (ownRole().lev() >= kFirstDailyLevel) {
        DailyTaskController::getInstance().openAtEntry(kFirstDailyPage);
    }
}

void QuestLists::onBothLists(const SCMD30000& reply) {
    TaskDataModel& model = TaskDataModel::getInstance();
    model.setReceivedTaskList(reply.b_received_task_list);
    model.setCanTaskList(reply.a_can_task_list);
    // Kept in its raw form because a received-only reply brings no acceptable quests, and the
    // filters in announce need both lists.
    acceptable_ = reply.a_can_task_list;
    // The setters above must have run, since the last two arguments are read back from the model.
    // Received quests go first here, so the guidance meets an acceptable main quest after a
    // received one.
    announce(reply.b_received_task_list, model.receivedTaskList(), model.canTaskList());
}

/// The guidance follows the last main quest that it meets, which here is to be the received one.
void QuestLists::onReceivedList(const SCMD30001& reply) {
    TaskDataModel& model = TaskDataModel::getInstance();
    model.setReceivedTaskList(reply.a_received_task_list);
    announce(reply.a_received_task_list, model.canTaskList(), model.receivedTaskList());
}

// first is taken by value because it grows into the joined list. Which list the caller passes as
// first fixes the order in which the guidance meets the quests.
void QuestLists::announce(const std::vector<TaskList>& received, TaskVOList first, const TaskVOList& second) {
    TaskDataModel& model = TaskDataModel::getInstance();
    model.setEntrustTaskList(filtered(received, isEntrustable), filtered(acceptable_, isEntrustable));
    model.setFubenTaskList(filtered(received, takesDungeonTokens), filtered(acceptable_, takesDungeonTokens));
    first.insert(first.end(), second.begin(), second.end());
    dispatcher.dispatchEvent(EventName::INIT_TASK_FOLLOW, first);
}

void QuestLists::onNotice(const SCMD30006& notice) {
    // Progress notices request no list. They pass on the monster with the target type that it
    // counts for, so kKilled with monster 55 sends {55, kKill}.
    const auto count = [&](int targetType) {
        dispatcher.dispatchEvent(EventName::REFRESH_RECEIVEDATA_LIST, {notice.b_monster, targetType});
    };
    switch (notice.a_sign) {
    case QuestNotice::kBothLists: send(kBothLists); break;
    case QuestNotice::kReceivedList: send(kReceivedList); break;
    case QuestNotice::kKilled: count(QuestTarget::kKill); break;
    case QuestNotice::kCollected: count(QuestTarget::kCollectByKills); break;
    case QuestNotice::kGathered: count(QuestTarget::kCaptureOrGather); break;
    case QuestNotice::kKilledOfLevel: count(QuestTarget::kKillAnyOfLevel); break;
    default: break;
    }
}

void QuestLists::onAccepted(const SCMD30003& reply) {
    switch (reply.b_result) {
    case kQuestSuccess:
        QuestScripts::runAcceptStep(reply.a_taskID);
        dispatcher.dispatchEvent(EventName::TASK_SHOW_EFFECT, QuestEffect::kAccepted);
        break;
    case kNoBlueToken: offerToken("您的背包中没有蓝色令牌，需要花费25元宝购买吗？", kBlueToken); break;
    case kNoPurpleToken: offerToken("您的背包中没有紫色令牌，需要花费88元宝购买吗？", kPurpleToken); break;
    case kWrongTeamSize: toast("队伍人数不符合任务要求"); break;
    default: toast(ErrorStrUtil::getTaskStr(reply.b_result));
    }
}

void QuestLists::offerToken(std::string_view question, int color) {
    // The request carries the color alone; the price stands only in the question. The callback may
    // run after this method has returned, so it holds color by value.
    Alert::show(question, "提示", Alert::kQuestion, {this, [color] { send(kBuyToken, CCMD30703{color}); }});
}

void QuestLists::onGivenUp(const SCMD30005& reply) {
    // Every code other than 1 gives the same refusal text, whatever its cause.
    raiseSystemMessage(reply.a_code == kGivenUp ? "放弃任务成功！" : "该任务不可以放弃！");
}

} // namespace korivan
