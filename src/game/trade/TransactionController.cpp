/*
 * Carries a trade between the server and the window, from invitation to close. An invitation
 * becomes a tray icon and a row whose answer goes out as 18002; notice 18009 then opens the window
 * with the partner's identity. The window's events become commands for offering, taking back,
 * locking, executing and cancelling, and the server's messages change the partner's side or end
 * the trade. Two stores tie replies to requests: pendingOffers_ matches offer replies by order,
 * and awaitedDetails_ matches item details by item id.
 */
#include "game/trade/TransactionController.hpp"

#include "base/SingleGuard.hpp"
#include "base/text.hpp"
#include "core/CodeText.hpp"
#include "game/bag/BagNeighbours.hpp"
#include "game/bag/events.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/equipTooltipPic.hpp"
#include "game/items/records.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationView.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/trade/view/TransactionNotification.hpp"
#include "game/trade/view/TransactionView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/icons.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

// The one reply to 18003 that leaves the offered item in the window; kOfferRefusals has no text
// for it.
constexpr int kOfferAccepted = 1;
/// For the currency that a notice does not name.
constexpr int kUnchanged = -1;

constexpr CodeText kInvitationResults[] = {
    {0, "玩家正忙无法交易"},
    {1, "发起成功"},
    {2, "玩家不在线"},
    {3, "您已处于交易状态之下，不能发起交易"},
    {4, "您正处于战斗状态下，不能发起交易"},
    {5, "您正处于醍醐灌顶状态下，不能交易"},
    {6, "您的数据有异常，请尽快与GM联系"},
};
constexpr CodeText kAnswerResults[] = {
    {0, "已拒绝对方的交易请求"},
    {1, "成功接受对方的交易请求"},
    {2, "对方已下线"},
    {3, "对方正忙"},
    {4, "您已经出在交易状态下"},
    {5, "战斗状态不能交易"},
    {6, "您处在醍醐灌顶状态下，不能交易"},
    {7, "您的数据有异常，请尽快与GM联系"},
};
constexpr CodeText kOfferRefusals[] = {
    {0, "操作失败"},           {2, "交易栏格子已满"},   {3, "背包中没有该物品"}, {4, "没有那么多元宝或铜币"},
    {5, "绑定的物品不可交易"}, {6, "该物品不可以交易"},
};
constexpr CodeText kTakeBackRefusals[] = {{0, "操作失败"}};
// Keyed by the same constants that onConfirmHandler switches on, so a new result has to be handled
// in both places.
constexpr CodeText kTradeResults[] = {
    {SCMD18011::kFailed, "交易失败"},
    {SCMD18011::kDone, "交易成功"},
    {SCMD18011::kOwnBagFull, "您的背包空间不足。"},
    {SCMD18011::kPartnerBagFull, "对方的背包空间不足。"},
    {SCMD18011::kAnomaly, "本次交易存在异常数据，请尽快与GM联系以确保您的帐户安全"},
    {SCMD18011::kItemsChanged, "交易物品发生改变，交易失败"},
};

// An item type missing from the store still gets an icon, with an empty name.
Ref<IItemIcon> iconOf(const SCMD18004& offer) {
    const auto& store = GoodsListManage::getInstance();
    const Ref<GoodsBasic> basic = store.getBasicGood(offer.d_typeId);
    return IconFactory::createItemIcon(offer.d_typeId, offer.b_itemId, basic ? basic->goods_name : "",
                                       std::to_string(offer.c_number), store.getBasicProp(offer.d_typeId));
}

} // namespace

TransactionController::TransactionController() {
    guardSingle(typeid(TransactionController));
}
TransactionController::~TransactionController() = default;

