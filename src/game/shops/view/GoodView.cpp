/*
 * Shows one mall good as a card and takes its purchase as far as the event that asks for it.
 * setGoodInfo keeps the good and picks currency and prices by its tab. The buy button runs
 * tryToBuy, which checks money and level, stores the count and asks for consent; raisePurchase
 * then puts the order on the bus. The tab in mallNodeType steers the display, the total and the
 * checks, so a new tab has to be considered in each of them. Selectable cards share one event to
 * try a good on and to clear each other's selection.
 */
#include "game/shops/view/GoodView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "display/Shape.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/quests/TaskController.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "game/shops/MallController.hpp"
#include "game/shops/MallModel.hpp"
#include "game/shops/events.hpp"
#include "game/shops/view/MallView.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/NewMallNumPage.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kIngots = 1;
constexpr int kBoundIngots = 2;
constexpr int kPoints = 3;
constexpr int kDesignSheets = 4;

constexpr int kVoucherTab = 5;
constexpr int kFlashSaleTab = 6;
constexpr int kPointsTab = 7;
constexpr int kFashionTab = 9;
constexpr int kCollectionTab = 10;

constexpr int kVipOnlyDrug = 31023;
constexpr int kGuidedWeapon = 21101;
constexpr int kTalentBook = 24800;
constexpr int kTalentLevel = 56;
constexpr int kFightSkillBook = 24020;
constexpr int kFightSkillLevel = 62;

constexpr double kPictureX = 10;
constexpr double kPictureY = 28;
constexpr double kPriceX = 82;
constexpr double kListY = 28;
constexpr double kPriceY = 50;

bool between(int id, int first, int last) {
    return id >= first && id <= last;
}

/// The fashions and mounts of the fashion tabs that are paid in ingots.
bool isIngotFashion(int id) {
    return between(id, 16000, 16008) || id == 28172 || id == 31215 || id == 28048 ||
           between(id, 10931, 10940);
}

bool isSheetFashion(int id) {
    return between(id, 10901, 10920);
}

const char* currencySymbol(int kind) {
    switch (kind) {
    case kIngots: return "icon_gold";
    case kBoundIngots: return "icon_silver";
    case kPoints: return "icon_integral";
    default: return "SilkIcon";
    }
}

// Prices in ingots are compared with glod(), bound ingots with silver() and points with jifen().
// roleInfo must be set before a purchase is tried.
PlayerInfoVo& money() {
    return *RoleManager::getInstance().roleInfo;
}

void refuse(std::string_view text, std::string_view title = {}) {
    Alert::show(text, title);
}

void tellIngotsShort() {
    Alert::show("您的元宝不足，请充值后再购买。", "提示信息");
}

} // namespace

GoodView::GoodView() {
    placeSymbol(*this, "commonBg4", 0, 0, kWidth, kHeight);
    name_ = addLabel(*this, "", {.x = 8, .y = 4, .width = 224, .bold = true, .name = "name"});
    placeSymbol(*this, "ImageBg", kPictureX - 4, kPictureY - 4);
    pictureButton_ = place<Sprite>(*this, kPictureX, kPictureY);
    pictureButton_->setName("picture");
    picture_ = pictureButton_->add<PicLoadingContent>("", Callback<>{}, 55, 55);

    listLabel_ = addLabel(*this, "原价：", {.x = kPriceX, .y = kListY, .size = 14, .bold = true});
    listLabel_->setFont("宋体");
    listPrice_ = addLabel(*this, "", {.x = kPriceX + 44, .y = kListY, .size = 14, .color = 0xB0B0B0});
    strike_ = add<Shape>();
    auto nowLabel = addLabel(*this, "现价：", {.x = kPriceX, .y = kPriceY, .size = 14, .bold = true});
    nowLabel->setFont("宋体");
    price_ = addLabel(*this, "",
                      {.x = kPriceX + 44, .y = kPriceY, .size = 14, .color = 0xF8EF38, .name = "price"});
    icons_ = add<Sprite>();

    count_ = place<NewMallNumPage>(*this, kPriceX, 74);
    buyButton_ =
        addButton(*this, "购买", {.x = 172, .y = 72, .width = 60, .height = 26, .style = 12, .name = "buy"},
                  {this, [this](const MouseEvent&) { tryToBuy(); }});
}

GoodView::~GoodView() = default;

