/*
 * Builds a fixed-size offer window and takes a purchase through two steps: the buy button leads to
 * askToBuy, which compares the role's gold with kPrice and asks for confirmation, and the
 * confirmation runs buy, which sends the request. Cancelling just hides the window.
 */
#include "game/guide/view/BuyFlyHorse.hpp"

#include "game/guide/records.hpp"
#include "game/guide/view/guideIcons.hpp"
#include "game/role/RoleManager.hpp"
#include "net/CustomSocket.hpp"
#include "ui/icons/icons.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/confirm.hpp"
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr Point kSize{360, 220};
constexpr Point kSlot{104, 106};

} // namespace

BuyFlyHorse::BuyFlyHorse() {
    setName("buyFlyHorse");
    setSize(kSize.x, kSize.y);
    setTextTitle("友情提示");
    placeSymbol(*this, "commonBg1", 14, 26, kSize.x - 28, 132);
    addLabel(*this,
             "亲爱的玩家：您的飞行画卷已经到期，是否需要购买？(购买后坐骑将变为无限期且基础速度提升至65)",
             {.x = 28, .y = 35, .width = kSize.x - 56, .size = 15, .wrap = true, .leading = 4});
    placeSymbol(*this, "grideBg", kSlot.x, kSlot.y);
    addSlotItem(*this, kSlot, kFlyHorse);
    const auto price = addLabel(*this, fmt::format("价格：{}", kPrice), {.x = 156, .y = 115});
    // The coin is placed from the measured width of the price label, so it still follows the
    // number when kPrice gains or loses a digit.
    placeSymbol(*this, "icon_gold", price->x() + price->width() + 2, 116);
    addButton(*this, "购买", {.x = 85, .y = 168}, {this, &BuyFlyHorse::askToBuy});
    addButton(*this, "取消", {.x = 192, .y = 168}, {this, [this] { setIsPop(false); }});
}

void BuyFlyHorse::askToBuy() {
    // Exactly 688 gold is enough to reach the confirmation.
    if (RoleManager::getInstance().roleInfo->glod() >= kPrice) {
        askToConfirm("您确定要购买吗？", {this, &BuyFlyHorse::buy}, "确认提示");
    }
}

void BuyFlyHorse::buy() {
    CustomSocket::getInstance().sendMessage(16010, CCMD16010{kFlyHorse});
}

} // namespace korivan
