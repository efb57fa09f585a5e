/*
 * Keeps a mirror of the player's items, keyed by item id, and decides which of them each workshop
 * category accepts. Bag records arrive through addGoods, which replaces the whole mirror, so worn
 * pieces drop out unless the list holds them or setRoleEquipment merges them in afterwards.
 * getGoodsInfoByPos filters and sorts these records through passes, whose rules look up templates
 * and details in GoodsListManage; a detail may be missing, and each rule settles what that means.
 * A separate cache per category counts the items already placed, and getGoodByTypeID subtracts
 * those counts before it offers a stack.
 */
#include "game/workshop/BuildModel.hpp"

#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/FigureManager.hpp"
#include "game/workshop/records.hpp"

#include <algorithm>

namespace korivan {
namespace {

// Worn slots run from 1 to this number, both included.
constexpr int kLastWornSlot = 16;

bool isListedIn(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// Looks at the subtype alone, so a rule that means equipment has to test isEquipment beside it.
bool subtypeIn(const GoodInfo& record, std::initializer_list<int> subtypes) {
    return std::ranges::find(subtypes, record.subtype) != subtypes.end();
}

/// Wrist guards, gloves, trousers, shoes, belts and clothes.
bool isArmour(const GoodInfo& record) {
    // The range test relies on the subtype constants between kBracers and kClothes staying in one
    // unbroken run.
    return record.isEquipment() && record.subtype >= GoodTypes::kBracers &&
           record.subtype <= GoodTypes::kClothes;
}

// Counts the sockets holding a positive id: (301, 0, 305) gives 2.
int gemsOf(int first, int second, int third) {
    return (first > 0 ? 1 : 0) + (second > 0 ? 1 : 0) + (third > 0 ? 1 : 0);
}

/// A piece of the 60-level demon-suppressing suit: its type id begins with 11 to 15, and the
/// three digits after those are 239 to 244.
bool isRefinable(const GoodInfo& record) {
    const std::string digits = std::to_string(record.typeId);
    // substr throws on a one-digit id and stoi on the empty piece left by a two-digit one, so
    // short ids leave here.
    if (digits.size() < 5) {
        return false;
    }
    // For type id 1124005 the career is 11 and the piece is 240, so it passes.
    const int career = std::stoi(digits.substr(0, 2));
    const int piece = std::stoi(digits.substr(2, 3));
    return career >= 11 && career <= 15 && piece >= 239 && piece <= 244;
}

/// The cap of a purple ring's blessing by its template level; 0 above 76.
int blessCap(int level) {
    // Each band includes its upper level: 36 gives 1, 37 gives 2, 76 gives 5 and 77 gives 0.
    if (level <= 36) {
        return 1;
    }
    if (level <= 46) {
        return 2;
    }
    if (level <= 56) {
        return 3;
    }
    if (level <= 66) {
        return 4;
    }
    if (level <= 76) {
        return 5;
    }
    return 0;
}

Ref<GoodsBasic> templateOf(int typeId) {
    return GoodsListManage::getInstance().getBasicGood(typeId);
}

// Null while the store has no detail for this item id, which callers must allow for.
Ref<GoodsDynamic> detailOf(int id) {
    return GoodsListManage::getInstance().getDynamic(id);
}

} // namespace

bool GoodInfo::isEquipment() const {
    return type == GoodTypes::EQUIPMENT;
}

// The twin is a separate object, so changing its count leaves the mirror's record as it was.
Ref<GoodInfo> GoodInfo::copy() const {
    auto twin = make<GoodInfo>();
    *twin = *this;
    return twin;
}

BuildModel::BuildModel() = default;
BuildModel::~BuildModel() = default;

// The first record under an id stays in the table, so references to it held elsewhere see the new
// values. Only the count, the bind state and the worn flag are taken over; other fields, such as
// the strengthen count, keep their old values.
void BuildModel::merge(std::map<int, Ref<GoodInfo>>& table, const Ref<GoodInfo>& record) {
    const auto [place, added] = table.try_emplace(record->id, record);
    if (!added && place->second != record) {
        place->second->number = record->number;
        place->second->isBind = record->isBind;
        place->second->isRoleBodyEqui = record->isRoleBodyEqui;
    }
}

// Builds the new table aside and swaps it in before the event, so listeners read the finished
// mirror. Null entries are skipped, and of two records with one id the first object stays with the
// later one's count.
void BuildModel::addGoods(const std::vector<Ref<GoodInfo>>& list) {
    std::map<int, Ref<GoodInfo>> table;
    for (const Ref<GoodInfo>& record : list) {
        if (record) {
            merge(table, record);
        }
    }
    goods_ = std::move(table);
    dispatchEvent(BACKPACK_DATA_CHANGE);
}

// Replaces whatever stood under the id and raises no event. The record must not be null, because
// the readers of the mirror dereference every entry unchecked.
void BuildModel::setGoodById(int id, const Ref<GoodInfo>& record) {
    goods_[id] = record;
}

void BuildModel::removeGoodById(int id) {
    const auto found = goods_.find(id);
    if (found == goods_.end()) {
        return;
    }
    // This reference keeps the record alive past the erase, so listeners still receive it although
    // the mirror no longer has it. An unknown id raises no event.
    const Ref<GoodInfo> removed = found->second;
    goods_.erase(found);
    dispatchEvent(REMOVE_GOOD, removed);
}

// Builds a fresh record on each call from the worn item, its summary and its template; an empty
// slot gives null.
Ref<GoodInfo> BuildModel::wornRecord(int slot) const {
    const Ref<GoodsInfo> worn = FigureManager::getInstance().getFigureEquip(slot);
    if (!worn) {
        return nullptr;
    }
    auto record = make<GoodInfo>();
    if (const auto& summaries = FigureManager::getInstance().getFigureTotalData()) {
        // Matched by item id, not by slot. Without a match the fields below keep their defaults.
        const auto summary = std::ranges::find(*summaries, worn->id, &WornItemSummary::a_id);
        if (summary != summaries->end()) {
            record->typeId = summary->b_typeId;
            record->strengthenCount = summary->f_strengthCount;
            record->isBind = summary->e_isBind;
            record->sitGrid = summary->c_sitGrid;
            record->failAddProb = summary->failAddProb;
            record->n_hold1 = summary->hold1TypeId;
            record->o_hold2 = summary->hold2TypeId;
            record->p_hold3 = summary->hold3TypeId;
            record->unCheckNum = summary->h_isCheck;
            record->holdsCount = summary->holdCount;
            record->icon = summary->g_icon;
            record->stoneNum = gemsOf(record->n_hold1, record->o_hold2, record->p_hold3);
        }
    }
    record->number = 1;
    record->id = worn->id;
    // This flag keeps the piece out of the bag lists of getGoodsInfoByPos and makes getGoodById
    // rebuild it.
    record->isRoleBodyEqui = true;
    // Looked up by the worn item's own type id, so name, colour and type are filled even when no
    // summary matched.
    if (const Ref<GoodsBasic> basic = templateOf(worn->typeId)) {
        record->name = basic->goods_name;
        record->color = basic->color;
        record->type = basic->type;
        record->subtype = basic->subtype;
    }
    return record;
}

// Appends to the caller's list and also updates the mirror. Where the mirror already knows a
// piece, the list gets the fresh record while the mirror keeps its older object, refreshed only in
// the fields merge copies.
std::vector<Ref<GoodInfo>>& BuildModel::setRoleEquipment(std::vector<Ref<GoodInfo>>& list) {
    for (int slot = 1; slot <= kLastWornSlot; ++slot) {
        if (const Ref<GoodInfo> record = wornRecord(slot)) {
            list.push_back(record);
            merge(goods_, record);
        }
    }
    return list;
}

Ref<GoodInfo> BuildModel::getGoodById(int id) {
    const auto found = goods_.find(id);
    if (found == goods_.end()) {
        return nullptr;
    }
    // Worn pieces change outside the mirror, so they are rebuilt from the figure when asked for.
    // If no slot holds the id any more, the old record stays.
    if (found->second->isRoleBodyEqui) {
        for (int slot = 1; slot <= kLastWornSlot; ++slot) {
            const Ref<GoodsInfo> worn = FigureManager::getInstance().getFigureEquip(slot);
            if (worn && worn->id == id) {
                // Puts a new object in the mirror; references handed out earlier still point to
                // the old one.
                found->second = wornRecord(slot);
                break;
            }
        }
    }
    // Refreshes the name and colour of the whole mirror, not just of the item asked for. A record
    // without a template keeps what it has.
    for (const auto& [key, record] : goods_) {
        if (const Ref<GoodsBasic> basic = templateOf(record->typeId)) {
            record->name = basic->goods_name;
            record->color = basic->color;
        }
    }
    return found->second;
}

std::vector<Ref<GoodInfo>> BuildModel::getGoods() const {
    std::vector<Ref<GoodInfo>> all;
    for (const auto& [id, record] : goods_) {
        all.push_back(record);
    }
    return all;
}

std::vector<Ref<GoodInfo>> BuildModel::getGoodsArrByTypeID(int typeId) const {
    std::vector<Ref<GoodInfo>> found;
    for (const auto& [id, record] : goods_) {
        if (record->typeId == typeId) {
            found.push_back(record);
        }
    }
    return found;
}

// Judges one record for one category; a category without a case accepts everything. It isn't a
// pure test, since the EQUIPMENT_EQ2PURPLE rule may raise an event.
bool BuildModel::passes(const GoodInfo& record, int category) const {
    namespace C = ConfigTypes;
    switch (category) {
    case C::EQUIPMENT_STRENGTHEN: return !subtypeIn(record, {20, 21, 25});
    case C::EQUIPMENT_APPRAISAL: return !subtypeIn(record, {24, 25}) && hasUnCheckProp(record);
    // Two holes still leave room for another, so a holdsCount of 2 passes and 3 does not.
    case C::EQUIPMENT_PERFORATED:
        return !(record.isEquipment() && subtypeIn(record, {20, 21, 22})) &&
               !subtypeIn(record, {24, 25, 26, 27}) && record.holdsCount <= 2;
    case C::MOSAIC_STONE: return hasHold(record);
    case C::STONE_REMOVE: return hasStone(record);
    case C::EQUIPMENT_DECOMPOSE: {
        if (!checkEquipLev(record) || subtypeIn(record, {22, 24})) {
            return false;
        }
        // A piece whose detail is not known yet is let through; only a known positive value keeps
        // it out.
        const Ref<GoodsDynamic> detail = detailOf(record.id);
        return !detail || detail->v0_lingli <= 0;
    }
    // Both id ranges leave out their ends: 16001 to 16999 is refused whatever its bind state,
    // 18001 to 18999 only when isBind is 2.
    case C::SUITEQUIP_COMPOSE:
        return isArmour(record) && record.color == GoodTypes::COLOR_PURPLE &&
               !(record.isBind == 2 && record.typeId > 18000 && record.typeId < 19000) &&
               !(record.typeId > 16000 && record.typeId < 17000);
    case C::SUITEQUIP_COMPOSE_DOWN: return isArmour(record);
    case C::EQUIPMENT_EQ2PURPLE: return checkIsEquip2Purple(record);
    case C::EQUIPMENT_SMELT: return canSmelt(record);
    case C::BLESS_RING:
        return record.type == GoodTypes::EQUIPMENT && record.subtype == GoodTypes::EQUIP_SUB_23 &&
               record.color == GoodTypes::COLOR_PURPLE && !checkIsFullLv(record.id, record.typeId);
    case C::FORGET_BLESS:
        return record.type == GoodTypes::EQUIPMENT && record.subtype == GoodTypes::EQUIP_SUB_23 &&
               record.color == GoodTypes::COLOR_PURPLE && checkhasBless(record.id);
    case C::ATTACH_MAGIC: return !(record.isEquipment() && subtypeIn(record, {21, 22, 24, 25, 26, 27}));
    case C::EQUIPMENT_LIANHUA: {
        const Ref<GoodsDynamic> detail = detailOf(record.id);
        // The detail's sockets decide when there is one; the record's own gem fields are read only
        // without it.
        const int gems = detail ? gemsOf(detail->n_hold1, detail->o_hold2, detail->p_hold3)
                                : gemsOf(record.gemPlus1, record.gemPlus2, record.gemPlus3);
        return record.type == GoodTypes::EQUIPMENT && isRefinable(record) && gems == 0;
    }
    case C::EQUIPMENT_XILIAN: return record.type == GoodTypes::EQUIPMENT && subtypeIn(record, {24, 26, 27});
    default: return true;
    }
}

std::vector<Ref<GoodInfo>> BuildModel::getGoodsInfoByPos(int type, const std::vector<int>* subtypes,
                                                         int category, const std::vector<int>* colours,
                                                         bool worn) {
    // Holds references of its own, so the mirror may change during the filtering without upsetting
    // the loop. Asking for worn pieces also merges them into the mirror.
    std::vector<Ref<GoodInfo>> source;
    if (worn) {
        setRoleEquipment(source);
    } else {
        for (const auto& [id, record] : goods_) {
            if (!record->isRoleBodyEqui) {
                source.push_back(record);
            }
        }
    }
    std::vector<Ref<GoodInfo>> chosen;
    for (const Ref<GoodInfo>& record : source) {
        // A null list skips its test, while an empty list lets nothing through.
        if (!passes(*record, category) || record->type != type ||
            (subtypes && !isListedIn(*subtypes, record->subtype)) ||
            (colours && !isListedIn(*colours, record->color))) {
            continue;
        }
        chosen.push_back(record);
    }
    // Strengthening lists go by colour and then type id, the others by type id alone. The sort is
    // stable, so equal bag items stay in item id order and equal worn ones in slot order.
    if (category == ConfigTypes::EQUIPMENT_STRENGTHEN) {
        std::ranges::stable_sort(chosen, [](const Ref<GoodInfo>& a, const Ref<GoodInfo>& b) {
            return std::pair(a->color, a->typeId) < std::pair(b->color, b->typeId);
        });
    } else {
        std::ranges::stable_sort(chosen, {}, [](const Ref<GoodInfo>& record) { return record->typeId; });
    }
    return chosen;
}

// Gives the first stack of this type with at least one item not yet placed in the category, or
// null.
Ref<GoodInfo> BuildModel::getGoodByTypeID(int type, const std::vector<int>* subtypes, int typeId,
                                          int category) {
    for (const Ref<GoodInfo>& record : getGoodsInfoByPos(type, subtypes)) {
        if (record->typeId != typeId || record->number <= 0) {
            continue;
        }
        const CacheGoods* const placed = getCacheGoodsByID(record->id, category);
        // With 5 in the stack and 4 placed, one is left and the stack is offered; with 5 placed it
        // is passed over.
        if (placed && record->number - placed->num < 1) {
            continue;
        }
        return record;
    }
    return nullptr;
}

void BuildModel::updateCountData(const std::vector<SCMDEquipList>& list) {
    for (const SCMDEquipList& counters : list) {
        const auto found = goods_.find(counters.a_id);
        // Counters for an item outside the mirror are dropped and don't reach the item store
        // either.
        if (found == goods_.end()) {
            continue;
        }
        GoodInfo& record = *found->second;
        record.holdsCount = counters.b_holds;
        record.strengthenCount = counters.c_strengthen;
        record.failAddProb = counters.d_failAddedProb;
        record.unCheckNum = counters.e_unCheckNum;
        record.stoneNum = counters.f_embedStoneNum;
        // The item store holds these three counts as well, so they are passed on to keep both in
        // step.
        GoodsListManage::getInstance().updateCountData(counters.a_id, counters.b_holds, counters.c_strengthen,
                                                       counters.f_embedStoneNum);
    }
    // Raised once after the whole list, even when nothing matched, so listeners don't see a
    // half-applied reply.
    dispatchEvent(COUNT_CHANGE);
}

void BuildModel::updateBindData(const std::vector<SCMDGoodsProp>& /*list*/) {}

// Without a detail or template the ring counts as not full. Above level 76 the cap is 0, so an
// unblessed ring there already counts as full.
bool BuildModel::checkIsFullLv(int itemId, int typeId) const {
    const Ref<GoodsDynamic> detail = detailOf(itemId);
    const Ref<GoodsBasic> basic = templateOf(typeId);
    if (!detail || !basic) {
        return false;
    }
    return blessCap(basic->level) == detail->zi1_blessLev;
}

int BuildModel::maxBlessLevel(int templateLevel) {
    return blessCap(templateLevel);
}

// A missing detail counts as no blessing, so such a ring is not offered for FORGET_BLESS.
bool BuildModel::checkhasBless(int itemId) const {
    const Ref<GoodsDynamic> detail = detailOf(itemId);
    return detail && detail->zi1_blessLev != 0;
}

// Subtype 21 above purple is refused even with unchecked properties left.
bool BuildModel::hasUnCheckProp(const GoodInfo& record) {
    return record.unCheckNum >= 1 &&
           !(record.subtype == GoodTypes::EQUIP_SUB_21 && record.color > GoodTypes::COLOR_PURPLE);
}

// Three holes with two gems leave one free, which passes; three with three do not.
bool BuildModel::hasHold(const GoodInfo& record) {
    return record.holdsCount - record.stoneNum > 0;
}

bool BuildModel::hasStone(const GoodInfo& record) {
    return record.stoneNum > 0;
}

// Level 20 is the lowest that passes, and a missing template fails.
bool BuildModel::checkEquipLev(const GoodInfo& record) {
    const Ref<GoodsBasic> basic = templateOf(record.typeId);
    return basic && basic->goods_id > 0 && basic->level > 19;
}

// Runs the cheap tests on the record first, then those needing its template and detail. The colour
// of the record and the colour of the template are tested separately and may differ.
bool BuildModel::checkIsEquip2Purple(const GoodInfo& record) const {
    const bool weapon = record.subtype < GoodTypes::kBracers;
    if (record.color < GoodTypes::COLOR_GOLD || record.holdsCount != 0 ||
        !(record.subtype <= 13 || record.subtype == 21 || record.subtype == 23)) {
        return false;
    }
    // Weapons must be exactly gold with nothing unchecked, while other pieces may also be of a
    // higher colour.
    if (weapon && (record.color != GoodTypes::COLOR_GOLD || record.unCheckNum != 0)) {
        return false;
    }
    const Ref<GoodsBasic> basic = templateOf(record.typeId);
    if (!basic) {
        return false;
    }
    const Ref<GoodsDynamic> detail = detailOf(record.id);
    if (!detail) {
        // Asks for the missing detail and refuses for now; a later call can accept the piece once
        // the store has it.
        GameDispatcher::getInstance().dispatchEvent(
            EventName::PACK_CHANGE,
            {.UseType = PackUse::kFetchDetail, .id = record.id, .goodsType = record.type});
        return false;
    }
    // One unchecked property is enough to refuse the piece; an empty property list passes.
    if (basic->color != GoodTypes::COLOR_PURPLE &&
        std::ranges::any_of(detail->zl_propety,
                            [](const SCMDPropety& property) { return property.c_isCheck == 0; })) {
        return false;
    }
    // A purple template needs at least one unchecked property. Weapons with any were refused
    // above, so no weapon with a purple template passes.
    if (basic->color == GoodTypes::COLOR_PURPLE && record.unCheckNum == 0) {
        return false;
    }
    // Subtype 21 is settled here by level and template colour alone; the strengthening and
    // attachment tests below don't apply to it.
    if (basic->subtype == GoodTypes::EQUIP_SUB_21) {
        return basic->level >= 38 && basic->color >= GoodTypes::COLOR_GOLD;
    }
    return basic->level >= 30 && record.strengthenCount == 0 && detail->zb_xiulanLev <= 1 &&
           detail->zi3_attachLev == 0;
}

bool BuildModel::canSmelt(const GoodInfo& record) const {
    const Ref<GoodsBasic> basic = templateOf(record.typeId);
    switch (record.type) {
    case GoodTypes::EQUIPMENT: {
        // Levels 20 to 59 pass, as for skill books below.
        if (!basic || basic->level < 20 || basic->level >= 60 ||
            (record.typeId > 18000 && record.typeId < 19000)) {
            return false;
        }
        const Ref<GoodsDynamic> detail = detailOf(record.id);
        // An unknown detail does not block smelting, unlike in checkIsEquip2Purple.
        if (!detail) {
            return true;
        }
        return detail->v0_lingli <= 0 && detail->n_hold1 == 0 && detail->o_hold2 == 0 &&
               detail->p_hold3 == 0 && basic->subtype != 24 && basic->subtype != 25;
    }
    // Stones are judged by subtype alone and need no template.
    case GoodTypes::STONE: return record.subtype == GoodTypes::STONE_SUB_24;
    case GoodTypes::SKILLBOOK: return basic && basic->level >= 20 && basic->level <= 59;
    default: return false;
    }
}

// Placing an item again adds to its entry: 2 and then 3 makes 5, not a second row. The count is
// not checked against the stack, so the caller has to keep within it.
void BuildModel::addCacheGood(const GoodInfo& record, int category, int count) {
    std::vector<CacheGoods>& list = getCacheData(category);
    const auto found = std::ranges::find(list, record.id, &CacheGoods::id);
    if (found != list.end()) {
        found->num += count;
        found->isGrey = record.isEquipment();
        return;
    }
    list.push_back({.id = record.id,
                    .num = count,
                    .type = record.type,
                    .subType = record.subtype,
                    .isGrey = record.isEquipment()});
}

// Returns the list itself, not a copy, so changes made through it change the cache.
std::vector<CacheGoods>& BuildModel::getCacheData(int category) {
    return cache_[category];
}

void BuildModel::clearCacheData(int category) {
    cache_[category] = {};
}

// The pointer leads into the category's list, so adding or removing entries there can leave it
// dangling; use it at once.
CacheGoods* BuildModel::getCacheGoodsByID(int id, int category) {
    std::vector<CacheGoods>& list = getCacheData(category);
    const auto found = std::ranges::find(list, id, &CacheGoods::id);
    return found == list.end() ? nullptr : &*found;
}

// Returns copies, so changing them leaves the cache alone. A type of -1 takes every entry.
std::vector<CacheGoods> BuildModel::getCacheGoodsByType(int type, int category) {
    std::vector<CacheGoods> found;
    for (const CacheGoods& entry : getCacheData(category)) {
        if (type == -1 || entry.type == type) {
            found.push_back(entry);
        }
    }
    return found;
}

bool BuildModel::isGoodsGray(int id, int category) {
    return std::ranges::any_of(getCacheData(category),
                               [id](const CacheGoods& entry) { return entry.id == id && entry.isGrey; });
}

void BuildModel::reduceCacheGoodsbyID(int id, int category) {
    std::vector<CacheGoods>& list = getCacheData(category);
    const auto found = std::ranges::find(list, id, &CacheGoods::id);
    // The count drops only when the entry exists, and the entry goes when it falls below 1, so an
    // item placed once disappears on the first call.
    if (found != list.end() && --found->num < 1) {
        list.erase(found);
    }
}

// Drops the whole entry whatever its count, where reduceCacheGoodsbyID takes away one.
void BuildModel::removeCacheGoodsbyID(int id, int category) {
    std::vector<CacheGoods>& list = getCacheData(category);
    if (const auto found = std::ranges::find(list, id, &CacheGoods::id); found != list.end()) {
        list.erase(found);
    }
}

// Here -1 is no wildcard as it is in getCacheGoodsByType; it matches only entries whose type is
// -1.
void BuildModel::removeCacheDataType(int type, int category) {
    std::erase_if(getCacheData(category), [type](const CacheGoods& entry) { return entry.type == type; });
}

// The flag is set before the event so that listeners read the new value; the event goes out even
// when nothing changed.
void BuildModel::setToShowEnough(bool on) {
    toShowEnough_ = on;
    GameDispatcher::getInstance().dispatchEvent(EventName::FLASH_FUMORLA_ENOUGH);
}

// Null for an unknown item. The pointer leads into the table and must not be kept past
// delConfigData.
const std::vector<CacheGoods>* BuildModel::getConfigDataById(int itemId) const {
    const auto found = configData_.find(itemId);
    return found == configData_.end() ? nullptr : &found->second;
}

void BuildModel::delConfigData() {
    configData_.clear();
}

} // namespace korivan
