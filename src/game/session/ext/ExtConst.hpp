/// The commands of the native extensions, and the codes of the store channels that have no share services.
#pragma once

#include <string_view>

namespace korivan {

namespace ExtConst {
inline constexpr std::string_view Init = "init";
inline constexpr std::string_view Login = "login";
inline constexpr std::string_view Single_Login = "single_login";
inline constexpr std::string_view ExitSDK = "exit_sdk";

// The client never sends these.
inline constexpr std::string_view ShowButton = "show_button";
inline constexpr std::string_view HideButton = "hide_button";
inline constexpr std::string_view NotifyZone = "notify_zone";
inline constexpr std::string_view UserCenter = "user_center";
inline constexpr std::string_view EnterBbs = "enter_bbs";
inline constexpr std::string_view SubmitExtendData = "submit_extend_data";
inline constexpr std::string_view Vip = "vip";
inline constexpr std::string_view VipInfo = "vipInfo";
inline constexpr std::string_view ExitGame = "exit_game";
inline constexpr std::string_view Banner = "limei_banner";
inline constexpr std::string_view Wall = "limei_wall";
} // namespace ExtConst

namespace ExtQuDaoConst {
inline constexpr std::string_view morVel = "MORVEL";
inline constexpr std::string_view tasKen = "TASKEN";
inline constexpr std::string_view norqal = "ZRB";
inline constexpr std::string_view velkam = "KQ";
} // namespace ExtQuDaoConst

} // namespace korivan
