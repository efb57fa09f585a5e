// The magic treasure: 混元珠 (32000) gives a role of level 65 its treasure, which is raised in quality,
// potential and familiarity, breaks its bottleneck up to grade 7, washes its added properties and learns
// skills from books. Each raise takes the material and copper that its window quotes, and buys missing
// pieces for gold when asked to.

#include "standin/features/treasures.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/treasures/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace korivan::standin {
namespace {

// Creates, raises and shows the treasure that a role keeps in its OwnTreasure state.
// useTreasureItem makes it; the three raises by chance then run alike: ownOf fetches the record,
// the conditions are tested, payRaise spends the cost, rolled decides, and the reply carries the
// new luck and purse. Payment comes before the roll, so a failed raise has still cost its material
// and copper. A wash only proposes values, which choose adopts or drops before
// countTreasureProperties brings the owner's resistances into line. The stored record has the type
// of reply 46000, so a change to its fields also shows in what clients receive.
constexpr int kTreasureItem = 32000;
constexpr int kRefiningStone = 32026;
constexpr int kWashStone = 32016;
constexpr int kLeastLevel = 65;
constexpr int kTopColor = 4;
// Bounds the grade and also washCost's potential levels; kNames and both of those cost tables are
// sized to it.
constexpr int kTopGrade = 7;
// Each failure adds this many points to the chance, up to kLuckMax: 30, 35, 40, 45 and then 50 in
// 100.
constexpr int kLuckStep = 5;
constexpr int kLuckMax = 20;
constexpr int kSuccessChance = 30;
constexpr int kFamiliarStep = 20;
constexpr int kAttackAGrade = 60;
/// A new treasure's potential wants level 60; each level of potential wants five more.
constexpr int kFirstPotentialLevel = 60;
constexpr int kPotentialLevelStep = 5;

/// The material, pieces and copper of one raise.
struct Cost {
    int material = 0;
    int pieces = 0;
    int copper = 0;
};

/// By the present quality colour, 0 to 3.
constexpr Cost kQualityCosts[] = {{32021, 4, 1000}, {32021, 6, 7500}, {32021, 8, 15000}, {32022, 5, 30000}};

// Takes the first band whose bound lies above the wanted level. Step 1 wants level 60, which is
// not below 60 and so falls in the band below 70: 4 pieces of 21022 and 90000 copper. Step 4 wants
// 75 and pays 1 piece of 21023 and 180000 copper.
Cost potentialCost(int step, int wantedLevel) {
    struct Band {
        int below;
        int pieces;
        int copper;
    };
    constexpr Band kBands[] = {{50, 1, 10000},  {60, 2, 30000},  {70, 4, 90000},
                               {80, 1, 180000}, {90, 1, 300000}, {100, 2, 400000}};
    const int material = step < 4 ? 21022 : 21023;
    for (const Band& band : kBands) {
        if (wantedLevel < band.below) {
            return {material, band.pieces, band.copper};
        }
    }
    return {material, 0, 0};
}

/// By the grade that the break reaches, 2 to 7.
Cost bottleneckCost(int nextGrade) {
    // Grade 2 is the first that a break can reach, so the index is the grade less 2: grade 4 costs
    // 5 pieces of 32028 and 10000 copper.
    constexpr Cost kByGrade[] = {{32027, 2, 2500},   {32027, 10, 5000},  {32028, 5, 10000},
                                 {32028, 10, 20000}, {32028, 20, 30000}, {32028, 30, 35000}};
    return nextGrade >= 2 && nextGrade <= kTopGrade ? kByGrade[nextGrade - 2] : Cost{};
}

/// Copper and spirit power of a wash, by the potential level, 1 to 7.
struct WashCost {
    int copper = 0;
    int spirit = 0;
};

// The table starts at level 1, so level 3 reads entry 2: 10000 copper and 500000 spirit power.
WashCost washCost(int step) {
    constexpr WashCost kByStep[] = {{2500, 80000},    {5000, 160000},    {10000, 500000},   {20000, 1500000},
                                    {40000, 5000000}, {80000, 10000000}, {160000, 20000000}};
    return step >= 1 && step <= kTopGrade ? kByStep[step - 1] : WashCost{};
}

/// Cultivation and copper that learning takes, by the book; the books of a skill follow one another.
struct Lesson {
    int book;
    int cultivation;
    int copper;
};
// learn derives skill and level from the book ids, so its thresholds must change with this table:
// 32038 to 32041, 32042 to 32044, 32045 and 32046, and 32047 are one skill each.
constexpr Lesson kLessons[] = {{32038, 2500, 20000},   {32039, 7500, 30000},  {32040, 22500, 40000},
                               {32041, 67500, 50000},  {32042, 4500, 20000},  {32043, 18000, 40000},
                               {32044, 72000, 60000},  {32045, 20000, 50000}, {32046, 80000, 100000},
                               {32047, 100000, 200000}};
constexpr const char* kNames[] = {"", "天枢剑", "天璇剑", "天玑剑", "天权剑", "玉衡剑", "开阳剑", "摇光剑"};

enum Common { kFailed, kDone };

struct Treasure {
    SCMD46000 record;
};

struct OwnTreasure {
    std::optional<Treasure> treasure;
    /// What its washed properties add to each of the role's five resistances, as last counted.
    int resistances = 0;
};

/// A treasure's washed properties add to its owner's figures: 全抗 (property 0) to each resistance. Tells the
/// role when they have changed.
void countTreasureProperties(Role& role) {
    constexpr int kAllResistances = 0;
    OwnTreasure& own = role.state<OwnTreasure>();
    int now = 0;
    if (own.treasure) {
        for (const SubWeaponProp& prop : own.treasure->record.s_Prop1Arr) {
            now += prop.a_propId == kAllResistances ? prop.b_propValue : 0;
        }
    }
    // Only the difference is applied, so counting again adds nothing twice: with 10 counted before
    // and 25 now, each resistance rises by 15, and a lower value gives a negative change.
    const int change = now - std::exchange(own.resistances, now);
    if (change == 0) {
        return;
    }
    SCMD13001& record = role.record;
    for (int* resistance : {&record.zj_fengkang, &record.zk_huokang, &record.zl_shuikang, &record.zm0_leikang,
                            &record.zm1_tukang}) {
        *resistance += change;
    }
    sendRecord(role);
}

// Returns a copy, so a reply can be altered without touching the treasure. A role without one gets
// a record in which only its id is set.
SCMD46000 recordOf(Role& role) {
    const std::optional<Treasure>& own = role.state<OwnTreasure>().treasure;
    if (!own) {
        return {.a_playerId = role.id()};
    }
    SCMD46000 record = own->record;
    record.a_playerId = role.id();
    return record;
}

// q1 and q2 are the attack figures in force, q3 and q4 those of the next grade, which
// breakBottleneck moves over: 120 and 5 now, 180 and 6 after the first break.
SCMD46000 newTreasure() {
    return {.b_subWeaponName = kNames[1],
            .d_step = 1,
            .e_familiar = 0,
            .f_familiarMax = 100,
            .g_familiarLev = 1,
            .h_upColorSuc = kSuccessChance,
            .j_upColorLuckMax = kLuckMax,
            .k_stepSuc = kSuccessChance,
            .m_stepLuckMax = kLuckMax,
            .n_upSuc = kSuccessChance,
            .p_upLuckMax = kLuckMax,
            .q0_upstepLev = kFirstPotentialLevel,
            .q1_fight = 120,
            .q2_fightProb = 5,
            .q3_fight2 = 180,
            .q4_fightProb2 = 6,
            .s_Prop1Arr = {{.a_propId = 0, .b_propValue = 10, .c_propMaxValue = 40}}};
}

/// A raise by chance plus luck; a failure adds luck, a success clears it.
bool rolled(Request& request, Int16& luck) {
    // `luck` is a field of the treasure itself, so each kind of raise gathers its own and keeps it
    // between requests. With luck 10, rolls of 1 to 40 succeed.
    if (request.server.random(1, 100) <= kSuccessChance + luck) {
        luck = 0;
        return true;
    }
    luck = std::min(luck + kLuckStep, kLuckMax);
    return false;
}

int tongOf(const Role& role) {
    return role.record.z3_tong;
}

/// Copper and bound copper together, as the windows count them.
int allCopperOf(const Role& role) {
    return role.record.z3_tong + role.record.z3a_lockCopper;
}

void askTreasure(Request& request, const CCMD46000& ask, int command) {
    Role* const owner = request.server.findRole(ask.a_roleId);
    if (owner == nullptr) {
        request.reply(SCMD46000{.a_playerId = ask.a_roleId});
        return;
    }
    const SCMD46000 record = recordOf(*owner);
    if (command == 46000) {
        request.reply(record);
        return;
    }
    request.reply(SCMD46010{.a_userID = record.a_playerId,
                            .b_subweaponName = record.b_subWeaponName,
                            .c_familiarLev = record.g_familiarLev,
                            .d_color = record.c_color,
                            .e_step = record.d_step,
                            .f_skillArr = record.r_skillArr,
                            .g_propArr = record.s_Prop1Arr});
}

SCMD46000* ownOf(Request& request) {
    std::optional<Treasure>& own = request.role.state<OwnTreasure>().treasure;
    return own ? &own->record : nullptr;
}

/// The refusal for a raise that cannot be paid for, or -1 once its material and copper are spent. Missing
/// pieces are bought for gold at the catalogue's price when `buy` says so.
int payRaise(Request& request, const Cost& cost, bool buy, int noMaterial, int noCopper, int noGold) {
    Role& role = request.role;
    // Every refusal comes before the first spending, so a raise that is refused costs nothing.
    if (allCopperOf(role) < cost.copper) {
        return noCopper;
    }
    const int held = countItems(role, cost.material);
    // With 6 pieces wanted and 4 held, 2 are missing: gold pays for those at the price of each,
    // and the 4 are taken from the bag. Holding more than is wanted gives 0 missing.
    const int missing = std::max(cost.pieces - held, 0);
    int gold = 0;
    if (missing > 0) {
        if (!buy) {
            return noMaterial;
        }
        const Ref<GoodsBasic> basic = request.server.files.goods(cost.material);
        // Goods without a catalogue entry cost 1 gold a piece.
        gold = (basic ? basic->price : 1) * missing;
        if (role.record.z1_jin < gold) {
            return noGold;
        }
    }
    if (gold > 0) {
        spendGold(role, gold);
    }
    takeItems(role, cost.material, cost.pieces - missing);
    if (cost.copper > 0) {
        spendCopper(role, cost.copper);
    }
    // Negative because 0 is itself a refusal code: refine passes kFailed for missing copper.
    // Callers test for 0 or more.
    return -1;
}

void raiseQuality(Request& request, const CCMD46002& ask) {
    SCMD46002 reply;
    SCMD46000* const own = ownOf(request);
    // Also keeps the index into kQualityCosts below its end, since payRaise is reached only for
    // colours under kTopColor.
    if (own == nullptr || own->c_color >= kTopColor) {
        reply.a_resultCode = own == nullptr ? 5 : 4;
    } else if (const int refusal =
                   payRaise(request, kQualityCosts[std::max(int{own->c_color}, 0)], ask.isAuto != 0, 2, 3, 6);
               refusal >= 0) {
        reply.a_resultCode = refusal;
    } else if (rolled(request, own->i_upColorLuck)) {
        // A failed roll passes this by and leaves the reply's default result, with the cost spent
        // and the luck raised.
        reply.a_resultCode = kDone;
        own->c_color = own->c_color + 1;
        // wash draws up to this maximum, so quality widens what washing can reach: 40 becomes 60
        // after one raise.
        for (SubWeaponProp& prop : own->s_Prop1Arr) {
            prop.c_propMaxValue += 20;
        }
    }
    if (own != nullptr) {
        reply.d_colorLuck = own->i_upColorLuck;
        reply.e_colorLuckMax = own->j_upColorLuckMax;
    }
    reply.f_gold = request.role.record.z1_jin;
    reply.g_copper = tongOf(request.role);
    reply.h_copperLock = request.role.record.z3a_lockCopper;
    request.reply(reply);
}

void raisePotential(Request& request, const CCMD46003& ask) {
    SCMD46003 reply;
    SCMD46000* const own = ownOf(request);
    if (own == nullptr) {
        reply.a_resultCode = 6;
    } else if (request.role.level() < own->q0_upstepLev) {
        reply.a_resultCode = 2;
    } else if (const int refusal =
                   payRaise(request, potentialCost(own->d_step, own->q0_upstepLev), ask.isAuto != 0, 3, 4, 7);
               refusal >= 0) {
        reply.a_resultCode = refusal;
    } else if (rolled(request, own->l_stepLuck)) {
        reply.a_resultCode = kDone;
        // The two move together: step 1 wants level 60, step 2 wants 65, step 3 wants 70;
        // potentialCost reads both.
        own->d_step = own->d_step + 1;
        own->q0_upstepLev = own->q0_upstepLev + kPotentialLevelStep;
    }
    if (own != nullptr) {
        reply.e_stepLuck = own->l_stepLuck;
        reply.f_stepLuckMax = own->m_stepLuckMax;
    }
    reply.g_gold = request.role.record.z1_jin;
    reply.h_copper = tongOf(request.role);
    reply.i_copperLock = request.role.record.z3a_lockCopper;
    request.reply(reply);
}

void refine(Request& request, const CCMD46004& ask) {
    SCMD46004 reply;
    SCMD46000* const own = ownOf(request);
    if (own == nullptr) {
        request.reply(reply);
        return;
    }
    constexpr int kNoStone = 2;
    constexpr int kFull = 3;
    constexpr int kNoGold = 4;
    // Read before anything is paid, because `used` below must come out the same as the number paid
    // for.
    const int stones = countItems(request.role, kRefiningStone);
    // "Use all" takes no more stones than the familiarity has room for.
    const int room = (own->f_familiarMax - own->e_familiar + kFamiliarStep - 1) / kFamiliarStep;
    // With familiarity full, `room` is 0, and clamp must not get a lower bound of 1 above an upper
    // one of 0, so this test comes first. Below full, `room` is at least 1: 50 of 100 gives 3
    // stones.
    if (own->e_familiar >= own->f_familiarMax) {
        reply.a_resultCode = kFull;
    } else if (stones < 1 && ask.b_auto == 0) {
        reply.a_resultCode = kNoStone;
    } else if (const int refusal = payRaise(
                   request, {kRefiningStone, ask.a_operaType == 2 ? std::clamp(stones, 1, room) : 1, 0},
                   ask.b_auto != 0, kNoStone, kFailed, kNoGold);
               refusal >= 0) {
        reply.a_resultCode = refusal;
    } else {
        // One stone, or for type 2 as many as are held and fit. With none held and buying allowed,
        // clamp still gives 1, which payRaise bought for gold.
        const int used = ask.a_operaType == 2 ? std::clamp(stones, 1, room) : 1;
        own->e_familiar = std::min(own->e_familiar + used * kFamiliarStep, own->f_familiarMax);
        reply.a_resultCode = kDone;
    }
    reply.b_familiar = own->e_familiar;
    reply.c_familiarMax = own->f_familiarMax;
    reply.d_familiarLev = own->g_familiarLev;
    request.reply(reply);
}

void breakBottleneck(Request& request, const CCMD46005& ask) {
    SCMD46005 reply;
    SCMD46000* const own = ownOf(request);
    if (own == nullptr) {
        reply.a_resultCode = 5;
    } else if (own->e_familiar < own->f_familiarMax || own->g_familiarLev >= kTopGrade) {
        // A grade is broken through only with familiarity full; a failed roll leaves it full, so
        // the next try needs no new refining.
        reply.a_resultCode = 2;
    } else if (const int refusal =
                   payRaise(request, bottleneckCost(own->g_familiarLev + 1), ask.a_isAuto != 0, 3, 6, 7);
               refusal >= 0) {
        reply.a_resultCode = refusal;
    } else if (rolled(request, own->o_upLuck)) {
        reply.a_resultCode = kDone;
        own->g_familiarLev = own->g_familiarLev + 1;
        own->b_subWeaponName = kNames[own->g_familiarLev];
        // The next grade's attack is now the treasure's own, and the grade after it promises more.
        own->q1_fight = own->q3_fight2;
        own->q2_fightProb = own->q4_fightProb2;
        // Follows the copy into q1_fight, or the present grade would get the later figure: 120 and
        // 180 become 180 and 240.
        own->q3_fight2 = own->q3_fight2 + kAttackAGrade;
        own->q4_fightProb2 = own->q4_fightProb2 + 1;
        own->e_familiar = 0;
        // Each grade asks for twice as much: 100 at grade 1, 200 at grade 2, up to 6400 at grade
        // 7.
        own->f_familiarMax = own->f_familiarMax * 2;
    }
    if (own != nullptr) {
        reply.f_familiarLuck = own->o_upLuck;
        reply.g_familiarLuckMax = own->p_upLuckMax;
    }
    reply.h_gold = request.role.record.z1_jin;
    reply.i_copper = tongOf(request.role);
    reply.j_copperLock = request.role.record.z3a_lockCopper;
    request.reply(reply);
}

void wash(Request& request, const CCMD46004& ask) {
    constexpr int kNoSpirit = 2;
    constexpr int kNoCopper = 3;
    constexpr int kNoStone = 4;
    constexpr int kNoGold = 5;
    SCMD46006 reply;
    SCMD46000* const own = ownOf(request);
    Role& role = request.role;
    const WashCost cost = own != nullptr ? washCost(own->d_step) : WashCost{};
    int refusal = -1;
    if (own == nullptr) {
        reply.a_resultCode = kFailed;
    } else if (spiritOf(role) < cost.spirit) {
        // Spirit power is tested before payRaise, which spends at once; a refusal here must not
        // have cost copper or a stone.
        reply.a_resultCode = kNoSpirit;
    } else if (refusal = payRaise(request, {kWashStone, ask.a_operaType == 1 ? 1 : 0, cost.copper},
                                  ask.b_auto != 0, kNoStone, kNoCopper, kNoGold);
               refusal >= 0) {
        reply.a_resultCode = refusal;
    } else {
        addSpirit(role, -cost.spirit);
        reply.a_resultCode = kDone;
        // A wash that was never chosen is dropped only now, once the new one is paid for.
        own->t_Prop2Arr.clear();
        own->u_proChangeArr.clear();
        for (const SubWeaponProp& prop : own->s_Prop1Arr) {
            SubWeaponProp washed = prop;
            // The lowest draw is 1 whatever the present value, so a wash can worsen a property;
            // the inner max keeps the range valid for a maximum under 1.
            washed.b_propValue = request.server.random(1, std::max(prop.c_propMaxValue, 1));
            own->t_Prop2Arr.push_back(washed);
            const int state = washed.b_propValue == prop.b_propValue  ? SubWeaponPropState::kSame
                              : washed.b_propValue > prop.b_propValue ? SubWeaponPropState::kHigher
                                                                      : SubWeaponPropState::kLower;
            own->u_proChangeArr.push_back({.a_propId = prop.a_propId, .b_changeState = state});
        }
    }
    if (own != nullptr) {
        reply.e_Prop1Arr = own->s_Prop1Arr;
        reply.f_Prop2Arr = own->t_Prop2Arr;
        reply.g_proChangeArr = own->u_proChangeArr;
    }
    reply.b_gold = request.role.record.z1_jin;
    reply.c_copper = tongOf(request.role);
    reply.d0_copperLock = request.role.record.z3a_lockCopper;
    reply.d1_lingli = request.role.record.z5_lingli;
    request.reply(reply);
}

void choose(Request& request, const CCMD46007& choice) {
    SCMD46000* const own = ownOf(request);
    if (own == nullptr) {
        request.reply(SCMD46007{});
        return;
    }
    // Any other type keeps the present properties, and so does type 2 without a wash waiting.
    if (choice.a_changeType == 2 && !own->t_Prop2Arr.empty()) {
        own->s_Prop1Arr = own->t_Prop2Arr;
    }
    // Cleared on either choice, so one wash can be chosen once.
    own->t_Prop2Arr.clear();
    own->u_proChangeArr.clear();
    request.reply(SCMD46007{.a_propArr = own->s_Prop1Arr});
    countTreasureProperties(request.role);
}

void learn(Request& request, const CCMD46008& book) {
    SCMD46008 reply{.a_resultCode = kFailed};
    SCMD46000* const own = ownOf(request);
    const Lesson* const lesson = std::ranges::find(kLessons, book.a_skillTypeId, &Lesson::book);
    if (own != nullptr && lesson != std::end(kLessons)) {
        // The books of a skill follow one another: the first teaches level 1.
        const int skillId = 90002 + (book.a_skillTypeId >= 32042) + (book.a_skillTypeId >= 32045) +
                            (book.a_skillTypeId >= 32047);
        // Worked through for book 32043: skill 90003, whose first book is 32042, hence level 2.
        const int first = skillId == 90002   ? 32038
                          : skillId == 90003 ? 32042
                          : skillId == 90004 ? 32045
                                             : 32047;
        const int level = book.a_skillTypeId - first + 1;
        auto held = std::ranges::find(own->r_skillArr, skillId, &SubWeaponSkill::a_skillId);
        const int current = held == own->r_skillArr.end() ? 0 : static_cast<int>(held->b_skillLev);
        // Levels are learned in turn: a book must teach exactly one level more than is held, and
        // an unlearned skill counts as 0.
        if (current >= level) {
            reply.a_resultCode = 3;
        } else if (current + 1 < level) {
            reply.a_resultCode = 2;
        } else if (own->g_familiarLev < 4 + (skillId - 90002) + (level - 1)) {
            // The grade wanted is 4, plus one for each skill after 90002, plus one for each level
            // after the first. Book 32043 wants 4 + 1 + 1 = 6, and each skill's last book wants 7.
            reply.a_resultCode = 5;
        } else if (request.role.record.zh_xiuwei < lesson->cultivation) {
            reply.a_resultCode = 4;
        } else if (allCopperOf(request.role) < lesson->copper) {
            reply.a_resultCode = 6;
        } else if (!takeItems(request.role, book.a_skillTypeId)) {
            // Taking the book is the last test because it already consumes it; cultivation and
            // copper are known to suffice by then.
            reply.a_resultCode = 7;
        } else {
            reply.a_resultCode = kDone;
            addCultivation(request.role, -lesson->cultivation);
            spendCopper(request.role, lesson->copper);
            if (held == own->r_skillArr.end()) {
                own->r_skillArr.push_back({.a_skillId = skillId, .b_skillLev = level});
            } else {
                held->b_skillLev = level;
            }
        }
    }
    reply.b_xiuwei = request.role.record.zh_xiuwei;
    reply.c_gold = request.role.record.z1_jin;
    reply.d_copper = tongOf(request.role);
    reply.e_lockcopper = request.role.record.z3a_lockCopper;
    request.reply(reply);
}

void useTreasureItem(const ItemUsing& use) {
    // "物品使用超过允许的次数了": a role holds one treasure, so a second orb, such as the treasure preview's
    // after one from the grocer, stays in the bag.
    constexpr int kUsedUp = 24;
    if (use.basic.goods_id != kTreasureItem || use.role.level() < kLeastLevel) {
        return;
    }
    std::optional<Treasure>& own = use.role.state<OwnTreasure>().treasure;
    if (own) {
        use.result = kUsedUp;
        return;
    }
    own = Treasure{newTreasure()};
    use.result = kDone;
    // The treasure is told before the use is answered, so that the page can open at once.
    use.role.push(46000, recordOf(use.role));
    // Adds the new treasure's first property, 10 to each resistance.
    countTreasureProperties(use.role);
}

const Feature kTreasures("treasures", [](Handlers& handlers) {
    handlers.on<CCMD46000>([](Request& request, const CCMD46000& ask) { askTreasure(request, ask, 46000); });
    // 46010 and 46006 reuse the request records of 46000 and 46004, so their numbers are given
    // here.
    handlers.on<CCMD46000>([](Request& request, const CCMD46000& ask) { askTreasure(request, ask, 46010); },
                           46010);
    handlers.on<CCMD46002>(raiseQuality);
    handlers.on<CCMD46003>(raisePotential);
    handlers.on<CCMD46004>(refine);
    handlers.on<CCMD46005>(breakBottleneck);
    handlers.on<CCMD46004>(wash, 46006);
    handlers.on<CCMD46007>(choose);
    handlers.on<CCMD46008>(learn);
    handlers.hear<ItemUsing>(useTreasureItem);
});

} // namespace

// Gives copies of the two figures, so callers hold no pointer into the role's state.
std::optional<TreasureStanding> treasureOf(Role& role) {
    const std::optional<Treasure>& own = role.state<OwnTreasure>().treasure;
    if (!own) {
        return std::nullopt;
    }
    return TreasureStanding{.color = own->record.c_color, .grade = own->record.g_familiarLev};
}

} // namespace korivan::standin
