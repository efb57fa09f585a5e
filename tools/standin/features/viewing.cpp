// Looking at other players, bots included: their records, what they wear, their items and their ranks.
#include "game/items/GoodsBasic.hpp"
#include "game/role/EquipmentVo.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/friends.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/mail.hpp"
#include "standin/features/rankings.hpp"
#include "standin/features/role.hpp"
#include "standin/features/trade.hpp"
#include "standin/world/World.hpp"

#include <algorithm>

namespace korivan::standin {
namespace {

// Answers a player who looks at someone else's record, worn gear, single items or fight rank. The
// first three go through findPlayer, which turns an id into a Viewed, so the senders need not tell
// a real role from a ranked sample or a bot. Single items may also come from the asker's mail or
// from an offer, which are tried before the owner is looked up. An id that leads nowhere still
// gets a reply, either a blank one or one with a refusal code.
constexpr int kListFollows = 1;
constexpr int kNotOnline = 2;

// Holds copies, so a reply built from it does not touch the stacks of the role or sample it came
// from.
struct Viewed {
    SCMD13001 record;
    /// All that the player owns.
    std::vector<ItemStack> items{};
};

struct BotPiece {
    int slot;
    /// For a piece that every career has its own kind of, that of the first career.
    int typeId;
    // When set, describeBot shifts typeId by the bot's career; otherwise bots of every career wear
    // the same template.
    bool isOfCareer;
};

// A slot may appear only once here: it becomes the cell and part of the item id, and a lookup by
// id stops at the first match.
constexpr BotPiece kBotGear[] = {
    {EquipmentVo::kWeapon, 11006, true},         {EquipmentVo::kClothes, 11141, true},
    {EquipmentVo::kBelt, 11135, true},           {EquipmentVo::kBracers, 11138, true},
    {EquipmentVo::kTrousers, 11133, true},       {EquipmentVo::kShoes, 11134, true},
    {EquipmentVo::kFirstOrnament, 10203, false}, {EquipmentVo::kFirstRing, 10201, false}};
// Career 1 adds nothing and career 3 adds 2000, so the weapon 11006 becomes 13006.
constexpr int kTemplatesACareer = 1000;
// Leaves room for slots 0 to 99: bot 42 has the ids 4200 to 4299, and a larger slot would run into
// those of bot 43.
constexpr int kItemIdsABot = 100;
// The division drops the remainder, so a bot of level 34 wears pieces strengthened to 6, and one
// below level 5 has them at 0.
constexpr int kLevelsAStrengthening = 5;

/// A bot has the numbers of a new role that has grown to its level, and the gear of its career.
Viewed describeBot(const SCMD12003& bot) {
    Viewed viewed{firstRecordOf(bot.c_id, {bot.j_name, bot.i_career, bot.o_sex, bot.q_tribes})};
    // Ends only because growOneLevel raises j_level; a bot no higher than a first record skips it.
    while (viewed.record.j_level < bot.h_lev) {
        growOneLevel(viewed.record);
    }
    // Comes after the growth, so that the health the bot has in the scene replaces that of the
    // grown role.
    viewed.record.e_hp = bot.d_hp;
    viewed.record.f_hp_lim = bot.f_hp_lim;
    for (const BotPiece& piece : kBotGear) {
        viewed.items.push_back(
            {.id = bot.c_id * kItemIdsABot + piece.slot,
             .typeId = piece.typeId + (piece.isOfCareer ? (bot.i_career - 1) * kTemplatesACareer : 0),
             .bag = BagId::kWorn,
             .cell = piece.slot,
             .bind = BindState::kBound,
             .strengthen = bot.h_lev / kLevelsAStrengthening});
    }
    return viewed;
}

/// A role that is online, or a bot of the asker's scene.
std::optional<Viewed> findPlayer(Request& request, int id) {
    // A role that is known but offline is passed over here, and its id is still tried against the
    // samples and bots below.
    if (Role* const role = request.server.findRole(id); role != nullptr && role->isOnline()) {
        const auto& stacks = role->state<Inventory>().stacks;
        return Viewed{role->record, {stacks.begin(), stacks.end()}};
    }
    // Ranked samples are found from any scene, unlike the bots, which are looked up only in the
    // asker's own zone.
    if (const RankedSample* const sample = findRankedSample(id)) {
        return Viewed{sample->record, sample->items};
    }
    const auto& bots = zoneOf(request.role).bots;
    const auto bot = bots.find(id);
    return bot != bots.end() ? std::optional(describeBot(bot->second.record)) : std::nullopt;
}

// Designated initialisers must keep the order in which SCMD13004 declares its fields, so a new one
// goes in at its place. The intimacy is left out because it depends on who is asking; sendPlayer
// adds it.
SCMD13004 publicRecordOf(const SCMD13001& role) {
    return {.a_id = role.d_id,
            .b_hp = role.e_hp,
            .c_hp_lim = role.f_hp_lim,
            .d_mp = role.g_mp,
            .e_mp_lim = role.h_mp_lim,
            .f_sex = role.i_sex,
            .g_level = role.j_level,
            .h_career = role.m_career,
            .i_name = role.n_name,
            .j0_maxAttack = role.o0_maxAttack,
            .j1_minAttack = role.o1_minAttack,
            .k_avoid = role.p_avoid,
            .l0_liliang = role.q_liliang,
            .l1_tizhi = role.r0_tizhi,
            .m_minjie = role.r_minjie,
            .n_zhili = role.s_zhili,
            .o_mingzhong = role.t_mingzhong,
            .p_duobi = role.u_tuobi,
            .q_baoji = role.v_baoji,
            .u_zhenying = role.z0_zhenying,
            .v_lingli = role.z5_lingli,
            .w0_horseTypeId = role.za0_horseTypeID,
            .w1_horseId = role.za1_horseId,
            .x_yisu = role.z6_speed,
            .zb_pkMode = role.zb_pkMode,
            .zd_peiou = role.zd_peiou,
            .zf_zuie = role.zf_zuie,
            .zg_rongyu = role.zg_rongyu,
            .zh_xiuwei = role.zh_xiuwei,
            .zj_fengkang = role.zj_fengkang,
            .zk_huokang = role.zk_huokang,
            .zl_shuikang = role.zl_shuikang,
            .zm_leikang = role.zm0_leikang,
            .zo_tukang = role.zm1_tukang,
            .zp_vipLevel = role.zp1_vipLevel,
            .zq_charmTitle = role.zq_charmTitle,
            .zz1_fightingValueArr = role.zz1_fightingValueArr,
            .zz3_subweaponFamiliar = role.zz3_subweaponFamiliarLev};
}

void sendPlayer(Request& request, const CCMD13004& query) {
    const std::optional<Viewed> player = findPlayer(request, query.a_id);
    if (!player) {
        request.reply(SCMD13004{});
        return;
    }
    // With how close the one who looks is to the one looked at, which the window's heart tells.
    SCMD13004 record = publicRecordOf(player->record);
    record.zz2_intimacy = intimacyOf(request.server, request.role.id(), query.a_id);
    request.reply(record);
}

void sendWornList(Request& request, const CCMD15011& query) {
    // Starts as a refusal and turns into a list only when the player is found. Someone who wears
    // nothing therefore gets kListFollows with an empty list.
    SCMD15011 reply{.a_result = kNotOnline, .b_id = query.a_id};
    if (const std::optional<Viewed> player = findPlayer(request, query.a_id)) {
        reply.a_result = kListFollows;
        for (const ItemStack& item : player->items) {
            if (item.bag == BagId::kWorn) {
                reply.d_goodsList.push_back(listEntryOf(item));
            }
        }
    }
    request.reply(reply);
}

void sendItem(Request& request, const CCMD15001& query) {
    // Under 15003 a player id of 0 means that b_id names an item in the asker's mail. With another
    // player id the command is handled just like 15001.
    if (request.command == 15003 && query.a_playID == 0) {
        const ItemStack* const mailed = mailedItem(request.role, query.b_id);
        request.reply(mailed != nullptr ? detailOf(request.server, *mailed) : SCMD15000{});
        return;
    }
    // An item offered to the asker is answered without looking at a_playID.
    if (const ItemStack* const offered = offeredTo(request.role, query.b_id)) {
        request.reply(detailOf(request.server, *offered));
        return;
    }
    // An unknown player becomes an empty list, so the search below fails and the blank reply
    // covers both cases.
    const std::vector<ItemStack> items = findPlayer(request, query.a_playID).value_or(Viewed{}).items;
    const auto item = std::ranges::find(items, query.b_id, &ItemStack::id);
    request.reply(item != items.end() ? detailOf(request.server, *item) : SCMD15000{});
}

/// Among the roles that are online; bots have no rank.
void sendRank(Request& request, const CCMD22015& query) {
    const Role* const role = request.server.findRole(query.a_id);
    if (role == nullptr) {
        request.reply(SCMD22015{});
        return;
    }
    const auto valueOf = [](const Role* player) {
        return totalFightValue(player->record.zz1_fightingValueArr);
    };
    // Only strictly higher values count, so equals share a rank: with 900, 700, 700 and 500 the
    // ranks are 1, 2, 2 and 4.
    const auto stronger = std::ranges::count_if(
        request.server.onlineRoles(), [&](const Role* other) { return valueOf(other) > valueOf(role); });
    request.reply(SCMD22015{static_cast<int>(stronger) + 1});
}

const Feature kViewing("viewing", [](Handlers& handlers) {
    handlers.on<CCMD13004>(sendPlayer);
    handlers.on<CCMD15011>(sendWornList);
    handlers.on<CCMD15001>(sendItem);
    // The same handler serves both commands and tells them apart by request.command.
    handlers.on<CCMD15001>(sendItem, 15003);
    handlers.on<CCMD22015>(sendRank);
});

} // namespace
} // namespace korivan::standin
