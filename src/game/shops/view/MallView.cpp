/*
 * Runs the mall window: tabs, cards, pager, balances and search. Choosing a tab goes through reset
 * to switchGoods, which either shows the list the model already has or dispatches a request for
 * it. setGoods stores the list in shown_ and gives the page count to the pager, whose PAGES_CHANGE
 * event leads to drawPage, where the cards are made. index_ decides the layout and the side panel
 * throughout, so it must be set before any of these run. pages_ remembers a page for each tab
 * while the window is open.
 */
#include "game/shops/view/MallView.hpp"

#include "base/isListed.hpp"
#include "base/number.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/quests/TaskController.hpp"
#include "game/role/PlayerInfoVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/MallController.hpp"
#include "game/shops/MallModel.hpp"
#include "game/shops/events.hpp"
#include "game/shops/view/DressUpPreview.hpp"
#include "game/shops/view/GoodView.hpp"
#include "game/shops/view/LowPricePanel.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr double kWindowWidth = 800;
constexpr double kWindowHeight = 430;
constexpr double kCardsX = 84;
constexpr double kCardsY = 40;
// Cards are 234 by 103. Three columns end at 84 + 472 + 234 = 790, within the window's 800, and
// three rows end at 40 + 216 + 103 = 359, just above the pager at 366.
constexpr double kCardPitchX = 236;
constexpr double kCardPitchY = 108;
// A single column of cards ends at 84 + 234 = 318, which leaves room for a side panel from here
// on.
constexpr double kSideX = 330;
constexpr int kFlashSaleIndex = 0;
constexpr int kFashionIndex = 2;
constexpr int kVipIndex = 5;
constexpr int kVipButtonLevel = 3;
constexpr int kGuidedWeapon = 21101;

/// The key of the mall model that each button shows.
constexpr std::array<int, MallView::kButtonCount> kKeys{1, 2, 9, 4, 5, 3};

/// Goods that the mall lists but never draws; they still take their places on a page.
constexpr int kUndrawn[] = {31021, 31022, 31023, 31048, 28811};

bool isDrawn(const Good& good) {
    return !isListed(kUndrawn, good.id);
}

bool isOneColumn(int index) {
    return index == kFlashSaleIndex || index == kFashionIndex;
}

} // namespace

MallView::MallView() {
    setName("mallWindow");
    setSize(kWindowWidth, kWindowHeight);
    setImageTitle("MallFont");
    placeSymbol(*this, "leftMenuBg", 6, 32, 72, 330);
    cardLayer_ = place<Sprite>(*this, 0, 0);
    lowPrice_ = place<LowPricePanel>(*this, kSideX, kCardsY - 4);
    // Both side panels stand at the same place, so at most one may be visible; switchGoods sees to
    // that.
    dressUp_ = place<DressUpPreview>(*this, kSideX, kCardsY - 4);
    lowPrice_->setVisible(false);
    dressUp_->setVisible(false);
    addButtons();

    pager_ = place<CustomPages>(*this, 0, 366);
    pager_->centerOn(kWindowWidth / 2);
    pager_->setName("pager");
    pager_->addEventListener(CustomPages::PAGES_CHANGE, this, &MallView::drawPage);
    addBalances();
}

MallView::~MallView() = default;

void MallView::addButtons() {
    for (int i = 0; i < kButtonCount; ++i) {
        // Names count from 0 but pictures from 1: button p_0 shows mall_tittle_1.
        const auto button =
            place<CustomButton>(*this, 10, 40 + i * 52, 25, fmt::format("mall_tittle_{}", i + 1), 64, 44);
        button->setName(fmt::format("p_{}", i));
        button->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, i](const MouseEvent&) { reset(i); });
        buttons_[i] = button;
    }
}

void MallView::addBalances() {
    placeSymbol(*this, "icon_gold", 20, 398);
    glod_ = addLabel(*this, "0", {.x = 44, .y = 396, .width = 90, .name = "glod"});
    placeSymbol(*this, "icon_silver", 150, 398);
    silver_ = addLabel(*this, "0", {.x = 174, .y = 396, .width = 90, .name = "silver"});
    PlayerInfoVo& money = *RoleManager::getInstance().roleInfo;
    money.addEventListener(PlayerInfoVo::CHANGE_JIN, this, &MallView::showBalances);
    money.addEventListener(PlayerInfoVo::CHANGE_YIN, this, &MallView::showBalances);
    // The events tell only of later changes, so the present balances are filled in by hand.
    showBalances();

    searchInput_ = place<CustomTextInput>(*this, 560, 394, 3);
    searchInput_->setName("searchInput");
    searchInput_->setSize(140, 26);
    searchInput_->setAlign(TextAlign::Left);
    searchInput_->setMaxChars(20);
    addButton(*this, "搜索", {.x = 708, .y = 392, .width = 70, .height = 30, .name = "search"},
              {this, [this](const MouseEvent&) { search(); }});
}

