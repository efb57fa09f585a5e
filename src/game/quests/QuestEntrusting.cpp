/*
 * Events from the two pages and the dispatcher become messages to the server, and the replies
 * return as entries for a page or as toasts. Quests are quoted one at a time, while a start sends
 * the whole order at once. After a successful start the list is asked for again, so that the
 * entrust page gets the server's view of what is running.
 */
#include "game/quests/QuestEntrusting.hpp"

#include "core/CodeText.hpp"
#include "game/quests/entrustRecords.hpp"
#include "game/quests/view/DungeonTokenPage.hpp"
#include "game/quests/view/EntrustPage.hpp"
#include "game/quests/view/TaskView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kList = 30002;
constexpr int kStart = 30012;
constexpr int kEntrustQuote = 30013;
constexpr int kFinishNow = 30014;
constexpr int kFinishTradeRun = 30015;
constexpr int kTokenQuote = 30022;
constexpr int kSpendTokens = 30023;
constexpr int kDone = 1;

// The codes that are missing here say that the role lacks ingots, and have no text.
constexpr CodeText kEntrustQuoteResults[] = {{2, "任务不能委托"}, {3, "任务不存在"}};
constexpr CodeText kStartResults[] = {
    {kDone, "委托成功"}, {2, "任务不能委托"}, {3, "委托次数不对"}, {5, "任务不存在"}, {6, "任务已经委托"},
};
constexpr CodeText kFinishNowResults[] = {{kDone, "立即委托完成"}, {2, "没有任务在委托"}};
constexpr CodeText kTradeRunResults[] = {
    {kDone, "完成"},           {2, "您当前没有跑商任务"},     {3, "任务不存在"},
    {4, "该任务不是跑商任务"}, {6, "该场景不能立即完成任务"},
};
constexpr CodeText kTokenQuoteResults[] = {
    {2, "任务不存在"}, {3, "等级不足"}, {4, "没有帮派"}, {5, "任务已完成"}, {6, "该任务不能使用副本令"},
};
constexpr CodeText kSpendTokensResults[] = {{kDone, "成功"}, {2, "副本令不足"}};

// It works for each record that names its shared fields alike, from b_taskId to f_spiritForce.
// What only one kind of entry has is filled in by the caller.
template <class Entry, class Record>
Ref<Entry> entryOf(const Record& record) {
    const auto entry = make<Entry>();
    entry->taskId = record.b_taskId;
    entry->taskName = record.c_taskName;
    entry->completeNum = record.d_completeNum;
    entry->exp = record.e_exp;
    entry->spiritForce = record.f_spiritForce;
    return entry;
}

// Both the nodes of the list and the reply to a quote pass through here, so the page gets the same
// kind of entry from either.
Ref<EntrustTaskItemVo> entrustmentOf(const SCMD30002Node& record) {
    const auto entry = entryOf<EntrustTaskItemVo>(record);
    entry->xiuwei = record.g_xiuwei;
    entry->time = record.h_time;
    entry->cost = record.i_cost;
    // Only the value 1 counts as entrusted.
    entry->isEntrusted = record.j_isEntrusted == 1;
    return entry;
}

// An order for quest 5 three times and quest 9 once goes out as the pairs {5, 3} and {9, 1}, in
// the order's own sequence.
void startEntrusting(const EntrustStart& order) {
    CCMD30012 request;
    for (const EntrustStart::Task& quest : order.taskArr) {
        request.b_taskArr.push_back({quest.taskId, quest.completeNum});
    }
    send(kStart, request);
}

} // namespace

// The window is used only here, to get at its pages. They must be set before hearPages(), which
// adds listeners to them.
QuestEntrusting::QuestEntrusting(TaskView& window)
    : entrustPage_(window.entrustPage()), tokenPage_(window.tokenPage()) {
    hearPages();
    hearReplies();
}

