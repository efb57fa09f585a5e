/*
 * Links two bus events to their server commands and shows what the server answers. A teleport
 * takes its scene from the event, while binding takes the scene the role is in. Nothing about
 * level, copper or the role's state is checked before sending; the reply's code tells of a
 * refusal.
 */
#include "game/dialog/TransferController.hpp"

#include "core/CodeText.hpp"
#include "game/dialog/events.hpp"
#include "game/dialog/records.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/RoleManager.hpp"
#include "net/CustomSocket.hpp"
#include "ui/messages/Message.hpp"

namespace korivan {
namespace {

constexpr int kTeleport = 31000;
constexpr int kBindStone = 31001;
constexpr int kTeleported = 1;

constexpr CodeText kTeleportResults[] = {
    {kTeleported, "成功传送"},  {2, "等级不足20，您无法传送"}, {3, "铜币不足，您无法传送"},
    {10, "无法传送，战斗中"},   {11, "无法传送，已死亡"},      {12, "无法传送，灰名"},
    {13, "无法传送，挂机状态"}, {14, "无法传送，打坐中"},      {15, "无法传送，凝神中"},
    {16, "无法传送，挖矿中"},   {18, "无法传送，双修中"},      {21, "无法传送，红名"},
    {22, "无法传送，运镖状态"}, {31, "无法传送，副本中"},      {32, "无法传送，帮派领地中"},
    {33, "无法传送，竞技场中"}, {34, "无法传送，辟地阵中"},    {35, "无法传送，秘境中"},
    {36, "无法传送，帮战中"},   {37, "无法传送，诛魔阵中"},    {38, "无法传送，开天阵中"},
    {39, "无法传送，温泉中"},
};

constexpr CodeText kBindResults[] = {{1, "成功绑定"}, {2, "绑定出错"}};

void onTeleported(const SCMD31000& reply) {
    Message::show(textOfCode(kTeleportResults, reply.a_result));
    // The reply carries the copper that is left, not the price, so both purses are set rather than
    // reduced. After a refusal they stay as they were.
    if (reply.a_result == kTeleported) {
        PlayerInfoVo& purse = *RoleManager::getInstance().roleInfo;
        purse.setCopper(reply.b_leftCopper);
        purse.setLockCopper(reply.c_leftBindingCopper);
    }
}

} // namespace

void TransferController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    // onTeleported needs nothing from the controller, so it is a free function; the listener's
    // owner is still the controller.
    socket.addCmdListener(kTeleport, this, [](const SCMD31000& reply) { onTeleported(reply); });
    socket.addCmdListener(kBindStone, this, [](const SCMD31001& reply) {
        Message::show(textOfCode(kBindResults, reply.a_result));
    });

    dispatcher.addEventListener(EventName::TRANSFER, this, [](int sceneId) {
        CustomSocket::getInstance().sendMessage(kTeleport, CCMD31000{sceneId});
    });
    dispatcher.addEventListener(EventName::TRANSFER_BANDING_STONE, this, [] {
        // The scene is looked up when the event arrives, so the stone is bound to where the role
        // stands then.
        CustomSocket::getInstance().sendMessage(kBindStone, CCMD31001{SceneManager::getInstance().currentId});
    });
}

} // namespace korivan
