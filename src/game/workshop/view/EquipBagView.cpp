/*
 * Turns the bag's weapons into pages of icons and passes a pressed one to the fusion window.
 * `updateBagGoods` recounts the pages and `fill` rebuilds the icons of the current one, on each
 * showing, bag change or page turn. Putting a weapon into a fusion slot or taking it out comes
 * back as disable and enable events, which keep `lockList_`. That list outlives the icons, so
 * greying survives a refill, and its length also places the quest arrow.
 */
#include "game/workshop/view/EquipBagView.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/items/GoodsDynamic.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/quests/TaskController.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "game/workshop/view/BuildIconSlot.hpp"
#include "game/workshop/view/EquipBagGridItem.hpp"
#include "game/workshop/view/EquipBagPage.hpp"
#include "game/workshop/view/EquipComposeView.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/icons.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <any>

namespace korivan {
namespace {

constexpr double kWidth = 252;
constexpr double kHeight = 346;
constexpr Point kGrid{20, 40};
/// The arrow's first place: above the first cell, pointing down at it.
constexpr Point kFirstArrow{20, -60};
constexpr double kCellPitch = 40;

// Null when the icon's data is not a `Ref<GoodsInfo>`; callers have to test for it.
Ref<GoodsInfo> itemOf(const IItemIcon& icon) {
    const auto* const item = std::any_cast<Ref<GoodsInfo>>(&icon.data());
    return item ? *item : nullptr;
}

} // namespace

EquipBagView::EquipBagView(const Ref<EquipComposeView>& compose) : compose_(compose) {
    setName("equipBagWindow");
    initPopUI();
    setHasCloseBtn(false);
    setSize(kWidth, kHeight);
    setImageTitle("title_EquipBag");
    grid_ = place<EquipBagGridItem>(*this, kGrid.x, kGrid.y);
    OverPanelManage::getInstance().spriteArray.emplace_back(grid_);
    pages_ = place<EquipBagPage>(*this, 0, 258);
    pages_->centerOn(kWidth / 2);
    pages_->addEventListener(CustomPages::PAGES_CHANGE, this, [this] { fill(); });
    addLabel(*this, "1、点击武器依次放入低级武器栏、高级武器栏；\n2、点击已放入武器即可将其取出！",
             {.x = 14, .y = 288, .width = kWidth - 28, .size = 12, .color = 0xF8EF38, .wrap = true});
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS, this,
                                                    &EquipBagView::updateBagGoods);
    dispatcher.addWeakEventListener(EventName::PACK_DISABLED_ITEM, this, &EquipBagView::onDisabled);
    dispatcher.addWeakEventListener(EventName::PACK_ENABLED_ITEM, this, &EquipBagView::onEnabled);
    updateBagGoods();
}

void EquipBagView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (!shown) {
        return;
    }
    // The fusion window moves left by half its own width while this one moves right by half of its
    // 252. If both start centred on x = 500, the fusion window covers 132 to 500 and the list 500
    // to 752, edge to edge.
    move(x() + width() / 2, y());
    updateBagGoods();
    setGuideArrow();
}

void EquipBagView::updateBagGoods() {
    weaponCount_ = GoodsListManage::getInstance().getWeaponGoodsArr().size();
    // The page count is set before `fill`, which reads the current page from the pager. 26 weapons
    // make two pages, the second with one icon.
    pages_->setDataProvider(static_cast<int>(weaponCount_));
    fill();
}

void EquipBagView::fill() {
    const GoodsListManage::GoodsArray weapons = GoodsListManage::getInstance().getWeaponGoodsArr();
    grid_->clear();
    // Page 2 starts at index 25. The clamp covers a current page of 0, where -1 cast to `size_t`
    // would become a huge index.
    const std::size_t first =
        static_cast<std::size_t>(std::max(pages_->current() - 1, 0)) * EquipBagPage::kPageSize;
    for (std::size_t index = first; index < weapons.size() && index < first + EquipBagPage::kPageSize;
         ++index) {
        const Ref<GoodsInfo>& weapon = weapons[index];
        auto icon = IconFactory::createItemIcon(weapon->typeId, weapon->id, number::toText(weapon->id),
                                                number::toText(weapon->number), "资料加载中", weapon);
        // The listeners hold the icon weakly, since a strong reference kept by the icon's own
        // listener would keep it alive after the grid drops it.
        icon->addEventListener(MouseEvent::MOUSE_DOWN, this,
                               [this, weak = Weak<IItemIcon>(icon)] { onPress(weak.lock()); });
        icon->addEventListener(MouseEvent::ROLL_OVER, this, [weak = Weak<IItemIcon>(icon)] {
            const Ref<IItemIcon> over = weak.lock();
            const Ref<GoodsInfo> item = over ? itemOf(*over) : nullptr;
            if (!item) {
                return;
            }
            GoodsListManage& store = GoodsListManage::getInstance();
            // Details are asked for only on hovering over a weapon that has none yet. The tip is
            // rebuilt at every hover from whatever the store holds, so it picks up details that
            // have come in since.
            if (!store.getDynamic(item->id)) {
                GameDispatcher::getInstance().dispatchEvent(
                    EventName::PACK_CHANGE,
                    {.UseType = PackUse::kFetchDetail, .id = item->id, .goodsType = item->typeId});
            }
            over->setTips(store.getEquipProp(item->id, item->typeId, GoodsListManage::BACKPACK));
        });
        grid_->addItemIcon(icon);
    }
    // The icons are new and know nothing of earlier locks, so every remembered id is applied
    // again. Ids of weapons on other pages match no icon and do nothing.
    for (const int id : lockList_) {
        grid_->lockIcon(id);
    }
}