// The constructor registers nothing, so neither trade requests nor server messages are handled
// until this has run.
void TransactionController::init() {
    dispatcher.addEventListener(EventName::CCMD_18000, this, [this](const TradePartner& player) {
        // While shielded, the request is dropped without a message.
        if (!ServerGymkManager::getInstance().shielded()) {
            riseRequesition(player.id);
        }
    });

    auto& socket = CustomSocket::getInstance();
    socket.addCmdListener(18000, this, &TransactionController::onRiseRequesitionHandler);
    socket.addCmdListener(18001, this, &TransactionController::onReceiveRequesitionHandler);
    socket.addCmdListener(18002, this, &TransactionController::onConfirmRequesitionHandler);
    socket.addCmdListener(18003, this, &TransactionController::onDropItemToSwapHandler);
    socket.addCmdListener(18004, this, &TransactionController::onAddItemToSwapHandler);
    socket.addCmdListener(18006, this, &TransactionController::onLockHandler);
    socket.addCmdListener(18007, this, &TransactionController::onCancelHandler);
    socket.addCmdListener(18009, this, &TransactionController::onTransactionBeginHandler);
    socket.addCmdListener(18010, this, &TransactionController::onRejectHandler);
    socket.addCmdListener(18011, this, &TransactionController::onConfirmHandler);
    socket.addCmdListener(18012, this, &TransactionController::onRemoveItemHandler);
    socket.addCmdListener(18013, this, &TransactionController::onRemoveHandler);
    socket.addCmdListener(15001, this, &TransactionController::onPartnerItem);
}

// The partner's items show the template's text until their own details arrive.

void TransactionController::modifyTips(const Ref<IItemIcon>& icon) {
    // Stored before the request goes out, so the reply finds it. The id is the key, so asking
    // again for the same item replaces the icon that waits.
    awaitedDetails_[icon->itemId()] = icon;
    send(15001, CCMD15001{partner_.id, icon->itemId()});
}

// Details with id 0 or for an item that is not awaited are ignored, so other uses of 15001 do no
// harm here.
void TransactionController::onPartnerItem(const SCMD15000& detail) {
    const auto awaited = awaitedDetails_.find(detail.a_id);
    if (detail.a_id == 0 || awaited == awaitedDetails_.end()) {
        return;
    }
    // The map does not keep the icon alive. It may be gone by the time the reply comes, and then
    // there is nothing to update.
    const Ref<IItemIcon> icon = awaited->second.lock();
    // Erased before the icon is tested, so an entry whose icon has gone does not linger. The icon
    // has to be locked first, as erasing ends the iterator.
    awaitedDetails_.erase(awaited);
    if (!icon) {
        return;
    }
    GoodsListManage& store = GoodsListManage::getInstance();
    // The picture first, since it sets the text that the icon was made with.
    if (const Ref<GoodsBasic> basic = store.getBasicGood(detail.b_typeID); basic && basic->isEquipment()) {
        icon->setPic(getEquipTooltipPic(detail.a_id, detail.b_typeID, 0, &detail));
    }
    icon->setTips(store.getGoodsProperty(detail));
}

// Invitations

void TransactionController::riseRequesition(int playerId) {
    // Trading with oneself is refused here, without asking the server.
    if (playerId == ownRole().id) {
        Message::show("您不能和自己交易");
    } else {
        send(18000, CCMD18000{playerId});
    }
}

void TransactionController::onRiseRequesitionHandler(const SCMD18000& reply) {
    toastResult(kInvitationResults, reply.a_result);
}

void TransactionController::onRejectHandler(const SCMD18010& notice) {
    // The message takes markup, so the player's name is escaped.
    Message::show(text::escapeMarkup(notice.b_name) + "拒绝了您的交易请求");
}

// The icon goes to the tray and is also handed to the row, so that the answer can tell whom it
// concerns and remove it again.
void TransactionController::onReceiveRequesitionHandler(const SCMD18001& invitation) {
    const auto icon = make<TransactionNotification>(
        invitation.a_playerId, invitation.b_name,
        NotificationCallback(this, &TransactionController::onNotifiactionClickHandler));
    NotificationsManager::getInstance().addTransactionNotify(icon);

    // The id goes into the link: player 42 gives "event:1,42". The name is escaped so that it
    // cannot break the markup.
    const std::string row = fmt::format(
        "<a href='event:1,{0}'><font color='#FFFF00'>【<u>{1}</u>】</font></a>"
        "<font color='#FFFF00'>({2}级)</font>\n      向您发出了交易请求，是否同意？",
        icon->playerId, text::escapeMarkup(invitation.b_name), static_cast<int>(invitation.c_playerLevel));
    // Makes one callback for each possible answer. The result is captured by value because the
    // callback runs after this method has returned.
    const auto answering = [this](int result) {
        return NotificationCallback(
            this, [this, result](const Ref<INotification>& each) { answerInvitation(result, each); });
    };
    notificationView()->addItem(row, icon, "是", answering(CCMD18002::kAccept), {},
                                answering(CCMD18002::kRefuse));
}

