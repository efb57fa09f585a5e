/*
 * Shows the goods of MysteriousShopManager's list as cards, one page at a time, and sends the
 * purchase request for a card. updateGoodList works out the number of pages, and the pager's page
 * change event leads to showPage, which replaces the cards. Each card keeps its own copy of its
 * good, so a changed count reaches a shown card only through updateGoodLeftNumById, which reads
 * the manager's list again. That list must therefore hold the new count before the call.
 */
#include "game/shops/view/MysteriousShopView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/ConfigManager.hpp"
#include "core/StringTool.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/role/PlayerInfoVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "game/shops/MysteriousShopController.hpp"
#include "game/shops/records.hpp"
#include "net/send.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr int kShopType = 1;
constexpr double kLeft = 20;
constexpr double kTop = 40;
constexpr double kColumnGap = 45;
constexpr double kRowGap = 15;

PlayerInfoVo& money() {
    return *RoleManager::getInstance().roleInfo;
}

} // namespace

MysteriousShopGoodItem::MysteriousShopGoodItem(const Good& good) : info_(good) {
    setName(fmt::format("good{}", good.id));
    placeSymbol(*this, "shopItemBg", 0, 0, kWidth, kHeight);
    const auto picture = place<Sprite>(*this, 8, 7);
    picture->add<PicLoadingContent>(fmt::format("assets/icon/goodsPic/{}.png", good.id));
    ToolTipManager::getInstance().setToolTip(picture, good.description);
    // The label reads markup, so the name is escaped first; a "<" in a name would otherwise be
    // taken for the start of a tag.
    addHtmlLabel(*this,
                 fmt::format("<b><font color='{}'>{}</font></b>", GoodsTables::qualityColor(good.color),
                             text::escapeMarkup(good.name)),
                 {.x = 54, .y = 4, .width = 140, .size = 14});
    addLabel(*this, number::toText(good.cost), {.x = 76, .y = 26, .size = 14, .color = 0xF8EF38});
    placeSymbol(*this, "icon_gold", 54, 27);
    left_ = addLabel(*this, "", {.x = 130, .y = 26, .size = 13, .color = 0x9FE8A0, .name = "left"});
    showLeft(good.leftNum);
    addButton(*this, "购买", {.x = 196, .y = 11, .width = 56, .height = 28, .style = 12, .name = "buy"},
              {this, [this](const MouseEvent&) { buy(); }});
}

// A good that is no longer in the manager's list keeps the count this card last had.
void MysteriousShopGoodItem::updateLimitNum() {
    if (const Good* good = MysteriousShopManager::getInstance().find(info_.id)) {
        info_.leftNum = good->leftNum;
    }
    showLeft(info_.leftNum);
}

// Zero and negative counts both read as sold out, the same limit at which buy() refuses.
void MysteriousShopGoodItem::showLeft(int left) {
    left_->setText(left > 0 ? "剩余" + number::toText(left) + "件" : "已售罄");
}

void MysteriousShopGoodItem::buy() {
    if (info_.leftNum < 1) {
        toast("该物品已售罄");
        return;
    }
    // The answer to the question comes later, so the request carries its own copies of both
    // numbers and does not read the card's fields then.
    const int shop = info_.mallType;
    const int id = info_.id;
    Alert::show(StringTool::changeTxt("确定购买 1 个 {0}，共消费{1}元宝", info_.name, info_.cost), "",
                Alert::kQuestion, {this, [shop, id] { send(15020, CCMD15020{id, 1, shop, kShopType}); }});
}

MysteriousShopView::MysteriousShopView() {
    setName("mysteriousShopWindow");
    const auto backdrop = place<Sprite>(*this, 6, 28);
    backdrop->add<PicLoadingContent>(ConfigManager::getInstance().root +
                                     "assets/mapAssets/mid_autumn/MysteriousShopBG.png");
    backdrop->setMouseEnabled(false);
    backdrop->setMouseChildren(false);
    setSize(611, 430);
    setImageTitle("mysteriousShopTitle");
    cardLayer_ = place<Sprite>(*this, 0, 0);
    pager_ = place<CustomPages>(*this, 0, 356);
    pager_->centerOn(305);
    pager_->setName("pager");
    pager_->addEventListener(CustomPages::PAGES_CHANGE, this, &MysteriousShopView::showPage);
    placeSymbol(*this, "icon_gold", 430, 398);
    ingots_ = addLabel(*this, "0", {.x = 454, .y = 396, .width = 120, .name = "ingots"});
    money().addEventListener(PlayerInfoVo::CHANGE_JIN, this, &MysteriousShopView::showIngots);
    // The listener hears only later changes, so the first amount is written here.
    showIngots();
    setCenter();
}

MysteriousShopView::~MysteriousShopView() = default;

void MysteriousShopView::showIngots() {
    ingots_->setText(number::toText(money().glod()));
}

void MysteriousShopView::updateGoodList() {
    const int count = static_cast<int>(MysteriousShopManager::getInstance().list().size());
    // Rounds up to whole pages: 18 goods give 26 / 9 = 2 pages, 19 give 27 / 9 = 3, and an empty
    // list gives 0.
    pager_->update((count + kPageSize - 1) / kPageSize, 1);
}

void MysteriousShopView::showPage(int page) {
    for (const Ref<MysteriousShopGoodItem>& card : cards_) {
        cardLayer_->removeChild(card);
        card->dispose();
    }
    cards_.clear();
    const std::vector<Good>& list = MysteriousShopManager::getInstance().list();
    const int first = (page - 1) * kPageSize;
    // With 20 goods, page 3 runs from 18 up to 20 and shows two cards. Page 0 would start at -9
    // and end at 0, so it shows none.
    for (int i = std::max(first, 0); i < std::min(first + kPageSize, static_cast<int>(list.size())); ++i) {
        // k is the place on the page, filled row by row: k = 3 is column 1 of row 1, at x = 20 +
        // 305 = 325 and y = 40 + 65 = 105.
        const int k = i - first;
        const auto card = place<MysteriousShopGoodItem>(
            *cardLayer_, kLeft + (k % 2) * (MysteriousShopGoodItem::kWidth + kColumnGap),
            kTop + (k / 2) * (MysteriousShopGoodItem::kHeight + kRowGap), list[i]);
        cards_.push_back(card);
    }
}

// Only the current page has cards, so an id from another page changes nothing here; showPage
// copies the count from the list when that page is drawn.
void MysteriousShopView::updateGoodLeftNumById(int id, int /*left*/) {
    const auto card = std::ranges::find_if(cards_, [id](const auto& each) { return each->info().id == id; });
    if (card != cards_.end()) {
        (*card)->updateLimitNum();
    }
}

} // namespace korivan
