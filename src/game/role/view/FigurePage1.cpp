/*
 * Draws the own role's equipment page and runs the menus of its worn items. A rebuild empties the
 * slots, takes the role's id and redraws from the role record and FigureManager, while listeners
 * on the role refresh spouse, treasure and medal in between. The mount is drawn separately through
 * updateHorse(). A click on an icon pauses its tooltip, stores the item in chosen_ and opens one
 * of two reusable menus, whose entries end in events for other parts of the game. closeMenu() ends
 * that path and restarts the paused tooltip.
 */
#include "game/role/view/FigurePage1.hpp"

#include "core/GameDispatcher.hpp"
#include "core/SettingInfo.hpp"
#include "display/Stage.hpp"
#include "game/dungeons/records.hpp"
#include "game/hud/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/role/view/EquipItem.hpp"
#include "game/role/view/IntensifyPointEquipView.hpp"
#include "game/role/view/MedalBadge.hpp"
#include "game/shell/tips/TipMenu.hpp"
#include "game/shell/tips/TipsCanvas.hpp"
#include "game/workshop/events.hpp"
#include "net/CustomSocket.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/navigation/CustomBtnMenu.hpp"
#include "ui/place.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kSoloDungeonLevel = 25;
constexpr int kMedalLevel = 55;
constexpr Point kMedalPlace{60, 100};
constexpr Point kFashionSwitchPlace{65, 51};
/// The red channel in all three.
constexpr ColorMatrixFilter kSwitchedOff{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}};
constexpr int kSecretStep = 5;
constexpr const char* kShowLabel = "展   示";

// Without settings fashion counts as shown; with them, showupModule set to true means hidden.
bool isFashionShown() {
    const std::optional<SettingInfo> settings = playerSettings();
    return !settings || !settings->showupModule;
}

// Refuses an item just when both conditions meet: v0_lingli is 1 and the template's step is
// kSecretStep. An item without a known detail passes.
bool mayBeShown(int id, const GoodsBasic& basic) {
    const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(id);
    return !detail || detail->v0_lingli != 1 || basic.step != kSecretStep;
}

/// The stage point of a menu of that extent, beside and above the pointer.
Point placeNearPointer(const Rect& menu) {
    constexpr Point kFromPointer{3, 3};
    constexpr double kLeastWidth = 50;
    constexpr double kLeftGap = 15;
    constexpr double kReach = 1.5;
    const Point from = Stage::getInstance().pointer() + kFromPointer;
    const double width = std::max(menu.width, kLeastWidth);
    // On a stage 1000 wide, a menu 60 wide with from.x at 500 lands at 530. At 950 the reach of 90
    // passes the edge, so the menu flips to the left, to 950 - 60 - 15 = 875.
    const double x =
        from.x + kReach * width > StageProxy::width() ? from.x - width - kLeftGap : from.x + width / 2;
    // Near the bottom edge the menu is lifted by one and a half times its height instead of once.
    // The result is held at 0, so it does not rise above the top of the stage.
    const double rise = from.y + menu.height > StageProxy::height() ? kReach * menu.height : menu.height;
    return {x, std::max(0.0, from.y - rise)};
}

Point placeBesideTip(const Rect& menu) {
    const Point anchor = TipsCanvas::getInstance().getClingPoint();
    // Pulls the menu back when it would stick out on the right or at the bottom: with a stage 1000
    // wide and a menu 80 wide, an anchor at 960 becomes 920.
    return {std::min(anchor.x, StageProxy::width() - menu.width),
            std::min(anchor.y, StageProxy::height() - menu.height)};
}

} // namespace

FigurePage1::FigurePage1() : EquipmentPanel(false), openMenu_(make<TipMenu>()) {
    // Both menus report to onMenuEntry(), which tells entries apart by button name alone, so
    // "showEquip" must mean the same in each.
    const auto makeMenu = [this](const std::vector<MenuEntry>& entries) {
        auto menu = make<CustomBtnMenu>(entries);
        menu->addEventListener(EventName::MENU_BUTTON_CLICK, this, &FigurePage1::onMenuEntry);
        return menu;
    };
    itemMenu_ = makeMenu({{"卸   下", "unLoad"}, {"炼   器", "buildEquip"}, {kShowLabel, "showEquip"}});
    mountMenu_ = makeMenu({{kShowLabel, "showEquip"}});

    // Leaving the stage with a menu open would otherwise leave the icon's tooltip stopped.
    addEventListener(REMOVED_FROM_STAGE, this, &FigurePage1::closeMenu);
    ownRole().addEventListener(PlayerBaseVo::PEIOU_CHANGE, this, &FigurePage1::showOwnSpouse);
    ownRole().addEventListener(PlayerBaseVo::SUBWEAPON_CHANGE, this, &FigurePage1::showOwnTreasure);
    ownRole().addEventListener(PlayerBaseVo::MEDAL_CHANGE, this, &FigurePage1::showMedal);
}

