/*
 * Runs the window that shows another player. The reply to 13004 fills `OtherPlayer` and opens the
 * window, the one to 15011 fills `OtherEquipManager` and draws the items, and 15001 brings the
 * detail for an item's tooltip. A flag set with the worn list request lets one successful list
 * through.
 */
#include "game/role/PhaseController.hpp"

#include "core/CodeText.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/equipTooltipPic.hpp"
#include "game/role/OtherEquipManager.hpp"
#include "game/role/OtherPlayer.hpp"
#include "game/role/events.hpp"
#include "game/role/records.hpp"
#include "game/role/view/PlayerView.hpp"
#include "net/CustomSocket.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"

namespace korivan {
namespace {

constexpr int kDone = 1;
// Code 1 is success and never reaches this table.
constexpr CodeText kWornListRefusals[] = {{0, "失败"}, {2, "角色不在线"}};

} // namespace

void PhaseController::init() {
    auto& socket = CustomSocket::getInstance();
    socket.addCmdListener(13004, this, &PhaseController::onPlayer);
    socket.addCmdListener(15011, this, &PhaseController::onWornList);
    socket.addCmdListener(15001, this, &PhaseController::onItemDetail);
    dispatcher.addEventListener(EventName::SHOW_OTHER_PLAYER, this,
                                [](int id) { ButtomController::showIDPlayer(id); });
    dispatcher.addEventListener(EventName::VIEW_OTHER_EQUIP, this, &PhaseController::onViewOtherGood);
}

const Ref<PlayerView>& PhaseController::myPlayerView() {
    if (!playerView_) {
        playerView_ = makeScaled<PlayerView>();
    }
    return playerView_;
}

void PhaseController::sendMsssage13004(int id) {
    CustomSocket::getInstance().sendMessage(13004, CCMD13004{id});
}

void PhaseController::sendMsssage15011(int id) {
    // Without this flag `onWornList` drops even a successful reply.
    awaitsWornList_ = true;
    CustomSocket::getInstance().sendMessage(15011, CCMD15011{id});
}

void PhaseController::sendMesssage15001(int playerId, int itemId) {
    CustomSocket::getInstance().sendMessage(15001, CCMD15001{playerId, itemId});
}

void PhaseController::onViewOtherGood(const OtherEquipQuery& query) {
    // An item seen through the ranking has its own command, 15003, whose reply is not handled in
    // this class.
    if (query.isRankEquip) {
        CustomSocket::getInstance().sendMessage(15003, CCMD15003{query.playerID, query.goodsID});
    } else {
        sendMesssage15001(query.playerID, query.goodsID);
    }
}

void PhaseController::onPlayer(const SCMD13004& record) {
    // An id of 0 means that the player is not online. The window closes, and `OtherPlayer` keeps
    // the player viewed before.
    if (record.a_id == 0) {
        Message::show("该玩家不在线，无法查看！");
        myPlayerView()->setIsPop(false);
        return;
    }
    myPlayerView()->setIsPop(true);
    // Comes before the drawing, so that the new record is in place by then.
    OtherPlayer::getInstance().setInfo(record);
    playerView_->creatPlayer();
}

void PhaseController::onWornList(const SCMD15011& reply) {
    auto& equipment = OtherEquipManager::getInstance();
    if (reply.a_result == kDone) {
        // Takes the list once and clears the flag, so a further list that was not requested
        // changes nothing.
        if (std::exchange(awaitsWornList_, false)) {
            equipment.createEquipment(reply.d_goodsList, reply.c_fashionOnshow);
            myPlayerView()->creatEquipment();
        }
        return;
    }
    toastResult(kWornListRefusals, reply.a_result);
    // Empties the items only while a list is awaited, the window is open and a player has been
    // loaded. The flag stays set, so a list that still arrives is shown.
    if (awaitsWornList_ && playerView_ && playerView_->isPop() && OtherPlayer::getInstance().id != 0) {
        // The window has the new player's name already, and must not keep the last one's items under it.
        equipment.createEquipment({}, 0);
        playerView_->creatEquipment();
    }
}

void PhaseController::onItemDetail(const SCMD15000& detail) {
    // A detail is useful only to an open window, and an id of 0 names no item.
    if (!playerView_ || !playerView_->isPop() || detail.a_id == 0) {
        return;
    }
    const auto& store = GoodsListManage::getInstance();
    const std::string tip = store.getGoodsInfo(detail);
    const Ref<GoodsBasic> basic = store.getBasicGood(detail.b_typeID);
    // An unknown template leaves `basic` null and counts as no mount.
    playerView_->setTooltip(detail.a_id, tip, getEquipTooltipPic(detail.a_id, detail.b_typeID, 0, &detail),
                            basic && basic->isMount(), detail.l0_strengthen);
}

} // namespace korivan
