/*
 * Turns the server's mount replies into shared state and announces each change through
 * GameDispatcher. The reply setters store their data first and raise their event last, so a
 * listener that reads the manager finds the new values. The fighting mount taken from a reply is
 * the same object as its entry in the list, so filling one updates both. The remaining functions
 * look things up: fixed tables supply formations, album entries and title texts, and small rules
 * give ladder names and soul slot counts.
 */
#include "game/mounts/HorseManager.hpp"

#include "core/GameDispatcher.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/mounts/events.hpp"
#include "game/mounts/records.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kMountType = 10;
constexpr int kMountSubtype = 22;
constexpr int kActivatedId = 5;
constexpr int kLastLadder = 10;
// From this ladder on the slot count stays at kMostSoulSlots instead of growing by one per ladder.
constexpr int kSoulLadderCap = 9;
constexpr int kMostSoulSlots = 8;
// Mounts below this ladder are still listed, but after the others.
constexpr int kFirstListedLadder = 3;

struct Formation {
    std::string_view name;
    int cost;
    std::string_view explain;
};

// The row position is the formation's index less one, so reordering rows would give a formation
// another's name and cost.
constexpr Formation kFormations[] = {
    {"明王", 8000, "用以驱逐心魔外邪的阵法"},
    {"天煞", 15000, "仙帝肉身化十二祖巫共有的阵法，能吞噬万物，重生天地。"},
    {"失却", 30000, "以不同神器为中心就能产生不同力量，或破碎虚空，或斩妖除魔"},
    {"星斗", 50000, "聚集周天星斗之力的阵法，妖族阵族法阵"},
    {"诛仙", 80000, "由先天一丝精纯杀气化形而出的四宝剑推动的杀阵，非四圣齐集不可破"},
};

struct AlbumRow {
    int index;
    int typeId;
    std::string_view name;
    std::string_view how;
};

// Type ids do not rise with the index, so activation is matched by type id and never by row
// position.
constexpr AlbumRow kAlbum[] = {
    {1, 16000, "001.斩龙", "基础坐骑，新手任务自动获得"},
    {2, 16013, "002.寒冰", "进化坐骑，将坐骑进化到2阶获得"},
    {3, 16016, "003.吞日", "进化坐骑，将坐骑进化到3阶获得"},
    {4, 16017, "004.噬血", "进化坐骑，将坐骑进化到4阶获得"},
    {5, 16012, "005.摄魂", "进化坐骑，将坐骑进化到5阶获得"},
    {6, 16014, "006.赤焰", "进化坐骑，将坐骑进化到6阶获得"},
    {7, 16015, "007.惊雷", "进化坐骑，将坐骑进化到7阶获得"},
    {8, 16018, "008.问鼎", "进化坐骑，将坐骑进化到8阶获得"},
    {9, 16020, "009.战狂", "进化坐骑，将坐骑进化到9阶获得"},
    {10, 16019, "010.逆天", "进化坐骑，将坐骑进化到10阶获得"},
    {11, 16001, "011.明王", "从商城获得"},
    {12, 16003, "012.蛮皇", "从商城获得"},
    {13, 16004, "013.幽冥", "从商城获得"},
    {14, 16005, "014.龙战", "从商城获得"},
};

struct TitleRank {
    std::string_view titles[3];
    std::string_view explain;
};

// The three titles of a row share one explanation.
constexpr TitleRank kTitles[] = {
    {{"杀戮", "杀戮魔", "杀戮皇"}, "“常年伴主人征战，戾气不可当”。坐骑的力量达到一定值可获得此称号。"},
    {{"烈焰", "烈焰魔", "烈焰皇"}, "“血火溢于体表，永不泯灭”。坐骑的体质达到一定值可获得此称号。"},
    {{"食梦", "食梦魔", "食梦皇"}, "“食人之噩梦，识人间疾苦”。坐骑的防御达到一定值可获得此称号。"},
    {{"虚空", "虚空魔", "虚空皇"},
     "“脚踏虚空，撕裂时空，万物不可挡其脚步”。坐骑的灵敏达到一定值可获得此称号。"},
};