// Made on first use; both the invitations and the click on a tray icon go through here, so they
// share one list.
const Ref<NotificationView>& TransactionController::notificationView() {
    if (!notificationView_) {
        notificationView_ = makeScaled<NotificationView>("交易", "", "全部忽略");
    }
    return notificationView_;
}

void TransactionController::onNotifiactionClickHandler() {
    notificationView()->setIsPop(true);
}

// The notification's id is the inviting player's id, which 18002 needs. The icon leaves the tray
// whichever answer was given.
void TransactionController::answerInvitation(int result, const Ref<INotification>& invitation) {
    confirmRequesition(result, invitation->id());
    NotificationsManager::getInstance().removeNotification(invitation);
}

void TransactionController::confirmRequesition(int result, int playerId) {
    send(18002, CCMD18002{result, playerId});
}

void TransactionController::onConfirmRequesitionHandler(const SCMD18002& reply) {
    toastResult(kAnswerResults, reply.a_result);
}

// The window

void TransactionController::onTransactionBeginHandler(const SCMD18009& notice) {
    // The window is built for the first trade and reused for later ones, which is why it is reset
    // below.
    if (!view_) {
        buildView();
    }
    dispatcher.dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    // Set before the partner's items can arrive, since modifyTips asks for their details with this
    // id.
    partner_ = {notice.a_id, notice.b_name};
    // Entries left from an earlier trade would be matched with replies of this one and shift every
    // later match.
    pendingOffers_.clear();

    const PlayerBaseVo& self = ownRole();
    // Clears the last trade's contents before the new names go in, and before the window is shown.
    view_->reset();
    view_->updateData(
        {.yourId = partner_.id, .yourName = partner_.name, .myId = self.id, .myName = self.name()});
    view_->setIsPop(true);
}

// Runs once, so each window event has a single listener. The window is also handed to
// BagNeighbours.
void TransactionController::buildView() {
    view_ = makeScaled<TransactionView>();
    BagNeighbours::getInstance().trade = view_;
    view_->addEventListener(EventName::TRANSACTION_PUTIN, this, &TransactionController::offerItem);
    view_->addEventListener(EventName::TRANSACTION_PULLOUT, this, &TransactionController::takeItemBack);
    // Money uses the same command as items: the currency stands in the item id's place and the
    // type id is 0.
    view_->addEventListener(EventName::TRANSACTION_MONEY, this, [this](const TradeMoney& money) {
        dropItemToSwap(TradeOffer::kMoney, money.type, money.number, 0);
    });
    view_->addEventListener(EventName::TRANSACTION_LOCK, this, &TransactionController::lock);
    view_->addEventListener(EventName::TRANSACTION_EXECUTE, this, &TransactionController::confirm);
    view_->addEventListener(PopContainer::CLOSE_CONTAINER, this, &TransactionController::cancel);
}

// The own offer

void TransactionController::offerItem(int itemId) {
    // The whole stack is offered, with count and type taken from the goods store. An id the store
    // does not know sends nothing.
    if (const Ref<GoodsInfo> item = GoodsListManage::getInstance().getGoods(itemId)) {
        dropItemToSwap(TradeOffer::kItem, itemId, item->number, item->typeId);
    }
}

void TransactionController::dropItemToSwap(int type, int itemId, int number, int typeId) {
    // The reply to 18003 does not say which offer it answers, so offers are queued in sending
    // order. Money is queued as 0: its reply must use up a place but has no item to remove.
    pendingOffers_.push_back(type == TradeOffer::kItem ? itemId : 0);
    send(18003, CCMD18003{type, itemId, number, typeId});
}

