/// Fills the relation lists from the server, and owns the recent chats and the add-friend window.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class AddFriendView;
class MinChatBar;
class SListContainer;
struct ChatPartner;

// TODO(friends): the social window, and the requests and replies of friends, enemies and blacklisting
class FriendController : public Controller, public Single<FriendController> {
public:
    /// The heads of the open and the minimised private chats.
    MinChatBar& minChatBar() const;
    void addChatHead(const ChatPartner& partner) const;
    void removeChatHead(int playerId) const;

protected:
    void init() override;

private:
    void suggestFriends();

    Ref<SListContainer> recentChats_;
    Weak<AddFriendView> addFriendView_;
};

} // namespace korivan
