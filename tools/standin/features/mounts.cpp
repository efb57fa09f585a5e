// The mounts of the mount list: made from ridden mount items, sent out, served, renamed, ridden, evolved and
// trained; their soul pressures, caught by five formations; and the album of looks.

#include "standin/features/mounts.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/mounts/records.hpp"
#include "game/role/FightValueModel.hpp"
#include "game/sync/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/battlefield.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/godEvil.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/leisure.hpp"
#include "standin/features/marriage.hpp"
#include "standin/features/role.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace korivan::standin {
namespace {

// Every handler answers with a result code and shares only this one for success. Each names its
// own refusals locally, because the same number means different things in different replies: no
// mount is 2 when feeding, 3 when evolving and 4 when gaining a soul.
constexpr int kDone = 1;
constexpr int kFood = 24000;
constexpr int kEvolveStone = 24823;
constexpr int kSealCharm = 24824;
constexpr int kSpiritCharm = 24825;
constexpr int kLastLadder = 10;
// The cap of each of a mount's four soul values for every ladder it has climbed. At ladder 3 each
// value may reach 150, so evolving makes room for more training.
constexpr int kSoulsPerLadder = 50;
// The pot holds at most this many souls. Whatever adds one checks the room before it takes any
// payment or moves anything.
constexpr int kPotRoom = 24;
constexpr int kSlotLadderCap = 9;
constexpr int kActivationGold = 100;
constexpr int kGainCopper = 5000;
constexpr int kSoulSellCopper = 500;
constexpr int kExperienceSoulExp = 1200;
constexpr int kFeedExp = 60;
/// What the fighting mount gains at each of its rider's five-minute updates.
constexpr int kOutingExp = 10;

/// The looks that each ladder unlocks, in album order.
constexpr int kLadderLooks[] = {16000, 16013, 16016, 16017, 16012, 16014, 16015, 16018, 16020, 16019};
// The copper for one catch at each formation, with the first formation at index 0. The array must
// stay as long as the formations of a stable, since the same index reads both.
constexpr int kFormationCopper[] = {8000, 15000, 30000, 50000, 80000};
constexpr int kSoulKinds[] = {1001, 1002, 1003, 1004, 1007, 2001, 2003,
                              2007, 3001, 3005, 4001, 4008, 6001, 7001};

// A caught soul pressure, which lies either in the pot or on a mount and keeps its key when it
// moves between them. Merging and feeding both leave its experience below 100 times its level, and
// each level gained adds 5 to its value.
struct Soul {
    int key = 0;
    int kind = 0;
    int exp = 0;
    int quality = 1;
    int level = 1;
    int useType = 1;
    int value = 10;
};

// The id is that of the bag item the mount was made from, so the two can be found from each other.
// State 1 means that the mount is out, and at most one mount of a stable has it. A look of 0 means
// that the mount shows its own type.
struct Mount {
    int id = 0;
    int typeId = 0;
    std::string name{};
    int level = 1;
    int exp = 0;
    int ladder = 1;
    int quality = 1;
    int speed = 0;
    int state = 0;
    int look = 0;
    int luck = 0;
    int souls[4] = {};
    std::vector<Soul> fitted{};
};

// What a role keeps for its mounts. The pot holds the souls that are not fitted, remainExp the
// experience of the souls given up, and autoStep the quality up to which a catch is turned into
// experience at once. The first formation is open from the start, and nothing here closes one
// again. Keys come from nextKey and are not used twice within a stable.
struct Stable {
    std::map<int, Mount> mounts;
    std::vector<Soul> pot;
    std::set<int> looks{16000};
    int formations[5] = {1, 0, 0, 0, 0};
    int autoStep = 0;
    int remainExp = 0;
    int remainGift = 3;
    int nextKey = 1;
};

// The experience to pass from this level to the next, not a running total: level 3 asks for 300,
// whatever was gained before.
int nextExpOf(int level) {
    return 100 * level;
}

// Kinds from 6001 to 6999 give 14 and kind 7001 gives 15. All others fall between 1 and 13, as
// 1007 does: 1007 % 13 is 6, which gives 7. The two special types therefore never meet an ordinary
// one, and isUseless() relies on that.
int useTypeOf(int kind) {
    if (kind >= 6001 && kind < 7000) {
        return 14;
    }
    return kind == 7001 ? 15 : 1 + kind % 13;
}

// The next level's experience is worked out here as 100 times the level, the same rule by which
// merging and feeding raise a soul. Change them together, or the client will show a bar that does
// not match.
SCMDhorseSkillNode nodeOf(const Soul& soul) {
    return {.a_key = soul.key,
            .b_id = soul.kind,
            .c_skillExp = soul.exp,
            .d_skillNextExp = 100 * soul.level,
            .e_quality = soul.quality,
            .f_lv = soul.level,
            .g1_useType = soul.useType,
            .g2_skillValue = soul.value};
}

/// Each mount item that the role has ridden joins the list once.
Stable& stableOf(Role& role) {
    // Mounts are made here on demand, so go through this function and not straight to the role's
    // state, or an item ridden since the last call will be missed.
    Stable& stable = role.state<Stable>();
    for (ItemStack* item : role.state<Inventory>().in(kStable)) {
        // The key is the item's id and not its type. Two items of one type make two mounts, and an
        // item whose type changes when its mount evolves is not taken for a new one.
        if (stable.mounts.contains(item->id)) {
            continue;
        }
        // An item without a goods record still makes a mount, with a stock name, quality 1 and
        // speed 0. A color below 1 also counts as quality 1.
        const Ref<GoodsBasic> basic = role.server.files.goods(item->typeId);
        stable.mounts[item->id] = Mount{.id = item->id,
                                        .typeId = item->typeId,
                                        .name = basic ? basic->goods_name : "坐骑",
                                        .quality = basic ? std::max(1, basic->color) : 1,
                                        .speed = basic ? basic->speed : 0};
        stable.looks.insert(item->typeId);
    }
    return stable;
}

// The pointer stays good while other mounts join or leave, because a map does not move its
// elements. It ends only when this mount itself is erased, so callers may hold it across further
// calls of stableOf().
Mount* mountOf(Role& role, int id) {
    Stable& stable = stableOf(role);
    const auto found = stable.mounts.find(id);
    return found == stable.mounts.end() ? nullptr : &found->second;
}

// Works out all the figures of a mount afresh from its level, ladder and souls; none of them is
// stored. The client's records, the rider's bonuses and the fighting mount all read them from
// here, so a changed formula reaches all three.
SCMDNewHorseNodeList recordOf(const Role& role, const Mount& mount) {
    const int cap = kSoulsPerLadder * mount.ladder;
    // One number feeds all the bonuses. Level 10 at ladder 2 gives 30 + 20 = 50, hence 500 for
    // g01, 50 for g03, 25 for g05, 16 for g07 and 12 for g08, as the divisions drop the remainder.
    const int bonus = mount.level * 3 + mount.ladder * 10;
    SCMDNewHorseNodeList record{.a_id = mount.id,
                                .b_roleId = role.id(),
                                .c_typeId = mount.typeId,
                                .d_horseName = mount.name,
                                .e1_horseLv = mount.level,
                                .e2_exp = mount.exp,
                                .e3_max_Exp = nextExpOf(mount.level),
                                .f03_loveValue = mount.level * 10,
                                .f04_lader = mount.ladder,
                                .f05_speed = mount.speed,
                                .f07_quality = mount.quality,
                                .f09_soulValue =
                                    mount.souls[0] + mount.souls[1] + mount.souls[2] + mount.souls[3],
                                .f10_soulMaxValue = cap,
                                .f11_liSoul = mount.souls[0],
                                .f12_xinSoul = mount.souls[1],
                                .f13_tiSoul = mount.souls[2],
                                .f14_qiSoul = mount.souls[3],
                                .f16_state = mount.state,
                                .f17_icon = mount.look,
                                .g01_sapValue = bonus * 10,
                                .g02_faliValue = bonus * 5,
                                .g03_attackValue = bonus,
                                .g04_recoValue = bonus,
                                .g05_straightValue = bonus / 2,
                                .g06_duckValue = bonus / 2,
                                .g07_baoJiValue = bonus / 3,
                                .g08_windValue = bonus / 4,
                                .g09_fireValue = bonus / 4,
                                .g10_waterValue = bonus / 4,
                                .g11_mineValue = bonus / 4,
                                .g12_earthValue = bonus / 4};
    // The title depends on the first soul value alone and is lost when evolving raises the cap: 50
    // is enough at ladder 1, but falls short of the 100 of ladder 2.
    if (mount.souls[0] >= cap && cap > 0) {
        record.f06_design = "杀戮";
    }
    for (const Soul& soul : mount.fitted) {
        record.f15_skillList.push_back(nodeOf(soul));
    }
    // With a bonus of 50 and soul values adding up to 40, this gives 600 + 80 = 680. Fitted souls
    // do not enter into it, so fitting or taking one off needs no new count of the rider's
    // bonuses.
    record.g13_fightValue = bonus * 12 + record.f09_soulValue * 2;
    return record;
}

} // namespace

