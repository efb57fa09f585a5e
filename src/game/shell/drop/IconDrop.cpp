/*
 * Turns one released icon into the request that fits its source and target: an event on the game
 * bus, or a call to a pet, shortcut, compose or auto-fight object. The rules keep no state of
 * their own and work from the drop, mainly by comparing the names of its two ends. Skill moves are
 * tried first, then what leaving the source means, and last what the target does with the icon.
 * What an id refers to depends on the source, so bagItem decides whether it may be looked up in
 * the bag at all.
 */
#include "game/shell/drop/IconDrop.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/autofight/HangManager.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/mounts/events.hpp"
#include "game/pets/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "game/shell/drop/dropTargets.hpp"
#include "game/skills/SkillManager.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/MultipleIconSlot.hpp"
#include "ui/messages/Message.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <array>

namespace korivan {
namespace {

using namespace OverPaneName;

/// The five slots of a page, in the shortcut bar's coordinates.
constexpr std::array kShortcutBoxes{Rect(310, 210, 60, 60), Rect(305, 290, 60, 60), Rect(285, 365, 60, 60),
                                    Rect(210, 385, 60, 60), Rect(130, 390, 60, 60)};

constexpr Point kBagCell{61, 60};
constexpr int kBagColumns = 6;
constexpr int kCellsPerPage = 24;

/// The two panels between which the skills of a pet, or of a mount, move. Their drag types are 1 and 2.
using SkillPanels = std::array<std::string_view, 2>;
// The order sets the drag type, as skillSlotOf returns the position in the array plus one.
constexpr SkillPanels kMountPanels{kPotHorseSkillIcon, kMainHorseSkillIcon};
constexpr SkillPanels kPetPanels{kMainPetSkillIcon, kAbruptionSkillIcon};
constexpr int kWithinPanel = 1;
constexpr int kBetweenPanels = 2;

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// Reads a name such as "MainPetSkillIcon_2".
std::optional<SkillIconMove::Slot> skillSlotOf(const std::string& name, const SkillPanels& panels) {
    // The first part is read before the size is checked, so split must return at least one part
    // even for an empty name. With the pet panels, "AbruptionSkillIcon_3" gives nIndex "3" and
    // drag type 2.
    const std::vector<std::string> parts = text::split(name, "_");
    const auto* const panel = std::ranges::find(panels, parts.front());
    if (parts.size() < 2 || panel == panels.end()) {
        return std::nullopt;
    }
    return SkillIconMove::Slot{.nIndex = parts[1], .dragType = static_cast<int>(panel - panels.begin()) + 1};
}

/// False unless both ends of the drag are icons of these panels.
bool raiseSkillMove(Event<SkillIconMove> event, const IconDrop& drop, const SkillPanels& panels) {
    const auto from = skillSlotOf(drop.source, panels);
    const auto over = skillSlotOf(drop.target, panels);
    if (!from || !over) {
        return false;
    }
    // From "MainPetSkillIcon_2" to "MainPetSkillIcon_5" the type is 1 and panelId 1; to
    // "AbruptionSkillIcon_5" the type is 2 and panelId keeps its default.
    SkillIconMove move{.formObj = *from, .overObj = *over, .type = kBetweenPanels};
    if (from->dragType == over->dragType) {
        move.type = kWithinPanel;
        move.panelId = from->dragType;
    }
    GameDispatcher::getInstance().dispatchEvent(event, move);
    return true;
}

std::optional<IPetDropTarget::Slot> petSlotOf(std::string_view name) {
    if (name == OVER_23_HIGHT_PETBLEND) {
        return IPetDropTarget::Slot::BlendHigh;
    }
    if (name == OVER_24_LOW_PETBLEND) {
        return IPetDropTarget::Slot::BlendLow;
    }
    return name == OVER_MAINPET_ICON ? std::optional(IPetDropTarget::Slot::Upgrade) : std::nullopt;
}

void setPet(IPetDropTarget::Slot slot, std::optional<int> petId) {
    if (IPetDropTarget* const pets = Instances::service<IPetDropTarget>()) {
        pets->setPet(slot, petId);
    }
}

bool isKnownSkill(int id) {
    return static_cast<bool>(SkillManager::getInstance().getSkill(id));
}

bool isMedicine(int typeId, int subtype) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(typeId);
    return basic && basic->type == GoodTypes::MEDICINE && basic->subtype == subtype;
}

/// The template of a medicine that is dragged within its list, or out of the bag.
std::optional<int> medicineOf(const IconDrop& drop, int subtype) {
    // Icons of the medicine lists carry a template id and bag icons an item id, so the id is tried
    // as a template first and then looked up in the bag.
    if (!drop.isSkillIcon() && isMedicine(drop.id, subtype)) {
        return drop.id;
    }
    const Ref<GoodsInfo> item = drop.bagItem();
    return item && isMedicine(item->typeId, subtype) ? std::optional(item->typeId) : std::nullopt;
}

void changePack(const PackChange& change) {
    GameDispatcher::getInstance().dispatchEvent(EventName::PACK_CHANGE, change);
}

// Moves the whole stack, and raises nothing when the item was not found.
void moveStack(Event<WarehouseChange> event, int useType, const Ref<GoodsInfo>& item) {
    if (item) {
        GameDispatcher::getInstance().dispatchEvent(
            event, {.UseType = useType, .id = item->id, .num = item->number});
    }
}

std::optional<int> shortcutBoxAt(Point point) {
    const auto* const box = std::ranges::find_if(kShortcutBoxes, [point](const Rect& area) {
        // The left and top edges are left out: (305, 300) is in no box, while (320, 300) is in the
        // second and gives 1.
        return area.contains(point) && point.x > area.left() && point.y > area.top();
    });
    return box != kShortcutBoxes.end() ? std::optional(static_cast<int>(box - kShortcutBoxes.begin()))
                                       : std::nullopt;
}

void fillShortcut(const IconDrop& drop) {
    int kind = IShortcutDropTarget::kItem;
    Point point = drop.point;
    if (drop.source == OVER_11_SKILL) {
        kind = IShortcutDropTarget::kSkill;
    } else if (drop.source == OVER_11_ACTION) {
        kind = IShortcutDropTarget::kAction;
    } else if (!drop.bagItem()) {
        return;
    } else if (drop.dropObject) {
        // The bag gives the point in its own coordinates.
        point = {drop.dropObject->mouseX(), drop.dropObject->mouseY()};
    }
    IShortcutDropTarget* const bar = Instances::service<IShortcutDropTarget>();
    if (const std::optional<int> box = shortcutBoxAt(point); box && bar != nullptr) {
        // Each page of the bar has five slots, so box 1 on page index 2 is slot 1 + 5 * 2 = 11.
        bar->addItem(*box + static_cast<int>(kShortcutBoxes.size()) * bar->currIndex(), kind, drop.id);
    }
}

void moveInBag(const GoodsInfo& item, Point point) {
    const IBagDropTarget* const bag = Instances::service<IBagDropTarget>();
    if (bag == nullptr || bag->selectedTab() != 0) {
        return;
    }
    // Cells count from 1, row by row: the point (130, 70) gives floor(1.17) * 6 + ceil(2.13) = 9,
    // and on page 2 that is grid 9 + 24 = 33.
    const int cellOnPage =
        number::floor(point.y / kBagCell.y) * kBagColumns + number::ceil(point.x / kBagCell.x);
    const int newGrid = cellOnPage + (bag->thePage() - 1) * kCellsPerPage;
    // Skips a drop on the item's own cell and one above or below the page's 24 cells.
    if (newGrid == item.sitGrid || cellOnPage < 1 || cellOnPage > kCellsPerPage) {
        return;
    }
    // The request names the item already in the cell, or 0 for an empty one.
    const Ref<GoodsInfo> occupant = GoodsListManage::getInstance().getGoodsBySit(newGrid);
    changePack({.UseType = PackUse::kMove,
                .id = item.id,
                .tid = occupant ? occupant->id : 0,
                .oldGrid = item.sitGrid,
                .newGrid = newGrid});
}

void reachBagGrid(const IconDrop& drop) {
    constexpr int kTakeFromMiningBag = 1;
    const GoodsListManage& goods = GoodsListManage::getInstance();
    // A warehouse or mining bag id is looked up in its own list, and so must be handled before
    // bagItem, which searches the bag.
    if (drop.source == OVER_13_WAREHOUSE) {
        moveStack(EventName::WAREHOUSE_CHANGE, WarehouseChange::kWithdraw, goods.getWareHouse(drop.id));
    } else if (drop.source == OVER_20_DIGMINEBAG) {
        moveStack(EventName::DIGMINE_BAG_CHANGE, kTakeFromMiningBag, goods.getDigMineItem(drop.id));
    } else if (const Ref<GoodsInfo> item = drop.bagItem()) {
        moveInBag(*item, drop.point);
    }
}

void reachHangList(const IconDrop& drop) {
    // The caller passes one of three list names, so the last branch stands for OVER_22_HANG_MP. An
    // unknown skill or the wrong kind of medicine changes nothing.
    HangManager& lists = HangManager::getInstance();
    if (drop.target == OVER_16_HANG_SKILL) {
        if (isKnownSkill(drop.id)) {
            lists.addSkill(drop.id, drop.point.x, drop.point.y, drop.source);
        }
    } else if (drop.target == OVER_21_HANG_HP) {
        if (const std::optional<int> typeId = medicineOf(drop, GoodTypes::kRedMedicine)) {
            lists.addHp(*typeId, drop.point.x, drop.point.y, drop.source);
        }
    } else if (const std::optional<int> typeId = medicineOf(drop, GoodTypes::kBlueMedicine)) {
        lists.addMp(*typeId, drop.point.x, drop.point.y, drop.source);
    }
}

void deposit(const Ref<GoodsInfo>& item) {
    if (item->id == ownRole().horseId) {
        Alert::show("坐骑正在使用，不能放入仓库。");
    } else {
        moveStack(EventName::WAREHOUSE_CHANGE, WarehouseChange::kDeposit, item);
    }
}

/// The targets that take nothing but an item of the bag.
void handOverItem(const Ref<GoodsInfo>& item, std::string_view target) {
    if (target == OVER_1_FIGURE) {
        changePack({.UseType = PackUse::kWear, .id = item->id, .typeID = item->typeId});
    } else if (target == OVER_12_SELL) {
        changePack({.UseType = PackUse::kSell, .id = item->id, .typeID = item->typeId, .num = item->number});
    } else if (target == OVER_13_WAREHOUSE) {
        deposit(item);
    } else if (isOneOf(target, {OVER_19_EQUIP_COMPOSE1, OVER_19_EQUIP_COMPOSE2})) {
        if (IComposeDropTarget* const compose = Instances::service<IComposeDropTarget>()) {
            compose->addItem(item, target == OVER_19_EQUIP_COMPOSE1 ? 1 : 2);
        }
    } else if (!isOneOf(target, {OVER_0_BUTTOM, OVER_3_PET, OVER_4_HORSES, OVER_5_TREASURE, OVER_6_SQUAD,
                                 OVER_7_TASK, OVER_8_HANG, OVER_9_MALL, OVER_18_EQUIP_UPGRADE})) {
        // A name not listed above ends here, the empty one too, and the whole stack is discarded.
        // A new panel that should ignore items must be added to that list.
        changePack({.UseType = PackUse::kDiscard, .id = item->id, .num = item->number});
    }
}

} // namespace