void GoodView::setGoodInfo(const Good& good) {
    // A record with neither id nor name leaves the card as it was.
    if (good.id == 0 && good.name.empty()) {
        return;
    }
    good_ = good;
    setName(fmt::format("good{}", good.id));
    // The name is set as markup, so it is escaped; otherwise an angle bracket in it could be read
    // as a tag.
    name_->setHtmlText(fmt::format("<font color='{}'>{}</font>", GoodsTables::qualityColor(good.color),
                                   text::escapeMarkup(good.name)));
    picture_->reload(fmt::format("assets/icon/mallPic/{}.png", good.id));
    ToolTipManager::getInstance().setToolTip(pictureButton_, good.description);
    // The card can be given one good after another, so the count, the list price and the button
    // text that an earlier one changed are put back first.
    count_->setValue(1);
    listLabel_->setVisible(true);
    listPrice_->setVisible(true);
    buyButton_->setLabel("购买");

    const int tab = good.mallNodeType;
    // The fashion tabs are priced by template id and return early, so this call adds no hot ribbon
    // for them.
    if (tab == kFashionTab || tab == kCollectionTab) {
        if (isIngotFashion(good.id)) {
            showCurrency(kIngots);
            // The struck list price is simply three times the selling price: a cost of 50 shows
            // 150 above 50.
            showPrices(good.cost * 3, good.cost);
        } else if (isSheetFashion(good.id)) {
            showCurrency(kDesignSheets);
            showPrices(0, good.tcs());
            // Has to follow showPrices, which fills in the list price and draws its strike.
            hideListPrice();
        } else {
            showCurrency(0);
            showPrices(good.cost * 3, good.cost);
        }
        return;
    }
    if (tab == MallModel::kHot || MallModel::getInstance().checkIsHot(good.id)) {
        addHotRibbon();
    }
    if (tab == kVoucherTab) {
        showCurrency(kBoundIngots);
        showPrices(good.liQuanPrice() * 3, good.liQuanPrice());
    } else if (tab == kPointsTab) {
        showCurrency(kPoints);
        buyButton_->setLabel("兑换");
        showPrices(good.jifenPrice() * 3, good.jifenPrice());
    } else {
        showCurrency(kIngots);
        // On the flash-sale tab the list price still comes from cost, while teHuiPrice() is what
        // the buyer pays.
        showPrices(good.cost * 3, tab == kFlashSaleTab ? good.teHuiPrice() : good.cost);
    }
}

void GoodView::showCurrency(int kind) {
    // Cleared first, or icons would pile up when the card changes its good.
    icons_->removeChildren();
    if (kind == 0) {
        return;
    }
    // Design sheets come without a list price, so they get one icon, beside the selling price.
    if (kind != kDesignSheets) {
        placeSymbol(*icons_, currencySymbol(kind), 206, kListY);
    }
    placeSymbol(*icons_, currencySymbol(kind), 206, kPriceY);
}

void GoodView::showPrices(double listPrice, double price) {
    listPrice_->setText(number::toText(listPrice));
    price_->setText(number::toText(price));
    strike_->graphics().clear().lineStyle(1, 0xB0B0B0);
    const double y = kListY + 11;
    // The width is measured after the new text is set, so the line fits the current figure and
    // runs 4 past its end.
    strike_->graphics().moveTo(listPrice_->x(), y).lineTo(listPrice_->x() + listPrice_->textWidth() + 4, y);
}

void GoodView::hideListPrice() {
    listLabel_->setVisible(false);
    listPrice_->setVisible(false);
    strike_->graphics().clear();
}

void GoodView::addHotRibbon() {
    // Looked up by name, so a card that shows several hot goods in turn keeps a single ribbon.
    if (const auto ribbon = getChildByName("hotRibbon")) {
        addChild(ribbon);
        return;
    }
    placeSymbol(*this, "HotRibbon", kWidth - 44, 0)->setName("hotRibbon");
}

void GoodView::setIsSelectable(bool selectable) {
    // Without this check a repeated call would register the listeners again.
    if (selectable == isSelectable_) {
        return;
    }
    isSelectable_ = selectable;
    pictureButton_->setButtonMode(selectable);
    if (selectable) {
        onTap(pictureButton_, {this, &GoodView::onPictureTapped});
        bus().addWeakEventListener(EventName::SELECTED_DRESS_UP, this, &GoodView::onDressed);
    } else {
        pictureButton_->removeEventListeners(this);
        bus().removeEventListener(EventName::SELECTED_DRESS_UP, this, &GoodView::onDressed);
        isSelected_ = false;
    }
}

void GoodView::onPictureTapped() {
    // Set before the event, which this card hears too: onDressed finds its own id and leaves the
    // flag, while cards of other goods drop theirs.
    isSelected_ = true;
    bus().dispatchEvent(EventName::SELECTED_DRESS_UP, good_.id);
}

void GoodView::onDressed(int id) {
    if (id != good_.id) {
        isSelected_ = false;
    }
}

void GoodView::setFilter(bool on) {
    if (!on) {
        if (frame_) {
            removeChild(frame_);
            frame_ = {};
        }
        return;
    }
    if (!frame_) {
        frame_ = add<Shape>();
        // Inset by half of the line width of 3, so the stroke ends at the card's edges.
        frame_->graphics().lineStyle(3, 0xFFD040).drawRect(1.5, 1.5, kWidth - 3, kHeight - 3);
    }
}

