/// Events of the chat: the names of the shared table and the chat's own.
#pragma once

#include "base/Event.hpp"

#include <optional>
#include <string>

namespace korivan {

struct ChatSend {
    int channel = 0;
    std::string content{};
    /// Only a horn line has a colour.
    std::optional<int> color{};
};

struct PrivateChatSend {
    int id = 0;
    std::string content{};
};

struct ChatPartner {
    int id = 0;
    std::string name{};
    int career = 0;
    int sex = 0;
    bool autoInput = false;
};

struct ChatPartnerInfo {
    int id = 0;
    int realm = 0;
    int level = 0;
    std::string guildName{};
    int guildId = 0;
};

/// An emote action as its sender reads it, and as it goes to the partner.
struct EmoteAction {
    std::string action{};
    std::string otherAction{};
};

/// Raised by the pickers on themselves.
namespace FaceEvent {
/// The face's code.
inline constexpr Event<std::string> INSERT_FACE{"insertFace"};
inline constexpr Event<EmoteAction> INSERT_MOVE{"insertMove"};
/// The quick reply's text.
inline constexpr Event<std::string> INSERT_REPLY{"insertReply"};
} // namespace FaceEvent

namespace ChatEvent {
inline constexpr Event<ChatSend> CHAT_WORLD{"world"};
/// Raised by a private chat window on itself.
inline constexpr Event<PrivateChatSend> CHAT_PRIVATE{"private"};
inline constexpr Event<ChatPartner> CREATE_PRIVATE_CHAT{"createChat"};
inline constexpr Event<> CHAT_INFO_USER{"chat_info_user"};
inline constexpr Event<> SHOW_UI_HORN{"show_ui_horn"};
/// The player's id.
inline constexpr Event<int> PERSONAL_CHAT_REQUEST_USERINFO{"personal_chat_request_userinfo"};
inline constexpr Event<ChatPartnerInfo> PERSONAL_CHAT_GET_USERINFO_BACK{"personal_chat_get_userinfo_back"};
/// A line of another feature for the chat's system feed, as a tip: what happened by itself, told where the
/// player reads back, rather than over what is in front.
inline constexpr Event<std::string> SYSTEM_TIP{"chat_system_tip"};
} // namespace ChatEvent

namespace EventName {
/// A system line about demon sealing.
inline constexpr Event<std::string> CHAT_TO_SEAL_CONTENT_TRANSFER{"chat_to_seal_content_transfer"};
inline constexpr Event<> CHAT_SEND_BEASTFIGHTING_RECORD{"chat_send_message"};
/// Raised by the system feed's model on itself.
inline constexpr Event<> DATA_CHANGE_TEST{"dataChangeTest"};
/// Named in the shared event table, but raised and heard by nothing.
inline constexpr Event<> SHOW_UI_SCENE_FACE{"ShowUISceneFace"};
inline constexpr Event<> SYSTEM_BROADCAST{"systemBroadcast"};
} // namespace EventName

} // namespace korivan
