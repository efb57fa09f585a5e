/*
 * Joins two separate exchanges with the server to their windows: the timed presents (30070 and
 * 30071) and the gift-card codes (15090). A state of the timed present sets the countdown icon and
 * the present window together; the end of the countdown unlocks drawing, and a successful draw
 * locks it and asks for the next state. Once the series is marked as over, later states no longer
 * touch the icon. Replies and the windows' bus events arrive through the listeners that init
 * registers.
 */
#include "game/festivals/PresentsController.hpp"

#include "base/SingleGuard.hpp"
#include "core/CodeText.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/GiftCardView.hpp"
#include "game/festivals/view/PresentsNotification.hpp"
#include "game/festivals/view/PresentsView.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

#include <array>

namespace korivan {
namespace {

/// From the right edge of the screen, and from its top.
constexpr double kIconFromRight = 230;
constexpr double kIconY = 65;

// Code 1, success, is absent because onDrawn deals with it before looking here.
constexpr std::array<CodeText, 4> kDrawRefusals{{
    {0, "领取系统礼物失败"},
    {2, "系统繁忙，稍后领取"},
    {3, "背包空间不足"},
    {4, "时间不足，不能领取"},
}};

constexpr std::array<CodeText, 6> kGiftCardRefusals{{
    {0, "您输入的卡号错误，请确认后重新输入"},
    {2, "该卡已经被使用过"},
    {3, "该卡暂不可用"},
    {4, "该卡已过期"},
    {5, "您已经领取过该卡礼品"},
    {6, "您的背包空间不足"},
}};

// An item that the goods list does not know gives an empty name, so the message still shows the
// count, as in 恭喜您获得3个.
std::string nameOf(int typeId) {
    const Ref<GoodsBasic> item = GoodsListManage::getInstance().getBasicGood(typeId);
    return item ? item->goods_name : "";
}

} // namespace

PresentsController::PresentsController() {
    guardSingle(typeid(PresentsController));
}

// Defined here, where the view types that the header only declares are complete.
PresentsController::~PresentsController() = default;

void PresentsController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(30070, this, &PresentsController::onPresentState);
    socket.addCmdListener(30071, this, &PresentsController::onDrawn);
    socket.addCmdListener(15090, this, &PresentsController::onGiftCardResult);
    dispatcher.addEventListener(EventName::PRESENTS_DRAW, this, &PresentsController::draw);
    dispatcher.addEventListener(EventName::PRESENTS_GIFT_CARD, this, &PresentsController::openGiftCard);
    dispatcher.addEventListener(EventName::PRESENTS_SUBMIT, this, &PresentsController::submit);
    dispatcher.addEventListener(EventName::PRESENTS_DURATION_COMPLETED, this,
                                &PresentsController::onCountdownOver);
}

void PresentsController::query() {
    send(30070);
}

void PresentsController::draw() {
    send(30071);
}

void PresentsController::submit(const std::string& code) {
    send(15090, CCMD15090{.a_card = code});
}

const Ref<PresentsView>& PresentsController::systemPresentView() {
    return madeOnce(systemPresentView_);
}

const Ref<GiftCardView>& PresentsController::giftCardView() {
    return madeOnce(giftCardView_);
}

void PresentsController::onPresentState(const SCMD30070& reply) {
    // Only the last present with exactly 0 seconds ends the series: present 6 with 30 seconds
    // still counts down, and present 5 with 0 seconds is ready to draw.
    if (reply.a_current == SCMD30070::kLastPresent && reply.c_timeNum == 0) {
        // There is no icon if the first state is already the final one. As notify_ stays set after
        // the removal, the flag keeps a repeated final state from removing it twice.
        if (notify_ && !isSeriesOver_) {
            NotificationsManager::getInstance().removeNotification(notify_);
        }
        isSeriesOver_ = true;
        return;
    }
    if (isSeriesOver_) {
        // The icon of a finished series stays away for the rest of the run.
        systemPresentView()->updateSystemPresentsInfo(reply.a_current, reply.d_giftArr);
        return;
    }
    if (!notify_) {
        notify_ = make<PresentsNotification>();
        notify_->setCallback({this, &PresentsController::openPresents});
        notify_->move(StageProxy::width() - AssetManagement::getWidth(kIconFromRight),
                      AssetManagement::getHeight(kIconY));
        LayerManager::giftLayer()->addChild(notify_);
    }
    notify_->setDuration(reply.c_timeNum);
    // With no time left the bonus shows at once, without waiting for the countdown's event.
    if (reply.c_timeNum <= 0) {
        notify_->showbonus();
    }
    systemPresentView()->updateSystemPresentsInfo(reply.a_current, reply.d_giftArr);
}

// The icon may not exist yet, but systemPresentView() makes the window at need, so the unlock also
// reaches a window that was never opened.
void PresentsController::onCountdownOver() {
    if (notify_) {
        notify_->showbonus();
    }
    systemPresentView()->unlockDraw();
}

void PresentsController::openPresents(const Ref<INotification>& /*notification*/) {
    systemPresentView()->setIsPop(true);
}

void PresentsController::onDrawn(const SCMD30071& reply) {
    if (reply.a_result != 1) {
        toastResult(kDrawRefusals, reply.a_result);
        return;
    }
    std::string text;
    for (const SCMD30070Node& gift : reply.b_goodsArr) {
        text += "恭喜您获得" + std::to_string(gift.b_goodsNum.value) + "个" + nameOf(gift.a_goodsId) + "\n";
    }
    Message::show(text);
    const Ref<PresentsView>& view = systemPresentView();
    view->sendToBag();
    // The reply goes to onPresentState, which gives the same icon its next duration. Meanwhile the
    // icon is stopped and drawing is locked.
    query();
    if (notify_) {
        notify_->stop();
    }
    view->lockDraw();
    view->setIsPop(false);
}

void PresentsController::openGiftCard(const std::string& type) {
    const Ref<GiftCardView>& view = giftCardView();
    view->switchType(type);
    view->setIsPop(true);
}

void PresentsController::onGiftCardResult(const SCMD15090& reply) {
    if (reply.a_result == 1) {
        Message::show("成功领取该礼包物品");
        // Tests the member, because giftCardView() would make a window only to close it.
        if (giftCardView_) {
            giftCardView_->setIsPop(false);
        }
        return;
    }
    const std::string text = textOfCode(kGiftCardRefusals, reply.a_result);
    if (!text.empty()) {
        Alert::show(text, "警告", Alert::kYesNo);
    }
}

} // namespace korivan