std::vector<EnergySoulVO> souls(const std::vector<SCMDhorseSkillNode>& nodes) {
    std::vector<EnergySoulVO> list;
    list.reserve(nodes.size());
    for (const SCMDhorseSkillNode& node : nodes) {
        list.push_back(EnergySoulVO::from(node));
    }
    // The sort is stable, so souls with equal keys keep the order of the reply.
    std::ranges::stable_sort(list, {}, &EnergySoulVO::keyId);
    return list;
}

void raise(const Event<>& event) {
    GameDispatcher::getInstance().dispatchEvent(event);
}

} // namespace

// Overwrites the mount in place, so whoever holds a Ref to it sees the new values. Only url is
// left as it was, since the node is not read for it.
void HorseDataVO::fill(const SCMDNewHorseNodeList& node) {
    id = node.a_id;
    typeId = node.c_typeId;
    name = node.d_horseName;
    lv = node.e1_horseLv;
    exp = node.e2_exp;
    nextExp = node.e3_max_Exp;
    loveValue = node.f03_loveValue;
    ladder = node.f04_lader;
    speed = node.f05_speed;
    designation = node.f06_design;
    quality = node.f07_quality;
    strengthenCount = node.f08_strengthenCount;
    horseSoulValue = node.f09_soulValue;
    soulMaxValue = node.f10_soulMaxValue;
    currPowerSoul = node.f11_liSoul;
    currHeartSoul = node.f12_xinSoul;
    currBodySoul = node.f13_tiSoul;
    currGasSoul = node.f14_qiSoul;
    listEnergySoul = souls(node.f15_skillList);
    fight = node.f16_state;
    icon = node.f17_icon;
    sapValue = node.g01_sapValue;
    faliValue = node.g02_faliValue;
    attackValue = node.g03_attackValue;
    recoValue = node.g04_recoValue;
    straightValue = node.g05_straightValue;
    duckValue = node.g06_duckValue;
    baoJiValue = node.g07_baoJiValue;
    windValue = node.g08_windValue;
    fireValue = node.g09_fireValue;
    waterValue = node.g10_waterValue;
    mineValue = node.g11_mineValue;
    earthValue = node.g12_earthValue;
    fightValue = node.g13_fightValue;
}

std::string HorseGetSoulVO::descript() const {
    return fmt::format("<font color='#FFFF00'>{} </font>\n{}\n<font color='#FFFF00'>刻阵费用：{}铜币</font>",
                       name, explain, cost);
}

// The next-ladder mount starts blank rather than null, so it can be read before the first
// evolution reply. The training, soul pot, soul catching and album data stay empty optionals until
// they are first set.
HorseManager::HorseManager() : nextLadder_(make<HorseDataVO>()) {}
HorseManager::~HorseManager() = default;

// Rebuilds the list from nothing, with new objects: a Ref taken before this call no longer follows
// the listed mount. If no node has fight 1, the fighting mount ends up null.
void HorseManager::setHorseListData(const SCMD16013& reply) {
    horseArr_.clear();
    fightHorseVO_ = {};
    std::vector<Ref<HorseDataVO>> lowLadders;
    for (const SCMDNewHorseNodeList& node : reply.a_horseList) {
        Ref<HorseDataVO> horse = make<HorseDataVO>();
        horse->fill(node);
        if (horse->fight == 1) {
            fightHorseVO_ = horse;
        }
        (horse->ladder >= kFirstListedLadder ? horseArr_ : lowLadders).push_back(horse);
    }
    // Both groups keep the order of the reply: ladders 2, 5, 1, 3 become 5, 3, 2, 1.
    horseArr_.insert(horseArr_.end(), lowLadders.begin(), lowLadders.end());
    raise(HorseEvent::UPDATE_HORSE_LIST);
    raise(EventName::UPDATE_FIGHT_HORSE_INFO);
}

