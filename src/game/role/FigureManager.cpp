/*
 * Holds the own role's worn items by slot and finds which of them a piece of equipment competes
 * with, going from subtype to slot through one table. Apart from that it turns item details into
 * summaries and announces their changes on the game dispatcher. The two stores are filled
 * independently: a new worn list leaves the summaries as they were.
 */
#include "game/role/FigureManager.hpp"

#include "core/GameDispatcher.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/events.hpp"

#include <algorithm>
#include <tuple>

namespace korivan {

namespace {

struct ComparedSlot {
    int subtype;
    int slot;
    /// Where to look when `slot` is empty.
    int otherSlot = 0;
};

// Weapons have no row, as the lookups recognise them by range, up to `kLastWeapon`. Two subtypes
// share the ring places.
constexpr ComparedSlot kComparedSlots[] = {
    {GoodTypes::kBracers, EquipmentVo::kBracers},
    {GoodTypes::kGloves, EquipmentVo::kGloves},
    {GoodTypes::kTrousers, EquipmentVo::kTrousers},
    {GoodTypes::kShoes, EquipmentVo::kShoes},
    {GoodTypes::kBelt, EquipmentVo::kBelt},
    {GoodTypes::kClothes, EquipmentVo::kClothes},
    {GoodTypes::kRing, EquipmentVo::kFirstRing, EquipmentVo::kSecondRing},
    {GoodTypes::EQUIP_SUB_21, EquipmentVo::kFirstOrnament, EquipmentVo::kSecondOrnament},
    {GoodTypes::EQUIP_SUB_23, EquipmentVo::kFirstRing, EquipmentVo::kSecondRing},
    {GoodTypes::EQUIP_SUB_24, EquipmentVo::kFashion},
    {GoodTypes::kWeaponFashion, EquipmentVo::kWeaponFashion},
    {GoodTypes::kPendantFashion, EquipmentVo::kPendant},
};

// A property of kind `kNone` does not count. Of three properties, one `kNone`, one checked and one
// unchecked, the summary counts 1.
bool isUnidentified(const SCMDPropety& property) {
    return property.a_propType != PropertyKind::kNone && property.c_isCheck == 0;
}

WornItemSummary summaryOf(const SCMD15000& detail) {
    WornItemSummary summary;
    summary.a_id = detail.a_id;
    summary.b_typeId = detail.b_typeID;
    summary.c_sitGrid = detail.c_sit;
    summary.d_number = detail.d_number;
    summary.f_strengthCount = detail.l0_strengthen;
    summary.g_icon = detail.zi4_icon;
    summary.h_isCheck = static_cast<int>(std::ranges::count_if(detail.zl_propety, isUnidentified));
    summary.failAddProb = detail.l1_failHistoryNum;
    summary.holdCount = detail.m_holds;
    summary.hold1TypeId = detail.n_hold1;
    summary.hold2TypeId = detail.o_hold2;
    summary.hold3TypeId = detail.p_hold3;
    summary.e_isBind = detail.e_isBind;
    return summary;
}

void announceSummaries() {
    GameDispatcher::getInstance().dispatchEvent(EventName::BUILD_UPDATE_ROLE_EQUIPMENT);
}

} // namespace

void FigureManager::createEquipment(const std::vector<SCMDGoodsList>& list) {
    Equipment->fill(list, EquipmentVo::plainEntry);
}

Ref<GoodsInfo> FigureManager::getComparedEquip(int subtype) const {
    if (subtype <= GoodTypes::kLastWeapon) {
        return Equipment->at(EquipmentVo::kWeapon);
    }
    const auto* const compared = std::ranges::find(kComparedSlots, subtype, &ComparedSlot::subtype);
    // A subtype without a row has no place to compare with, so the answer is null.
    if (compared == std::end(kComparedSlots)) {
        return nullptr;
    }
    // The first place wins whenever it is filled, even if the second holds the better item;
    // `getReplacedEquip` is the one that weighs the two.
    const Ref<GoodsInfo> first = Equipment->at(compared->slot);
    return first ? first : Equipment->at(compared->otherSlot);
}

Ref<GoodsInfo> FigureManager::getReplacedEquip(int subtype) const {
    const auto* const compared = std::ranges::find(kComparedSlots, subtype, &ComparedSlot::subtype);
    // With a single place, the item compared with is also the one that comes off. The rest of the
    // method deals with pairs.
    if (subtype <= GoodTypes::kLastWeapon || compared == std::end(kComparedSlots) ||
        compared->otherSlot == 0) {
        return getComparedEquip(subtype);
    }
    const Ref<GoodsInfo> first = Equipment->at(compared->slot);
    const Ref<GoodsInfo> second = Equipment->at(compared->otherSlot);
    // With a place free, the new item goes there and nothing comes off.
    if (!first || !second) {
        return nullptr;
    }
    // Level decides first and colour only between equal levels: level 40 with colour 3 ranks below
    // level 50 with colour 1. An item of unknown template ranks lowest, at (0, 0).
    const auto rank = [](const GoodsInfo& worn) {
        const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(worn.typeId);
        return basic ? std::tuple(basic->level, basic->color) : std::tuple(0, 0);
    };
    // On a tie the item in the first place is chosen.
    return rank(*second) < rank(*first) ? second : first;
}

Ref<GoodsDynamic> FigureManager::getFigureEquipDy(int subtype) const {
    const Ref<GoodsInfo> worn = getComparedEquip(subtype);
    return worn ? GoodsListManage::getInstance().getDynamic(worn->id) : nullptr;
}

void FigureManager::setTotalDataArr(const std::vector<SCMD15000>& details) {
    // Starts an empty list and drops the old one. Even without details the summaries then count as
    // received, and the event is raised.
    summaries_.emplace();
    std::ranges::transform(details, std::back_inserter(*summaries_), summaryOf);
    announceSummaries();
}

void FigureManager::updateSingleEquip(const SCMD15000& detail) {
    // By index, as a listener may replace the list.
    for (std::size_t index = 0; summaries_ && index < summaries_->size(); ++index) {
        // An id that is not in the list is neither added nor announced.
        if ((*summaries_)[index].a_id == detail.a_id) {
            (*summaries_)[index] = summaryOf(detail);
            announceSummaries();
        }
    }
}

} // namespace korivan