bool IconDrop::isSkillIcon() const {
    return isOneOf(source, {OVER_11_SKILL, OVER_11_ACTION, OVER_16_HANG_SKILL}) ||
           skillSlotOf(source, kPetPanels) || skillSlotOf(source, kMountPanels);
}

Ref<GoodsInfo> IconDrop::bagItem() const {
    // Here the id is that of a pet or a template, which could match an unrelated item's id by
    // chance.
    const bool isPetOrTemplate =
        petSlotOf(source) || isOneOf(source, {OVER_25_PETBLENDITEM, OVER_21_HANG_HP, OVER_22_HANG_MP});
    return isSkillIcon() || isPetOrTemplate ? nullptr : GoodsListManage::getInstance().getGoods(id);
}

bool DropRules::moveMountSkill(const IconDrop& drop) {
    raiseSkillMove(EventName::HORSE_SKILLS_ICON_MOVE, drop, kMountPanels);
    // A mount skill icon is finished here whatever it was dropped on, even when no move was
    // raised, so no later rule sees it.
    return skillSlotOf(drop.source, kMountPanels).has_value();
}

bool DropRules::movePetSkill(const IconDrop& drop) {
    // Such an icon matters only on a pet slot. There it is left for the later rules, so that
    // reachTarget can set the pet.
    if (drop.source == OVER_25_PETBLENDITEM && !petSlotOf(drop.target)) {
        return true;
    }
    return raiseSkillMove(EventName::PET_ABRUPTION_SKILL_ICON, drop, kPetPanels);
}