FigurePage1::~FigurePage1() = default;

void FigurePage1::dispose() {
    // The menu is closed while the page is still whole. The role record is shared and not owned by
    // this page, so its listeners have to be taken off by hand before the base class cleans up.
    closeMenu();
    ownRole().removeEventListeners(this);
    EquipmentPanel::dispose();
}

// Drawing

void FigurePage1::reset() {
    // An empty equipment record clears the slots through the same drawing path that fills them.
    showEquipment(*make<EquipmentVo>(), playerID);
    showFashionSwitch();
}

void FigurePage1::creatPlayer() {
    // Must run before creatEquipment(), which hands playerID on to the slots.
    playerID = ownRole().id;
    showOwnHeading();
    if (ownRole().lev() >= kSoloDungeonLevel) {
        CustomSocket::getInstance().sendMessage(35010, CCMD35010{playerID});
    }
}

void FigurePage1::creatEquipment() {
    showOwnSpouse();
    showEquipment(*FigureManager::getInstance().Equipment, playerID);
    // The portrait takes the fashion piece from the slot drawn by showEquipment(), so it has to
    // come after it.
    ShowUpShiZhuang(isFashionShown());
    strengthening->updateItems(true);
    showOwnTreasure();
    showMedal();
}

void FigurePage1::rebuild() {
    reset();
    creatPlayer();
    creatEquipment();
}

void FigurePage1::updateHorse(int id) {
    Ref<GoodsInfo> entry;
    // Without a detail, or with id 0, entry stays null, and showItem() receives null for the
    // mount's slot.
    if (const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(id); detail && id != 0) {
        entry = make<GoodsInfo>();
        entry->id = id;
        entry->typeId = detail->b_typeID;
        entry->strengthen = detail->l0_strengthen;
    }
    showItem(EquipmentVo::kMount, entry, ownRole().id);
}

void FigurePage1::ShowUpShiZhuang(bool showsFashion) {
    const PlayerBaseVo& role = ownRole();
    // With fashion switched off or its slot empty, portraitCode() gets no item and works from
    // career, sex, level and deform alone.
    const Ref<EquipItem> fashion = showsFashion ? itemAt(EquipmentVo::kFashion) : nullptr;
    showPortrait(
        portraitCode(fashion ? fashion->info : nullptr, role.career, role.sex(), role.lev(), role.deform()));
}

void FigurePage1::showOwnHeading() {
    showHeading(ownRole().name(), ownRole().lev(), ownRole().career,
                RoleManager::getInstance().roleInfo->fightingValue);
}

void FigurePage1::showOwnSpouse() {
    showSpouse(ownRole().peiou(), ownRole().sex());
}

void FigurePage1::showOwnTreasure() {
    showTreasure(ownRole().subweaponFamiliarLev());
}

void FigurePage1::showMedal() {
    // Below the level nothing is created. The badge is made on the first call that passes, then
    // reused and refreshed on later ones.
    if (ownRole().lev() < kMedalLevel) {
        return;
    }
    if (!medal_) {
        medal_ = place<MedalBadge>(*this, kMedalPlace.x, kMedalPlace.y);
    }
    medal_->showMedalsOf(ownRole());
}

void FigurePage1::showFashionSwitch() {
    // The button waits for the settings to exist; a later reset() creates it then. Later calls
    // just renew its tip and filter.
    if (!playerSettings()) {
        return;
    }
    if (!fashionSwitch_) {
        fashionSwitch_ = place<TipSpot>(*this, kFashionSwitchPlace.x, kFashionSwitchPlace.y);
        fashionSwitch_->setName("fashionSwitch");
        placeSymbol(*fashionSwitch_, "role_hide_other_btn");
        onTap(fashionSwitch_, {this, &FigurePage1::switchFashion});
    }
    fashionSwitch_->setTip(isFashionShown() ? "点击禁用时装外显" : "点击启用时装外显");
    fashionSwitch_->setFilters(isFashionShown() ? Filters{} : Filters{kSwitchedOff});
}