// Takes the first mount in state 1, which is the only one there can be, and gives nothing when
// none is out. The figures come from recordOf(), so they agree with what the client is shown.
std::optional<FightingMount> fightingMountOf(Role& role) {
    for (const auto& [id, mount] : stableOf(role).mounts) {
        if (mount.state != 1) {
            continue;
        }
        const SCMDNewHorseNodeList record = recordOf(role, mount);
        // A chosen look replaces the type that others see, while the id and all figures remain
        // those of the mount itself.
        FightingMount fighter{.id = mount.id,
                              .typeId = mount.look > 0 ? mount.look : mount.typeId,
                              .name = mount.name,
                              .ladder = mount.ladder,
                              .quality = mount.quality,
                              .level = mount.level,
                              .fightValue = record.g13_fightValue,
                              .attack = record.g03_attackValue,
                              .defence = record.g04_recoValue,
                              .blood = record.g01_sapValue};
        for (const Soul& soul : mount.fitted) {
            fighter.souls.push_back(soul.kind);
        }
        return fighter;
    }
    return std::nullopt;
}

namespace {

/// What the fighting mount adds to its rider, as last counted: its twelve bonuses and its fight value.
struct RiderBonus {
    std::array<int, 12> figures{};
    int fightValue = 0;
};

/// The rider's record carries the bonuses of the mount that is out, and follows each change of them.
void countFightingMount(Role& role) {
    // Starts from zero, so with no mount out the comparison below takes away everything that was
    // added before. That is how resting a mount undoes its bonuses.
    RiderBonus now;
    for (const auto& [id, mount] : stableOf(role).mounts) {
        if (mount.state == 1) {
            const SCMDNewHorseNodeList record = recordOf(role, mount);
            now.figures = {record.g01_sapValue,   record.g02_faliValue,     record.g03_attackValue,
                           record.g04_recoValue,  record.g05_straightValue, record.g06_duckValue,
                           record.g07_baoJiValue, record.g08_windValue,     record.g09_fireValue,
                           record.g10_waterValue, record.g11_mineValue,     record.g12_earthValue};
            now.fightValue = record.g13_fightValue;
        }
    }
    // What has already been added to the record is remembered here. Only the difference is
    // applied, so calling this again without a change does nothing, and handlers may call it after
    // refusals too.
    RiderBonus& counted = role.state<RiderBonus>();
    if (now.figures == counted.figures && now.fightValue == counted.fightValue) {
        return;
    }
    const auto change = [&](std::size_t figure) { return now.figures[figure] - counted.figures[figure]; };
    SCMD13001& record = role.record;
    // From level 1 to level 2 at ladder 1 the bonus goes from 13 to 16, so the blood limit rises
    // by 160 - 130 = 30. Adding the full figure each time would count the mount twice.
    record.f_hp_lim += change(0);
    record.h_mp_lim += change(1);
    // Both ends of the attack range move by the same amount, so its width stays as it was.
    record.o0_maxAttack += change(2);
    record.o1_minAttack += change(2);
    record.p_avoid += change(3);
    record.t_mingzhong += change(4);
    record.u_tuobi += change(5);
    record.v_baoji += change(6);
    record.zj_fengkang += change(7);
    record.zk_huokang += change(8);
    record.zl_shuikang += change(9);
    record.zm0_leikang += change(10);
    record.zm1_tukang += change(11);
    // When a mount is withdrawn the limits fall, and the current values must not stay above them.
    // When the limits rise, the current values are left alone and not filled up.
    record.e_hp = std::min(record.e_hp, record.f_hp_lim);
    record.g_mp = std::min(record.g_mp, record.h_mp_lim);
    addFightValue(record, FightValueModel::horseFightValue, now.fightValue - counted.fightValue);
    // Must come after all the changes above, which still compare with the old count. Without it
    // the next call would apply the same difference once more.
    counted = now;
    sendRecord(role);
}

} // namespace

