/*
 * Shows the warehouse one page at a time and keeps the window side by side with the bag. A tab
 * change or a call of `createList` leads to `rebuild`, which throws the cells away and makes new
 * ones from the item store. The selection lives in WareHouseSelete, which finds its cell through
 * `wareHouseList`, so it has to be cleared before that map is emptied. Withdrawals leave as events
 * on the bus.
 */
#include "game/bag/view/WareHouseView.hpp"

#include "display/Tween.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/BagNeighbours.hpp"
#include "game/bag/events.hpp"
#include "game/bag/view/BagTabBar.hpp"
#include "game/bag/view/BagView.hpp"
#include "game/bag/view/WareHouseItem.hpp"
#include "game/bag/view/WareHouseSelete.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "ui/StageProxy.hpp"
#include "ui/navigation/paging.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr Point kSize{400, 430};
constexpr Point kTabs{14, 26};
constexpr double kTabGap = 2;

} // namespace

WareHouseView::WareHouseView() {
    setName(OverPaneName::OVER_13_WAREHOUSE);
    setSize(kSize.x, kSize.y);
    setImageTitle("title_warehouse");
    bg = placeSymbol(*this, "warehouseCom1");
    cells_ = add<Sprite>();

    bagTarBar = place<BagTabBar>(*this, kTabs.x, kTabs.y, kTabGap, BagTabBar::WAREHOUSE);
    bagTarBar->setTab({"bag_page1", "bag_page2", "bag_page3"});
    bagTarBar->addEventListener(BagTabBar::BAG_TAB_CHANGE, this, &WareHouseView::showPage);
    capacity_ =
        addLabel(*this, "",
                 {.x = 266, .y = 41, .width = 126, .size = 13, .color = 0xF4E9C8, .align = TextAlign::Right});
    addButton(*this, "取出", {.x = 287, .y = 389, .width = 94, .height = 33},
              {this, &WareHouseView::takeOutSelected});
    setHasCloseBtn(true);

    addEventListener(CLOSE_CONTAINER, this, &WareHouseView::endGuide);
    OverPanelManage::getInstance().spriteArray.emplace_back(this);
}

WareHouseView::~WareHouseView() = default;

void WareHouseView::setIsPop(bool shown) {
    // Read before the base class changes it: hiding a window that was already hidden must not shut
    // the bag.
    const bool wasShown = isPop();
    if (shown && !wasShown) {
        PopManage::getInstance().removeAllLeftBag();
    }
    // A slide still under way would go on moving the window after it is shown or hidden.
    Tween::killTweensOf(this);
    PopContainer::setIsPop(shown);

    auto& bag = BagController::getInstance();
    if (shown) {
        showBesideBag();
    } else if (wasShown && bag.isBagOpen()) {
        bag.myBagView()->setIsPop(false);
    }
}

void WareHouseView::showBesideBag() {
    auto& controller = BagController::getInstance();
    if (!controller.isBagOpen()) {
        // The event toggles, so it is sent just when the bag is shut.
        dispatcher.dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Toggle);
    }
    BagView& bag = *controller.myBagView();
    // The pair is centred: on a stage 1200 wide, with 400 for each window, the bag goes to 200 and
    // the warehouse to 600. On a stage of 700 the sum gives -50, and the bag stays at 0.
    const double left = std::max(0.0, (StageProxy::width() - bag.width() - width()) / 2);
    BagNeighbours::slideTo(bag, left);
    BagNeighbours::slideTo(*this, left + bag.width());
}

int WareHouseView::gridNumber() const {
    return bagTarBar->gridNumber();
}

void WareHouseView::setGridNumber(int cells) {
    bagTarBar->setGridNumber(cells);
    // -1 means that no tab is chosen yet. Later changes of the capacity leave the chosen tab
    // alone.
    if (bagTarBar->getIndex() == -1) {
        bagTarBar->setIndex(0);
    }
}

void WareHouseView::showPage(int tab) {
    // Tabs count from 0, pages from 1.
    thePage_ = tab + 1;
    rebuild();
}

void WareHouseView::createList() {
    OverPanelManage::getInstance().setMousechild(true);
    rebuild();
}

void WareHouseView::rebuild() {
    WareHouseSelete::getInstance().clearSelete();
    // The map is emptied before the first cell is disposed of, so a lookup made meanwhile finds no
    // dying cell.
    for (const auto& [id, cell] : std::exchange(wareHouseList, {})) {
        cell->dispose();
    }
    cells_->removeChildren();

    const GoodsListManage::GoodsArray items = GoodsListManage::getInstance().wareHouseListArr();
    const int count = static_cast<int>(items.size());
    const auto [first, end] = pageSpan(thePage_, WareHouseItem::kCellsAPage, count);
    for (int index = first; index < end; ++index) {
        // Seats start at 1 on each page: on a page that begins at index 36, item 36 gets seat 1
        // and item 40 seat 5.
        wareHouseList[items[index]->id] = cells_->add<WareHouseItem>(items[index], index - first + 1);
    }
    // The count covers all pages, not just the shown one.
    capacity_->setText(fmt::format("仓库容量：{}/{}", count, gridNumber()));
}

void WareHouseView::takeOutSelected() {
    // Without a selection the button does nothing.
    if (const auto& selection = WareHouseSelete::getInstance(); selection.seleteID != 0) {
        dispatcher.dispatchEvent(EventName::WAREHOUSE_CHANGE,
                                 {WarehouseChange::kWithdraw, selection.seleteID, selection.seleteNumber});
    }
}

void WareHouseView::endGuide() {
    // Taking the mark away makes this a one-time step; later closings return here.
    if (!std::exchange(NoviceGuideModel::getInstance().WareHouseSprite, nullptr)) {
        return;
    }
    // The arrow may point at another window by now, and then it stays.
    if (auto& arrow = TaskArrowStatic::getInstance(); arrow.arrowHolder() == this) {
        arrow.removeArrow();
    }
}

} // namespace korivan
