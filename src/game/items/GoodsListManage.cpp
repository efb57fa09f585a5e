/*
 * Joins list elements from the bag controller with their templates into entries, and answers
 * queries on the resulting tables. Details are kept apart, by item id, and arrive on their own, so
 * a tooltip is only a loading text until its detail is there. The catalogue has to be set before
 * any list is taken in, because elements without a template are skipped. Adding or removing
 * backpack entries leads to a recount, unless the caller of `addList` declines it, and the recount
 * raises `CHANGE_GOODS`.
 */
#include "game/items/GoodsListManage.hpp"

#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/bag/bagGeometry.hpp"
#include "game/bag/events.hpp"
#include "game/items/BagNotices.hpp"
#include "game/items/GoodsTooltip.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/ownRole.hpp"

#include <algorithm>

namespace korivan {

namespace {

using GoodsArray = GoodsListManage::GoodsArray;
using GoodsTable = GoodsListManage::GoodsTable;

constexpr int kMedicineNoticeLevel = 30;

// The guide's idea of the backpack window.

struct SubtypeRange {
    int type;
    int first;
    int last;
};

// Both ends of a range belong to it: a stone of subtype 14 qualifies, one of subtype 15 does not.
constexpr SubtypeRange kHireRewards[] = {
    {GoodTypes::STONE, 10, 14}, {GoodTypes::LUCKYCHARM, 10, 13}, {GoodTypes::PET_GOODS, 10, 11}};

template <class Table>
typename Table::mapped_type findIn(const Table& table, int key) {
    // `find` leaves the table alone, where `operator[]` would insert a null entry for a missing
    // key, and the other functions dereference entries without a check.
    const auto found = table.find(key);
    return found != table.end() ? found->second : nullptr;
}

template <class Predicate>
GoodsArray select(const GoodsTable& table, Predicate matches) {
    // The table is a `std::map`, so the result is in ascending order of item id. `firstOf` relies
    // on this to give the lowest id.
    GoodsArray entries;
    for (const auto& [id, entry] : table) {
        if (matches(*entry)) {
            entries.push_back(entry);
        }
    }
    return entries;
}

bool anyEntry(const GoodsInfo& /*entry*/) {
    return true;
}

Ref<GoodsInfo> firstOf(const GoodsArray& entries) {
    return entries.empty() ? nullptr : entries.front();
}

GoodsArray sortedByTemplate(GoodsArray entries) {
    // Being stable, the sort leaves stacks of the same template in the id order that `select` gave
    // them.
    std::ranges::stable_sort(entries, {}, [](const Ref<GoodsInfo>& entry) { return entry->typeId; });
    return entries;
}

int totalCount(const GoodsArray& entries) {
    int total = 0;
    for (const Ref<GoodsInfo>& entry : entries) {
        total += entry->number;
    }
    return total;
}

// A career outside 1 to 5 has no weapon subtype. The empty optional equals no subtype, so
// `getWeaponGoodsArr` then comes out empty.
std::optional<int> weaponSubtypeOf(int career) {
    switch (career) {
    case 1: return GoodTypes::kGreatSword;
    case 2: return GoodTypes::kDagger;
    case 3: return GoodTypes::kBow;
    case 4: return GoodTypes::kMagicSword;
    case 5: return GoodTypes::kHeavenSword;
    default: return std::nullopt;
    }
}

bool isHireReward(const GoodsInfo& entry) {
    return std::ranges::any_of(kHireRewards, [&entry](const SubtypeRange& range) {
        return entry.type == range.type && entry.subtype >= range.first && entry.subtype <= range.last;
    });
}

// This goes out on the global dispatcher, not on the store, and returns no answer. The detail
// comes later through `addDynamic` or `addbasicDynamic`.
void askBagFor(int operation, int id) {
    GameDispatcher::getInstance().dispatchEvent(EventName::PACK_CHANGE, {.UseType = operation, .id = id});
}

} // namespace

Ref<GoodsBasic> GoodsListManage::getBasicGood(int typeId) const {
    return findIn(templates_, typeId);
}

void GoodsListManage::createSuitXML(const std::vector<Xml>& suits) {
    for (const Xml& element : suits) {
        const GoodsSuit suit = GoodsSuit::fromXml(element);
        // A suit with a known id overwrites the earlier one, and suits from earlier calls stay,
        // unlike the batch-use ids, which are cleared on each read.
        suits_[suit.suit_id] = suit;
    }
}

const GoodsSuit* GoodsListManage::findSuit(int suitId) const {
    const auto found = suits_.find(suitId);
    // Points into the table. Adding other suits does not move it, but reading the same suit id
    // again changes the suit behind the pointer.
    return found != suits_.end() ? &found->second : nullptr;
}

void GoodsListManage::parseBatchUseGood(const std::vector<Xml>& groups) {
    batchUse_.clear();
    for (const Xml& group : groups) {
        for (const Xml& good : group.children("good")) {
            batchUse_.insert(good.attrInt("id"));
        }
    }
}

Ref<GoodsBasic> GoodsListManage::templateToShow(int typeId) const {
    Ref<GoodsBasic> basic = getBasicGood(typeId);
    if (!basic) {
        BagNotices::showUnknownTemplate(typeId);
    }
    return basic;
}

// Sets only what all the callers treat alike. Strengthening, binding, holes and gems are left to
// them, as their sources differ from path to path.
void GoodsListManage::fill(GoodsInfo& entry, const SCMDGoodsList& element, const GoodsBasic& basic,
                           std::string_view location) const {
    entry.id = element.a_id;
    entry.typeId = element.b_typeId;
    entry.sitGrid = element.c_sitGrid;
    entry.number = element.d_number;
    entry.icon = element.g_icon;
    entry.name = basic.goods_name;
    entry.type = basic.type;
    entry.subtype = basic.subtype;
    entry.color = basic.color;
    // The text is a snapshot made from whatever detail is stored at this moment, or the loading
    // text if there is none.
    entry.explain = getEquipProp(entry.id, entry.typeId, location);
}

void GoodsListManage::createList(const std::vector<SCMDGoodsList>& list) {
    // Built beside the old backpack, because `getGoods` below still has to find the old entries in
    // `bag_`.
    GoodsTable rebuilt;
    for (const SCMDGoodsList& element : list) {
        const Ref<GoodsBasic> basic = templateToShow(element.b_typeId);
        if (!basic) {
            continue;
        }
        if (const Ref<GoodsDynamic> detail = getDynamic(element.a_id)) {
            // The detail has its own copy of cell and count. It is updated before `fill`, which
            // makes the tooltip from that detail.
            detail->c_sit = element.c_sitGrid;
            detail->d_number = element.d_number;
        }
        const Ref<GoodsInfo> known = getGoods(element.a_id);
        const Ref<GoodsInfo> entry = known ? known : make<GoodsInfo>();
        fill(*entry, element, *basic, BACKPACK);
        entry->strengthen = element.f_strengthCount;
        entry->isBindable = element.e_bindable;
        rebuilt[entry->id] = entry;
    }
    // Has to run before the move below, while `bag_` still lists the old items. With 1, 2 and 3 in
    // the bag and 2, 3 and 4 in the list, only the detail of 1 is erased.
    for (const auto& [id, entry] : bag_) {
        if (!rebuilt.contains(id)) {
            details_.erase(id);
        }
    }
    bag_ = std::move(rebuilt);
    // The count is renewed before the event, so that its listeners read a number that fits the new
    // backpack.
    countGoods();
    GameDispatcher::getInstance().dispatchEvent(EventName::PACK_REFRESH_COMPLETE);
}

// Makes every entry anew, so entries taken from the previous table are no longer part of the store
// after a refresh.
GoodsTable GoodsListManage::buildTable(const std::vector<SCMDGoodsList>& list,
                                       std::string_view location) const {
    GoodsTable table;
    for (const SCMDGoodsList& element : list) {
        if (const Ref<GoodsBasic> basic = templateToShow(element.b_typeId)) {
            const auto entry = make<GoodsInfo>();
            fill(*entry, element, *basic, location);
            table[entry->id] = entry;
        }
    }
    return table;
}

void GoodsListManage::createTaskGoods(const std::vector<SCMDGoodsList>& list) {
    taskBag_ = buildTable(list, BACKPACK);
}

void GoodsListManage::createWareHouse(const std::vector<SCMDGoodsList>& list) {
    warehouse_ = buildTable(list, WAREHOUSEPANEL);
}

void GoodsListManage::addList(const std::vector<SCMDGoodsList>& list, bool recount) {
    for (const SCMDGoodsList& element : list) {
        // An unknown template is passed over silently here, whereas `createList` shows an alert
        // for it.
        if (const Ref<GoodsBasic> basic = getBasicGood(element.b_typeId)) {
            if (const Ref<GoodsDynamic> detail = getDynamic(element.a_id)) {
                detail->c_sit = element.c_sitGrid;
                detail->d_number = element.d_number;
            }
            const Ref<GoodsInfo> known = getGoods(element.a_id);
            const Ref<GoodsInfo> entry = known ? known : make<GoodsInfo>();
            fill(*entry, element, *basic, BACKPACK);
            entry->isBindable = element.e_bindable;
            bag_[entry->id] = entry;
        }
    }
    // Without the recount, `goodsNumber` keeps its old value and no `CHANGE_GOODS` is raised until
    // something else counts.
    if (recount) {
        countGoods();
    }
}

void GoodsListManage::addList(const std::vector<SCMDGoodsListLite>& list, bool recount) {
    std::vector<SCMDGoodsList> elements;
    elements.reserve(list.size());
    for (const SCMDGoodsListLite& lite : list) {
        elements.push_back({.a_id = lite.a_id,
                            .b_typeId = lite.b_typeId,
                            .c_sitGrid = lite.c_sitGrid,
                            .d_number = lite.d_number,
                            .e_bindable = lite.e_bindable});
    }
    addList(elements, recount);
}

bool GoodsListManage::replaceEntry(const SCMDGoodsList& element) {
    // The event carries the new count itself, because `bag_` still holds the old entry at this
    // point. It is raised for an unknown template as well.
    dispatchEvent(CELL_COUNT_CHANGED, {.id = element.a_id, .number = element.d_number});
    const Ref<GoodsBasic> basic = getBasicGood(element.b_typeId);
    if (!basic) {
        return false;
    }
    const Ref<GoodsInfo> known = getGoods(element.a_id);
    // Works on a copy, so an entry handed out earlier keeps its old values, while holes and gems
    // carry over to the new one. `createList` and `addList` change the known entry in place
    // instead.
    const Ref<GoodsInfo> entry = known ? make<GoodsInfo>(*known) : make<GoodsInfo>();
    // Saved first because `fill` writes the element's icon over it. With 5012 known and 0 sent,
    // `fill` leaves 0 and the fallback below puts 5012 back.
    const int knownIcon = entry->icon;
    fill(*entry, element, *basic, BACKPACK);
    if (const Ref<GoodsDynamic> detail = getDynamic(entry->id)) {
        detail->c_sit = element.c_sitGrid;
        detail->d_number = element.d_number;
        // A stored detail takes precedence: the strengthening, binding and icon of the element are
        // then ignored.
        entry->strengthen = detail->l0_strengthen;
        entry->isBindable = detail->e_isBind;
        entry->icon = detail->zi4_icon;
        entry->holds = detail->m_holds;
        entry->stoneNum = detail->getMosaicNum();
    } else {
        // An update may leave these out, so a 0 does not overwrite what is known.
        const auto sentOrKnown = [](int sent, int before) { return sent != 0 ? sent : before; };
        entry->strengthen = sentOrKnown(element.f_strengthCount, entry->strengthen);
        entry->isBindable = sentOrKnown(element.e_bindable, entry->isBindable);
        entry->icon = sentOrKnown(element.g_icon, knownIcon);
    }
    bag_[entry->id] = entry;
    return true;
}

void GoodsListManage::removeEntry(int id) {
    // The entry is gone, and `CHANGE_GOODS` has been raised by the recount, before the grid hears
    // that its cell is empty.
    deleteGoods(id);
    dispatchEvent(CELL_REMOVED, id);
}

void GoodsListManage::updateGoods(int id, int typeId, int sitGrid, int number) {
    if (number == 0) {
        checkMedicine();
        removeEntry(id);
    } else if (replaceEntry({.a_id = id, .b_typeId = typeId, .c_sitGrid = sitGrid, .d_number = number})) {
        // An unknown template has left the backpack as it was, so only a successful replacement is
        // counted.
        countGoods();
    }
}

void GoodsListManage::updateListGoods(const std::vector<SCMDGoodsList>& list) {
    for (const SCMDGoodsList& element : list) {
        if (element.d_number == 0) {
            removeEntry(element.a_id);
        } else {
            replaceEntry(element);
        }
    }
    // Each removal has already recounted, but replacements have not, so new entries enter the
    // count here. The page is redrawn only after that.
    countGoods();
    dispatchEvent(PAGE_CHANGED);
}

void GoodsListManage::deleteGoods(int id) {
    bag_.erase(id);
    countGoods();
}

void GoodsListManage::swapGoods(int firstId, int secondId, int sitGrid) {
    const Ref<GoodsInfo> first = getGoods(firstId);
    const Ref<GoodsInfo> second = getGoods(secondId);
    if (first && second) {
        // With both items present, `sitGrid` plays no part: items in cells 3 and 8 simply end up
        // in 8 and 3.
        std::swap(first->sitGrid, second->sitGrid);
    } else if (first) {
        first->sitGrid = sitGrid;
    } else if (second && firstId == 0) {
        second->sitGrid = sitGrid;
    }
    // Raised only once both cells are written, since the event names just the id and the grid
    // reads the cell from the entry.
    for (const Ref<GoodsInfo>& moved : {second, first}) {
        if (moved) {
            dispatchEvent(CELL_MOVED, moved->id);
        }
    }
}

void GoodsListManage::updateCountData(int id, int holds, int strengthen, int stoneNum) {
    if (const Ref<GoodsInfo> entry = getGoods(id)) {
        entry->holds = holds;
        entry->strengthen = strengthen;
        entry->stoneNum = stoneNum;
    }
}

void GoodsListManage::countGoods() {
    // Horses in cells from 200 up are left out: 30 entries with two such horses count as 28.
    const auto count =
        std::ranges::count_if(bag_, [](const auto& item) { return item.second->takesBagCell(); });
    setGoodsNumber(static_cast<int>(count));
}

void GoodsListManage::setGoodsNumber(int value) {
    goodsNumber_ = std::max(0, value);
    // Reaching the capacity shows nothing here; the bag-full notice comes from `setGridNumber`.
    // The event is raised even when the number is unchanged.
    if (goodsNumber_ < gridNumber_) {
        BagNotices::getInstance().bagHasRoom();
    }
    dispatchEvent(CHANGE_GOODS);
}

void GoodsListManage::setGridNumber(int value) {
    gridNumber_ = value;
    // With 40 items, a capacity of 40 shows the full notice and 50 reports room, while 30 does
    // neither.
    if (goodsNumber_ == gridNumber_) {
        BagNotices::getInstance().showBagFull();
    } else if (goodsNumber_ < gridNumber_) {
        BagNotices::getInstance().bagHasRoom();
    }
    dispatchEvent(CHANGE_GRID);
}

void GoodsListManage::checkMedicine() const {
    if (ownRole().lev() >= kMedicineNoticeLevel) {
        BagNotices::getInstance().showMissingMedicine(
            getGoodsNumByType(GoodTypes::MEDICINE, GoodTypes::kRedMedicine),
            getGoodsNumByType(GoodTypes::MEDICINE, GoodTypes::kBlueMedicine));
    }
}

GoodsArray GoodsListManage::goodsListArr() const {
    return sortedByTemplate(select(bag_, anyEntry));
}

Ref<GoodsInfo> GoodsListManage::getGoods(int id) const {
    return findIn(bag_, id);
}

Ref<GoodsInfo> GoodsListManage::getGoodsBySit(int sitGrid) const {
    // Should two entries name the same cell, the one with the lower id is returned.
    return firstOf(select(bag_, [sitGrid](const GoodsInfo& entry) { return entry.sitGrid == sitGrid; }));
}

GoodsArray GoodsListManage::getTypeGoods(int typeId) const {
    // A template id of 0 or less matches nothing, so an unset id cannot select entries.
    return select(bag_, [typeId](const GoodsInfo& entry) { return typeId > 0 && entry.typeId == typeId; });
}

Ref<GoodsInfo> GoodsListManage::getGoodsByType(int typeId) const {
    GoodsArray stacks = getTypeGoods(typeId);
    // Empty stacks go first, so that one cannot be chosen for use. Of stacks 5 (unbound) and 9
    // (bound), 9 is returned; with no bound stack it is the lowest id.
    std::erase_if(stacks, [](const Ref<GoodsInfo>& stack) { return stack->number <= 0; });
    const auto bound = std::ranges::find_if(
        stacks, [](const Ref<GoodsInfo>& stack) { return stack->isBindable == BindState::kBound; });
    return bound != stacks.end() ? *bound : firstOf(stacks);
}

int GoodsListManage::getGoodsNumByTypeId(int typeId) const {
    return totalCount(getTypeGoods(typeId));
}

int GoodsListManage::getGoodsNumByType(int type, int subtype) const {
    return totalCount(select(bag_, [type, subtype](const GoodsInfo& entry) {
        return entry.type == type && entry.subtype == subtype;
    }));
}

GoodsArray GoodsListManage::getWeaponGoodsArr() const {
    const std::optional<int> subtype = weaponSubtypeOf(ownRole().career);
    return sortedByTemplate(select(bag_, [subtype](const GoodsInfo& entry) {
        return entry.type == GoodTypes::EQUIPMENT && entry.subtype == subtype;
    }));
}

Ref<GoodsInfo> GoodsListManage::getBestWeaponInMyBag() const {
    Ref<GoodsInfo> best;
    int bestAttack = 0;
    for (const auto& [id, entry] : bag_) {
        const Ref<GoodsBasic> basic = getBasicGood(entry->typeId);
        // The comparison is strict and starts from 0, so equipment without attack is never chosen
        // and a tie keeps the lower id. Neither subtype nor career is looked at.
        if (basic && basic->isEquipment() && basic->max_attack > bestAttack) {
            best = entry;
            bestAttack = basic->max_attack;
        }
    }
    return best;
}

Ref<GoodsInfo> GoodsListManage::getFightHorseGoodsInfo() const {
    Ref<GoodsInfo> best;
    for (const auto& [id, entry] : bag_) {
        // An entry that takes no cell is a horse from cell 200 up, by the rule in `takesBagCell`.
        // Equal strengthening keeps the lower id.
        if (!entry->takesBagCell() && (!best || entry->strengthen > best->strengthen)) {
            best = entry;
        }
    }
    return best;
}

std::vector<Ref<GoodsDynamic>> GoodsListManage::getHireTaskGoodsList() const {
    std::vector<Ref<GoodsDynamic>> offers;
    for (const Ref<GoodsInfo>& entry : select(bag_, isHireReward)) {
        const Ref<GoodsDynamic> detail = getDynamic(entry->id);
        // Binding is judged by the detail and not by the entry, so an item whose detail has not
        // arrived is left out.
        if (detail && detail->e_isBind == BindState::kUnbound && detail->f_isBusiness != 1) {
            offers.push_back(detail);
        }
    }
    return offers;
}

Ref<GoodsInfo> GoodsListManage::getGoodsFromAll(int id) const {
    // The request does not hold up the search: the entry is returned at once, perhaps still
    // without its detail. It is also sent for an id that is found nowhere.
    if (!details_.contains(id)) {
        askBagFor(PackUse::kFetchDetail, id);
    }
    if (Ref<GoodsInfo> inBag = getGoods(id)) {
        return inBag;
    }
    const EquipmentVo& worn = *FigureManager::getInstance().Equipment;
    for (int slot = 1; slot <= EquipmentVo::kFashion; ++slot) {
        if (Ref<GoodsInfo> entry = worn.at(slot); entry && entry->id == id) {
            return entry;
        }
    }
    return nullptr;
}

GoodsGuidePoint GoodsListManage::getGoodsPointInBagView(const std::vector<int>& typeIds) const {
    // The order of `typeIds` is the order of preference. For templates 7 and 4, an item of 7 wins
    // even if one of 4 has a lower id. With neither held, the guide id stays 0.
    for (const int typeId : typeIds) {
        if (const Ref<GoodsInfo> entry = firstOf(getTypeGoods(typeId))) {
            return {.point = BagGeometry::centreInWindow(entry->sitGrid), .currentGuideGoodsId = entry->id};
        }
    }
    return {};
}

Ref<GoodsInfo> GoodsListManage::getWareHouse(int id) const {
    return findIn(warehouse_, id);
}

GoodsArray GoodsListManage::wareHouseListArr() const {
    return sortedByTemplate(select(warehouse_, anyEntry));
}

void GoodsListManage::addDynamic(const SCMD15000& record) {
    const Ref<GoodsDynamic> detail = changeDynamic(record);
    // Copies the figures to the backpack entry before listeners are told. For an item that is not
    // in the backpack this does nothing, and the detail is stored all the same.
    updateCountData(record.a_id, record.m_holds, record.l0_strengthen, detail->getMosaicNum());
    dispatchEvent(CHANGE_GOODS_DYNAMIC, {.id = record.a_id, .typeID = record.b_typeID});
}

void GoodsListManage::addbasicDynamic(const SCMD15000& record) {
    // Filed by template id in a table of its own, so it cannot be mistaken for the detail of an
    // item whose id is the same number.
    templateDetails_[record.b_typeID] = make<GoodsDynamic>(record);
    dispatchEvent(CHANGE_EQUIPBASIC_DYNAMIC, {.id = record.a_id, .typeID = record.b_typeID});
}

Ref<GoodsDynamic> GoodsListManage::changeDynamic(const SCMD15000& record, bool scratch) {
    auto detail = make<GoodsDynamic>(record);
    if (!scratch) {
        // Puts a new object in place of the old one, so a detail fetched earlier no longer follows
        // the store.
        details_[record.a_id] = detail;
    }
    return detail;
}

Ref<GoodsDynamic> GoodsListManage::getDynamic(int id) const {
    return findIn(details_, id);
}

void GoodsListManage::updateGoodsProp(int id, const std::vector<SCMDProperLite>& results, bool bind) {
    const Ref<GoodsDynamic> detail = getDynamic(id);
    if (!detail) {
        return;
    }
    for (SCMDPropety& property : detail->zl_propety) {
        for (const SCMDProperLite& result : results) {
            // Only random properties are appraised; one of another kind with the same id keeps its
            // state. If a property id occurs twice in the results, the later one counts.
            if (property.a_propType == PropertyKind::kRandom && property.b_propID == result.a_propId) {
                property.c_isCheck = result.b_propStatus;
            }
        }
    }
    // A false `bind` leaves the binding as it is and does not unbind the item.
    if (bind) {
        detail->e_isBind = BindState::kBound;
    }
}

std::string GoodsListManage::getEquipProp(int id, int typeId, std::string_view location) const {
    const Ref<GoodsBasic> basic = getBasicGood(typeId);
    if (!basic) {
        return "物品配置表没有这个物品，getEquipProp，GoodsListManager";
    }
    // A missing detail is not requested here; `getGoodsFromAll` does that.
    const Ref<GoodsDynamic> detail = getDynamic(id);
    return detail ? GoodsTooltip::getGoodsProp(basic.get(), *detail, location)
                  : GoodsTooltip::loadingText(basic->goods_name);
}

std::string GoodsListManage::getGoodsProperty(const SCMD15000& record) {
    // Stored under the record's item id without an event, so a later `getDynamic` finds it.
    changeDynamic(record);
    return getGoodsInfo(record);
}

std::string GoodsListManage::getGoodsInfo(const SCMD15000& record) const {
    return GoodsTooltip::getGoodsProp(getBasicGood(record.b_typeID).get(), *make<GoodsDynamic>(record),
                                      OTHERSPANEL);
}

std::string GoodsListManage::getEquipDynamicByTypeID(int typeId) const {
    const Ref<GoodsBasic> basic = getBasicGood(typeId);
    if (const Ref<GoodsDynamic> detail = findIn(templateDetails_, typeId)) {
        return GoodsTooltip::getGoodsProp(basic.get(), *detail, "");
    }
    // Asked again on each call until `addbasicDynamic` has stored the detail. Its event tells the
    // caller when to fetch the finished text.
    askBagFor(PackUse::kFetchTemplateDetail, typeId);
    return GoodsTooltip::loadingText(basic ? basic->goods_name : "");
}

std::string GoodsListManage::getBasicProp(int typeId, bool indent, bool bound) const {
    const Ref<GoodsBasic> basic = getBasicGood(typeId);
    return basic ? GoodsTooltip::getGoodsBasicStr(*basic, indent, bound) : "";
}

} // namespace korivan
