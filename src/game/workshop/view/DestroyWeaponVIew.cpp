/*
 * Builds a popup with the bag's weapons on the left and, on the right, the chosen one with its
 * spirit power. A click on a list icon runs choose, which shows the weapon at once if
 * GoodsListManage holds its details and otherwise waits for onDetail. The weak reference chosen_
 * is the record of the choice, and the frame, the slot, the bar and the destroy request follow it.
 * The destroy button asks first, and only then does destroyChosen hand the id to BagController.
 * The list is rebuilt on showing and on a bag change while the popup is shown.
 */
#include "game/workshop/view/DestroyWeaponVIew.hpp"

#include "base/number.hpp"
#include "game/bag/BagController.hpp"
#include "game/items/GoodsDynamic.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/workshop/view/BuildImage.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kWidth = 520;
constexpr double kHeight = 350;
constexpr double kCell = 46;
constexpr Rect kList{24, 88, 240, 150};
constexpr Point kSlot{380, 66};
constexpr Point kBar{293, 140};
constexpr double kBarWidth = 210;

constexpr std::string_view kHelp =
    "说明：<br>1、注入灵力的武器可以在此销毁；<br>2、武器销毁后，将返还已注入的灵力，武器消失；";

} // namespace

DestroyWeaponVIew::DestroyWeaponVIew() {
    setName("destroyWeaponWindow");
    initPopUI();
    setSize(kWidth, kHeight);
    setTextTitle("武器销毁");
    placeSymbol(*this, "commonBg4", 14, 36, 262, 214);
    addLabel(*this, "背包中可用武器列表(点击放入分\n解槽)：",
             {.x = 24, .y = 42, .width = 240, .color = 0xF8EF38, .wrap = true});
    list_ = place<CustomVScrollPane>(*this, kList.x, kList.y, kList.width, kList.height);
    list_->setContent(make<ScrollPaneContent>());
    list_->setName("weapons");
    placeSymbol(*this, "commonBg1", 286, 36, 220, 214);
    placeSymbol(*this, "grideBg", kSlot.x - 2.5, kSlot.y - 2.5);
    slot_ = place<Sprite>(*this, kSlot.x, kSlot.y);
    slot_->setName("destroySlot");
    const Ref<DisplayObject> barArt = placeSymbol(*this, "WeaponLingliBar", kBar.x, kBar.y);
    // If the symbol is no container, bar_ stays null and setBar writes the numbers only.
    if (const auto holder = barArt.as<DisplayObjectContainer>()) {
        bar_ = holder->getChildByName("__lengthValue");
    }
    barText_ = addLabel(*this, "0/0",
                        {.x = kBar.x,
                         .y = kBar.y - 1,
                         .width = kBarWidth,
                         .size = 13,
                         .align = TextAlign::Center,
                         .name = "lingliText"});
    addLabel(
        *this, "武器灵力",
        {.x = kBar.x, .y = kBar.y - 24, .width = kBarWidth, .color = 0x00CC33, .align = TextAlign::Center});
    addButton(*this, "销毁", {.x = 356, .y = 196, .width = 80, .name = "destroyButton"},
              {this, &DestroyWeaponVIew::askToDestroy});
    const auto help = place<CustomUIScrollBar>(*this, 14, 260, 492, 76);
    help->setHtmlText(kHelp);
    // Both listeners are added once and stay on while the window is hidden, which is why their
    // handlers test isPop first.
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS, this,
                                                    &DestroyWeaponVIew::onBagChanged);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &DestroyWeaponVIew::onDetail);
    setBar(0, 0);
}

void DestroyWeaponVIew::setIsPop(bool shown) {
    if (shown) {
        // Filled before the base class shows the window, so it opens with the present contents of
        // the bag.
        fillList();
        PopManage::getInstance().removeAllContainer();
        PopContainer::setIsPop(true);
        setLeft();
        return;
    }
    PopContainer::setIsPop(false);
    takeOut();
}

