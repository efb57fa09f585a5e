// Learning and upgrading skills, the cultivation that pays for it, and the books of the later skills.

#include "standin/features/skills.hpp"

#include "game/bag/lootRecords.hpp"
#include "game/hud/ShortInfoVo.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/role/FightValueModel.hpp"
#include "game/skills/records.hpp"
#include "game/skills/vipSaving.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/hud.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"

#include <cmath>
#include <set>
#include <type_traits>

namespace korivan::standin {
namespace {

constexpr int kDone = 1;
constexpr int kNotMarried = 2;
constexpr int kBoss = 3;
constexpr int kLightFootLevel = 1;
constexpr int kFirstCultivation = 300;
constexpr int kCultivationALevel = 100;
constexpr int kCultivationAKill = 5;

struct PassiveLevels {
    std::map<int, int> byId;
};

/// What a client never asks for is sent when it first stands in a scene.
struct Greeting {
    bool isDue = true;
};

const Xml& passiveTable(GameServer& server) {
    return server.files.xml("assets/config/beidongSkill_data.xml");
}

std::vector<Ref<SkillVo>> careerSkills(Role& role) {
    std::vector<Ref<SkillVo>> skills;
    for (const auto& [id, skill] : role.server.state<SkillTable>().byId) {
        if (skill->career == role.record.m_career) {
            skills.push_back(skill);
        }
    }
    return skills;
}

/// Every active skill is first learned from its book, as the skill window says.
bool needsBook(Role& role, const SkillVo& skill) {
    return role.state<SkillLevels>().byId[skill.id] == 0;
}

/// The books that drop from bosses are those whose row says where; the others the skill teacher hands out.
bool dropsFromBosses(const SkillVo& skill) {
    return !skill.skillbook_place.empty();
}

/// The teacher's books that a role has been given, so that each comes once.
struct TeachersBooks {
    std::set<int> given;
};

/// Gives the teacher's book of each skill that the role has not learned and is old enough for, and says so to
/// a role that is playing.
void handOutBooks(Role& role, bool isPlaying) {
    SCMD15018 gains;
    std::set<int>& given = role.state<TeachersBooks>().given;
    for (const Ref<SkillVo>& skill : careerSkills(role)) {
        const LevelVo* const first = skill->getLevelVo(1);
        if (dropsFromBosses(*skill) || !needsBook(role, *skill) || first == nullptr ||
            role.level() < first->needs().level || given.contains(skill->id)) {
            continue;
        }
        if (countItems(role, skill->id) == 0 && !giveItems(role, skill->id, 1, BindState::kBound)) {
            continue;
        }
        given.insert(skill->id);
        gains.a_array.push_back({.a_typeID = skill->id, .b_goodsLeft = 1});
    }
    if (isPlaying && !gains.a_array.empty()) {
        role.push(15018, gains);
    }
}

void sendActiveList(Role& role) {
    SCMD21002 list;
    for (const Ref<SkillVo>& skill : careerSkills(role)) {
        list.a_skillList.push_back({skill->id, role.state<SkillLevels>().byId[skill->id]});
    }
    role.push(21002, list);
}

void sendPassiveList(Request& request) {
    SCMD21005 list;
    for (const Xml& item : passiveTable(request.server)["skill"].children()) {
        const int id = item.childInt("id");
        list.a_beiDongSkillList.push_back({id, request.role.state<PassiveLevels>().byId[id]});
    }
    request.reply(list);
}

/// Takes the costs and gives an empty text, or takes nothing and says why.
std::string pay(Role& role, const SkillNeeds& needs) {
    if (role.level() < needs.level) {
        return "人物等级不足";
    }
    if (role.record.zh_xiuwei < needs.culture) {
        return "修为不足";
    }
    if (!spendCopper(role, needs.coin)) {
        return "铜币不足";
    }
    addCultivation(role, -needs.culture);
    return {};
}

std::string raiseActive(Role& role, int skillId) {
    const auto& table = role.server.state<SkillTable>().byId;
    if (!table.contains(skillId) || table.at(skillId)->career != role.record.m_career) {
        return "无法学习该技能";
    }
    const SkillVo& skill = *table.at(skillId);
    int& level = role.state<SkillLevels>().byId[skillId];
    const LevelVo* const next = skill.getLevelVo(level + 1);
    if (next == nullptr) {
        return "技能已是最高等级";
    }
    SkillNeeds needs = next->needs();
    // The window lists the role's level before the book, and a role below the level has no use of the book
    // yet, so the level is what a refusal names first.
    if (role.level() < needs.level) {
        return "人物等级不足";
    }
    const bool usesBook = needsBook(role, skill);
    if (usesBook && countItems(role, skillId) == 0) {
        return "背包中没有技能书";
    }
    needs.coin -= vipSavingOf(needs.coin, role.record.zp1_vipLevel);
    std::string refusal = pay(role, needs);
    if (refusal.empty()) {
        if (usesBook) {
            takeItems(role, skillId);
        }
        ++level;
        role.server.announce(SkillRaised{role, skillId, false});
    }
    return refusal;
}

/// Adds to the attribute that a passive skill of the first kind raises, in the table's order from 强攻:
/// attack, defence, health, mana, hit, dodge, critical and the five resistances.
bool addToPassivesAttribute(SCMD13001& record, int index, int amount) {
    const auto add = [amount](auto& field) {
        field = static_cast<std::remove_reference_t<decltype(field)>>(field + amount);
    };
    switch (index) {
    case 0: add(record.o0_maxAttack), add(record.o1_minAttack); break;
    case 1: add(record.p_avoid); break;
    case 2: add(record.f_hp_lim), add(record.e_hp); break;
    case 3: add(record.h_mp_lim), add(record.g_mp); break;
    case 4: add(record.t_mingzhong); break;
    case 5: add(record.u_tuobi); break;
    case 6: add(record.v_baoji); break;
    case 7: add(record.zj_fengkang); break;
    case 8: add(record.zk_huokang); break;
    case 9: add(record.zl_shuikang); break;
    case 10: add(record.zm0_leikang); break;
    case 11: add(record.zm1_tukang); break;
    default: return false;
    }
    return true;
}

/// A level of a passive skill of the first kind adds its `inc` to the attribute its name promises, for good,
/// and as much to the role's fight value; false for a skill that raises no attribute.
bool addPassiveLevel(Role& role, int skillId) {
    constexpr int kFirstPassive = 25500;
    constexpr int kAttributeKind = 0;
    for (const Xml& item : passiveTable(role.server)["skill"].children()) {
        if (item.childInt("id") != skillId || item.childInt("type") != kAttributeKind) {
            continue;
        }
        const int amount = static_cast<int>(std::lround(item.childNumber("inc")));
        if (addToPassivesAttribute(role.record, skillId - kFirstPassive, amount)) {
            addFightValue(role.record, FightValueModel::passivenessSkillFightValue, amount);
            return true;
        }
        return false;
    }
    return false;
}

/// The player is told at once, as the character window and the HUD show the attribute and the fight value.
void countPassiveLevel(Role& role, int skillId) {
    if (addPassiveLevel(role, skillId)) {
        sendRecord(role);
    }
}

std::string raisePassive(Role& role, int skillId) {
    std::map<int, int>& levels = role.state<PassiveLevels>().byId;
    const std::vector<Xml> costs = passiveTable(role.server)["levelValue"].children();
    if (!levels.contains(skillId) || levels[skillId] >= std::ssize(costs)) {
        return "无法提升该技能";
    }
    const Xml& next = costs[static_cast<std::size_t>(levels[skillId])];
    std::string refusal = pay(role, {next.attrInt("level"), next.attrInt("coin"), next.attrInt("culture")});
    if (refusal.empty()) {
        ++levels[skillId];
        countPassiveLevel(role, skillId);
        role.server.announce(SkillRaised{role, skillId, true});
    }
    return refusal;
}

/// Reading a book from the bag learns its skill as the skill window would, the book being what is used up.
void readBook(const ItemUsing& use) {
    constexpr int kLearnedAlready = 13;
    constexpr int kCannotLearn = 14;
    Role& role = use.role;
    const auto& table = role.server.state<SkillTable>().byId;
    const auto found = table.find(use.basic.goods_id);
    if (use.basic.type != GoodTypes::SKILLBOOK || found == table.end()) {
        return;
    }
    const SkillVo& skill = *found->second;
    if (role.state<SkillLevels>().byId[skill.id] > 0) {
        use.result = kLearnedAlready;
        return;
    }
    const LevelVo* const first = skill.getLevelVo(1);
    if (skill.career != role.record.m_career || first == nullptr) {
        use.result = kCannotLearn;
        return;
    }
    SkillNeeds needs = first->needs();
    needs.coin -= vipSavingOf(needs.coin, role.record.zp1_vipLevel);
    if (!pay(role, needs).empty()) {
        use.result = kCannotLearn;
        return;
    }
    role.state<SkillLevels>().byId[skill.id] = 1;
    role.server.announce(SkillRaised{role, skill.id, false});
    sendActiveList(role);
    use.result = kDone;
}

/// A boss leaves the book of the next skill that takes one.
void rewardKill(const MonsterKilled& kill) {
    addCultivation(kill.role, kCultivationAKill);
    if (kill.kind.record.l_bigType != kBoss) {
        return;
    }
    for (const Ref<SkillVo>& skill : careerSkills(kill.role)) {
        if (dropsFromBosses(*skill) && needsBook(kill.role, *skill) &&
            countItems(kill.role, skill->id) == 0) {
            giveItems(kill.role, skill->id);
            return;
        }
    }
}

/// The highest level of the skill whose needs a role of `level` meets, 0 for none.
int levelAdmitted(const SkillVo& skill, int level) {
    int admitted = 0;
    while (const LevelVo* const next = skill.getLevelVo(admitted + 1)) {
        if (next->needs().level > level) {
            break;
        }
        ++admitted;
    }
    return admitted;
}

/// A role made at a level stands as one that learned each skill of its career when its level let it, books
/// and costs paid along the road, and put them on its shortcut bar in the order the skill window lists them.
/// Auto-fight's settings stay unsaved, so that the window fills them from the learned skills at first sight.
void learnAsPlayedUpTo(const RoleMadeAtLevel& made) {
    Role& role = made.role;
    for (const Ref<SkillVo>& skill : careerSkills(role)) {
        int& level = role.state<SkillLevels>().byId[skill->id];
        const int admitted = levelAdmitted(*skill, role.level());
        if (admitted <= level) {
            continue;
        }
        if (level == 0) {
            if (const int books = countItems(role, skill->id); books > 0) {
                takeItems(role, skill->id, books);
            }
            putOnShortcutBar(role, ShortInfoVo::kSkill, skill->id);
        }
        level = admitted;
    }
}

/// How many levels of a passive or assist skill a role of `level` may have: the rows of the level table, in
/// order, whose role level it has reached.
int passiveLevelAdmitted(GameServer& server, int level) {
    int admitted = 0;
    for (const Xml& row : passiveTable(server)["levelValue"].children()) {
        if (row.attrInt("level") > level) {
            break;
        }
        ++admitted;
    }
    return admitted;
}

/// A role made at a level has raised each passive and assist skill as far as its level lets it, books, copper
/// and cultivation paid along the road, each level adding what it promises.
void raisePassivesAsPlayedUpTo(Role& role) {
    const int admitted = passiveLevelAdmitted(role.server, role.level());
    for (const Xml& item : passiveTable(role.server)["skill"].children()) {
        const int id = item.childInt("id");
        int& level = role.state<PassiveLevels>().byId[id];
        if (level == 0 && admitted > 0) {
            if (const int books = countItems(role, id); books > 0) {
                takeItems(role, id, books);
            }
        }
        for (; level < admitted; ++level) {
            addPassiveLevel(role, id);
        }
    }
}

void greet(const RoleArrived& arrival) {
    if (std::exchange(arrival.role.state<Greeting>().isDue, false)) {
        sendActiveList(arrival.role);
        arrival.role.push(21003, SCMD21003{kLightFootLevel});
    }
}

const Feature kSkills("skills", [](Handlers& handlers) {
    handlers.on<CCMD21001>([](Request& request, const CCMD21001& wish) {
        const std::string refusal = raiseActive(request.role, wish.a_id);
        request.reply(SCMD21001{refusal.empty() ? kDone : 0, refusal, wish.a_id});
    });
    handlers.on<CCMD21004>([](Request& request, const CCMD21004& wish) {
        const std::string refusal = raisePassive(request.role, wish.a_id);
        request.reply(SCMD21004{refusal.empty() ? kDone : 0, refusal, wish.a_id});
    });
    handlers.on(21002, [](Request& request) { sendActiveList(request.role); });
    handlers.on(21005, sendPassiveList);
    handlers.on(21006, [](Request& request) { request.reply(SCMD21006{kNotMarried, 0}); });

    handlers.hear<RoleCreated>([](const RoleCreated& created) {
        addCultivation(created.role, kFirstCultivation);
        handOutBooks(created.role, false);
    });
    handlers.hear<RoleLevelled>([](const RoleLevelled& news) {
        addCultivation(news.role, kCultivationALevel);
        handOutBooks(news.role, true);
    });
    handlers.hear<RoleEntered>([](const RoleEntered& entered) {
        entered.role.state<Greeting>() = {};
        handOutBooks(entered.role, false);
    });
    handlers.hear<RoleMadeAtLevel>([](const RoleMadeAtLevel& made) {
        learnAsPlayedUpTo(made);
        raisePassivesAsPlayedUpTo(made.role);
    });
    handlers.hear<RoleArrived>(greet);
    handlers.hear<MonsterKilled>(rewardKill);
    handlers.hear<ItemUsing>(readBook);
});

} // namespace

SkillTable::SkillTable(GameServer& server) {
    for (const Xml& item : server.files.xml("assets/config/data_skill.xml").children("item")) {
        const Ref<SkillVo> skill = SkillVo::parse(item);
        byId[skill->id] = skill;
    }
}

} // namespace korivan::standin
