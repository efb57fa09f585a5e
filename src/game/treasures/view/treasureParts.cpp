/*
 * Shared building blocks for the treasure windows. The buy block turns a typed count and the
 * current typeId into a priced question, and the purchase itself leaves only from that question's
 * callback, as a BUY_GOOD event on the global dispatcher. The bar keeps its strip and its text in
 * step, and the free functions hold back a closing window and word a material's cost.
 */
#include "game/treasures/view/treasureParts.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shops/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr int kWarnedLuck = 200;

} // namespace

MaterialBuyer::MaterialBuyer() {
    setName("materialBuyer");
    count_ = place<CustomTextInput>(*this, 0, 2, 3);
    count_->setName("buyCount");
    count_->setStyle("upSkin", std::string("text_bg"));
    count_->setSize(56, 26);
    count_->setRestrict("0-9");
    count_->setMaxChars(3);
    count_->setText("1");
    addButton(*this, "购 买", {.x = 64, .y = 0, .width = 64, .height = 30, .name = "buyButton"},
              {this, [this](const MouseEvent&) { buy(); }});
}

void MaterialBuyer::buy() {
    const int count = number::parseInt(count_->text());
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(typeId);
    // A count of 0 or a typeId that the goods list does not know ends here, with no question and
    // no event.
    if (count <= 0 || !basic) {
        return;
    }
    const std::string question = fmt::format("确定购买 {}个 {}，共消费{}元宝？", count_->text(),
                                             basic->goods_name, count * basic->price);
    // typeId is public and may change while the question is open, so the callback keeps the id
    // that the shown name and price belong to.
    const int material = typeId;
    Alert::show(question, "", Alert::kYesNo,
                {this, [material, count] {
                     GameDispatcher::getInstance().dispatchEvent(
                         EventName::BUY_GOOD,
                         {.id = material, .num = count, .mallType = 1, .mallSubType = 1});
                 }});
}

ValueBar::ValueBar(std::string_view barSymbol) {
    placeSymbol(*this, "subweaponLuckTrack", 0, 0, kFullWidth, 12);
    bar_ = placeSymbol(*this, barSymbol, 0, 0, kFullWidth, 12);
    text_ = addLabel(
        *this, "",
        {.x = 0, .y = -5, .width = kFullWidth, .size = 12, .align = TextAlign::Center, .name = "barText"});
}

void ValueBar::setValue(int value, int maximum) {
    text_->setText(fmt::format("{}/{}", value, maximum));
    // The maximum is tested before the division, so 0 gives an empty bar. 50 of 200 fills 36.5 of
    // the 146, and 250 of 200 is held at 146.
    const double part = maximum > 0 ? std::clamp(static_cast<double>(value) / maximum, 0.0, 1.0) : 0.0;
    bar_->setVisible(part > 0);
    bar_->setWidth(std::max(kFullWidth * part, 0.01));
}

void ValueBar::clear() {
    text_->setText("");
    bar_->setVisible(false);
}

double ValueBar::fillWidth() const {
    // setValue leaves a hidden strip 0.01 wide and clear() leaves its old width, so visibility has
    // to be asked before the width.
    return bar_->visible() ? bar_->width() : 0;
}

std::string ValueBar::text() const {
    return text_->text();
}

bool warnOfLuck(int luck, Object& owner, std::function<void()> close) {
    if (luck < 1 || luck >= kWarnedLuck) {
        return false;
    }
    Alert::show(
        "您当前幸运值会对成功率进行加成，<font color='#FF0000'>您当前幸运值少于200，凌晨3点时会清0</font>",
        "", Alert::kYesNo, {&owner, [close = std::move(close)] { close(); }});
    // True tells the caller that the closing now rests with the question's callback.
    return true;
}

std::string materialText(int typeId, int pieces) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(typeId);
    // An id without goods data still gives a text, only without the name: "x4".
    return fmt::format("{}x{}", basic ? basic->goods_name : std::string{}, pieces);
}

} // namespace korivan
