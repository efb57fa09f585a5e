/*
 * Runs the own role's window, in which one page at a time sits in pageHolder_. A page change
 * starts at a button or at setViewIndex(), passes through FigurePageButtons and comes back as
 * PAGE_PRESSED; openPage() then decides whether the role may see the page, and showPage() swaps it
 * in. selectedTab changes in showPage() alone, so a refused press leaves it at the page still on
 * display. Most pages are built once and kept by reference while off the display list.
 */
#include "game/role/view/FigureView.hpp"

#include "game/achievements/events.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/BagNeighbours.hpp"
#include "game/bag/events.hpp"
#include "game/bag/useFromBag.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/guide/events.hpp"
#include "game/meridians/MeridianController.hpp"
#include "game/meridians/MeridianManager.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/role/view/FigurePage1.hpp"
#include "game/role/view/FigurePageButtons.hpp"
#include "game/role/view/PointsView.hpp"
#include "game/role/view/TitleView.hpp"
#include "game/role/view/attributePanels.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "game/treasures/SubWeaponController.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "game/treasures/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/windows/PopManage.hpp"

#include <utility>

namespace korivan {
namespace {

constexpr int kPageCount = 6;
constexpr int kMeridianLevel = 11;
constexpr int kTitleLevel = 32;
constexpr int kPointsLevel = 39;
constexpr int kTreasureLevel = 65;
constexpr int kFirstTreasure = 32000;

template <class Page>
Ref<Page> makePage(double x, double y) {
    Ref<Page> page = make<Page>();
    page->move(x, y);
    return page;
}

/// Uses the first treasure if the bag holds it, after which the bag opens the page.
void helpToGetTreasure() {
    // Tests run from the hardest obstacle to the easiest: level first, then possession. Using the
    // item does not show the page from here.
    if (ownRole().lev() < kTreasureLevel) {
        Message::show("需要达到65级后，才能获取第一件法宝");
    } else if (const Ref<GoodsInfo> item = GoodsListManage::getInstance().getGoodsByType(kFirstTreasure)) {
        useFromBag(*item);
    } else {
        Message::show("您身上没有法宝，请到开天城南-丁香[杂货]处购买！");
    }
}

} // namespace

FigureView::FigureView() {
    initPopUI();
    setName(OverPaneName::OVER_1_FIGURE);
    setSize(400, 430);
    setImageTitle("title_figure");
    placeSymbol(*this, "role_title_bg", 5, 13);
    buttons_ = add<FigurePageButtons>(kPageCount, "Button_OverSkin250");
    buttons_->addEventListener(FigurePageButtons::PAGE_PRESSED, this, &FigureView::onPagePressed);
    pageHolder_ = add<Sprite>();
    setHasCloseBtn(true);
    // Needs buttons_, so it cannot move above their creation.
    offerPagesOfLevel();

    figurePage = makePage<FigurePage1>(55, 15);
    figureCommon = makePage<FigureCommon>(45, 145);
    figureBaseProp = makePage<FigureBaseProp>(45, -5);
    pointsPage = makePage<PointsView>(43, 11);
    titlePage = makePage<TitleView>(45, 11);
    OverPanelManage::getInstance().spriteArray.emplace_back(this);
}

FigureView::~FigureView() = default;

void FigureView::dispose() {
    removeChildren();
    // The equipment page may be off the display list at this point, and it listens to the shared
    // role record, so it is disposed of explicitly.
    figurePage->dispose();
}

void FigureView::setIsPop(bool shown) {
    if (shown) {
        // Other windows go before this one opens, and the level is read again because the role may
        // have risen since the last opening.
        PopManage::getInstance().removeAllLeftBag();
        offerPagesOfLevel();
    }
    PopContainer::setIsPop(shown);
    if (shown) {
        takeUpGuide();
    }
    // Runs on closing as well as on opening, so an open bag is arranged in both cases.
    if (auto& bag = BagController::getInstance(); bag.isBagOpen()) {
        bag.arrangeBagForFigure();
    }
}

void FigureView::takeUpGuide() {
    NoviceGuideModel& guide = NoviceGuideModel::getInstance();
    if (guide.roleSprite) {
        addChild(guide.roleSprite);
        dispatcher.dispatchEvent(EventName::HIDE_STAGE_GUIDE);
    }
    // Reading and clearing the flag in one step removes the arrow once, not on each later opening.
    if (std::exchange(guide.jingmaiClose, false)) {
        TaskArrowStatic::getInstance().removeArrow();
    }
}

void FigureView::offerPagesOfLevel() {
    buttons_->setOffered(FigurePage::kTitles, ownRole().lev() >= kTitleLevel);
    buttons_->setOffered(FigurePage::kPoints, ownRole().lev() >= kPointsLevel);
    buttons_->setOffered(FigurePage::kTreasure, ownRole().lev() >= kTreasureLevel);
}

void FigureView::openView() {
    // The mount is set here because the rebuild() that follows with the equipment page leaves its
    // slot alone.
    figurePage->updateHorse(ownRole().horseId);
    figureCommon->initData();
    figureBaseProp->initData();
    setViewIndex(FigurePage::kEquipment);
}

void FigureView::setViewIndex(int page) {
    buttons_->press(page);
}

void FigureView::onPagePressed(int page) {
    // On the equipment page selectedTab is 1. If a role of level 10 presses the meridians, the
    // button lights up, openPage() refuses, and highlight(0) puts the light back.
    openPage(page);
    // After a refusal the highlight goes back to the page that stays.
    buttons_->highlight(selectedTab - 1);
}

void FigureView::openPage(int page) {
    if (page == FigurePage::kMeridians && ownRole().lev() < kMeridianLevel) {
        Message::show("新手期不能查看");
    } else if (page == FigurePage::kTreasure) {
        // The treasure page depends on whether a treasure record exists, not on the level; without
        // one the player gets help instead of a page.
        if (SubweaponModel::getInstance().subweaponVO) {
            showPage(page);
        } else {
            helpToGetTreasure();
        }
    } else if (page >= 0 && page < kPageCount) {
        showPage(page);
    }
}

void FigureView::showPage(int page) {
    pageHolder_->removeChildren();
    // Counted from 1 so that 0 can mean "no page yet"; users of the page index subtract 1 again.
    selectedTab = page + 1;
    // Runs for each page other than the titles, whether or not the titles were on display before.
    if (page != FigurePage::kTitles) {
        titlePage->clear();
    }
    switch (page) {
    case FigurePage::kEquipment:
        // Rebuilt on each showing, so the slots are read afresh from FigureManager.
        figurePage->rebuild();
        pageHolder_->addChild(figurePage);
        break;
    case FigurePage::kAttributes:
        pageHolder_->addChild(figureCommon);
        pageHolder_->addChild(figureBaseProp);
        break;
    case FigurePage::kMeridians: showMeridians(); break;
    case FigurePage::kTreasure: {
        // The controller hands out this page, so it is fetched and positioned on each showing; the
        // request for its data follows.
        const Ref<DisplayObject> treasure = SubWeaponController::getInstance().treasurePage();
        treasure->move(7, 26);
        pageHolder_->addChild(treasure);
        dispatcher.dispatchEvent(EventName::SUBWEAPON_GETINFO, {.id = ownRole().id});
        break;
    }
    case FigurePage::kPoints: pageHolder_->addChild(pointsPage); break;
    case FigurePage::kTitles:
        pageHolder_->addChild(titlePage);
        dispatcher.dispatchEvent(EventName::ACHIEVEMENT_ROLE_TITLE);
        break;
    default: break;
    }
}

void FigureView::showMeridians() {
    dispatcher.dispatchEvent(EventName::TAB_PAGE2_REMOVED);
    // The first showing creates and places the page; later ones reuse it and pass it to the
    // controller again. The detail is requested either way.
    if (meridianPage) {
        MeridianController::showPageOf(meridianPage, true);
    } else {
        meridianPage = MeridianController::makePage(true);
        meridianPage->move(40, -20);
    }
    pageHolder_->addChild(meridianPage);
    MeridianManager::getInstance().dispatchEvent(MeridianManager::SHOWDETAILINFO, ownRole().id);
}

} // namespace korivan
