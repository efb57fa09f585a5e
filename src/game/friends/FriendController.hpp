/// Fills the relation lists from the server, and owns the recent chats and the add-friend window.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class AddFriendView;
class INotification;
class MinChatBar;
class NotificationView;
class SListContainer;
struct ChatPartner;
struct FriendAnswer;
struct FriendRequest;
struct SCMD14001;
struct SCMD14002;
struct SCMD14030;
struct SCMD14031;

// TODO(friends): the social window, the nearby players, the search window and the congratulations
class FriendController : public Controller, public Single<FriendController> {
public:
    /// The heads of the open and the minimised private chats.
    MinChatBar& minChatBar() const;
    void addChatHead(const ChatPartner& partner) const;
    void removeChatHead(int playerId) const;

    /// The requests to be friends that wait for an answer.
    const Ref<NotificationView>& notificationView();
    /// Shows a request in the tray and as a row of the request list.
    void showFlyIcon(const SCMD14001& request);
    /// Sends the answer to one request.
    void answer(const FriendAnswer& answer);

protected:
    void init() override;

private:
    void suggestFriends();
    void listenToServer();
    void addFriend(const FriendRequest& request);
    void addBlack(int id);
    void addEnemy(int id);
    void onRequest(const SCMD14001& request);
    void onOutcome(const SCMD14002& outcome);
    void onFriendOnline(const SCMD14030& notice);
    void onEnemyOnline(const SCMD14031& notice);
    void answerRow(int result, const Ref<INotification>& notification);

    Ref<SListContainer> recentChats_;
    Weak<AddFriendView> addFriendView_;
    Ref<NotificationView> notificationView_;
    /// The player's setting that refuses every request to be friends.
    bool refusesInvites_ = false;
};

} // namespace korivan
