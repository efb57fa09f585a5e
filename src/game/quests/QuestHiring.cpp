/*
 * Hire offers pass through here between the windows, the event bus and the server. The constructor
 * wires both sides: bus events send requests or work on one of three windows, and replies become
 * messages, except the board's, which onBoard sorts and shows. The windows are built on first use
 * and then kept, so whether one is open is read from isPop and not from the pointer. Goods reach
 * the publisher through HIRE_ADD_GOODS, whose name the chooser is given.
 */
#include "game/quests/QuestHiring.hpp"

#include "core/CodeText.hpp"
#include "core/ErrorStrUtil.hpp"
#include "game/quests/events.hpp"
#include "game/quests/view/HireTaskReleasedView.hpp"
#include "game/quests/view/HireTaskView.hpp"
#include "game/quests/view/SetNumView.hpp"
#include "game/role/ownRole.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/Message.hpp"

namespace korivan {
namespace {

constexpr int kBoard = 30400;
constexpr int kPublish = 30401;
constexpr int kAccept = 30402;
constexpr int kWithdraw = 30403;
constexpr int kFirstPublishingLevel = 30;

constexpr CodeText kPublishResults[] = {
    {1, "发布雇佣任务成功"},  {2, "先接受任务才能发布"},  {3, "任务不存在"},
    {4, "物品1不存在"},       {5, "物品1数量不足"},       {6, "物品2不存在"},
    {7, "物品2数量不足"},     {8, "金钱奖励不能为0"},     {9, "金钱奖励不足"},
    {10, "委托时间不对"},     {11, "今天已委托三次"},     {12, "数据异常"},
    {13, "手续费不足"},       {14, "玩家等级不到30以上"}, {15, "当前类型的物品不能作为雇佣奖励物品"},
    {16, "雇佣奖励不能为空"}, {17, "该任务不能发布"},
};

/// From 100 on, the codes are those of accepting any quest.
constexpr CodeText kAcceptResults[] = {
    {1, "雇佣任务接受成功"},
    {2, "您已经接了类似的任务"},
    {3, "接受失败"},
    {4, "任务已经被接其他玩家接受"},
    {5, "任务已过期"},
    {6, "任务不存在"},
    {7, "任务手续费不足"},
    {8, "不能接受自己雇佣的任务"},
    {9, "您没有加入帮派，不能接帮派任务"},
    {10, "背包空间不足"},
};

constexpr CodeText kWithdrawResults[] = {
    {1, "雇佣任务取消成功"},
    {2, "雇佣任务不存在"},
    {3, "任务不属于您"},
    {4, "任务完成中"},
};

// The values go in by position: task and time, two item stacks as id and count, then the kind and
// the amount of money.
void publish(const HireOffer& offer) {
    send(kPublish, CCMD30401{offer.taskId, offer.time, offer.rewardsId1, offer.rewardsNum1, offer.rewardsId2,
                             offer.rewardsNum2, offer.rewardsMoneyType, offer.rewardsMoneyNum});
}

} // namespace

QuestHiring::QuestHiring() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(kBoard, this, &QuestHiring::onBoard);
    socket.addCmdListener(kPublish, this, [](const SCMD30401& reply) {
        Message::show(textOfCode(kPublishResults, reply.a_result));
    });
    socket.addCmdListener(kAccept, this, [](const SCMD30402& reply) {
        // The same code goes through both lookups and the texts are joined, since the table ends
        // at 10 and the shared quest codes are looked up elsewhere.
        Message::show(textOfCode(kAcceptResults, reply.a_result) + ErrorStrUtil::getTaskStr(reply.a_result));
    });
    socket.addCmdListener(kWithdraw, this, [](const SCMD30403& reply) {
        Message::show(textOfCode(kWithdrawResults, reply.a_result));
    });