// Gives 0 when the role may get on a mount, otherwise the result code that the ride reply carries.
// What the role is doing comes before where it is: an escort on the battlefield gets 5, not 6.
int rideRefusal(Role& role) {
    constexpr int kEscorting = 5, kCultivating = 14, kHoldingTheSoul = 15;
    struct SceneRule {
        int scene;
        int code;
    };
    static constexpr SceneRule kNoRiding[] = {
        {kBattlefieldScene, 6}, {kSpringScene, 11}, {kWeddingHall, 16}, {kBridalChamber, 20}};
    if (isEscorting(role)) {
        return kEscorting;
    }
    if (isCultivatingTogether(role)) {
        return kCultivating;
    }
    if (holdsTheSoul(role)) {
        return kHoldingTheSoul;
    }
    for (const SceneRule& rule : kNoRiding) {
        if (role.sceneId() == rule.scene) {
            return rule.code;
        }
    }
    return 0;
}

void sendOutTheRiddenMount(Role& role) {
    const int ridden = role.record.za1_horseId;
    Stable& stable = stableOf(role);
    // A role on foot, or on something that is not in its stable, changes nothing here: the mount
    // that was out stays out.
    if (!stable.mounts.contains(ridden)) {
        return;
    }
    // One pass sets the ridden mount and clears all others, which keeps at most one mount out.
    for (auto& [id, mount] : stable.mounts) {
        mount.state = id == ridden ? 1 : 0;
    }
    countFightingMount(role);
}

