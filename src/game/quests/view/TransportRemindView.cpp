/*
 * Lays out a small window with the escort rules and a flying-shoes icon. A tap on the icon goes to
 * askToTeleport, which either calls teleport at once or asks first; both ways end in the same
 * TASK_DAILY_TRANSMIT event for kEscortNpc.
 */
#include "game/quests/view/TransportRemindView.hpp"

#include "game/daily/events.hpp"
#include "game/map/FindVo.hpp"
#include "game/role/ownRole.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

constexpr int kPaidByStoneOrVip = 3;

} // namespace

TransportRemindView::TransportRemindView() {
    setName("escortRules");
    setSize(350, 180);
    setImageTitle("transportTitle");
    placeSymbol(*this, "commonBg1", 10, 32, 330, 96);
    addHtmlLabel(*this,
                 "1、三倍运镖时间：<font color='#FFFF00'>00:00;14:00;19:00;</font>\n"
                 "   模式：阵营模式，可被劫镖，切换模式无效；\n2、三倍运镖所需手续费和所得酬劳均为原来的3倍",
                 {.x = 16, .y = 44, .width = 322, .size = 14, .wrap = true, .leading = 10});
    const Ref<DisplayObject> shoes = placeSymbol(*this, "_task_flyShoes", 160, 136);
    shoes->setName("teleport");
    onTap(shoes, {this, &TransportRemindView::askToTeleport});
}

void TransportRemindView::askToTeleport() {
    // A role whose vipType is above 0 skips the question. With 0 the alert is given teleport as
    // its callback, so nothing is dispatched until the player agrees.
    if (ownRole().vipType() > 0) {
        teleport();
    } else {
        Alert::show("是否使用传送石", "提示", Alert::kQuestion, {this, &TransportRemindView::teleport});
    }
}

void TransportRemindView::teleport() {
    dispatcher.dispatchEvent(EventName::TASK_DAILY_TRANSMIT, {FindVo::kNpc, kEscortNpc, kPaidByStoneOrVip});
}

} // namespace korivan
