/*
 * Assembles the backpack window and joins its parts by events. Cells report to the grid, from
 * which the selection and the item menu are driven; a tab change makes the grid show another page.
 * Each redraw and page change also places the guide's marker again, since its item may have moved
 * or lie on another page. The owner supplies the capacity and handles the sort request and the use
 * of items.
 */
#include "game/bag/view/BagView.hpp"

#include "base/number.hpp"
#include "display/Tween.hpp"
#include "display/text/TextField.hpp"
#include "game/bag/BagNeighbours.hpp"
#include "game/bag/bagGeometry.hpp"
#include "game/bag/view/BagCreate.hpp"
#include "game/bag/view/BagGoods.hpp"
#include "game/bag/view/BagItemMenu.hpp"
#include "game/bag/view/BagSeleteGoods.hpp"
#include "game/bag/view/BagTabBar.hpp"
#include "game/bag/view/VipBackPertain.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan {
namespace {

constexpr Point kSize{400, 430};
constexpr Point kTabs{18, 26};
constexpr double kTabGap = 2;
constexpr Point kVipButtons{19, 378};
constexpr Rect kSortButton{267, 378, 114, 40};
constexpr int kButtonStyle = 24;

// Ties a text field of the background to the event that announces a change and the getter that
// reads the amount.
struct MoneyLabel {
    std::string_view name;
    Event<> change;
    int (PlayerInfoVo::*amount)() const;
};
constexpr MoneyLabel kMoneyLabels[] = {
    {"__txtGold", PlayerInfoVo::CHANGE_JIN, &PlayerInfoVo::glod},
    {"__txtSilver", PlayerInfoVo::CHANGE_YIN, &PlayerInfoVo::silver},
    {"__txtCopper", PlayerInfoVo::CHANGE_TONG, &PlayerInfoVo::copper},
    {"__txtBindingCopper", PlayerInfoVo::CHANGE_LOCK_COPPER, &PlayerInfoVo::lockCopper},
};

} // namespace

// The menu is built from seleteGood, so that member must stay declared before menu_. The
// background has to be placed before the grid and the money, which both take children from it.
BagView::BagView()
    : bagCreate(&BagCreate::getInstance()),
      seleteGood(make<BagSeleteGoods>()),
      menu_(make<BagItemMenu>(this, seleteGood)) {
    setName(OverPaneName::OVER_2_BAG);
    setSize(kSize.x, kSize.y);
    setImageTitle("title_bag");
    setSparedBy(SparedBy::LeftBag);

    bg = placeSymbol<Sprite>(*this, "bag_bg");
    buildGrid();
    buildMoney();

    bagTarBar = place<BagTabBar>(*this, kTabs.x, kTabs.y, kTabGap, BagTabBar::BACKPACK);
    bagTarBar->setTab({"bag_page1", "bag_page2", "bag_page3", "bag_page4"});
    bagTarBar->addEventListener(BagTabBar::BAG_TAB_CHANGE, this, &BagView::showPage);

    const auto sort = place<CustomButton>(*this, kSortButton.x, kSortButton.y, kButtonStyle, "_btnBagIcon8",
                                          kSortButton.width, kSortButton.height);
    sort->setName("sortBtn");
    sort->onClick({this, [this] { dispatchEvent(BAG_ORDER); }});
    place<VipBackPertain>(*this, kVipButtons.x, kVipButtons.y);
    setHasCloseBtn(true);
}

BagView::~BagView() = default;

void BagView::buildGrid() {
    // A drop must reach the area under the slots, which the drop router knows by its name.
    const auto grid = place<Sprite>(*this, BagGeometry::kGridInWindow.x, BagGeometry::kGridInWindow.y);
    const auto slots = bg->child<Sprite>("bg");
    slots->setTouchable(false);
    // The slots move from the background into the grid's sprite, so their place now counts from
    // the grid's corner.
    slots->move(0, 0);
    grid->setMouseEnabled(false);
    grid->addChild(slots);
    // Added after the slots, so the items are drawn over them.
    grid->addChild(bagCreate);

    // A rebuilt grid may still hold the selected item in a new cell, so the selection looks for
    // it; a page switch simply drops it. The menu closes when a cell is held, as a drag may
    // follow.
    bagCreate->addEventListener(BagCreate::REFRESHED, seleteGood, &BagSeleteGoods::findSelete);
    bagCreate->addEventListener(BagCreate::PAGE_SWITCHED, seleteGood, &BagSeleteGoods::deleteSelete);
    bagCreate->addEventListener(BagGoods::SELECTED, seleteGood, &BagSeleteGoods::setSelete);
    bagCreate->addEventListener(BagGoods::MENU_WANTED, menu_, &BagItemMenu::openSoon);
    bagCreate->addEventListener(BagGoods::HELD, menu_, &BagItemMenu::delTipIndex);
}