bool EquipBagView::isLowestOfItsKind(int subtype, int step) const {
    const GoodsListManage& store = GoodsListManage::getInstance();
    // Looks only at the icons of the current page, greyed ones included. The comparison is strict,
    // so the pressed weapon itself and others of equal rank don't count against it.
    return std::ranges::none_of(grid_->items(), [&](const Ref<IIcon>& each) {
        const auto icon = each.as<IItemIcon>();
        const Ref<GoodsInfo> item = icon ? itemOf(*icon) : nullptr;
        const Ref<GoodsBasic> basic = item ? store.getBasicGood(item->typeId) : nullptr;
        return basic && basic->subtype == subtype && basic->step < step;
    });
}

// Fills the lower slot first and the higher one after it. Both slots report back through the
// fusion window's put-in handler, so nothing is greyed here directly.
void EquipBagView::onPress(const Ref<IItemIcon>& icon) {
    const Ref<EquipComposeView> compose = compose_.lock();
    const Ref<GoodsInfo> item = icon ? itemOf(*icon) : nullptr;
    if (!compose || !item || !icon->enabled()) {
        return;
    }
    const GoodsListManage& store = GoodsListManage::getInstance();
    const Ref<GoodsBasic> basic = store.getBasicGood(item->typeId);
    if (!basic) {
        return;
    }
    // The slot gets an icon of its own; the pressed one stays in the grid to be greyed.
    const Ref<IItemIcon> fresh = IconFactory::createItemIcon(
        item->typeId, item->id, item->name, number::toText(item->number),
        store.getEquipProp(item->id, item->typeId, GoodsListManage::BACKPACK), item);
    // A press on the lowest weapon of its kind replaces the one in the lower slot. Pulling the old
    // one out makes the fusion window read its slots again, which empties `good1`, so the next
    // branch takes the new weapon.
    if (compose->good1() && isLowestOfItsKind(basic->subtype, basic->step)) {
        compose->equip1()->pullOut();
    }
    if (!compose->good1()) {
        compose->equip1()->putIn(fresh);
        return;
    }
    // Equal ranks pass. With rank 3 in the lower slot, a weapon of rank 3 or 4 may go into the
    // higher slot, while rank 2 is turned away with the message at the end. The role's level is
    // checked for the higher slot only.
    if (compose->good1()->zc_jie <= basic->step) {
        if (basic->level > RoleManager::getInstance().roleBaseInfo->lev()) {
            toast("您的等级不够！");
            return;
        }
        compose->equip2()->putIn(fresh);
        return;
    }
    toast("此武器品质过低！不适合融合！");
}

void EquipBagView::lockIcon(int itemId) {
    grid_->lockIcon(itemId);
}

void EquipBagView::unlockIcon(int itemId) {
    grid_->unlockIcon(itemId);
}

void EquipBagView::onDisabled(int itemId) {
    lockIcon(itemId);
    // Each id is kept once, because the same weapon can be announced more than once and the list's
    // length steers the arrow. The greying above is simply repeated.
    if (std::ranges::find(lockList_, itemId) != lockList_.end()) {
        return;
    }
    lockList_.push_back(itemId);
    setGuideArrow();
}

void EquipBagView::onEnabled(int itemId) {
    unlockIcon(itemId);
    std::erase(lockList_, itemId);
    setGuideArrow();
}

void EquipBagView::setGuideArrow() {
    // With two weapons locked there is nothing more to point at, and the arrow is left alone.
    if (!TaskController::getInstance().isComposeGuide || lockList_.size() > 1) {
        return;
    }
    // One cell to the right for each locked weapon: with none the arrow's x is 20 + 20 = 40, with
    // one it is 20 + 20 + 40 = 80.
    const double x = kFirstArrow.x + kCellPitch * static_cast<double>(lockList_.size());
    TaskArrowStatic::getInstance().addArrowGuider(kGrid.x + x, kGrid.y + kFirstArrow.y,
                                                  TaskArrowStatic::kPointsDown, Ref<EquipBagView>(this));
}

void EquipBagView::setGuide() {
    const NoviceGuideModel& guide = NoviceGuideModel::getInstance();
    const Ref<Sprite>& sprite = guide.euqipComposeFilterSprite;
    if (!isPop() || !sprite || sprite->numChildren() == 0 || !guide.bagViewGoodsTypeIdArr) {
        return;
    }
    // The order of the quest's ids decides, not the order of the grid, and only the current page
    // is searched. If none is found, the sprite stays where it was.
    for (const std::string& typeId : *guide.bagViewGoodsTypeIdArr) {
        if (const Ref<IItemIcon> icon = grid_->getIconbyTypeId(number::parseInt(typeId))) {
            // The icon's position is relative to the grid, so the grid's own is added; the sprite
            // lands at the icon's right edge.
            sprite->move(grid_->x() + icon->x() + icon->width(), grid_->y() + icon->y());
            addChild(sprite);
            return;
        }
    }
}

} // namespace korivan