void MallView::showBalances() {
    const PlayerInfoVo& money = *RoleManager::getInstance().roleInfo;
    glod_->setText(number::toText(money.glod()));
    silver_->setText(number::toText(money.silver()));
}

// Work is done only when the state really changes; asking for the state the window already has
// just refreshes the VIP button.
void MallView::setIsPop(bool shown) {
    if (shown && !isPop()) {
        PopManage::getInstance().removeAllContainer();
        PopContainer::setIsPop(true);
        setCenter();
        // The remembered pages are set back to 1 before reset, because setGoods reads them as soon
        // as the first tab has goods.
        pages_.fill(1);
        reset(0);
        const PlayerBaseVo& role = ownRole();
        // Sex and career are packed into one number: sex 1 with career 3 gives 13.
        dressUp_->showDressUp(role.sex() * 10 + role.career);
        if (TaskController::getInstance().isMallBuyGuide) {
            TaskArrowStatic::getInstance().addArrowGuider(kCardsX + 200, kCardsY + 60,
                                                          TaskArrowStatic::kPointsLeft, Ref<MallView>(this));
        }
    } else if (!shown && isPop()) {
        PopContainer::setIsPop(false);
        // Closing ends the blinking and disposes of the sale's cells, so no countdown runs behind
        // a closed window.
        dispatcher.dispatchEvent(EventName::YOUHUI_END_FLASH);
        dressUp_->closeDressUp();
        lowPrice_->clear();
        TaskController& quests = TaskController::getInstance();
        if (quests.isMallBuyGuide) {
            // The buying guide lasts for one visit: closing the window ends it, whether or not
            // anything was bought.
            quests.isMallBuyGuide = false;
            TaskArrowStatic::getInstance().removeArrow();
        }
    }
    showVipButton();
}

void MallView::showVipButton() {
    // Level 2 hides the button, level 3 shows it.
    buttons_[kVipIndex]->setVisible(RoleManager::getInstance().roleInfo->vipVo().vipLevel >= kVipButtonLevel);
}

// Choosing the tab already open loads it again. An index that belongs to no button leaves all of
// them unlit.
void MallView::reset(int index) {
    index_ = index;
    for (int i = 0; i < kButtonCount; ++i) {
        buttons_[i]->setSelected("Button_OverSkin25", i == index);
    }
    switchGoods();
}

void MallView::switchGoods() {
    // The old cards go first, so while a request is pending the area is empty and does not show
    // another tab's goods.
    clearCards();
    MallModel& model = MallModel::getInstance();
    lowPrice_->setVisible(index_ == kFlashSaleIndex);
    dressUp_->setVisible(index_ == kFashionIndex);
    if (index_ == kFashionIndex) {
        dressUp_->changeInfo(2);
        const std::vector<Good> fashion = model.getGoodByType(MallModel::kFashion);
        if (fashion.empty()) {
            dispatchEvent(EventName::REQUEST_GOOD, {.mallType = MallTypes::MALL, .mallNodeType = GE_XING});
        } else {
            setGoods(fashion);
        }
        return;
    }
    if (index_ == kSearchIndex) {
        const std::vector<Good> found = model.getGoodByType(MallModel::kSearch);
        // A search without results falls back on the hot goods.
        setGoods(found.empty() ? model.getGoodByType(MallModel::kHot) : found);
        return;
    }
    // Guards the lookup in kKeys below, which has one entry for each button.
    if (index_ < 0 || index_ >= kButtonCount) {
        return;
    }
    // The key is not the button's position: the VIP button at index 5 shows the model's list 3.
    const int key = kKeys[index_];
    if (key == MallModel::kHot) {
        // The sale is asked for on every visit to the hot goods, even when their own list is
        // already in the model.
        requestLowPrice();
    }
    const std::vector<Good> goods = model.getGoodByType(key);
    if (goods.empty()) {
        dispatchEvent(EventName::REQUEST_GOOD, {.mallType = MallTypes::MALL, .mallNodeType = key});
    } else {
        setGoods(goods);
    }
}