void QuestEntrusting::hearPages() {
    entrustPage_->addEventListener(EventName::TASK_GET_ENTRUST, this,
                                   [](int id) { send(kEntrustQuote, CCMD30013{id}); });
    entrustPage_->addEventListener(EventName::TASK_START_ENTRUST, this,
                                   [](const EntrustStart& order) { startEntrusting(order); });
    tokenPage_->addEventListener(EventName::TASK_GET_FUBEN, this,
                                 [](int id) { send(kTokenQuote, CCMD30022{id}); });
    // From here on the events come through the dispatcher, so their sender need not be one of the
    // two pages.
    dispatcher.addEventListener(EventName::TASK_GET_ENTRUST_LIST, this, [] { send(kList); });
    dispatcher.addEventListener(EventName::TASK_ENTRUST_IMMEDI_FINISH, this, [] { send(kFinishNow); });
    dispatcher.addEventListener(EventName::PAOSHANG_ENDNOW, this,
                                [](int id) { send(kFinishTradeRun, CCMD30015{id}); });
    dispatcher.addEventListener(EventName::TASK_FUBEN_FINISH, this, [](const std::vector<int>& ids) {
        send(kSpendTokens, CCMD30023{{ids.begin(), ids.end()}});
    });
}

void QuestEntrusting::hearReplies() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(kList, this, &QuestEntrusting::onList);
    socket.addCmdListener(kEntrustQuote, this, &QuestEntrusting::onEntrustQuote);
    socket.addCmdListener(kStart, this, &QuestEntrusting::onStarted);
    socket.addCmdListener(kTokenQuote, this, &QuestEntrusting::onTokenQuote);
    // The replies to the two immediate completions and to the spending of tokens end in a toast;
    // no page is told from here.
    socket.addCmdListener(kFinishNow, this,
                          [](const SCMD30014& reply) { toastResult(kFinishNowResults, reply.a_result); });
    socket.addCmdListener(kFinishTradeRun, this,
                          [](const SCMD30015& reply) { toastResult(kTradeRunResults, reply.a_result); });
    socket.addCmdListener(kSpendTokens, this, [](const SCMD30023& reply) {
        toastResult(kSpendTokensResults, reply.a_resultCode);
    });
}

void QuestEntrusting::onList(const SCMD30002& reply) {
    std::vector<Ref<EntrustTaskItemVo>> quests;
    std::ranges::transform(reply.entrustTaskList, std::back_inserter(quests), entrustmentOf);
    // An empty list is passed on too, so the page also hears when there is nothing to show.
    entrustPage_->EntrustTaskListBack(quests);
}

void QuestEntrusting::onEntrustQuote(const SCMD30013& reply) {
    // The table of quote results has no text for success, so only refusals are toasted, and they
    // bring the page no entry.
    if (reply.a_result != kDone) {
        toastResult(kEntrustQuoteResults, reply.a_result);
        return;
    }
    // A count of 0 or less adds a toast, but the entry still goes to the page.
    if (reply.d_completeNum <= 0) {
        Message::show("任务不能委托");
    }
    entrustPage_->signEntrustTaskBack(entrustmentOf(reply));
}

void QuestEntrusting::onStarted(const SCMD30012& reply) {
    // Success has a text in this table, so the toast comes in either case. The new list and the
    // reset of the total follow only on success; a refusal leaves the page as it was.
    toastResult(kStartResults, reply.a_result);
    if (reply.a_result == kDone) {
        send(kList);
        entrustPage_->resetTotal();
    }
}

void QuestEntrusting::onTokenQuote(const SCMD30022& reply) {
    if (reply.a_result != kDone) {
        toastResult(kTokenQuoteResults, reply.a_result);
        return;
    }
    if (reply.d_completeNum <= 0) {
        Message::show("任务次数为0");
    }
    // The shared fields come first, then the two kinds of copper and the price in tokens, which
    // the entries of the entrust page do not have.
    const auto entry = entryOf<FubenTaskItemVO>(reply);
    entry->copper = reply.g_copper;
    entry->lockcopper = reply.h_lockcopper;
    entry->costFbLing = reply.i_costFbLing;
    tokenPage_->signFubenTaskBack(entry);
}

} // namespace korivan
