/// Fills the relation lists from the server, and owns the social window, the nearby players, the player
/// search, the recent chats, the congratulations and the add-friend window.
#pragma once

#include "core/Controller.hpp"

#include <optional>

namespace korivan {

class AddFriendView;
class FSearchView;
class FriendView;
class INotification;
class MinChatBar;
class NearPlayerView;
class NotificationView;
class SListContainer;
struct ChatPartner;
struct FriendAnswer;
struct FriendRequest;
struct SCMD14001;
struct SCMD14002;
struct SCMD14030;
struct SCMD14031;
struct SCMD14050;
struct SCMD14052;
struct SCMD14054;

class FriendController : public Controller, public Single<FriendController> {
public:
    /// Each is made on first use and kept.
    const Ref<FriendView>& friendView();
    const Ref<NearPlayerView>& nearPlayerView();
    const Ref<FSearchView>& fSearchView();
    /// The friends' level-ups that wait for a congratulation.
    const Ref<NotificationView>& congratulations();

    /// Page 5 of the social window, which no tab shows.
    const Ref<SListContainer>& recentChats() const { return recentChats_; }
    /// The heads of the open and the minimised private chats.
    MinChatBar& minChatBar() const;
    void addChatHead(const ChatPartner& partner) const;
    /// The heads of minimised chats stand aside with the requests' row: in fights and in the hot spring's
    /// water.
    void setChatHeadsAside(bool aside) const;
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
    void openSocialWindow(const std::optional<int>& tab);
    void onLevelUp(const SCMD14050& offer);
    void onCongratulated(const SCMD14052& push);
    void onBottle(const SCMD14054& push);

    Ref<SListContainer> recentChats_;
    Ref<FriendView> friendView_;
    Ref<NearPlayerView> nearPlayerView_;
    Ref<FSearchView> fSearchView_;
    Ref<NotificationView> congratulations_;
    Weak<AddFriendView> addFriendView_;
    Ref<NotificationView> notificationView_;
    /// The player's setting that refuses every request to be friends.
    bool refusesInvites_ = false;
};

} // namespace korivan
