/*
 * Keeps worn items in a fixed array addressed by slot numbers that start at 1, so access to a
 * single slot passes a range check and is then shifted down by one. A worn list replaces
 * everything except the mount. The caller of that refill picks the function that turns a list
 * element into an entry, which lets the same code serve bare and fully described items.
 */
#include "game/role/EquipmentVo.hpp"

#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTooltip.hpp"
#include "game/items/records.hpp"

namespace korivan {

namespace {

// The order must follow the Slot numbers: the word at index 11 belongs to slot 12, the mount.
constexpr std::array<std::string_view, EquipmentVo::kSlotCount> kLabels{
    "武器", "衣服", "腰带", "护腕", "护手", "裤子", "鞋子",     "饰品",
    "饰品", "戒指", "戒指", "坐骑", "时装", "婚戒", "武器时装", "挂饰"};

bool isSlot(int slot) {
    return slot >= 1 && slot <= EquipmentVo::kSlotCount;
}

// Call only after isSlot() has agreed; slot 0 would wrap round to a huge index.
std::size_t indexOf(int slot) {
    return static_cast<std::size_t>(slot) - 1;
}

} // namespace

std::string_view EquipmentVo::label(int slot) {
    return isSlot(slot) ? kLabels[indexOf(slot)] : "";
}

Ref<GoodsInfo> EquipmentVo::at(int slot) const {
    return isSlot(slot) ? slots_[indexOf(slot)] : nullptr;
}

void EquipmentVo::put(int slot, Ref<GoodsInfo> entry) {
    if (isSlot(slot)) {
        slots_[indexOf(slot)] = std::move(entry);
    }
}

void EquipmentVo::fill(const std::vector<SCMDGoodsList>& list,
                       Ref<GoodsInfo> (*entryOf)(const SCMDGoodsList&)) {
    // This reference keeps the mount alive while the array is cleared.
    const Ref<GoodsInfo> mount = at(kMount);
    slots_ = {};
    for (const SCMDGoodsList& element : list) {
        put(element.c_sitGrid, entryOf(element));
    }
    // Putting the mount back last means that a list element for its slot cannot replace it, even
    // when there was no mount before. For other slots named twice, the later element wins.
    put(kMount, mount);
}

Ref<GoodsInfo> EquipmentVo::plainEntry(const SCMDGoodsList& element) {
    auto entry = make<GoodsInfo>();
    entry->id = element.a_id;
    entry->typeId = element.b_typeId;
    entry->sitGrid = element.c_sitGrid;
    entry->number = element.d_number;
    entry->icon = element.g_icon;
    entry->strengthen = element.f_strengthCount;
    return entry;
}

Ref<GoodsInfo> EquipmentVo::namedEntry(const SCMDGoodsList& element) {
    Ref<GoodsInfo> entry = plainEntry(element);
    entry->isBindable = element.e_bindable;
    // Without a template the entry keeps its default name and explanation.
    if (const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(entry->typeId)) {
        entry->name = basic->goods_name;
        entry->explain =
            GoodsTooltip::loadingText(basic->goods_name, GoodsTables::qualityColor(basic->color));
    }
    return entry;
}

} // namespace korivan