int MallView::pageSize() const {
    return isOneColumn(index_) ? 3 : 9;
}

void MallView::setGoods(const std::vector<Good>& list) {
    if (index_ == kFashionIndex) {
        shown_ = MallController::filtrateCloth(list);
        // Filtering may shorten the list, so the fashion tab starts at page 1 instead of the
        // remembered page.
        pages_[index_] = 1;
    } else {
        shown_ = list;
    }
    // Undrawn goods keep their places on the pages, but no page is offered past the last good drawn: at the
    // end of a list they would make a page that shows nothing.
    const int count =
        static_cast<int>(std::distance(std::find_if(shown_.rbegin(), shown_.rend(), isDrawn), shown_.rend()));
    // Rounded up: at nine a page, 10 places need two pages. A list of 11 whose last two are
    // undrawn counts as 9 and gets one page; a list with nothing to draw gets none.
    const int pages = (count + pageSize() - 1) / pageSize();
    // The clamp keeps the access inside the page memory; an index above 7 shares the last place.
    const int page = pages_[std::clamp(index_, 0, 7)];
    pager_->centerOn(isOneColumn(index_) ? kCardsX + GoodView::kWidth / 2 : kWindowWidth / 2);
    pager_->update(pages, page);
}

void MallView::drawPage(int page) {
    clearCards();
    pages_[std::clamp(index_, 0, 7)] = page;
    const int size = pageSize();
    const int columns = isOneColumn(index_) ? 1 : 3;
    // Pages count from 1, so page 2 of nine covers goods 9 to 17, cut off at the end of the list.
    // Page 0 would give an empty range and draw nothing.
    const int first = (page - 1) * size;
    const int end = std::min(first + size, static_cast<int>(shown_.size()));
    const bool highlightsWeapon = NoviceGuideModel::getInstance().shenbingliqi;
    for (int i = std::max(first, 0); i < end; ++i) {
        const Good& good = shown_[i];
        if (!isDrawn(good)) {
            continue;
        }
        // The slot counts the cards drawn, not the goods passed, so an undrawn good leaves no
        // hole. Slot 4 in three columns is column 1, row 1, at x 320 and y 148.
        const int slot = static_cast<int>(cards_.size());
        const auto card = place<GoodView>(*cardLayer_, kCardsX + (slot % columns) * kCardPitchX,
                                          kCardsY + (slot / columns) * kCardPitchY);
        card->setGoodInfo(good);
        card->setIsSelectable(index_ == kFashionIndex);
        if (good.id == kGuidedWeapon && highlightsWeapon) {
            card->setFilter(true);
        }
        cards_.push_back(card);
    }
}

void MallView::clearCards() {
    for (const Ref<GoodView>& card : cards_) {
        card->setIsSelectable(false);
        cardLayer_->removeChild(card);
        card->dispose();
    }
    // drawPage takes the next slot from this list's size, so it must be empty before a new page is
    // drawn.
    cards_.clear();
}

void MallView::requestLowPrice() {
    dispatchEvent(EventName::REQUEST_GOOD, {.mallType = MallTypes::MALL, .mallNodeType = 6});
}

void MallView::setLowPriceData(const SCMD15013& reply) {
    lowPrice_->setData(reply);
}

void MallView::showSearchResult() {
    // The results keep the tab's layout, but they are no tab's goods: no tab is lit over them.
    for (const Ref<CustomButton>& button : buttons_) {
        button->setSelected("Button_OverSkin25", false);
    }
    // The results may be shorter than the list before them, so the page last open might not exist.
    pages_[std::clamp(index_, 0, 7)] = 1;
    setGoods(MallModel::getInstance().getGoodByType(MallModel::kSearch));
}

void MallView::addCloseBtnGuide() {
    TaskArrowStatic::getInstance().addArrowGuider(kWindowWidth - 140, -30, TaskArrowStatic::kPointsRight,
                                                  Ref<MallView>(this));
}

void MallView::clearFilter() {
    // Only the cards now on display lose the frame; drawPage puts it back on the guided weapon
    // while the guide's shenbingliqi flag is set.
    for (const Ref<GoodView>& card : cards_) {
        card->setFilter(false);
    }
}

void MallView::search() {
    const std::string text = searchInput_->text();
    if (text.empty()) {
        return;
    }
    dispatchEvent(EventName::SEARCH_GOOD, text);
}

} // namespace korivan
