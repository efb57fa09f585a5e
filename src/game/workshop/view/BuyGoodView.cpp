/*
 * Sells a mall good from within a list cell: the constructor builds the picture, quantity box and
 * link, setData fills in the good, and the link runs buy. buy works out the total, compares it
 * with the player's balance and asks for confirmation, and only the callback of that question
 * sends BUY_GOOD. setData must come before a purchase, since price and id are taken from the
 * stored good.
 */
#include "game/workshop/view/BuyGoodView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "game/shops/events.hpp"
#include "game/workshop/view/BuildImage.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <string>

namespace korivan {
namespace {

constexpr int kBoundIngotTab = 5;
constexpr double kTextX = 52;

} // namespace

BuyGoodView::BuyGoodView(int templateId) {
    background_ = placeSymbol(*this, "BuildGoodBackground", 0, 0, kWidth, kHeight);
    place<BuildImage>(*this, 10, 10, templateId);
    name_ = addHtmlLabel(*this, "", {.x = kTextX, .y = 4, .width = kWidth - kTextX - 4, .size = 15});
    addLabel(*this, "x", {.x = kTextX, .y = 30, .size = 14});
    placeSymbol(*this, "commonTxtBg1", kTextX + 12, 28, 50, 24);
    quantity_ = place<CustomTextInput>(*this, kTextX + 12, 28, 5);
    quantity_->setSize(50, 24);
    // Digits only and at most three of them, so the box cannot hold a sign or a number above 999.
    quantity_->setRestrict("0-9");
    quantity_->setMaxChars(3);
    quantity_->setText("1");
    quantity_->setName("quantity");
    addHtmlLabel(*this, "<a href='event:buy'><font color='#ffff00'><u>购买</u></font></a>",
                 {.x = kTextX + 70, .y = 30, .size = 14}, {this, [this] { buy(); }});
}

void BuyGoodView::setData(const Good& good) {
    good_ = good;
    setName(number::toText(good.id));
    // The good's name is escaped before it is put between the colour tags, so that it cannot break
    // the markup.
    name_->setHtmlText(fmt::format("<font color='{}'>{}</font>", GoodsListManage::qualityColor(good.color),
                                   text::escapeMarkup(good.name)));
    // The good's id serves as the template id here; without a template, or with a background that
    // takes no input, no new tooltip is set.
    if (const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(good.id)) {
        if (const auto target = background_.as<InteractiveObject>()) {
            ToolTipManager::getInstance().setToolTip(target, text::escapeMarkup(basic->intro));
        }
    }
}

void BuyGoodView::buy() {
    const int count = number::parseInt(quantity_->text());
    // The good's mall node decides both the price that is used and the currency named in the
    // question.
    const bool bound = good_.mallNodeType == kBoundIngotTab;
    // Wide, so that no price that the shop lists can overflow the total.
    const std::int64_t total =
        std::int64_t{count} * (bound ? good_.liQuanPrice() : number::toInt(good_.cost));
    if (RoleManager::getInstance().roleInfo->glod() < total) {
        return;
    }
    // For 3 pieces at 20 each the total is 60, and the question ends in "60绑定元宝" or "60元宝"
    // according to that choice.
    const std::string question =
        StringTool::changeTxt("确定购买 {0}个 {1}，共消费{2}", count, text::escapeMarkup(good_.name),
                              std::to_string(total) + (bound ? "绑定元宝" : "元宝"));
    // Captured by value, so the order sent is the one confirmed, even if the quantity or the
    // cell's good changes while the question is open.
    const GoodPurchase order{.id = good_.id, .num = count, .mallType = good_.mallType};
    Alert::show(question, "", Alert::kYesNo,
                {this, [order] { GameDispatcher::getInstance().dispatchEvent(EventName::BUY_GOOD, order); }});
}

} // namespace korivan