    dispatcher.addEventListener(EventName::HIRE_OPEN_VIEW, this, &QuestHiring::openHireTaskView);
    dispatcher.addEventListener(EventName::HIRE_GET_ALL_TASK, this, [] { send(kBoard); });
    dispatcher.addEventListener(EventName::HIRE_OPEN_RELEASED_VIEW, this,
                                &QuestHiring::openHireTaskReleasedView);
    dispatcher.addEventListener(EventName::HIRE_REFRESH_RELEASED_VIEW, this,
                                &QuestHiring::reFreshTaskReleasedView);
    dispatcher.addEventListener(EventName::HIRE_RELEASED, this,
                                [](const HireOffer& offer) { publish(offer); });
    dispatcher.addEventListener(EventName::HIRE_ACCEPT, this, [](const HireAccept& offer) {
        send(kAccept, CCMD30402{offer.index, offer.taskId});
    });
    dispatcher.addEventListener(EventName::HIRE_DELETE, this,
                                [](int index) { send(kWithdraw, CCMD30403{index}); });
    dispatcher.addEventListener(EventName::HIRE_ADD_GOODS, this, &QuestHiring::onHireAddGoods);
    dispatcher.addEventListener(EventName::SHOW_UI_SET_NUM, this, &QuestHiring::openSetNumView);
    dispatcher.addEventListener(EventName::BAG_CLOSE_FILTER_VIEW, this, &QuestHiring::closeSetNumView);
}

void QuestHiring::openHireTaskView() {
    if (!board_) {
        // The board is built once, so its close listener is added once as well, however often the
        // window is reopened.
        board_ = makeScaled<HireTaskView>();
        // The publisher belongs to the board: closing the board closes it, and with it the goods filter.
        board_->addEventListener(PopContainer::CLOSE_CONTAINER, this, [this] {
            if (isPublishing()) {
                publisher_->setIsPop(false);
            }
        });
    }
    board_->setIsPop(true);
    // Sent once the board exists, because onBoard needs it to show the reply; a reopened board
    // gets current offers the same way.
    send(kBoard);
}

void QuestHiring::onBoard(const SCMD30400& reply) {
    // HIRE_GET_ALL_TASK can ask for the offers before any board is built. Such a reply is dropped,
    // not kept for later.
    if (!board_) {
        return;
    }
    const int ownId = ownRole().id;
    HireBoard board{.publishing = {reply.b_curReleasedN, reply.c_maxReleasedN},
                    .accepting = {reply.d_currentAccN, reply.e_maxAccN}};
    for (const SCMD30400Node& offer : reply.a_hireTaskArr) {
        // The employer is tested first, so an offer lands in exactly one group. With own id 7,
        // employer 7 means published, employer 3 with acceptor 7 means accepted, and employer 3
        // with acceptor 9 belongs to the others.
        if (offer.b_employersId == ownId) {
            board.published.push_back({offer, HireTaskVo::Type::Published});
        } else if (offer.n_acceptPlayerId == ownId) {
            board.accepted.push_back({offer, HireTaskVo::Type::Accepted});
        } else {
            board.ofOthers.push_back({offer, HireTaskVo::Type::OfOthers});
        }
    }
    board_->setData(std::move(board));
}

void QuestHiring::openHireTaskReleasedView() {
    // Level 30 passes; level 29 gets the message, and no window is built or opened.
    if (ownRole().lev() < kFirstPublishingLevel) {
        Message::show("30级以上才能发布委托！");
        return;
    }
    if (!publisher_) {
        publisher_ = makeScaled<HireTaskReleasedView>();
    }
    // The window has to be open before the refresh, because reFreshTaskReleasedView fills it only
    // while isPublishing holds.
    publisher_->setIsPop(true);
    reFreshTaskReleasedView();
    dispatcher.dispatchEvent(EventName::BAG_OPEN_FILTER_VIEW);
}

// A closed publisher stays allocated, so the pointer alone would report a window that was opened
// once as still open.
bool QuestHiring::isPublishing() const {
    return publisher_ && publisher_->isPop();
}

void QuestHiring::reFreshTaskReleasedView() {
    if (isPublishing()) {
        publisher_->setData(TaskDataModel::getInstance().getHireTaskInReceivedTask());
    }
}

void QuestHiring::onHireAddGoods(const Ref<BagFilterGoodsVo>& reward) {
    // Goods that arrive while the publisher is closed or not yet built are ignored.
    if (isPublishing()) {
        publisher_->setGoodsSprite(reward);
    }
}

void QuestHiring::openSetNumView(const Ref<BagFilterGoodsVo>& stack) {
    if (!chooser_) {
        chooser_ = makeScaled<SetNumView>();
    }
    // The chooser is handed the name of the event that onHireAddGoods listens for, together with
    // the stack.
    chooser_->setData(EventName::HIRE_ADD_GOODS, stack);
    chooser_->openWindow();
}

void QuestHiring::closeSetNumView() {
    // The goods filter can close without a chooser ever having been built, hence the test of the
    // pointer.
    if (chooser_ && chooser_->isPop()) {
        chooser_->setIsPop(false);
    }
}

} // namespace korivan
