/*
 * Sends the paid transfers that other features order through the dispatcher, and toasts the reply
 * to the daily kind.
 */
#include "game/daily/PaidTransfers.hpp"

#include "core/CodeText.hpp"
#include "core/ErrorStrUtil.hpp"
#include "game/daily/events.hpp"
#include "game/daily/records.hpp"
#include "net/CustomSocket.hpp"
#include "ui/messages/toastResult.hpp"

namespace korivan {
namespace {

// onResult joins the row's text with what ErrorStrUtil gives for the same code.
constexpr CodeText kRefusals[] = {
    {3, "铜钱不足"},
    {4, "npc不存在"},
    {5, "怪物不存在"},
    {6, "传送失败"},
    {7, "无传送石"},
    {8, "副本类地图不能传送"},
    {9, "挂机区没有开放，不能传送"},
    {10, "战斗状态不能传送"},
    {37, "诛魔阵不能传送"},
    {38, "开天阵不能传送"},
    {39, "温泉里，无法传送"},
    {41, "在诛魔中，无法传送"},
    {43, "婚宴场景内无法传送"},
    {44, "洞房场景中不能传送"},
    {45, "战场不能传送"},
    {46, "新手不能传送"},
};

} // namespace

// Each event becomes one message, its fields passed on unchecked. The lambdas capture nothing;
// `this` is handed over as the listener's owner.
void PaidTransfers::init() {
    dispatcher.addEventListener(EventName::TASK_DAILY_TRANSMIT, this, [](const DailyTransmit& order) {
        CustomSocket::getInstance().sendMessage(30091, CCMD30091{order.type, order.id, order.moneyType});
    });
    dispatcher.addEventListener(EventName::WORLD_TRANSFER, this, [](const WorldTransfer& order) {
        // Carries the scene too, which the daily order lacks. Its reply is not listened for here:
        // the listener below takes 30091.
        CustomSocket::getInstance().sendMessage(
            30092, CCMD30092{order.type, order.id, order.moneyType, order.sceneId});
    });
    CustomSocket::getInstance().addCmdListener(30091, this, &PaidTransfers::onResult);
}

void PaidTransfers::onResult(const SCMD30091& reply) {
    // TODO(daily): keep the `data` of the last transfer event until this reply; on code 7 hand it to
    // DailyModel::showChoosePanel
    toast(textOfCode(kRefusals, reply.a_result) + ErrorStrUtil::getTransmitStr(reply.a_result));
}

} // namespace korivan