void BagView::buildMoney() {
    // The role's data must be there before the window is built.
    PlayerInfoVo& info = *RoleManager::getInstance().roleInfo;
    for (const MoneyLabel& money : kMoneyLabels) {
        TextField* const label = bg->child<TextField>(money.name).get();
        // The lambda keeps a reference to the table row, which is fine only because the table is
        // static.
        const auto show = [label, &info, &money] { label->setText(std::to_string((info.*money.amount)())); };
        info.addEventListener(money.change, label, show);
        // Fills the label now; the listener covers only later changes.
        show();
    }
}

void BagView::setIsPop(bool shown) {
    // Read before the base class changes it. The gap is closed only if the window was really
    // shown, so hiding it twice gives the room back once.
    const bool wasShown = isPop();
    Tween::killTweensOf(this);
    menu_->delTipIndex();
    PopContainer::setIsPop(shown);
    if (shown) {
        BagNeighbours::getInstance().makeRoomFor(*this);
    } else if (wasShown) {
        BagNeighbours::getInstance().closeGap();
    }
}

void BagView::OpenBag() {
    // Before the first tab selection there is no page to draw.
    if (thePage_ != -1) {
        bagCreate->creatGood(thePage_);
    }
    menu_->delTipIndex();

    const Ref<Sprite>& marker = NoviceGuideModel::getInstance().bagGuideSprite;
    if (marker && marker->numChildren() > 0) {
        dispatcher.dispatchEvent(EventName::HIDE_STAGE_GUIDE);
    }
    // Cleared first because setGuide leaves the field alone when no guide is running, and an old
    // id could still close the windows later.
    currentGuideGoodsId = 0;
    setGuide();
}

void BagView::showPage(int tab) {
    // Tabs count from 0 and pages from 1: tab 2 shows page 3.
    thePage_ = tab + 1;
    bagCreate->pageGood(thePage_);
    setGuide();
}

int BagView::gridNumber() const {
    return bagTarBar->gridNumber();
}

void BagView::setGridNumber(int cells) {
    bagTarBar->setGridNumber(cells);
}

Ref<DisplayObjectContainer> BagView::itemLayer() const {
    return bagCreate;
}

void BagView::setGuide() {
    const auto& guide = NoviceGuideModel::getInstance();
    if (!guide.bagGuideSprite || !guide.bagViewGoodsTypeIdArr) {
        return;
    }
    std::vector<int> typeIds;
    for (const std::string& typeId : *guide.bagViewGoodsTypeIdArr) {
        typeIds.push_back(number::parseInt(typeId));
    }
    const auto& store = GoodsListManage::getInstance();
    const GoodsGuidePoint target = store.getGoodsPointInBagView(typeIds);
    // Kept even if the item lies on another page, so using it still counts for
    // autoCloseWindowByGoodsId.
    currentGuideGoodsId = target.currentGuideGoodsId;

    const Ref<GoodsInfo> item = store.getGoods(currentGuideGoodsId);
    // While no tab has been selected, thePage_ is -1 and the first page is assumed.
    if (item && BagGeometry::pageOf(item->sitGrid) == std::max(thePage_, 1)) {
        guide.bagGuideSprite->move(target.point);
        addChild(guide.bagGuideSprite);
    } else {
        removeChild(guide.bagGuideSprite);
    }
}

// 0 stands for no guided item, so it must not match an idle guide. Clearing the id afterwards
// makes this happen once for each guided item.
void BagView::autoCloseWindowByGoodsId(int id) {
    if (id != 0 && id == currentGuideGoodsId && !TaskDataModel::getInstance().currentMainTaskVo) {
        PopManage::getInstance().removeAllContainer();
        currentGuideGoodsId = 0;
    }
}

} // namespace korivan