namespace {

void pushMount(Role& role, const Mount& mount) {
    role.push(16012, recordOf(role, mount));
}

void listMounts(Request& request) {
    SCMD16013 reply;
    for (const auto& [id, mount] : stableOf(request.role).mounts) {
        reply.a_horseList.push_back(recordOf(request.role, mount));
    }
    request.reply(reply);
}

void oneMount(Request& request, const CCMD16012& ask) {
    if (const Mount* mount = mountOf(request.role, ask.hosreId)) {
        request.reply(recordOf(request.role, *mount));
    }
}

/// Puts the role on the mount, or on foot with none.
void seat(Role& role, const Mount* mount) {
    SCMD13001& record = role.record;
    const auto speedOf = [&role](int typeId) {
        const Ref<GoodsBasic> basic = role.server.files.goods(typeId);
        return basic ? basic->speed : 0;
    };
    // 0 stands for being on foot, and a chosen look goes before the mount's own type. The same
    // number serves for the speed below and for what onlookers are shown.
    const int look = mount == nullptr ? 0 : (mount->look > 0 ? mount->look : mount->typeId);
    // Swaps the speed of the old look for that of the new one and leaves the rest of the role's
    // speed untouched. It must run before the next line overwrites the old look. Passing from a
    // look of speed 40 to one of 60 adds 20, and getting off takes the 60 away again.
    record.z6_speed += speedOf(look) - speedOf(record.za0_horseTypeID);
    record.za0_horseTypeID = look;
    record.za1_horseId = mount == nullptr ? 0 : mount->id;
    tellThoseWhoSee(role, 12010, SCMD12010{role.id(), record.z6_speed, look, record.za1_horseId});
}

// Sends a mount out, rests it or discards it. The mount pointer is dead once a discard has erased
// the mount, so nothing after the branches may use it.
void order(Request& request, const CCMD16015& order) {
    constexpr int kFailed = 0, kNoMount = 2, kResting = 4, kFighting = 5, kFighterKept = 6;
    Stable& stable = stableOf(request.role);
    Mount* const mount = mountOf(request.role, order.a_horseId);
    int code = kDone;
    if (mount == nullptr) {
        code = kNoMount;
    } else if (order.b_type == HorseOrder::kFight) {
        if (mount->state == 1) {
            code = kFighting;
        } else {
            // All mounts are withdrawn first, the old fighter among them, so that only the chosen
            // one is out afterwards.
            for (auto& [id, other] : stable.mounts) {
                other.state = 0;
            }
            mount->state = 1;
        }
    } else if (order.b_type == HorseOrder::kRest) {
        if (mount->state != 1) {
            code = kResting;
        } else {
            mount->state = 0;
            // A mount that goes to rest cannot carry its rider any longer, so the role is put on
            // foot as well.
            if (request.role.record.za1_horseId == mount->id) {
                seat(request.role, nullptr);
            }
        }
    } else if (order.b_type == HorseOrder::kDiscard) {
        if (mount->state == 1) {
            code = kFighterKept;
        } else {
            Inventory& inventory = request.role.state<Inventory>();
            if (ItemStack* item = inventory.find(mount->id)) {
                // The entry for the client is copied before the stack is lowered by its whole
                // count, since the item should not be read after that. The count of 0 in it stands
                // for an item that is used up.
                SCMDGoodsList gone = listEntryOf(*item);
                gone.d_number = 0;
                // The item has to leave the bag along with the mount. If it stayed in the stable
                // part, the next stableOf() would make a new level 1 mount from it.
                inventory.lower(*item, item->count);
                request.role.push(15005, SCMD15005{{gone}});
            }
            stable.mounts.erase(mount->id);
        }
    } else {
        code = kFailed;
    }
    request.reply(SCMD16015{code});
    countFightingMount(request.role);
}

/// The mount grows a level for each level's worth of experience, as far as its rider's level, and the rider
/// is told.
void gainExperience(Role& role, Mount& mount, int gained) {
    mount.exp += gained;
    // Experience beyond a level is carried on: 360 on a fresh level 1 mount pays 100 and 200 and
    // leaves level 3 with 60. Under a level 2 rider it stops at level 2 and keeps the 260, which
    // counts when the mount next gains experience after the rider has grown.
    while (mount.exp >= nextExpOf(mount.level) && mount.level < role.level()) {
        mount.exp -= nextExpOf(mount.level);
        ++mount.level;
    }
    role.push(16036, SCMD16036{gained});
    pushMount(role, mount);
    countFightingMount(role);
}

// All refusals come before any food is taken. A count of 0 or less is refused as too few, since it
// would otherwise pass the comparison with what the role holds.
void feed(Request& request, const CCMD16016& feeding) {
    constexpr int kNoMount = 2, kPastRole = 3, kWrongItem = 6, kTooFew = 7;
    Mount* const mount = mountOf(request.role, feeding.a_horseId);
    int code = kDone;
    if (mount == nullptr) {
        code = kNoMount;
    } else if (feeding.b_foodType != kFood) {
        code = kWrongItem;
    } else if (mount->level >= request.role.level()) {
        code = kPastRole;
    } else if (feeding.c_num <= 0 || countItems(request.role, kFood) < feeding.c_num) {
        code = kTooFew;
    }
    if (code != kDone) {
        request.reply(SCMD16016{code});
        return;
    }
    takeItems(request.role, kFood, feeding.c_num);
    request.reply(SCMD16016{kDone});
    gainExperience(request.role, *mount, kFeedExp * feeding.c_num);
}

void rename(Request& request, const CCMD16017& renaming) {
    Mount* const mount = mountOf(request.role, renaming.a_horseId);
    // Decided once before the name is changed, so that the reply and the push that follows it
    // agree. An empty name is refused like an unknown mount.
    const bool isNamed = mount != nullptr && !renaming.b_name.empty();
    if (isNamed) {
        mount->name = renaming.b_name;
    }
    request.reply(SCMD16017{isNamed ? kDone : 0, renaming.a_horseId, renaming.b_name});
    if (isNamed) {
        pushMount(request.role, *mount);
    }
}

// One request both gets on and gets off: the role gets off if it already sits on this mount. Only
// a mount that is out can be used.
void ride(Request& request, const CCMD16018& ride) {
    constexpr int kNoMount = 2, kNotFighting = 19;
    Mount* const mount = mountOf(request.role, ride.a_horseId);
    const bool isGettingOn = mount != nullptr && request.role.record.za1_horseId != mount->id;
    // The activity and scene rules are asked only for getting on, so a role that enters such a
    // scene mounted is not kept in the saddle by them.
    const int refusal = isGettingOn ? rideRefusal(request.role) : 0;
    const int code = mount == nullptr    ? kNoMount
                     : mount->state != 1 ? kNotFighting
                     : refusal != 0      ? refusal
                                         : kDone;
    if (code == kDone) {
        seat(request.role, request.role.record.za1_horseId == mount->id ? nullptr : mount);
    }
    // Read after seat(), so the reply carries the new seat and speed, or the unchanged ones after
    // a refusal.
    const SCMD13001& record = request.role.record;
    request.reply(SCMD16018{code, record.za1_horseId, record.za0_horseTypeID, record.z6_speed});
}

int evolveStones(int ladder) {
    return ladder * 2 + 1;
}

int evolveCopper(int ladder) {
    return 2000 * ladder;
}

void evolutionData(Request& request, const CCMD16019& ask) {
    Mount* const mount = mountOf(request.role, ask.a_horseId);
    if (mount == nullptr) {
        request.reply(SCMD16019{.a_result = 0});
        return;
    }
    // Held at the last ladder, because the look is read at next - 1 and the table ends there. A
    // mount at ladder 10 is shown ladder 10 again.
    const int next = std::min(mount->ladder + 1, kLastLadder);
    request.reply(SCMD16019{.a_result = kDone,
                            .b_horseId = mount->id,
                            .c_horseTypeId = kLadderLooks[next - 1],
                            .d_horseName = mount->name,
                            .e_ladder = next,
                            .f_speed = mount->speed + 10,
                            // Evolving keeps the soul values; only their cap rises.
                            .g1_soulValue = recordOf(request.role, *mount).f09_soulValue,
                            .g2_goodsId = kEvolveStone,
                            .g3_goodsNum = evolveStones(mount->ladder),
                            .g4_copper = evolveCopper(mount->ladder),
                            .g5_luckValue = mount->luck,
                            .g6_maxLuckValue = 100});
}

/// Buys what the role lacks of an item with gold, when it asked to; false when it cannot.
bool haveOrBuy(Role& role, int typeId, int count, bool buy, bool& goldShort) {
    // Takes the items when it returns true, so a caller must have made its other checks before.
    // Bought items never pass through the bag: with 5 needed, 2 held and a price of 4, the role
    // pays 12 gold and gives up its 2.
    const int held = countItems(role, typeId);
    if (held >= count) {
        return takeItems(role, typeId, count);
    }
    if (!buy) {
        return false;
    }
    const Ref<GoodsBasic> basic = role.server.files.goods(typeId);
    // A goods price below 1 counts as 1, so that buying always costs something. An item without a
    // goods record costs 10.
    const int price = basic ? std::max(1, basic->price) : 10;
    if (!spendGold(role, (count - held) * price)) {
        // Lets the caller tell a role that could not pay from one that did not ask to buy, as the
        // two get different result codes.
        goldShort = true;
        return false;
    }
    // The gold is already spent here, so only what the role held is still to be taken, and with
    // nothing held there is nothing to do.
    return held == 0 || takeItems(role, typeId, held);
}

void evolve(Request& request, const CCMD16020& evolution) {
    constexpr int kFailed = 0, kNoMount = 3, kNoStones = 4, kNoCopper = 5, kLevelLow = 7, kTop = 8,
                  kNoGold = 9;
    Mount* const mount = mountOf(request.role, evolution.a_horseId);
    int code = kDone;
    // The type that the client names must still be the mount's, so a request sent for its form
    // before an evolution is refused.
    if (mount == nullptr || mount->state != 1 || evolution.b_typeID != mount->typeId) {
        code = kNoMount;
    } else if (mount->ladder >= kLastLadder) {
        // The level needed grows by 5 with each ladder: a mount at ladder 3 must have reached
        // level 15.
        code = kTop;
    } else if (mount->level < mount->ladder * 5) {
        code = kLevelLow;
    } else if (request.role.record.z3_tong + request.role.record.z3a_lockCopper <
               evolveCopper(mount->ladder)) {
        code = kNoCopper;
    } else {
        // Last of the checks because it already takes the stones. The copper was looked at before,
        // so a role short of it loses none.
        bool goldShort = false;
        if (!haveOrBuy(request.role, kEvolveStone, evolveStones(mount->ladder), evolution.c_isAuto == 1,
                       goldShort)) {
            code = goldShort ? kNoGold : kNoStones;
        }
    }
    if (code != kDone) {
        request.reply(SCMD16020{code});
        return;
    }
    spendCopper(request.role, evolveCopper(mount->ladder));
    // The chance is 40 in 100 plus the luck, and each failure adds 5. After 12 failures the luck
    // is 60, the limit is 100 and the roll can no longer exceed it. Stones and copper are gone
    // either way, and a success sets the luck back to 0.
    if (request.server.random(1, 100) > 40 + mount->luck) {
        mount->luck += 5;
        request.reply(SCMD16020{kFailed});
        return;
    }
    mount->luck = 0;
    ++mount->ladder;
    mount->speed += 10;
    // The mount becomes the next ladder's, as the evolution data promised: its item and its rider follow.
    const int evolved = kLadderLooks[mount->ladder - 1];
    Stable& stable = stableOf(request.role);
    stable.looks.insert(evolved);
    if (ItemStack* item = request.role.state<Inventory>().find(mount->id)) {
        item->typeId = evolved;
    }
    mount->typeId = evolved;
    // The chosen look is now the mount's own type, which is written as 0. Any other chosen look
    // stays on through the evolution.
    if (mount->look == evolved) {
        mount->look = 0;
    }
    // Seating the same mount again exchanges the speed of the old form for the new one and shows
    // the change to those around.
    if (request.role.record.za1_horseId == mount->id) {
        seat(request.role, mount);
    }
    request.reply(SCMD16020{kDone});
    countFightingMount(request.role);
}

// The charm changes at ladder 4. Both the preview and the training itself ask here, so the client
// is told of the same charm that is then taken.
int trainingCharm(const Mount& mount) {
    return mount.ladder >= 4 ? kSpiritCharm : kSealCharm;
}

void trainingData(Request& request, const CCMD16021& ask) {
    const Mount* const mount = mountOf(request.role, ask.a_horseId);
    if (mount == nullptr) {
        request.reply(SCMD16021{.a_result = 0});
        return;
    }
    request.reply(SCMD16021{.a_result = kDone,
                            .c_goodTypeId = trainingCharm(*mount),
                            .d_goodNum = 1,
                            .e_copper = 1000 * mount->ladder});
}

void train(Request& request, const CCMD16022& training) {
    constexpr int kNoMount = 3, kNoCharm = 4, kNoCopper = 5, kFull = 7, kNoGold = 8;
    Mount* const mount = mountOf(request.role, training.a_horseId);
    const int cap = mount == nullptr ? 0 : kSoulsPerLadder * mount->ladder;
    int code = kDone;
    if (mount == nullptr || mount->state != 1) {
        code = kNoMount;
    } else if (std::ranges::all_of(mount->souls, [cap](int value) { return value >= cap; })) {
        code = kFull;
    } else if (request.role.record.z3_tong + request.role.record.z3a_lockCopper < 1000 * mount->ladder) {
        code = kNoCopper;
    } else {
        bool goldShort = false;
        if (!haveOrBuy(request.role, trainingCharm(*mount), 1, training.b_isAuto == 1, goldShort)) {
            code = goldShort ? kNoGold : kNoCharm;
        }
    }
    if (code != kDone) {
        request.reply(SCMD16022{code});
        return;
    }
    spendCopper(request.role, 1000 * mount->ladder);
    for (int& value : mount->souls) {
        // Each value grows by its own roll of 1 to 5 and stops at the cap: at ladder 2, 98 with a
        // roll of 4 becomes 100. A value already at the cap stays there.
        value = std::min(cap, value + request.server.random(1, 5));
    }
    request.reply(SCMD16022{kDone});
    countFightingMount(request.role);
}

// Soul pressures.

void sendPot(Role& role) {
    SCMD16023 reply;
    for (const Soul& soul : stableOf(role).pot) {
        reply.a_horseSkillList.push_back(nodeOf(soul));
    }
    role.push(16023, reply);
}

SCMD16024 catchStateOf(Role& role) {
    const Stable& stable = stableOf(role);
    return {.a_remainExp = stable.remainExp,
            .b_autoStep = stable.autoStep,
            .c1_button = stable.formations[0],
            .c2_button = stable.formations[1],
            .c3_button = stable.formations[2],
            .c4_button = stable.formations[3],
            .c5_button = stable.formations[4],
            .d4_activationType = 1,
            .d5_activationType = 1,
            .e_remainGift = stable.remainGift};
}

// Uses up a key even if the soul never reaches the pot. The kind is drawn evenly from the table,
// and the quality sets the starting value: quality 3 starts at 30.
Soul newSoul(Role& role, int quality) {
    Stable& stable = stableOf(role);
    const int kind = kSoulKinds[role.server.random(0, std::ssize(kSoulKinds) - 1)];
    return {.key = stable.nextKey++,
            .kind = kind,
            .quality = quality,
            .useType = useTypeOf(kind),
            .value = 10 * quality};
}

void catchSoul(Request& request, const CCMD16026& engraving) {
    constexpr int kNotActive = 4, kFull = 5, kNoCopper = 3;
    Stable& stable = stableOf(request.role);
    const int index = engraving.a_index;
    SCMD16026 reply;
    // The client counts formations from 1 and the array from 0. The range is tested first, so the
    // array is not read outside its bounds.
    if (index < 1 || index > 5 || stable.formations[index - 1] == 0) {
        reply.a_result = kNotActive;
    } else if (std::ssize(stable.pot) >= kPotRoom) {
        reply.a_result = kFull;
    } else if (!spendCopper(request.role, kFormationCopper[index - 1])) {
        reply.a_result = kNoCopper;
    } else {
        // A formation gives its own number as quality or one more, each as likely: the second
        // gives 2 or 3. The fifth gives 5 both times.
        const Soul soul = newSoul(request.role, std::min(5, index + request.server.random(0, 1)));
        reply.a_result = kDone;
        reply.b1_skill = soul.kind;
        reply.b2_sQui = soul.quality;
        // With autoStep at 2, a soul of quality 2 becomes 200 experience and one of quality 3 goes
        // to the pot. At 0 every soul is kept, as no quality is below 1.
        if (soul.quality <= stable.autoStep) {
            stable.remainExp += 100 * soul.quality;
        } else {
            stable.pot.push_back(soul);
        }
        // The client's number of this formation is the array index of the one after it. With index
        // 2, formations[2] is the third, which opens one time in three and is reported as 3. The
        // fifth has none after it.
        if (index < 5 && stable.formations[index] == 0 && request.server.random(1, 3) == 1) {
            stable.formations[index] = 1;
            reply.b3_aNum = index + 1;
        }
    }
    request.reply(reply);
}

// Gives a pointer into the vector, good only until that vector grows or loses an element. Callers
// therefore finish with the soul before they erase it, or take its key by value first.
Soul* findSoul(std::vector<Soul>& souls, int key) {
    const auto found = std::ranges::find(souls, key, &Soul::key);
    return found == souls.end() ? nullptr : &*found;
}

bool isUseless(const Soul& soul) {
    return soul.useType >= 14;
}

int soulOperation(Role& role, const CCMD16027& operation) {
    constexpr int kWrongKind = 0, kNoMount = 2, kNoMountSkill = 4, kNoIdle = 5, kSameKind = 6, kTwoIdle = 7,
                  kUselessFitted = 8, kLadderFull = 11, kNotFighting = 12, kPotFull = 13;
    Stable& stable = stableOf(role);
    Mount* const mount = mountOf(role, operation.a_horseId);
    if (operation.c_op != SoulOperation::kCarryOut) {
        return kWrongKind;
    }
    switch (operation.b_type) {
    case SoulOperation::kEquip: {
        if (mount == nullptr) {
            return kNoMount;
        }
        if (mount->state != 1) {
            return kNotFighting;
        }
        Soul* const idle = findSoul(stable.pot, operation.d_skill1);
        if (idle == nullptr) {
            return kNoIdle;
        }
        if (isUseless(*idle)) {
            return kUselessFitted;
        }
        if (std::ranges::any_of(mount->fitted,
                                [idle](const Soul& soul) { return soul.kind == idle->kind; })) {
            return kSameKind;
        }
        // A mount has one slot fewer than its ladder, so none at ladder 1 and seven at ladder 8.
        // From ladder 9 on it has eight.
        const int slots = mount->ladder >= kSlotLadderCap ? 8 : mount->ladder - 1;
        if (std::ssize(mount->fitted) >= slots) {
            return kLadderFull;
        }
        mount->fitted.push_back(*idle);
        // The key is captured by value because idle points into the pot, whose souls shift while
        // they are being erased.
        std::erase_if(stable.pot, [key = idle->key](const Soul& soul) { return soul.key == key; });
        return kDone;
    }
    case SoulOperation::kMerge: {
        Soul* const from = findSoul(stable.pot, operation.d_skill1);
        Soul* const into = findSoul(stable.pot, operation.e_skill2);
        // Naming the same soul twice finds the same element both times. It is refused, since the
        // soul would otherwise feed itself and then be erased.
        if (from == nullptr || into == nullptr || from == into) {
            return kTwoIdle;
        }
        // The soul used up gives 50 for each quality and its unspent experience, but nothing for
        // its levels. A quality 2 soul with 30 gives 130, which takes a fresh level 1 soul to
        // level 2 with 30 left.
        into->exp += 50 * from->quality + from->exp;
        while (into->exp >= 100 * into->level) {
            into->exp -= 100 * into->level;
            ++into->level;
            into->value += 5;
        }
        std::erase_if(stable.pot, [key = operation.d_skill1](const Soul& soul) { return soul.key == key; });
        return kDone;
    }
    case SoulOperation::kTakeOff: {
        if (mount == nullptr) {
            return kNoMount;
        }
        if (findSoul(mount->fitted, operation.d_skill1) == nullptr) {
            return kNoMountSkill;
        }
        if (std::ssize(stable.pot) >= kPotRoom) {
            return kPotFull;
        }
        // Copied to the pot before it is erased from the mount, and only once there is room, so
        // that the soul is never lost in between.
        stable.pot.push_back(*findSoul(mount->fitted, operation.d_skill1));
        std::erase_if(mount->fitted,
                      [key = operation.d_skill1](const Soul& soul) { return soul.key == key; });
        return kDone;
    }
    default: return kWrongKind;
    }
}

void activateWithGold(Request& request) {
    constexpr int kNoGold = 3, kAllActive = 4;
    Stable& stable = stableOf(request.role);
    // Opens the first closed formation, so gold opens them in order just as catching does. The end
    // of the array means that all are open, and this is tested before any gold is spent.
    int* const next = std::ranges::find(stable.formations, 0);
    int code = kDone;
    if (next == std::end(stable.formations)) {
        code = kAllActive;
    } else if (!spendGold(request.role, kActivationGold)) {
        code = kNoGold;
    } else {
        *next = 1;
    }
    request.reply(SCMD16028{code});
}

void soulToExperience(Request& request, const CCMD16029& pick) {
    Stable& stable = stableOf(request.role);
    const Soul* const soul = findSoul(stable.pot, pick.a_skill_key);
    if (soul != nullptr) {
        // Kind 7001 gives a fixed 1200 whatever its quality. Other souls give 100 for each
        // quality, so at most 500.
        stable.remainExp += soul->kind == 7001 ? kExperienceSoulExp : 100 * soul->quality;
        std::erase_if(stable.pot, [key = pick.a_skill_key](const Soul& other) { return other.key == key; });
    }
    // After the erase the pointer no longer stands for the soul that was found. It may be compared
    // with null here, but not read.
    request.reply(SCMD16029{soul != nullptr ? kDone : 0});
}

void allToExperience(Request& request) {
    constexpr int kNoneQualifies = 2;
    Stable& stable = stableOf(request.role);
    // Takes the low qualities and the experience souls of any quality. A soul of quality 2, one of
    // kind 7001 and an ordinary one of quality 3 give 200 + 1200 and leave the third in the pot.
    const auto qualifies = [](const Soul& soul) { return soul.kind == 7001 || soul.quality <= 2; };
    int gained = 0;
    for (const Soul& soul : stable.pot) {
        if (qualifies(soul)) {
            gained += soul.kind == 7001 ? kExperienceSoulExp : 100 * soul.quality;
        }
    }
    // Asked before the erase, which leaves nothing that qualifies.
    const bool any = std::ranges::any_of(stable.pot, qualifies);
    std::erase_if(stable.pot, qualifies);
    stable.remainExp += gained;
    request.reply(SCMD16030{any ? kDone : kNoneQualifies});
}

void sell(Request& request, const CCMD16031& pick) {
    Stable& stable = stableOf(request.role);
    const Soul* const soul = findSoul(stable.pot, pick.a_skillKey);
    if (soul != nullptr) {
        giveCopper(request.role, kSoulSellCopper * soul->quality);
        std::erase_if(stable.pot, [key = pick.a_skillKey](const Soul& other) { return other.key == key; });
    }
    request.reply(SCMD16031{soul != nullptr ? kDone : 0});
}

void sellAll(Request& request) {
    constexpr int kNothing = 2;
    Stable& stable = stableOf(request.role);
    int copper = 0;
    for (const Soul& soul : stable.pot) {
        // Sells the souls that cannot be fitted, those of use types 14 and 15, so an experience
        // soul is sold here along with the others.
        if (isUseless(soul)) {
            copper += kSoulSellCopper * soul.quality;
        }
    }
    const bool any = std::ranges::any_of(stable.pot, isUseless);
    std::erase_if(stable.pot, isUseless);
    if (any) {
        giveCopper(request.role, copper);
    }
    request.reply(SCMD16032{any ? kDone : kNothing});
}

void soulExperience(Request& request, const CCMD16034& slot) {
    constexpr int kNoSkill = 0, kNoMount = 2, kTop = 3, kTopLevel = 10;
    Stable& stable = stableOf(request.role);
    Mount* const mount = mountOf(request.role, slot.a1_horseId);
    SCMD16034 reply;
    if (mount == nullptr) {
        reply.a_result = kNoMount;
    } else if (slot.a2_index < 1 || slot.a2_index > std::ssize(mount->fitted) || stable.remainExp <= 0) {
        // The index counts the mount's fitted souls from 1, in the order in which they were put
        // on. It is checked before the next branch reads the soul at index - 1.
        reply.a_result = kNoSkill;
    } else if (Soul& soul = mount->fitted[slot.a2_index - 1]; soul.level >= kTopLevel) {
        reply.a_result = kTop;
    } else {
        // One request fills at most one level. A level 2 soul at 150 with 80 in store takes 50,
        // becomes level 3 with no experience, and 30 stays in store for the next request.
        const int used = std::min(stable.remainExp, 100 * soul.level - soul.exp);
        stable.remainExp -= used;
        soul.exp += used;
        if (soul.exp >= 100 * soul.level) {
            soul.exp = 0;
            ++soul.level;
            soul.value += 5;
        }
        reply.a_result = kDone;
        reply.b_str = "灵压经验增加" + std::to_string(used);
    }
    request.reply(reply);
}

void gainSoul(Request& request) {
    constexpr int kNoCopper = 3, kNoMount = 4, kNoRoom = 5;
    Stable& stable = stableOf(request.role);
    int code = kDone;
    // A role without a mount cannot buy a soul. This and the room in the pot are tested before the
    // copper is spent.
    if (stable.mounts.empty()) {
        code = kNoMount;
    } else if (std::ssize(stable.pot) >= kPotRoom) {
        code = kNoRoom;
    } else if (!spendCopper(request.role, kGainCopper)) {
        code = kNoCopper;
    } else {
        stable.pot.push_back(newSoul(request.role, 1));
    }
    request.reply(SCMD16038{code});
}

void album(Request& request) {
    SCMD16035 reply;
    // The looks are a set, so each is listed once and in order of type id, not in the order in
    // which they were won.
    for (const int typeId : stableOf(request.role).looks) {
        const Ref<GoodsBasic> basic = request.server.files.goods(typeId);
        reply.a_list.push_back({typeId, basic ? basic->goods_name : ""});
    }
    request.reply(reply);
}

void changeLook(Request& request, const CCMD16039& change) {
    constexpr int kLocked = 0, kNoMount = 2, kNotFighting = 3;
    Stable& stable = stableOf(request.role);
    Mount* const mount = mountOf(request.role, change.a_hosreId);
    int code = kDone;
    if (mount == nullptr) {
        code = kNoMount;
    } else if (mount->state != 1) {
        code = kNotFighting;
    } else if (!stable.looks.contains(change.b_horseTypeId)) {
        code = kLocked;
    } else {
        // The mount's own type is stored as 0, so that it goes on showing its own form when it
        // evolves. Any other look is kept by its type.
        mount->look = change.b_horseTypeId == mount->typeId ? 0 : change.b_horseTypeId;
        // Only a rider on this very mount needs to be seated again, to take over the speed and
        // appearance of the new look.
        if (request.role.record.za1_horseId == mount->id) {
            seat(request.role, mount);
        }
    }
    request.reply(SCMD16039{code, change.b_horseTypeId});
}

void experienceTick(Request& request, const CCMD16014& tick) {
    Mount* const mount = mountOf(request.role, tick.a_horseId);
    const bool isOut = mount != nullptr && mount->state == 1;
    request.reply(SCMD16014{isOut ? kDone : 0});
    // Once the mount has reached its rider's level the tick is still answered as done, but brings
    // no experience.
    if (isOut && mount->level < request.role.level()) {
        gainExperience(request.role, *mount, kOutingExp);
    }
}

/// A mount of anybody online, for a tip.
void anyMount(Request& request, const CCMD16037& ask) {
    // The first online role with this mount answers, and the figures are worked out from that
    // role's stable. With none found an empty record goes out, so the client still gets an answer.
    for (Role* role : request.server.onlineRoles()) {
        if (const Mount* mount = mountOf(*role, ask.horseId)) {
            request.reply(recordOf(*role, *mount));
            return;
        }
    }
    request.reply(SCMD16037{});
}

void anySoul(Request& request, const CCMD16040& ask) {
    for (Role* role : request.server.onlineRoles()) {
        Stable& stable = stableOf(*role);
        if (const Soul* soul = findSoul(stable.pot, ask.a_horseSoulId)) {
            request.reply(nodeOf(*soul));
            return;
        }
        for (auto& [id, mount] : stable.mounts) {
            if (const Soul* fitted = findSoul(mount.fitted, ask.a_horseSoulId)) {
                request.reply(nodeOf(*fitted));
                return;
            }
        }
    }
    request.reply(SCMD16040{});
}

// Requests that carry nothing are registered by their number, and those with fields by the type of
// their record.
const Feature kMounts("mounts", [](Handlers& handlers) {
    handlers.on(16013, listMounts);
    handlers.on<CCMD16012>(oneMount);
    handlers.on<CCMD16014>(experienceTick);
    handlers.on<CCMD16015>(order);
    handlers.on<CCMD16016>(feed);
    handlers.on<CCMD16017>(rename);
    handlers.on<CCMD16018>(ride);
    handlers.on<CCMD16019>(evolutionData);
    handlers.on<CCMD16020>(evolve);
    handlers.on<CCMD16021>(trainingData);
    handlers.on<CCMD16022>(train);
    handlers.on(16023, [](Request& request) { sendPot(request.role); });
    handlers.on(16024, [](Request& request) { request.reply(catchStateOf(request.role)); });
    handlers.on<CCMD16025>([](Request& request, const CCMD16025& step) {
        // 0 turns the automatic exchange off and 5 exchanges every catch. Anything outside is
        // refused and leaves the old setting.
        const bool isStep = step.a_color >= 0 && step.a_color <= 5;
        if (isStep) {
            stableOf(request.role).autoStep = step.a_color;
        }
        request.reply(SCMD16025{isStep ? kDone : 0});
    });
    handlers.on<CCMD16026>(catchSoul);
    handlers.on<CCMD16027>([](Request& request, const CCMD16027& operation) {
        request.reply(SCMD16027{soulOperation(request.role, operation)});
    });
    handlers.on(16028, activateWithGold);
    handlers.on<CCMD16029>(soulToExperience);
    handlers.on(16030, allToExperience);
    handlers.on<CCMD16031>(sell);
    handlers.on(16032, sellAll);
    handlers.on<CCMD16034>(soulExperience);
    handlers.on(16035, album);
    handlers.on<CCMD16037>(anyMount);
    handlers.on(16038, gainSoul);
    handlers.on<CCMD16039>(changeLook);
    handlers.on<CCMD16040>(anySoul);
});

} // namespace
} // namespace korivan::standin