// The amount is in the tab's own currency: 3 goods at a voucher price of 40 make 120. A good of
// the fashion tab that is in neither fashion list totals 0, and tryToBuy then ends without a
// question.
int GoodView::total(int count) const {
    const int id = good_.id;
    switch (good_.mallNodeType) {
    case kVoucherTab: return count * good_.liQuanPrice();
    case kFlashSaleTab: return count * good_.teHuiPrice();
    case kPointsTab: return count * good_.jifenPrice();
    case kFashionTab:
        if (isIngotFashion(id)) {
            return number::toInt(count * good_.cost);
        }
        return isSheetFashion(id) ? count * good_.tcs() : 0;
    default: return number::toInt(count * good_.cost);
    }
}

// The first check that fails shows its message and ends the attempt. A sum equal to the money held
// passes, so 100 ingots are enough for a sum of 100.
void GoodView::tryToBuy() {
    const int count = count_->value();
    const int sum = total(count);
    const int tab = good_.mallNodeType;
    const int id = good_.id;
    const PlayerBaseVo& role = ownRole();
    if (id == kVipOnlyDrug && role.vipType() == 0) {
        return refuse("您不是VIP，不能购买！");
    }
    // A template of this range without a price is refused rather than sold for nothing.
    if (between(id, 16000, 16100) && good_.cost == 0) {
        return refuse("系统故障，暂不能购买此物品");
    }
    if (tab == kVoucherTab && money().silver() < sum) {
        return refuse("绑定元宝不足", "提示信息");
    }
    // Kept for the answer: the consent handlers read this member, so changing the count while the
    // question is open does not change the order.
    confirmedCount_ = count;
    if (tab == kPointsTab) {
        if (money().jifen() < sum) {
            return refuse("积分不足", "提示信息");
        }
        return confirm(
            StringTool::changeTxt("确定兑换 {0}个 {1}，共花费{2}充值积分", count, good_.name, sum));
    }
    if (tab == kFashionTab) {
        if (isIngotFashion(id)) {
            if (money().glod() < sum) {
                return tellIngotsShort();
            }
            return confirm(StringTool::changeTxt("确定购买 {0}个 {1}，共消费{2}", count, good_.name,
                                                 number::toText(sum) + "元宝"));
        }
        if (isSheetFashion(id)) {
            const std::string question =
                StringTool::changeTxt("确定购买 {0}个 {1}，共需要{2}张时装制作图", count, good_.name, sum);
            Alert::show(question, "", Alert::kQuestion,
                        {this, [this] {
                             // Design sheets are paid through an event of their own, which carries
                             // no tab; ingot fashions take BUY_GOOD like the other goods.
                             bus().dispatchEvent(EventName::SHIZHUANG_BUY,
                                                 {.id = good_.id, .num = confirmedCount_});
                         }});
        }
        return;
    }
    // The voucher tab is left out because its bound ingots were checked above.
    if (tab != kVoucherTab && money().glod() < sum) {
        return tellIngotsShort();
    }
    // The level gates come after the points and fashion branches, which have returned by now. The
    // levels are also written into the messages, so both must change together.
    if (id == kTalentBook && role.lev() < kTalentLevel) {
        return refuse("亲，56级才开放女神天赋技巧，到时候再来购买哦！");
    }
    if (id == kFightSkillBook && role.lev() < kFightSkillLevel) {
        return refuse("亲，62级才开放女神战斗技巧，到时候再来购买哦！");
    }
    const std::string currency = tab == kVoucherTab ? "绑定元宝" : "元宝";
    TaskArrowStatic::getInstance().removeArrow();
    Alert::show(StringTool::changeTxt("确定购买 {0}个 {1}，共消费{2}", count, good_.name,
                                      number::toText(sum) + currency),
                "", Alert::kQuestion, {this, &GoodView::raisePurchase},
                {this, [] {
                     // Declining during the guided purchase leads on to the close button, just as
                     // raisePurchase does after consent. The view is tested because the card can
                     // also stand outside the mall.
                     if (TaskController::getInstance().isMallBuyGuide) {
                         if (const auto& view = MallController::getInstance().existingView()) {
                             view->addCloseBtnGuide();
                         }
                     }
                 }});
}

void GoodView::confirm(const std::string& question) {
    Alert::show(question, "", Alert::kQuestion, {this, &GoodView::raisePurchase});
}

void GoodView::raisePurchase() {
    bus().dispatchEvent(EventName::BUY_GOOD, {.id = good_.id,
                                              .num = confirmedCount_,
                                              .mallType = good_.mallType,
                                              .mallSubType = good_.mallNodeType});
    NoviceGuideModel& guide = NoviceGuideModel::getInstance();
    // The first order of this template while the flag is set removes the frame and clears the
    // flag, so later orders skip this step.
    if (good_.id == kGuidedWeapon && guide.shenbingliqi) {
        setFilter(false);
        guide.shenbingliqi = false;
    }
    if (TaskController::getInstance().isMallBuyGuide) {
        if (const auto& view = MallController::getInstance().existingView()) {
            view->addCloseBtnGuide();
        }
    }
}

} // namespace korivan