void DropRules::putInto(IIconContainer& container, const IconDrop& drop) {
    const Ref<GoodsInfo> item = drop.bagItem();
    const auto* const grid = dynamic_cast<const MultipleIconSlot*>(&container);
    const bool refusesWhenFull = container.name() != kGuildWarehouseGrids;
    // A refusal is silent, and the drop ends here, as the router tries nothing after this.
    if (!item || container.locked() || (grid != nullptr && grid->isFull() && refusesWhenFull)) {
        return;
    }
    container.putIn(IconFactory::createItemIcon(
        item->icon != 0 ? item->icon : item->typeId, item->id, item->name, std::to_string(item->number),
        GoodsListManage::getInstance().getEquipProp(item->id, item->typeId, GoodsListManage::BACKPACK),
        item->id));
}

bool DropRules::leaveSource(const IconDrop& drop) {
    if (drop.source == OVER_13_WAREHOUSE && drop.target != kBagGrids) {
        Message::show("仓库不能拖动");
        return true;
    }
    if (const auto slot = petSlotOf(drop.source)) {
        // Dropped on itself, the slot keeps its pet. Any other target empties it, even another pet
        // slot, which the same drop does not fill.
        if (drop.target != drop.source) {
            setPet(*slot, std::nullopt);
        }
        return true;
    }
    // A drop back on its own list is passed on, so that reachTarget can hand the list the new
    // point.
    if (drop.target == drop.source ||
        !isOneOf(drop.source, {OVER_16_HANG_SKILL, OVER_21_HANG_HP, OVER_22_HANG_MP})) {
        return false;
    }
    HangManager& lists = HangManager::getInstance();
    if (drop.source == OVER_16_HANG_SKILL && isKnownSkill(drop.id)) {
        lists.removeSkill(drop.id);
    } else if (drop.source == OVER_21_HANG_HP && isMedicine(drop.id, GoodTypes::kRedMedicine)) {
        lists.removeHp(drop.id);
    } else if (drop.source == OVER_22_HANG_MP && isMedicine(drop.id, GoodTypes::kBlueMedicine)) {
        lists.removeMp(drop.id);
    }
    // Taken even when nothing was removed, so that an icon dragged out of a list is not handed to
    // the new target.
    return true;
}

void DropRules::reachTarget(const IconDrop& drop) {
    // Targets that also accept skills, pets or medicine templates come first, because bagItem is
    // empty for those and the last branch would do nothing.
    if (drop.target == Over_A_SHORT) {
        fillShortcut(drop);
    } else if (isOneOf(drop.target, {OVER_26_BAG_ROLLER, kBagGrids})) {
        reachBagGrid(drop);
    } else if (drop.target == kWarehouseGrids) {
        Message::show("该地方不能放入");
    } else if (isOneOf(drop.target, {OVER_16_HANG_SKILL, OVER_21_HANG_HP, OVER_22_HANG_MP})) {
        reachHangList(drop);
    } else if (const auto slot = petSlotOf(drop.target)) {
        setPet(*slot, drop.id);
    } else if (const Ref<GoodsInfo> item = drop.bagItem()) {
        handOverItem(item, drop.target);
    }
}

} // namespace korivan
