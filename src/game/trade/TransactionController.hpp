/// The trade between two players: invitations, both offers, the locks and the result.
#pragma once

#include "core/Controller.hpp"
#include "game/trade/events.hpp"
#include "game/trade/records.hpp"

#include <deque>
#include <map>

namespace korivan {

struct SCMD15000;
class IItemIcon;
class INotification;
class NotificationView;
class TransactionView;

class TransactionController : public Controller, public Single<TransactionController> {
public:
    /// Only through `getInstance()`.
    TransactionController();
    ~TransactionController() override;

    /// Invites a player.
    void riseRequesition(int playerId);
    /// Answers a player's invitation.
    void confirmRequesition(int result, int playerId);
    /// The arguments are those of `CCMD18003`.
    void dropItemToSwap(int type, int itemId, int number, int typeId);
    void removeItem(int itemId, int number, int typeId);
    void lock();
    void confirm();
    void cancel();

    /// Id 0 outside a trade.
    const TradePartner& partner() const { return partner_; }
    /// The list of invitations, built on first use.
    const Ref<NotificationView>& notificationView();
    void onNotifiactionClickHandler();

    void onRiseRequesitionHandler(const SCMD18000& reply);
    void onReceiveRequesitionHandler(const SCMD18001& invitation);
    void onConfirmRequesitionHandler(const SCMD18002& reply);
    void onDropItemToSwapHandler(const SCMD18003& reply);
    void onAddItemToSwapHandler(const SCMD18004& offer);
    void onLockHandler();
    void onCancelHandler();
    void onTransactionBeginHandler(const SCMD18009& notice);
    void onRejectHandler(const SCMD18010& notice);
    void onConfirmHandler(const SCMD18011& reply);
    void onRemoveItemHandler(const SCMD18012& reply);
    void onRemoveHandler(const SCMD18013& notice);

protected:
    void init() override;

private:
    void answerInvitation(int result, const Ref<INotification>& invitation);
    void buildView();
    void offerItem(int itemId);
    void takeItemBack(int itemId);
    void modifyTips(const Ref<IItemIcon>& icon);
    void onPartnerItem(const SCMD15000& detail);

    TradePartner partner_;
    /// The offers that await their reply, which does not name them, oldest first: the id of an item that the
    /// window shows, else 0.
    std::deque<int> pendingOffers_;
    /// The partner's items whose details have been asked for, by item id.
    std::map<int, Weak<IItemIcon>> awaitedDetails_;
    Ref<TransactionView> view_;
    Ref<NotificationView> notificationView_;
};

} // namespace korivan