void DestroyWeaponVIew::fillList() {
    for (const Ref<BuildImage>& icon : icons_) {
        icon->removeFromParent();
    }
    icons_.clear();
    list_->content()->clear();
    const GoodsListManage::GoodsArray weapons = GoodsListManage::getInstance().getWeaponGoodsArr();
    for (std::size_t index = 0; index < weapons.size(); ++index) {
        auto icon = make<BuildImage>(*weapons[index]);
        icon->setName(number::toText(weapons[index]->id));
        icon->setSelectAble(true);
        // Row by row, five to a row: index 7 is column 2 of row 1, at x 92 and y 46.
        icon->move(static_cast<double>(index % kPerRow) * kCell,
                   static_cast<double>(index / kPerRow) * kCell);
        // The listener belongs to the icon, so a strong reference in it would make the icon keep
        // itself alive. If the icon is gone, lock gives null and choose ignores it.
        icon->addEventListener(BuildImage::SELECT_EVENT, this,
                               [this, weak = Weak<BuildImage>(icon)] { choose(weak.lock()); });
        list_->content()->addChild(icon);
        icons_.push_back(icon);
    }
    // Rounds up to whole rows: 11 weapons give (11 + 4) / 5 = 3 rows, 138 high, and an empty bag
    // gives 0.
    const double rows = static_cast<double>((weapons.size() + kPerRow - 1) / kPerRow);
    list_->content()->setHeight(rows * kCell);
    list_->update();
    if (list_->verticalScrollBar()) {
        list_->verticalScrollBar()->setScrollPosition(0);
        list_->verticalScrollBar()->setVisible(weapons.size() > kPerRow);
    }
}

void DestroyWeaponVIew::choose(const Ref<BuildImage>& icon) {
    const Ref<BuildImage> before = chosen_.lock();
    if (!icon || icon == before) {
        return;
    }
    if (before) {
        before->setframeVisiable(false);
    }
    chosen_ = icon;
    if (const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(icon->itemId())) {
        showWeapon(*detail);
        return;
    }
    // Until its details come, the slot shows nothing rather than the weapon chosen before, which is not the
    // one that "销毁" would destroy.
    slot_->removeChildren();
    setBar(0, 0);
}

// The event is used for its id only; the details are read again from GoodsListManage. A change for
// another weapon must not reach the slot, which stands for the chosen one.
void DestroyWeaponVIew::onDetail(const GoodsDetailChange& change) {
    const Ref<BuildImage> chosen = chosen_.lock();
    if (!isPop() || !chosen || chosen->itemId() != change.id) {
        return;
    }
    if (const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(change.id)) {
        showWeapon(*detail);
    }
}

void DestroyWeaponVIew::showWeapon(const GoodsDynamic& detail) {
    slot_->removeChildren();
    const Ref<GoodsInfo> item = GoodsListManage::getInstance().getGoods(detail.a_id);
    if (item) {
        auto shown = slot_->add<BuildImage>(*item);
        shown->setName("chosenWeapon");
        shown->addEventListener(MouseEvent::CLICK, this, &DestroyWeaponVIew::takeOut);
    }
    // v1_needLingli is what is still lacking, so the total is the sum: 30 injected and 70 needed
    // show as 30/100, with the bar at 0.3.
    setBar(detail.v0_lingli, detail.v1_needLingli + detail.v0_lingli);
}

void DestroyWeaponVIew::setBar(double injected, double total) {
    if (bar_) {
        // A total of 0, as after takeOut, gives an empty bar instead of a division by zero.
        bar_->setScaleX(total > 0 ? injected / total : 0);
    }
    barText_->setText(fmt::format("{}/{}", number::toText(injected), number::toText(total)));
}

// Works without a choice too, as on hiding. If the list icon is already gone there is no frame to
// switch off, but the slot and the bar are still cleared.
void DestroyWeaponVIew::takeOut() {
    if (const Ref<BuildImage> before = chosen_.lock()) {
        before->setframeVisiable(false);
    }
    chosen_ = nullptr;
    slot_->removeChildren();
    setBar(0, 0);
}

void DestroyWeaponVIew::askToDestroy() {
    Alert::show("销毁后武器将消失，确定销毁？", "", Alert::kYesNo, {this, &DestroyWeaponVIew::destroyChosen},
                {}, "是", "否");
}

// The choice is read when the player confirms, not when the question opens. A bag change in
// between clears it, and the player then gets the message and no request is made.
void DestroyWeaponVIew::destroyChosen() {
    const Ref<BuildImage> weapon = chosen_.lock();
    if (!weapon) {
        toast("没有物品不能销毁");
        return;
    }
    BagController::getInstance().deleteSelectGoods(weapon->itemId(), 1);
}

void DestroyWeaponVIew::onBagChanged() {
    if (!isPop()) {
        return;
    }
    // Any bag change drops the choice, even one that concerns another item, because the icons that
    // chosen_ could point to are replaced.
    fillList();
    takeOut();
}

} // namespace korivan
