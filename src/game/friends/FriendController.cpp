#include "game/friends/FriendController.hpp"

#include "game/friends/FriendModel.hpp"
#include "game/friends/SListContainer.hpp"
#include "game/friends/events.hpp"
#include "game/friends/records.hpp"
#include "game/friends/view/AddFriendView.hpp"
#include "game/friends/view/MinChatBar.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "net/CustomSocket.hpp"
#include "platform/Random.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {
namespace {

/// In a crowd the last place goes by chance to one of those who did not fit.
std::vector<AddFriendVo> candidatesInScene() {
    std::vector<AddFriendVo> candidates;
    for (const auto& [id, player] : SceneManager::getInstance().playerDic()) {
        if (id == ownRole().id) {
            continue;
        }
        AddFriendVo candidate{id, player->name(), RoleManager::realmName(player->realm),
                              player->sex() > 1 ? "女" : "男"};
        if (candidates.size() < AddFriendView::kMostCandidates) {
            candidates.push_back(std::move(candidate));
        } else if (Random::getInstance().next() < 0.5) {
            candidates.back() = std::move(candidate);
        }
    }
    return candidates;
}

} // namespace

void FriendController::init() {
    recentChats_ = make<SListContainer>();

    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(14000, this, [](const SCMD14000& reply) {
        FriendModel::getInstance().setFriendList(reply.a_friendsList);
    });
    socket.addCmdListener(14007, this, [](const SCMD14007& reply) {
        FriendModel::getInstance().setBlackList(reply.a_blackList);
    });
    socket.addCmdListener(14013, this,
                          [](const SCMD14013& reply) { FriendModel::getInstance().addStranger(reply); });

    dispatcher.addEventListener(EventName::FRIEND_FIND_STRANGER, this, [](int id) {
        CustomSocket::getInstance().sendMessage(14013, CCMD14013{.a_id = id});
    });
    dispatcher.addEventListener(EventName::FRIEND_STRANGER_FLASH, this,
                                [this](int id) { recentChats_->informStrangerItemFlash(id); });
    dispatcher.addEventListener(EventName::OPEN_ADD_FRIEND, this, &FriendController::suggestFriends);
}

MinChatBar& FriendController::minChatBar() const {
    return recentChats_->bar();
}

void FriendController::addChatHead(const ChatPartner& partner) const {
    minChatBar().addHead(partner);
}

void FriendController::removeChatHead(int playerId) const {
    minChatBar().removeHead(playerId);
}

/// The window lasts for as long as it is shown.
void FriendController::suggestFriends() {
    const Ref<AddFriendView> view = addFriendView_ ? addFriendView_.lock() : makeScaled<AddFriendView>();
    addFriendView_ = view;
    view->setIsPop(true);
    view->updateList(candidatesInScene());
}

} // namespace korivan
