// The pages of the event window: the server-opening week's two recharge gifts and the Labour Day pages, whose
// states, claims and exchanges the stand-in keeps for each role.
#include "formats/Xml.hpp"
#include "game/festivals/records.hpp"
#include "game/items/GoodsBasic.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/Role.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/mail.hpp"
#include "standin/features/recharge.hpp"
#include "standin/features/shops.hpp"
#include "standin/features/treasures.hpp"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace korivan::standin {
namespace {

constexpr int kVipCard = 28604;
constexpr int kSmallIngot = 28024;
constexpr int kFashionBag = 28841;
constexpr int kEgg = 24800;
constexpr int kExchangeCost = 6;

/// Claim states of the pages.
constexpr int kNotYet = 0;
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;

/// What a new role has: some of every festival currency; what it has recharged is enough for both
/// server-opening gifts. What it has spent in the mall counts from nothing, yuanbao by yuanbao as it buys.
struct FestivalPurse {
    bool vipClaimed = false;
    bool equipClaimed = false;
    int spent = 0;
    bool spendingClaimed = false;
    int rainStones = 12;
    int tears = 6;
    int pies = 7;
    int malan = 10;
    bool loginClaimed = false;
    std::map<int, bool> colorsClaimed{};
    std::map<int, bool> ranksClaimed{};
};

/// The grade that the treasure pages tell for a role without a treasure.
constexpr int kNoTreasure = 10;

/// The treasure's quality on the colour page, 1 for white to 5 for purple, and its grade on the rank page,
/// 1 to 7; `kNoTreasure` for both while the role has none.
struct TreasurePages {
    int color = kNoTreasure;
    int rank = kNoTreasure;
};

TreasurePages treasurePagesOf(Role& role) {
    const std::optional<TreasureStanding> treasure = treasureOf(role);
    if (!treasure) {
        return {};
    }
    return {.color = treasure->color + 1, .rank = treasure->grade};
}

/// The gifts of one grade of a treasure page: configuration item 5 holds those of the colours, item 6 those
/// of the ranks, each group in the order of its grades from the first.
std::vector<std::pair<int, int>> treasureGifts(GameServer& server, int item, int grade) {
    std::vector<std::pair<int, int>> gifts;
    for (const Xml& entry : server.files.xml("assets/config/activityConfig.xml").children("item")) {
        if (entry.attrInt("id") != item) {
            continue;
        }
        int index = 1;
        for (const Xml& group : entry.child("gifts").children("gift")) {
            if (index++ == grade) {
                for (const Xml& gift : group.children("giftItem")) {
                    gifts.emplace_back(gift.attrInt("id"), gift.attrInt("number"));
                }
            }
        }
    }
    return gifts;
}

int careerEquipmentOf(const Role& role) {
    const int career = role.record.m_career;
    return career >= 1 && career <= 5 ? 10'000 + career * 1'000 + 203 : 0;
}

int claimState(bool claimed, bool earned = true) {
    return claimed ? kClaimed : (earned ? kClaimable : kNotYet);
}

void kaifuState(Request& request, const CCMD30088& ask) {
    const FestivalPurse& purse = request.role.state<FestivalPurse>();
    const bool claimed = ask.a_type == 1 ? purse.vipClaimed : purse.equipClaimed;
    request.reply(SCMD30088{.a_type = ask.a_type,
                            .b_state = claimed ? 1 : 0,
                            .c_chargeNum = request.role.state<Recharged>().yuanbao});
}

void kaifuGift(Request& request, const CCMD30089& claim) {
    FestivalPurse& purse = request.role.state<FestivalPurse>();
    const bool vip = claim.a_type == 1;
    const int needed = vip ? 100 : 1000;
    bool& claimed = vip ? purse.vipClaimed : purse.equipClaimed;
    const int item = vip ? kVipCard : careerEquipmentOf(request.role);
    int result = 1;
    if (claim.a_type != 1 && claim.a_type != 2) {
        result = 8;
    } else if (claimed) {
        result = 4;
    } else if (request.role.state<Recharged>().yuanbao < needed) {
        result = vip ? 2 : 7;
    } else if (!giveItems(request.role, item, 1, BindState::kBound)) {
        result = 3;
    } else {
        claimed = true;
    }
    request.reply(SCMD30089{.a_result = result});
}

void equipInfo(Request& request) {
    const int typeId = careerEquipmentOf(request.role);
    const Ref<GoodsBasic> basic = request.server.files.goods(typeId);
    if (!basic) {
        request.reply(SCMD15097{});
        return;
    }
    ItemStack stack{.id = 0, .typeId = typeId, .bind = BindState::kBound, .strengthen = 5};
    request.reply(detailOf(*basic, stack));
}

SCMD15092 pageState(Role& role, int type) {
    FestivalPurse& purse = role.state<FestivalPurse>();
    const TreasurePages treasure = treasurePagesOf(role);
    SCMD15092 state{.a_type = type};
    switch (type) {
    case 1:
        state.b_state = purse.spent;
        state.c_lqstate = claimState(purse.spendingClaimed, purse.spent >= 500);
        break;
    case 2: state.b_state = purse.rainStones; break;
    case 5: state.b_state = purse.tears; break;
    case 7: state.b_state = purse.pies; break;
    case 9: state.c_lqstate = claimState(purse.loginClaimed); break;
    case 10:
        state.b_state = treasure.color;
        state.c_lqstate = claimState(purse.colorsClaimed[treasure.color], treasure.color != kNoTreasure);
        break;
    case 11:
        state.b_state = treasure.rank;
        state.c_lqstate = claimState(purse.ranksClaimed[treasure.rank], treasure.rank != kNoTreasure);
        break;
    case 13: state.b_state = purse.malan; break;
    default: break;
    }
    return state;
}

/// Takes `cost` of a festival currency for `item`; 4 when there is not enough, 3 when the bag is full.
int exchange(Role& role, int& currency, int cost, int item) {
    if (currency < cost) {
        return 4;
    }
    if (!giveItems(role, item)) {
        return 3;
    }
    currency -= cost;
    // Labour Day's exchanges are answered as claims, so that the client asks again for the count they spent.
    return 1;
}

/// A claim that the role may make once.
int claimOnce(Role& role, bool& claimed, const std::vector<std::pair<int, int>>& gifts) {
    if (claimed || gifts.empty()) {
        return 2;
    }
    for (const auto& [item, count] : gifts) {
        if (!hasRoomFor(role, item, count, BindState::kBound)) {
            return 3;
        }
    }
    for (const auto& [item, count] : gifts) {
        giveItems(role, item, count, BindState::kBound);
    }
    claimed = true;
    return 1;
}

/// The Labour Day weapon fashion of the role's career; a woman's follows a man's.
int weaponFashionOf(const Role& role) {
    constexpr std::array kMale{10'832, 10'836, 10'830, 10'838, 10'834};
    const int career = role.record.m_career;
    if (career < 1 || career > 5) {
        return 0;
    }
    return kMale[static_cast<std::size_t>(career) - 1] + (role.record.i_sex == 2 ? 1 : 0);
}

int fashionOf(const Role& role, int maleFirst) {
    const int career = role.record.m_career;
    return maleFirst + 2 * (career - 1) + (role.record.i_sex == 2 ? 1 : 0);
}

void claimPage(Request& request, const CCMD15093& claim) {
    Role& role = request.role;
    FestivalPurse& purse = role.state<FestivalPurse>();
    const TreasurePages treasure = treasurePagesOf(role);
    const int count = purse.spent / 500 > 1 ? purse.spent / 500 : 1;
    int result = 0;
    switch (claim.a_type) {
    case 1:
        result = purse.spent < 500
                     ? 2
                     : claimOnce(role, purse.spendingClaimed, {{kSmallIngot, count}, {kFashionBag, count}});
        break;
    case 2: result = exchange(role, purse.rainStones, kExchangeCost, weaponFashionOf(role)); break;
    case 3: result = exchange(role, purse.rainStones, kExchangeCost, 10'700); break;
    case 4: result = exchange(role, purse.rainStones, kExchangeCost, 10'703); break;
    case 5: result = exchange(role, purse.tears, kExchangeCost, fashionOf(role, 10'911)); break;
    case 6: result = exchange(role, purse.tears, kExchangeCost, 31'203); break;
    case 7: result = exchange(role, purse.pies, kExchangeCost + 1, fashionOf(role, 10'921)); break;
    case 8: result = exchange(role, purse.pies, kExchangeCost + 1, 31'214); break;
    case 9: result = claimOnce(role, purse.loginClaimed, {{28'823, 1}, {kSmallIngot, 2}}); break;
    // A treasure's gift is earned by the grade that the treasure has reached, once for each grade.
    case 10:
        result = treasure.color == kNoTreasure ? 2
                                               : claimOnce(role, purse.colorsClaimed[treasure.color],
                                                           treasureGifts(request.server, 5, treasure.color));
        break;
    case 11:
        result = treasure.rank == kNoTreasure ? 2
                                              : claimOnce(role, purse.ranksClaimed[treasure.rank],
                                                          treasureGifts(request.server, 6, treasure.rank));
        break;
    case 13: result = exchange(role, purse.malan, 5, kFashionBag); break;
    case 14: result = exchange(role, purse.malan, 5, kEgg); break;
    default: result = 5; break;
    }
    request.reply(SCMD15093{.a_type = claim.a_type, .b_result = result});
}

/// The first recharge's pack, which the server-opening week's second page promises by mail.
constexpr int kFirstRechargePack = 31110;

void mailFirstRechargePack(Role& role) {
    sendSystemMail(role, "首充豪华大礼包",
                   "恭喜您在本服首次充值成功！价值2500元宝的首充豪华大礼包已随信附上，请点击附件领取。",
                   {.typeId = kFirstRechargePack, .bind = BindState::kBound});
}

const Feature kFestivalPages("festivalPages", [](Handlers& handlers) {
    handlers.on<CCMD30088>(kaifuState);
    handlers.on<CCMD30089>(kaifuGift);
    handlers.on(15097, equipInfo);
    handlers.on<CCMD15092>(
        [](Request& request, const CCMD15092& ask) { request.reply(pageState(request.role, ask.a_type)); });
    handlers.on<CCMD15093>(claimPage);
    handlers.hear<MallSpending>(
        [](const MallSpending& spending) { spending.role.state<FestivalPurse>().spent += spending.yuanbao; });
    handlers.hear<RoleCreated>([](const RoleCreated& created) {
        if (hasRecharged(created.role)) {
            mailFirstRechargePack(created.role);
        }
    });
});

} // namespace
} // namespace korivan::standin