void TransactionController::onDropItemToSwapHandler(const SCMD18003& reply) {
    toastResult(kOfferRefusals, reply.a_result);
    // A reply with no offer waiting, such as one after the queue was cleared, shows its message at
    // most.
    if (pendingOffers_.empty()) {
        return;
    }
    // The oldest offer is the one answered. With 7, 0 and 9 waiting and replies 1, 4 and 5, item 7
    // stays, the refused money removes nothing, and item 9 is taken out of the window.
    const int itemId = pendingOffers_.front();
    pendingOffers_.pop_front();
    // An accepted offer needs no change, as the window is only corrected after a refusal.
    if (reply.a_result != kOfferAccepted && itemId != 0 && view_) {
        view_->removeRefusedItem(itemId);
    }
}

// Sends the stack's count and type as the store holds them now; an unknown id is ignored.
void TransactionController::takeItemBack(int itemId) {
    if (const Ref<GoodsInfo> item = GoodsListManage::getInstance().getGoods(itemId)) {
        removeItem(itemId, item->number, item->typeId);
    }
}

void TransactionController::removeItem(int itemId, int number, int typeId) {
    // The place in the queue stays, since the offer's reply is still to come, but its item is
    // blanked. With 7 and 9 waiting, taking back 7 leaves 0 and 9, so a refusal of 7 removes
    // nothing and the next reply still meets 9.
    std::ranges::replace(pendingOffers_, itemId, 0);
    send(18012, CCMD18012{itemId, number, typeId});
}

void TransactionController::onRemoveItemHandler(const SCMD18012& reply) {
    toastResult(kTakeBackRefusals, reply.a_result);
}

// The partner's offer

void TransactionController::onAddItemToSwapHandler(const SCMD18004& offer) {
    if (!view_) {
        return;
    }
    if (offer.a_type == TradeOffer::kItem) {
        // The icon shows the template's name and picture at once; modifyTips then asks for the
        // details of this very item.
        const Ref<IItemIcon> icon = iconOf(offer);
        view_->addItemToYourSwap(icon);
        modifyTips(icon);
    } else if (offer.a_type == TradeOffer::kMoney && offer.b_itemId == TradeOffer::kGold) {
        // Each currency arrives in its own notice, so the other is passed as kUnchanged. 500
        // copper becomes the pair -1 and 500.
        view_->updateYourMoney(offer.c_number, kUnchanged);
    } else if (offer.a_type == TradeOffer::kMoney && offer.b_itemId == TradeOffer::kCopper) {
        view_->updateYourMoney(kUnchanged, offer.c_number);
    }
}

void TransactionController::onRemoveHandler(const SCMD18013& notice) {
    // The window does not exist before the first trade has begun, so the handlers test for it.
    if (view_) {
        view_->removeItemFromYourSwap(notice.a_itemId);
    }
}

void TransactionController::onLockHandler() {
    if (view_) {
        view_->lockYourSwap();
    }
}

// The end

void TransactionController::lock() {
    send(18005);
}

void TransactionController::confirm() {
    send(18008);
}

void TransactionController::onConfirmHandler(const SCMD18011& reply) {
    toastResult(kTradeResults, reply.a_result);
    if (!view_) {
        return;
    }
    // A failure or a full bag leaves the trade open and frees the execute button for another try.
    // Success, an anomaly or changed items end it and close the window. Any other code changes
    // nothing in the window.
    switch (reply.a_result) {
    case SCMD18011::kFailed:
    case SCMD18011::kOwnBagFull:
    case SCMD18011::kPartnerBagFull: view_->unlockExecute(); break;
    case SCMD18011::kDone:
    case SCMD18011::kAnomaly:
    case SCMD18011::kItemsChanged: view_->setIsPop(false); break;
    default: break;
    }
}

// Runs when the window raises its close event, so it tells the server and forgets the partner
// without closing anything itself.
void TransactionController::cancel() {
    partner_ = {};
    send(18007);
}

void TransactionController::onCancelHandler() {
    Message::show("对方取消了交易");
    // The partner is forgotten before the window closes, and this is done even if no window was
    // ever built.
    partner_ = {};
    if (view_) {
        view_->setIsPop(false);
    }
}

} // namespace korivan
