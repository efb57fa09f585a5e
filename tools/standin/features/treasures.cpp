// The magic treasure: 混元珠 (32000) gives a role of level 65 its treasure, which is raised in quality,
// potential and familiarity, breaks its bottleneck up to grade 7, washes its added properties and learns
// skills from books.

#include "game/items/GoodsBasic.hpp"
#include "game/treasures/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

#include <algorithm>
#include <optional>

namespace korivan::standin {
namespace {

constexpr int kTreasureItem = 32000;
constexpr int kMaterial = 32026;
constexpr int kLeastLevel = 65;
constexpr int kTopColor = 4;
constexpr int kTopGrade = 7;
constexpr int kLuckStep = 5;
constexpr int kLuckMax = 20;
constexpr int kSuccessChance = 30;
constexpr int kRaiseCopper = 10000;
constexpr int kWashCopper = 5000;
constexpr int kFamiliarStep = 20;
constexpr const char* kNames[] = {"", "天枢剑", "天璇剑", "天玑剑", "天权剑", "玉衡剑", "开阳剑", "摇光剑"};

enum Common { kFailed, kDone };

struct Treasure {
    SCMD46000 record;
};

struct OwnTreasure {
    std::optional<Treasure> treasure;
};

SCMD46000 recordOf(Role& role) {
    const std::optional<Treasure>& own = role.state<OwnTreasure>().treasure;
    if (!own) {
        return {.a_playerId = role.id()};
    }
    SCMD46000 record = own->record;
    record.a_playerId = role.id();
    return record;
}

SCMD46000 newTreasure() {
    return {.b_subWeaponName = kNames[1],
            .e_familiar = 0,
            .f_familiarMax = 100,
            .g_familiarLev = 1,
            .h_upColorSuc = kSuccessChance,
            .j_upColorLuckMax = kLuckMax,
            .k_stepSuc = kSuccessChance,
            .m_stepLuckMax = kLuckMax,
            .n_upSuc = kSuccessChance,
            .p_upLuckMax = kLuckMax,
            .q0_upstepLev = kLeastLevel,
            .q1_fight = 120,
            .q2_fightProb = 5,
            .q3_fight2 = 180,
            .q4_fightProb2 = 6,
            .s_Prop1Arr = {{.a_propId = 0, .b_propValue = 10, .c_propMaxValue = 40}}};
}

/// A raise by chance plus luck; a failure adds luck, a success clears it.
bool rolled(Request& request, Int16& luck) {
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

/// Material and copper for a raise; 0 when both are there and spent.
int payRaise(Request& request, bool buy, int noMaterial, int noCopper, int noGold) {
    Role& role = request.role;
    if (tongOf(role) < kRaiseCopper) {
        return noCopper;
    }
    if (countItems(role, kMaterial) < 1) {
        if (!buy) {
            return noMaterial;
        }
        const Ref<GoodsBasic> basic = request.server.files.goods(kMaterial);
        if (!spendGold(role, basic ? basic->price : 1)) {
            return noGold;
        }
    } else {
        takeItems(role, kMaterial);
    }
    spendCopper(role, kRaiseCopper);
    return -1;
}

void raiseQuality(Request& request, const CCMD46002& ask) {
    SCMD46002 reply;
    SCMD46000* const own = ownOf(request);
    if (own == nullptr || own->c_color >= kTopColor) {
        reply.a_resultCode = own == nullptr ? 5 : 4;
    } else if (const int refusal = payRaise(request, ask.isAuto != 0, 2, 3, 6); refusal >= 0) {
        reply.a_resultCode = refusal;
    } else if (rolled(request, own->i_upColorLuck)) {
        reply.a_resultCode = kDone;
        own->c_color = own->c_color + 1;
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
    } else if (const int refusal = payRaise(request, ask.isAuto != 0, 3, 4, 7); refusal >= 0) {
        reply.a_resultCode = refusal;
    } else if (rolled(request, own->l_stepLuck)) {
        reply.a_resultCode = kDone;
        own->d_step = own->d_step + 1;
        own->q0_upstepLev = own->q0_upstepLev + 1;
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
    const int stones = countItems(request.role, kMaterial);
    if (own->e_familiar >= own->f_familiarMax) {
        reply.a_resultCode = 3;
    } else if (stones < 1) {
        reply.a_resultCode = 2;
    } else {
        const int used = ask.a_operaType == 2 ? stones : 1;
        takeItems(request.role, kMaterial, used);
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
        reply.a_resultCode = 2;
    } else if (const int refusal = payRaise(request, ask.a_isAuto != 0, 3, 6, 7); refusal >= 0) {
        reply.a_resultCode = refusal;
    } else if (rolled(request, own->o_upLuck)) {
        reply.a_resultCode = kDone;
        own->g_familiarLev = own->g_familiarLev + 1;
        own->b_subWeaponName = kNames[own->g_familiarLev];
        own->e_familiar = 0;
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
    SCMD46006 reply;
    SCMD46000* const own = ownOf(request);
    if (own == nullptr) {
        reply.a_resultCode = kFailed;
    } else if (!spendCopper(request.role, kWashCopper)) {
        reply.a_resultCode = 3;
    } else if (ask.a_operaType == 1 && !takeItems(request.role, kMaterial)) {
        reply.a_resultCode = 4;
    } else {
        reply.a_resultCode = kDone;
        own->t_Prop2Arr.clear();
        own->u_proChangeArr.clear();
        for (const SubWeaponProp& prop : own->s_Prop1Arr) {
            SubWeaponProp washed = prop;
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
    if (choice.a_changeType == 2 && !own->t_Prop2Arr.empty()) {
        own->s_Prop1Arr = own->t_Prop2Arr;
    }
    own->t_Prop2Arr.clear();
    own->u_proChangeArr.clear();
    request.reply(SCMD46007{.a_propArr = own->s_Prop1Arr});
}

void learn(Request& request, const CCMD46008& book) {
    SCMD46008 reply{.a_resultCode = kFailed};
    SCMD46000* const own = ownOf(request);
    const Ref<GoodsBasic> basic = request.server.files.goods(book.a_skillTypeId);
    if (own != nullptr && basic) {
        // The books of a skill follow one another: the first teaches level 1.
        const int skillId = 90002 + (book.a_skillTypeId >= 32042) + (book.a_skillTypeId >= 32045) +
                            (book.a_skillTypeId >= 32047);
        const int first = skillId == 90002   ? 32038
                          : skillId == 90003 ? 32042
                          : skillId == 90004 ? 32045
                                             : 32047;
        const int level = book.a_skillTypeId - first + 1;
        auto held = std::ranges::find(own->r_skillArr, skillId, &SubWeaponSkill::a_skillId);
        const int current = held == own->r_skillArr.end() ? 0 : static_cast<int>(held->b_skillLev);
        if (current >= level) {
            reply.a_resultCode = 3;
        } else if (current + 1 < level) {
            reply.a_resultCode = 2;
        } else if (own->g_familiarLev < 4 + (skillId - 90002) + (level - 1)) {
            reply.a_resultCode = 5;
        } else if (!takeItems(request.role, book.a_skillTypeId)) {
            reply.a_resultCode = 7;
        } else {
            reply.a_resultCode = kDone;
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
    if (use.basic.goods_id != kTreasureItem || use.role.level() < kLeastLevel) {
        return;
    }
    std::optional<Treasure>& own = use.role.state<OwnTreasure>().treasure;
    if (!own) {
        own = Treasure{newTreasure()};
    }
    use.result = kDone;
    // The treasure is told before the use is answered, so that the page can open at once.
    use.role.push(46000, recordOf(use.role));
}

const Feature kTreasures("treasures", [](Handlers& handlers) {
    handlers.on<CCMD46000>([](Request& request, const CCMD46000& ask) { askTreasure(request, ask, 46000); });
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
} // namespace korivan::standin
