/// The shared tables of the ranking window: the VIP labels and the labels of a player's menu.
#pragma once

#include <array>
#include <string_view>

namespace korivan::RankArg {

/// By VIP type 0 to 5, as markup; type 0 has none.
inline constexpr std::array<std::string_view, 6> vipName{
    "",
    "<font color='#00FFFF'>VIP会员</font>",
    "<font color='#F8EF38'>VIP会员</font>",
    "<font color='#8800FF'>VIP会员</font>",
    "<font color='#00FF33'>VIP会员</font>",
    "<font color='#00FF33'>VIP会员</font>",
};

/// The six entries of a player's menu.
inline constexpr std::array<std::string_view, 6> downMenu4{"发起私聊", "组队邀请", "发起交易",
                                                           "查看装备", "加为好友", "复制名字"};

} // namespace korivan::RankArg