void FigurePage1::switchFashion() {
    // What is shown now is to be hidden next, so the current state doubles as the new "hidden"
    // value: shown gives true. The two redraws read the settings again instead of using this
    // value, so they follow what is stored by then.
    const bool hidesFashion = isFashionShown();
    GameDispatcher::getInstance().dispatchEvent(EventName::SHIZHUANG_SHOWUP, hidesFashion);
    showFashionSwitch();
    ShowUpShiZhuang(isFashionShown());
}

// The menus

void FigurePage1::onItemShown(EquipItem& item) {
    // The listeners sit on the icon itself, so they hold a plain pointer; a counting reference
    // there would keep the icon alive through its own listener. They read info at the time of the
    // click, not now.
    EquipItem* const icon = &item;
    item.setDoubleClickEnabled(true);
    item.addEventListener(MouseEvent::CLICK, this, [this, icon] {
        hideTips(icon);
        // The tip is shown before equipBtns() runs, because an item's menu is placed at the cling
        // point of the tips canvas.
        icon->showTip();
        equipBtns(icon->info->id, icon->info->typeId);
    });
    item.addEventListener(MouseEvent::DOUBLE_CLICK, this,
                          [this, icon] { offEquip(icon->info->id, icon->info->typeId); });
}

void FigurePage1::hideTips(const Ref<EquipItem>& item) {
    // The link is weak, so an icon that is replaced while its menu is open can go away;
    // closeMenu() then finds nothing to restart.
    pausedItem_ = item;
    item->myTip->stopToolTips();
}

void FigurePage1::equipBtns(int id, int typeId) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(typeId);
    // onMenuEntry() acts on this copy, so it is filled before a menu opens. An unknown template
    // leaves the name empty.
    chosen_ = {.id = id, .typeId = typeId, .name = basic ? basic->goods_name : ""};
    // The menus are reused, so the show entry hidden for an earlier item has to come back before
    // this item is judged.
    itemMenu_->resetButtons();
    mountMenu_->resetButtons();
    if (!basic || !mayBeShown(id, *basic)) {
        itemMenu_->hideButtons({kShowLabel});
    }
    const bool isMount = basic && basic->isMount();
    const Ref<CustomBtnMenu>& menu = isMount ? mountMenu_ : itemMenu_;
    // The menu joins the page before it is measured, since its extent is needed in stage
    // coordinates.
    addChild(menu);
    const Rect extent = menu->background()->stageBounds();
    openMenu(menu, isMount ? placeNearPointer(extent) : placeBesideTip(extent));
    // The mount's menu stands by the pointer, so its tooltip moves beside the two of them.
    const Ref<EquipItem> item = pausedItem_.lock();
    if (isMount && item) {
        item->showTip(item->stageBounds().united(menu->background()->stageBounds()));
    }
}

void FigurePage1::openMenu(const Ref<CustomBtnMenu>& menu, Point stagePoint) {
    // The place was worked out on the stage, but the menu is a child of this page and moves in the
    // page's own coordinates.
    menu->move(globalToLocal(stagePoint));
    openMenu_->open(menu, {this, &FigurePage1::closeMenu});
}

void FigurePage1::closeMenu() {
    // Emptying pausedItem_ in the same step makes repeated calls harmless: a second one finds no
    // icon and does not start the tooltip again. The call is also handed to openMenu_ as its close
    // callback.
    if (const Ref<EquipItem> item = std::exchange(pausedItem_, nullptr).lock()) {
        item->myTip->playTips();
    }
    openMenu_->close();
}

void FigurePage1::onMenuEntry(const MenuClick& click) {
    // Closing first leaves chosen_ untouched, so the branches below can still use it.
    closeMenu();
    if (click.buttonName == "unLoad") {
        offEquip(chosen_.id, chosen_.typeId);
    } else if (click.buttonName == "buildEquip") {
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BUILD, std::nullopt);
    } else {
        GameDispatcher::getInstance().dispatchEvent(EventName::SEND_GOOD, chosen_);
    }
}

void FigurePage1::offEquip(int id, int typeId) {
    // Just announces the wish; the slots are not changed here. The call also closes the menu,
    // which a click ahead of the double click may have opened.
    dispatchEvent(UNLOAD_EQUIP, {.goodsID = id, .goodsType = typeId});
    closeMenu();
    strengthening->updateItems(true);
}

} // namespace korivan