// Updates one mount. An unknown id gets a new entry at the end of the list, whatever its ladder,
// because the grouping is done only when the whole list is set.
void HorseManager::setHorseData(const SCMDNewHorseNodeList& reply) {
    const Ref<HorseDataVO> horse = getHorseById(reply.a_id);
    horse->fill(reply);
    if (horse->fight == 1) {
        fightHorseVO_ = horse;
        raise(EventName::UPDATE_FIGHT_HORSE_INFO);
    } else if (fightHorseVO_ && fightHorseVO_->id == horse->id) {
        // The mount that was fighting has just been reported as not fighting. The test goes by id,
        // so an update of some other resting mount leaves the fighting one alone.
        fightHorseVO_ = {};
        raise(EventName::UPDATE_FIGHT_HORSE_INFO);
    }
    raise(HorseEvent::UPDATE_HORSE_LIST);
}

void HorseManager::setHorseAnagenesisData(const SCMD16019& reply) {
    anagenesis_ = {.luckValue = reply.g5_luckValue,
                   .luckMaxValue = reply.g6_maxLuckValue,
                   .anagenesGoodID = reply.g2_goodsId,
                   .anagenesGoodNum = reply.g3_goodsNum,
                   .anagenesHorseCopper = reply.g4_copper};
    // A fresh object replaces the old one, so fields this reply does not carry go back to their
    // defaults and an earlier Ref keeps the earlier mount.
    nextLadder_ = make<HorseDataVO>();
    nextLadder_->id = reply.b_horseId;
    nextLadder_->typeId = reply.c_horseTypeId;
    nextLadder_->name = reply.d_horseName;
    nextLadder_->ladder = reply.e_ladder;
    nextLadder_->speed = reply.f_speed;
    nextLadder_->horseSoulValue = reply.g1_soulValue;
    raise(HorseEvent::UPDATE_HORSE_ANAGEN);
}

void HorseManager::setHorseDomesticateData(const SCMD16021& reply) {
    domesticate_ = HorseDomesticate{.domesGoodID = reply.c_goodTypeId,
                                    .domesGoodNum = reply.d_goodNum,
                                    .domesHorseCopper = reply.e_copper};
    raise(HorseEvent::UPDATE_HORSE_DOMES);
}

void HorseManager::setEnergySoulPotData(const SCMD16023& reply) {
    // An empty reply still sets the optional, which keeps an empty pot distinct from one that has
    // not been received.
    energySouls_ = souls(reply.a_horseSkillList);
    raise(EventName::HORSE_UPDATE_SOULPOT);
}

void HorseManager::setCatchSoulData(const SCMD16024& reply) {
    HorseCatchSoulVO state{.remainExp = reply.a_remainExp,
                           .autoStep = reply.b_autoStep,
                           .activation4Type = reply.d4_activationType,
                           .activation5Type = reply.d5_activationType,
                           .remainGift = reply.e_remainGift};
    const int buttons[] = {reply.c1_button, reply.c2_button, reply.c3_button, reply.c4_button,
                           reply.c5_button};
    // Formation indexes start at 1 and the button array at 0, so formation 3 takes buttons[2].
    // Name, text and cost come from the fixed table; only the activation comes from the reply.
    for (int index = 1; index <= 5; ++index) {
        HorseGetSoulVO formation = getCatchSoulVOByIndex(index);
        formation.activation = buttons[index - 1];
        state.listGetSouls.push_back(std::move(formation));
    }
    catchSoul_ = std::move(state);
    raise(EventName::HORSE_UPDATE_GETSOUL_BUTTONS_INFO);
}

void HorseManager::setHorseActivationIllustrated(const SCMD16035& reply) {
    // Called for its side effect: it builds the album if nobody has read it yet, and the loop
    // below dereferences that optional.
    horseIllustratedArr();
    for (const SCMDHorseILLNode& node : reply.a_list) {
        // Marks are only added. An entry missing from the reply keeps its state, and a type id
        // outside the album changes nothing.
        for (IllustrateVO& entry : *illustrated_) {
            if (entry.horseTypeId == node.a_horseTypeId) {
                entry.horseId = kActivatedId;
                entry.activation = true;
            }
        }
    }
    raise(EventName::HORSE_ILLUSTRATED_UPDATE);
}

