/// Events of the friend lists.
#pragma once

#include "base/Event.hpp"

#include <optional>
#include <string>

namespace korivan {

struct FriendRequest {
    int id = 0;
    std::string name{};
    int type = 0;
};

struct FriendBlessing {
    int id = 0;
    int level = 0;
    int type = 0;
};

struct FriendAnswer {
    int result = 0;
    int playerId = 0;
    int type = 0;
};

namespace EventName {
/// The page.
inline constexpr Event<std::optional<int>> SHOW_UI_FRIEND{"showUIFriend"};
/// The tab.
inline constexpr Event<int> SHOW_UI_RECOUNT_FRIEND{"showUIRecountFriend"};
inline constexpr Event<> OPEN_ADD_FRIEND{"open_add_friend"};
/// The tab.
inline constexpr Event<int> FRIEND_CHOOSE_PAGE{"friend_choose_page"};
inline constexpr Event<FriendRequest> FRIEND_ADD_FRIEND{"friend_add_friend"};
/// This and the following carry a player's id.
inline constexpr Event<int> FRIEND_ADD_BLACK{"friend_add_black"};
inline constexpr Event<int> FRIEND_ADD_ENEMY{"friend_add_enemy"};
inline constexpr Event<int> FRIEND_ADD_STRANGER{"friend_add_stranger"};
inline constexpr Event<int> FRIEND_FIND_STRANGER{"friend_find_stranger"};
inline constexpr Event<int> FRIEND_DEL_Friend{"friend_del_friend"};
inline constexpr Event<int> FRIEND_DEL_BLACK{"friend_del_black"};
inline constexpr Event<int> FRIEND_DEL_ENEMY{"friend_del_enemy"};
inline constexpr Event<int> FRIEND_PRIVATE_CHAT_FLASH_GLOW{"friend_private_chat_flash_glow"};
inline constexpr Event<int> FRIEND_STRANGER_FLASH{"friend_stranger_flash"};
inline constexpr Event<int> FRIEND_MINIMUM_STRANGER_ALL_STOP_FLASH{"friend_minimum_stranger_all_stop_flash"};
/// A row of the recent chats was tapped once, or twice with the partner's id.
inline constexpr Event<> FLIST_ITEM_CLICK{"flist_item_click"};
inline constexpr Event<int> FLIST_ITEM_DOUBLE_CLICK{"flist_item_double_click"};
inline constexpr Event<FriendBlessing> FRIEND_SEND_BLESS{"friend_send_bless"};
/// This and the following are raised by the friend windows on themselves.
inline constexpr Event<> FRIEND_LOAD_FRIEND{"frield_load_Friend"};
inline constexpr Event<> FRIEND_LOAD_BLACK{"friend_load_black"};
inline constexpr Event<> FRIEND_LOAD_ENEMY{"friend_load_enemy"};
inline constexpr Event<> FRIEND_SHOW_SEARCH{"friend_show_search"};
inline constexpr Event<std::string> FRIEND_SEARCH{"friend_search"};
inline constexpr Event<FriendAnswer> FRIEND_AGREE_ADD{"friend_agree_add"};
} // namespace EventName

} // namespace korivan
