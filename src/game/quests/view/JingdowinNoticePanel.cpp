/*
 * Offers transfer stones for ingots and sends the order once the player has confirmed it. The
 * stepper holds the count, which the two symbols beside it change through step(). askToBuy() reads
 * it, works out the cost and leaves the sending to the alert's callback.
 */
#include "game/quests/view/JingdowinNoticePanel.hpp"

#include "base/number.hpp"
#include "game/quests/FlyShoes.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shops/records.hpp"
#include "net/CustomSocket.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomNumericStepper.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kBuy = 15020;
constexpr int kIngotsAStone = 3;
// Limits the stepper and step() alike. The highest cost is thus 1000 * 3 = 3000.
constexpr int kMostStones = 1000;

} // namespace

JingdowinNoticePanel::JingdowinNoticePanel() {
    setName("stoneNotice");
    setSize(380, 220);
    setImageTitle("Friendly_Notice");
    addHtmlLabel(
        *this,
        "<font color='#fff001'>亲：</font>您身上的传送石数量为<font color='#fff001'>0</font>,无法传送。",
        {.x = 26, .y = 38});
    placeSymbol(*this, "commonBg1", 18, 72, 344, 82);
    place<AwardItem>(*this, 40, 92)->setData(kTransferStone, 1);
    addLabel(*this, "传送石", {.x = 92, .y = 102, .color = 0xFFF001});

    onTap(placeSymbol(*this, "reduceBtn", 196, 99), {this, [this] { step(-1); }});
    count_ = place<CustomNumericStepper>(*this, 230, 99);
    count_->setName("count");
    count_->setSize(70, 28);
    count_->setMaximum(kMostStones);
    count_->setMinimum(1);
    onTap(placeSymbol(*this, "plusBtn", 306, 99), {this, [this] { step(1); }});

    addButton(*this, "购买", {.x = 148, .y = 166}, {this, &JingdowinNoticePanel::askToBuy});
}

void JingdowinNoticePanel::setIsPop(bool shown) {
    if (shown) {
        // Set before the panel appears, so the count of the last showing is not seen.
        count_->setValue(1);
    }
    PopContainer::setIsPop(shown);
}

void JingdowinNoticePanel::step(int by) {
    // Stays within the limits at both ends: minus at 1 leaves 1, and plus at 1000 leaves 1000.
    count_->setValue(std::clamp<double>(count_->value() + by, 1, kMostStones));
}

void JingdowinNoticePanel::askToBuy() {
    const int count = number::toInt(count_->value());
    const int cost = count * kIngotsAStone;
    // An exact sum is enough: ten stones cost 30, and 30 will do. With less, no alert opens and
    // nothing is sent.
    if (cost > RoleManager::getInstance().roleInfo->glod()) {
        return;
    }
    // Copied into the callback, so the player buys the count named in the question even if the
    // stepper changes meanwhile.
    const CCMD15020 order{.a_id = kTransferStone, .b_num = count, .c_shopID = SCMD15020::kMall};
    Alert::show(fmt::format("确定购买 <font color='#fff001'>{}</font>个传送石，共消费{}元宝", count, cost),
                "", Alert::kQuestion,
                {this, [order] { CustomSocket::getInstance().sendMessage(kBuy, order); }});
}

} // namespace korivan
