/*
 * Turns a tap on a bag cell into a menu of what can be done with the item, and carries out the
 * chosen entry. A short wait leads from openSoon to seTipIndex, which picks one of the menus built
 * in the constructor, trims it to the item and has show place it; while the item's detail is
 * missing, seTipIndex runs again later. An entry and its action are linked by the button name
 * alone, which onEntry looks at first and the workshop table last. The entries act on item_, but
 * the name for the chat and the count to discard come from the shared selection.
 */
#include "game/bag/view/BagItemMenu.hpp"

#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "game/bag/bagGeometry.hpp"
#include "game/bag/events.hpp"
#include "game/bag/itemRules.hpp"
#include "game/bag/view/BagSeleteGoods.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tips/TipMenu.hpp"
#include "game/shell/tips/TipsCanvas.hpp"
#include "game/workshop/events.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/navigation/CustomBtnMenu.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>

namespace korivan {
namespace {

// The wait before the first attempt, since the menu is placed by the tooltip's box.
constexpr double kHandOverMs = 10;
constexpr double kRetryMs = 500;

/// An entry that opens a page of the workshop from some level on.
struct WorkshopEntry {
    std::string_view buttonName;
    Event<std::optional<int>> window;
    int page;
    // At 0 the page is open from the start, so the entry needs no refusal.
    int level = 0;
    std::string_view refusal{};
};
constexpr WorkshopEntry kWorkshopEntries[] = {
    {"strengthGood", EventName::SHOW_UI_BUILD, 0},
    {"fumoGood", EventName::SHOW_UI_BUILD, 1, 40, "40级开启装备附魔功能！"},
    {"appraisalGood", EventName::SHOW_UI_BUILD, 2, 38, "38级开启装备鉴定功能！"},
    {"composeStoneGood", EventName::SHOW_UI_STONEBUILD, 0, 42, "42级开启宝石合成功能！"},
    {"perforGood", EventName::SHOW_UI_STONEBUILD, 1, 42, "42级开启装备打孔功能！"},
    {"mosaicGood", EventName::SHOW_UI_STONEBUILD, 2, 42, "42级开启宝石镶嵌功能！"},
};

// A name without a row does nothing. The level itself is enough: for fumoGood, level 39 gets the
// refusal and level 40 opens page 1.
void openWorkshop(std::string_view buttonName) {
    const auto* entry = std::ranges::find(kWorkshopEntries, buttonName, &WorkshopEntry::buttonName);
    if (entry == std::end(kWorkshopEntries)) {
        return;
    }
    if (ownRole().lev() < entry->level) {
        Message::show(entry->refusal);
    } else {
        GameDispatcher::getInstance().dispatchEvent(entry->window, entry->page);
    }
}

// The additional entries for a stone; a subtype without a case gets none. Apart from jinglianGood,
// which onEntry answers itself, each name here needs a row in kWorkshopEntries.
std::vector<MenuEntry> stoneEntries(int subtype) {
    const MenuEntry compose{"宝石合成", "composeStoneGood"};
    switch (subtype) {
    case GoodTypes::STONE_SUB_10:
    case GoodTypes::STONE_SUB_12: return {{"强化装备", "strengthGood"}, compose};
    case GoodTypes::STONE_SUB_11: return {{"鉴定装备", "appraisalGood"}};
    case GoodTypes::STONE_SUB_13: return {compose, {"宝石镶嵌", "mosaicGood"}};
    case GoodTypes::STONE_SUB_14: return {{"装备打孔", "perforGood"}, compose};
    case GoodTypes::STONE_SUB_15:
    case GoodTypes::STONE_SUB_17: return {{"装备提纯", "jinglianGood"}, compose};
    case GoodTypes::STONE_SUB_20: return {{"装备附魔", "fumoGood"}};
    default: return {};
    }
}

/// The stage point for a menu of that extent: right of the item's box, kept on the screen. Where the tooltip
/// is there (the compared item's box, or the tooltip itself when the screen's edge held it back), the menu
/// goes left of the whole tooltip or, where the screen ends there, right of it. Nor does it come over the
/// item that was tapped, as it would right of a tooltip that the screen's edge put left of the item: it comes
/// a moment after the tap, and a finger still tapping the item would land on an entry, 删除道具 among them.
/// It then stands right of the item, or else left of the tooltip or of the item.
Point placeBesideTooltip(const Rect& menu, const Rect& item) {
    const TipsCanvas& tooltip = TipsCanvas::getInstance();
    const Point cling = tooltip.getClingPoint();
    // The inner max matters for a menu larger than the screen: std::clamp must not get an upper
    // bound below the lower one. Such a menu starts at 0.
    Point place{std::clamp(cling.x, 0.0, std::max(0.0, StageProxy::width() - menu.width)),
                std::clamp(cling.y, 0.0, std::max(0.0, StageProxy::height() - menu.height))};
    const Rect tip = tooltip.stageBounds();
    if (tooltip.meets({place.x, place.y, menu.width, menu.height})) {
        // Take a menu 80 wide on a screen of 400. A tooltip from 120 to 300 puts it at 40; one
        // from 50 to 250 has no room on its left, but 250 + 80 fits, so it goes to 250. With room
        // on neither side it is held at 0.
        const bool fitsLeft = tip.left() >= menu.width;
        place.x = fitsLeft || tip.right() + menu.width > StageProxy::width()
                      ? std::max(0.0, tip.left() - menu.width)
                      : tip.right();
    }
    const auto at = [&](double x) { return Rect{x, place.y, menu.width, menu.height}; };
    if (!at(place.x).intersects(item)) {
        return place;
    }
    // The first place wins that is within the screen's width and clear of both the item and the
    // tooltip. Only x is tried, y stays. If all three fail, the earlier place is kept although it
    // touches the item.
    for (const double x : {item.right(), tip.left() - menu.width, item.left() - menu.width}) {
        const bool onScreen = x >= 0 && x + menu.width <= StageProxy::width();
        if (onScreen && !at(x).intersects(item) && !tooltip.meets(at(x))) {
            return {x, place.y};
        }
    }
    return place;
}

} // namespace

// The window owns this object through a strong reference, so window_ is weak; two strong ones
// would keep both alive for good.
BagItemMenu::BagItemMenu(const Ref<Sprite>& window, const Ref<BagSeleteGoods>& selection)
    : window_(window), selection_(selection), open_(make<TipMenu>()) {
    // The menus are kept and used again for item after item, so each gets its listener once, here.
    const auto makeMenu = [this](const std::vector<MenuEntry>& entries) {
        auto menu = make<CustomBtnMenu>(entries);
        menu->addEventListener(EventName::MENU_BUTTON_CLICK, this, &BagItemMenu::onEntry);
        return menu;
    };
    tipBtns1_ = makeMenu({{"穿上装备", "useGood"},
                          {"展示装备", "showGood"},
                          {"删除装备", "delGood"},
                          {"评价装备", "judgeGood"},
                          {"修炼武器", "upGradeEquip"}});
    tipBtns2_ = makeMenu({{"使用道具", "useGood"},
                          {"展示道具", "showGood"},
                          {"拆分道具", "diviGood"},
                          {"删除道具", "delGood"},
                          {"批量使用", "useSomeGoods"}});
    tipBtns4_ = makeMenu({{"使用坐骑", "useGood"}, {"展示坐骑", "showGood"}, {"删除坐骑", "delGood"}});
}

void BagItemMenu::openSoon(const Ref<GoodsInfo>& item) {
    item_ = item;
    opening_.start(kHandOverMs, {this, &BagItemMenu::seTipIndex});
}

void BagItemMenu::seTipIndex() {
    // Runs on every attempt, so an older menu goes even if no new one can open.
    delTipIndex();
    // The selection or the window may have changed during the wait. Leaving here also ends the
    // retries, because the timer is started again only further down.
    if (selection_->goodsID != item_->id || !window_ || !window_->isOnStage()) {
        return;
    }
    if (const Ref<GoodsDynamic> detail = selection_->goodsData()) {
        show(item_->type == GoodTypes::EQUIPMENT ? equipmentMenu() : itemMenu(*detail));
    } else {
        opening_.start(kRetryMs, {this, &BagItemMenu::seTipIndex});
    }
}

Ref<CustomBtnMenu> BagItemMenu::equipmentMenu() const {
    const int subtype = item_->subtype;
    if (subtype == GoodTypes::HORSE) {
        // What was hidden for the previous item has to be undone before this one's entries are
        // chosen, as the menu is shared.
        tipBtns4_->resetButtons();
        return tipBtns4_;
    }
    tipBtns1_->resetButtons();
    if (subtype < GoodTypes::kFirstWeapon || subtype > GoodTypes::kLastWeapon) {
        tipBtns1_->hideButtons({"修炼武器"});
    } else if (!mayBeShownInChat(item_->id)) {
        tipBtns1_->hideButtons({"展示装备"});
    }
    if (!mayBeRated(*item_)) {
        tipBtns1_->hideButtons({"评价装备"});
    }
    return tipBtns1_;
}

Ref<CustomBtnMenu> BagItemMenu::itemMenu(const GoodsDynamic& detail) const {
    tipBtns2_->resetButtons();
    if (!GoodsListManage::getInstance().isBatchUse(item_->typeId)) {
        tipBtns2_->hideButtons({"批量使用"});
    }
    // A stack needs at least two pieces to be split.
    if (detail.d_number < 2) {
        tipBtns2_->hideButtons({"拆分道具"});
    }
    // A stone is worked with rather than used, so its workshop entries take the place of the use
    // entry.
    if (item_->type == GoodTypes::STONE) {
        tipBtns2_->hideButtons({"使用道具"});
        tipBtns2_->addButtons(stoneEntries(item_->subtype));
    }
    return tipBtns2_;
}

void BagItemMenu::show(const Ref<CustomBtnMenu>& menu) {
    // The menu joins the window before it is measured, because its box on the stage depends on
    // where it hangs.
    window_->addChild(menu);
    const Point cell = BagGeometry::kGridInWindow + BagGeometry::placeOf(item_->sitGrid);
    const Point corner = window_->localToGlobal(cell);
    // Converting two opposite corners, rather than adding the cell's side to the first, gives the
    // right box even if the window is scaled.
    const Point across = window_->localToGlobal(cell + Point(BagGeometry::kCellSide, BagGeometry::kCellSide));
    const Rect item{corner.x, corner.y, across.x - corner.x, across.y - corner.y};
    menu->move(window_->globalToLocal(placeBesideTooltip(menu->background()->stageBounds(), item)));
    open_->open(menu, {this, &BagItemMenu::delTipIndex});
}

void BagItemMenu::delTipIndex() {
    open_->close();
}

void BagItemMenu::onEntry(const MenuClick& click) {
    // The menu closes before the action, so it is gone when that opens a window or a message.
    delTipIndex();
    auto& bus = GameDispatcher::getInstance();
    const std::string& name = click.buttonName;
    if (name == "useGood") {
        use();
    } else if (name == "showGood") {
        bus.dispatchEvent(EventName::SEND_GOOD,
                          {.id = item_->id, .typeId = item_->typeId, .name = selection_->goodsName});
    } else if (name == "delGood") {
        discard();
    } else if (name == "judgeGood") {
        bus.dispatchEvent(EventName::JUDGEEQUIP_PUTITEM_FROM_PACK,
                          GoodsListManage::getInstance().getGoods(item_->id));
    } else if (name == "upGradeEquip") {
        bus.dispatchEvent(EventName::SHOW_UI_EQUIPUPGRADE, item_->id);
    } else if (name == "diviGood") {
        bus.dispatchEvent(EventName::SHOW_DIVIDE_VIEW, item_->id);
    } else if (name == "useSomeGoods") {
        bus.dispatchEvent(EventName::SHOW_BATCH_USE_VIEW, item_->id);
    } else if (name == "jinglianGood") {
        Message::show("提纯功能暂未开放！");
    } else {
        openWorkshop(name);
    }
}

// Uses one piece, whatever the size of the stack; larger counts go through the batch view. The
// request is raised on the window, which must still exist.
void BagItemMenu::use() const {
    window_->dispatchEvent(EventName::PACK_CHANGE, {.UseType = PackUse::kUse,
                                                    .id = item_->id,
                                                    .typeID = item_->typeId,
                                                    .num = 1,
                                                    .goodsType = item_->type,
                                                    .goodSubType = item_->subtype});
}

// Asks to discard the whole stack, with the count that the selection noted when it was made or
// when findSelete last ran. Without a selection that count is stale, hence the check.
void BagItemMenu::discard() const {
    if (!selection_->isSelete) {
        Alert::show("请选择您要删除的物品");
        return;
    }
    GameDispatcher::getInstance().dispatchEvent(
        EventName::PACK_CHANGE, {.UseType = PackUse::kDiscard, .id = item_->id, .num = selection_->goodsNum});
}

} // namespace korivan
