/// The fixed vocabulary of the ranking window: the categories, the row menus and the VIP labels.
#pragma once

#include <array>
#include <optional>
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

/// The label of a VIP level; a level that the table lacks has none.
constexpr std::string_view vipLabel(int level) {
    return level >= 0 && level < static_cast<int>(vipName.size()) ? vipName[static_cast<std::size_t>(level)]
                                                                  : std::string_view();
}

/// The six entries of a player's menu.
inline constexpr std::array<std::string_view, 6> downMenu4{"发起私聊", "组队邀请", "发起交易",
                                                           "查看装备", "加为好友", "复制名字"};

/// The categories, group by group, in the order of the window's tree.
inline constexpr std::array<std::string_view, 9> personalArr{"战斗力排行", "等级排行", "财富排行",
                                                             "荣誉排行",   "女神排行", "魅力排行",
                                                             "成就排行",   "法宝排行", "坐骑排行"};
inline constexpr std::array<std::string_view, 2> equi{"武器排行", "防具排行"};
inline constexpr std::array<std::string_view, 3> guild{"帮派排行", "帮战排行", "个人功勋"};
inline constexpr std::array<std::string_view, 4> overlord{"辟地阵霸主", "开天阵霸主", "诛魔阵(单人)",
                                                          "诛魔阵(多人)"};
inline constexpr std::array<std::string_view, 3> battle{"个人积分", "周战绩排行", "总战绩排行"};

/// The menus of the rows: another player's, a guild's, and the one of the other lists.
inline constexpr std::array<std::string_view, 6> downMenu1{"查看装备", "悄悄话",   "添加好友",
                                                           "邀请组队", "加为仇人", "复制名字"};
inline constexpr std::array<std::string_view, 2> downMenu2{"复制名字", "申请加入"};
inline constexpr std::array<std::string_view, 1> downMenu3{"复制名字"};

/// The list kinds, as the window and the controller call them.
enum Flag {
    kPersonal = 1,
    kEquipment,
    kGuild,
    kPet,
    kOverlord,
    kGuildWar,
    kExploit,
    kGuardSingle,
    kGuardMore,
    kCharm,
    kAchieve,
    kZhuxian,
    kLastBattle,
    kBattle,
    kSanctityWeapon,
    kHorse,
};

/// What choosing a category sets. A type of `kKeepType` leaves the one chosen before.
struct Category {
    std::string_view name;
    int flag = 0;
    int type = 0;
    bool filters = false;
    /// The column headings over its rows.
    std::string_view headings;
};
inline constexpr int kKeepType = -1;

inline constexpr std::array<Category, 21> categories{{
    {"战斗力排行", kPersonal, 5, true, "排名|玩家|阵营|职业|帮派|战斗力"},
    {"等级排行", kPersonal, 1, true, "排名|玩家|阵营|职业|帮派|等级"},
    {"财富排行", kPersonal, 2, true, "排名|玩家|阵营|职业|帮派|财富"},
    {"荣誉排行", kPersonal, 3, true, "排名|玩家|阵营|职业|帮派|荣誉"},
    {"女神排行", kPet, 1, false, "排名|女神|主人|等级|资质|成长|品阶"},
    {"魅力排行", kCharm, 1, false, "排名|玩家|职业|阵营|称号|魅力"},
    {"成就排行", kAchieve, 1, false, "排名|玩家|职业|阵营|帮派|成就"},
    {"法宝排行", kSanctityWeapon, kKeepType, true, "排名|法宝|主人|战斗力"},
    {"坐骑排行", kHorse, kKeepType, true, "排名|坐骑|主人|等级|阶数|战斗力"},
    {"武器排行", kEquipment, 1, false, "排名|武器|拥有者|阵营|评分"},
    {"防具排行", kEquipment, 2, false, "排名|防具|拥有者|阵营|评分"},
    {"帮派排行", kGuild, 1, false, "排名|帮派|帮主|阵营|人数|等级"},
    {"帮战排行", kGuildWar, 1, false, "排名|帮派|等级|总积分|本周积分"},
    {"个人功勋", kExploit, 1, false, "排名|玩家|职业|等级|击杀|死亡|夺旗|法术|功勋"},
    {"辟地阵霸主", kOverlord, 1, false, "层数|霸主"},
    {"开天阵霸主", kZhuxian, 1, false, "层数|霸主"},
    {"诛魔阵(单人)", kGuardSingle, 1, false, "排名|玩家|职业|阵营|帮派|波数|功勋"},
    {"诛魔阵(多人)", kGuardMore, 1, false, "排名|队伍|波数|功勋"},
    {"个人积分", kLastBattle, 1, false, "排名|玩家|阵营|职业|等级|阵营方|胜场|积分"},
    {"周战绩排行", kBattle, 1, false, "排名|玩家|阵营|职业|等级|胜场"},
    {"总战绩排行", kBattle, 2, false, "排名|玩家|阵营|职业|等级|胜场"},
}};

/// Matched as the exact text.
constexpr std::optional<Category> categoryNamed(std::string_view name) {
    for (const Category& category : categories) {
        if (category.name == name) {
            return category;
        }
    }
    return std::nullopt;
}

} // namespace korivan::RankArg
