/*
 * Puts tabs, a shop button and a pager around the paged list, and keeps the neighbouring windows
 * in order. A tab or the shop button sets the category and reloads the list, which resets the
 * pager; page changes go straight to the inherited showPage. Opening beside an open bag slides
 * both into a row, and closing rearranges the windows that remain.
 */
#include "game/bag/view/ClothesRoomView.hpp"

#include "display/Tween.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/BagNeighbours.hpp"
#include "game/bag/view/BagView.hpp"
#include "ui/StageProxy.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr Point kSize{439, 450};
constexpr double kTabWidth = 84;
constexpr int kTabStyle = 2;
constexpr double kPagerY = 406;

// A row of windows begins this far left or right of where its first one would end at the screen's middle.
constexpr double kCrowdedShift = -30;
constexpr double kRoomyShift = 50;
constexpr double kOverlap = 33;
constexpr double kFigureOverlap = 220;

/// Slides the windows into a row in which each covers that much of the one before.
void slideIntoRow(std::initializer_list<PopContainer*> windows, double shift, double overlap) {
    // The first window's right edge lands at the screen's middle plus the shift, but its left edge
    // stays on screen. On a stage 1000 wide, a window of 439 with a shift of -30 starts at 31, and
    // the next at 31 + 439 - 33 = 437.
    double x = std::max(0.0, StageProxy::width() / 2 - (*windows.begin())->width() + shift);
    for (PopContainer* window : windows) {
        BagNeighbours::slideTo(*window, std::min(x, StageProxy::width() - window->width()));
        x += window->width() - overlap;
    }
}

void arrangeWindowsLeft() {
    const auto& neighbours = BagNeighbours::getInstance();
    const Ref<PopContainer> figure = BagNeighbours::shown(neighbours.figure);
    const Ref<PopContainer> warehouse = BagNeighbours::shown(neighbours.warehouse);
    BagView& bag = *BagController::getInstance().myBagView();
    // A slide still running would go on moving the bag after it has been centred.
    Tween::killTweensOf(&bag);
    bag.setCenter();
    if (figure) {
        figure->setCenter();
    }
    if (figure && warehouse) {
        warehouse->setCenter();
        slideIntoRow({figure.get(), &bag, warehouse.get()}, kCrowdedShift, kOverlap);
    } else if (figure) {
        // The figure's x is still its centred one here, as its own slide starts only on the next
        // line.
        BagNeighbours::slideTo(bag, figure->x() + figure->width() - kFigureOverlap);
        slideIntoRow({figure.get()}, kRoomyShift, 0);
    } else if (warehouse) {
        slideIntoRow({&bag, warehouse.get()}, kRoomyShift, 0);
    }
}

} // namespace

ClothesRoomView::ClothesRoomView() {
    setName("clothesRoom");
    setSize(kSize.x, kSize.y);
    setImageTitle("clothesRoomTitle");

    tabs_ = place<CustomTabBar>(*this, 16, 27, 2, kTabStyle, 0, false);
    // The tab's index is used as the category, so this order must match the numbering in
    // ClothesRoomManage.
    tabs_->setTab({{"时装衣服", kTabWidth}, {"时装武器", kTabWidth}, {"时装挂饰", kTabWidth}});
    tabs_->addEventListener(CustomTabBar::TAB_CHANGE, this, &ClothesRoomView::showCategory);
    addButton(*this, "个性热卖", {.x = 304, .y = 26, .width = 96}, {this, &ClothesRoomView::showShop});

    pager_ = place<CustomPages>(*this, 0, kPagerY);
    pager_->centerOn(kSize.x / 2);
    pager_->addEventListener(CustomPages::PAGES_CHANGE, this, &ClothesRoomView::showPage);
    setHasCloseBtn(true);
}

ClothesRoomView::~ClothesRoomView() = default;

void ClothesRoomView::setIsPop(bool shown) {
    // Read before the base class changes it, so that hiding a window that is already hidden moves
    // nothing.
    const bool wasShown = isPop();
    Tween::killTweensOf(this);
    ClothesRoomBase::setIsPop(shown);
    if (auto& bag = BagController::getInstance(); shown && bag.isBagOpen()) {
        slideIntoRow({bag.myBagView().get(), this}, kCrowdedShift, kOverlap);
    } else if (!shown && wasShown) {
        arrangeWindowsLeft();
    }
}

void ClothesRoomView::selectFirstTab() {
    tabs_->setIndex(0);
}

void ClothesRoomView::resetPager() {
    pager_->update(totalPage, 1);
}

void ClothesRoomView::showCategory(int tab) {
    category = tab;
    updatePageGoodData();
}

void ClothesRoomView::showShop() {
    // A second press while the offers are showing reloads nothing and leaves the pager where it
    // is.
    if (category != ClothesRoomManage::kShopTab) {
        tabs_->setNoIndex();
        showCategory(ClothesRoomManage::kShopTab);
    }
}

} // namespace korivan