bool HorseManager::hasFightHorse() const {
    return fightHorseVO_ && fightHorseVO_->id > 0;
}

Ref<HorseDataVO> HorseManager::findHorseById(int id) const {
    const auto found =
        std::ranges::find(horseArr_, id, [](const Ref<HorseDataVO>& horse) { return horse->id; });
    return found == horseArr_.end() ? Ref<HorseDataVO>{} : *found;
}

// The appended mount still has id 0, not the id asked for, so the caller has to fill it before a
// lookup by that id can find it.
Ref<HorseDataVO> HorseManager::getHorseById(int id) {
    if (Ref<HorseDataVO> horse = findHorseById(id)) {
        return horse;
    }
    return horseArr_.emplace_back(make<HorseDataVO>());
}

// Built once and then kept, so activation marks survive later reads and the returned reference
// stays valid as long as the manager does.
const std::vector<IllustrateVO>& HorseManager::horseIllustratedArr() {
    if (!illustrated_) {
        illustrated_.emplace();
        for (const AlbumRow& row : kAlbum) {
            illustrated_->push_back(IllustrateVO{.index = row.index,
                                                 .horseTypeId = row.typeId,
                                                 .horseName = std::string(row.name),
                                                 .horseStr = std::string(row.how)});
        }
        std::ranges::stable_sort(*illustrated_, {}, &IllustrateVO::index);
    }
    return *illustrated_;
}

// An item must have exactly the type asked for and also count as a mount kind. Type 10 therefore
// admits any of its subtypes, while another type admits only subtype 22. An empty subtype list
// sets no further limit.
std::vector<Ref<GoodsInfo>> HorseManager::getGoodsInfoByType(int type,
                                                             const std::vector<int>& subtypes) const {
    std::vector<Ref<GoodsInfo>> items;
    for (const auto& [id, item] : GoodsListManage::getInstance().goodsList()) {
        const bool inBag = item->sitGrid < GoodsInfo::kFirstMountCell;
        const bool isMountKind = item->type == kMountType || item->subtype == kMountSubtype;
        const bool isSubtype = subtypes.empty() || std::ranges::count(subtypes, item->subtype) > 0;
        if (inBag && isMountKind && item->type == type && isSubtype) {
            items.push_back(item);
        }
    }
    return items;
}

void HorseManager::updateHorseListData() {
    raise(HorseEvent::UPDATE_HORSE_LIST);
}

// An index outside 1 to 5 gives no error: the result carries that index with the default name, no
// text and cost 0.
HorseGetSoulVO HorseManager::getCatchSoulVOByIndex(int index) {
    HorseGetSoulVO formation{.index = index};
    if (index >= 1 && index <= std::ssize(kFormations)) {
        const Formation& row = kFormations[index - 1];
        formation.name = std::string(row.name);
        formation.explain = std::string(row.explain);
        formation.cost = row.cost;
    }
    return formation;
}

// Ladder 3 gives "3阶"; 0, negative numbers and anything above 10 give "无".
std::string HorseManager::getHorseLadder(int ladder) {
    return ladder >= 1 && ladder <= kLastLadder ? fmt::format("{}阶", ladder) : "无";
}

// The title must match in full. An unknown one, including the default "无", gives an empty string.
std::string HorseManager::getTipStr(const std::string& designation) {
    for (const TitleRank& rank : kTitles) {
        if (std::ranges::count(rank.titles, std::string_view(designation)) > 0) {
            return std::string(rank.explain);
        }
    }
    return {};
}

int HorseManager::getOpenSkillCount(const HorseDataVO* horse) {
    if (horse == nullptr) {
        return 0;
    }
    // One slot opens per ladder from the second on: ladder 1 gives 0, ladder 5 gives 4, ladder 9
    // gives 8. The cap holds ladder 10 at 8 too, and the max keeps ladder 0 from giving -1.
    // getOpenLadder is the reverse, so the two must change together.
    return horse->ladder >= kSoulLadderCap ? kMostSoulSlots : std::max(0, horse->ladder - 1);
}

} // namespace korivan
