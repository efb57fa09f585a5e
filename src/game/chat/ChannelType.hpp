/// The numbers and labels of the chat's channels.
#pragma once

#include <string>
#include <string_view>

namespace korivan::ChannelType {

/// The history page that shows every line; nothing is sent to it.
inline constexpr int TOTAL = 0;
inline constexpr int WORLD = 1;
inline constexpr int HORDE = 2;
/// Takes the place of the camp channel in the cross-server league.
inline constexpr int SERVER = HORDE;
inline constexpr int FACTION_INFO = 3;
inline constexpr int TEAM_GROUP = 4;
inline constexpr int SCENE = 5;
inline constexpr int SPEAKING_TUBE = 6;
/// Every system line travels on this channel; its kind picks a label from here on.
inline constexpr int SYSTEM_MESSAGE = 7;
inline constexpr int HEARSAY_MESSAGE = 8;
inline constexpr int SYSTEM_TIPS = 9;
inline constexpr int PUBLIC_NOTICE = 10;
inline constexpr int PRIVATE_CHAT = 11;
inline constexpr int WEDDING = 12;

inline constexpr std::string_view TOTAL_STRING = "综合";
inline constexpr std::string_view WORLD_STRING = "世界";
inline constexpr std::string_view HORDE_STRING = "阵营";
inline constexpr std::string_view SERVER_STRING = "本服";
inline constexpr std::string_view FACTION_INFO_STRING = "帮派";
inline constexpr std::string_view TEAM_GROUP_STRING = "队伍";
inline constexpr std::string_view SCENE_STRING = "场景";
inline constexpr std::string_view SPEAKING_TUBE_STRING = "传音";
inline constexpr std::string_view SYSTEM_MESSAGE_STRING = "系统";
inline constexpr std::string_view HEARSAY_MESSAGE_STRING = "传闻";
inline constexpr std::string_view SYSTEM_TIPS_STRING = "提示";
inline constexpr std::string_view PUBLIC_NOTICE_STRING = "公告";
inline constexpr std::string_view PRIVATE_CHAT_STRING = "私聊";
inline constexpr std::string_view WEDDING_STRING = "婚礼";

/// Both throw for a number that is no channel.
std::string labelOf(int channel, bool crossServer = false);
/// Of the channel's tag and, but for the horn, of its text: six hexadecimal digits.
std::string_view colorOf(int channel);

} // namespace korivan::ChannelType
