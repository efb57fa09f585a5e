/*
 * Drives a card about one player from socket replies and dispatcher events. A show event stores
 * the player's id and either fills the card at once from local data, when it is the own role, or
 * sends requests whose replies fill it piece by piece: base data, worn items, then counts. The
 * stored id decides which worn list is accepted and who gets rated, and a clear event resets it
 * without touching the card. Ratings go out from the card's two buttons, and a successful one asks
 * for the counts again. Opening the card also shifts the ranking window, and closing it puts that
 * window back.
 */
#include "game/rankings/IndividualRankEquipmentController.hpp"

#include "core/CodeText.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/equipTooltipPic.hpp"
#include "game/items/records.hpp"
#include "game/rankings/RankEquipManager.hpp"
#include "game/rankings/RankPlayer.hpp"
#include "game/rankings/events.hpp"
#include "game/rankings/records.hpp"
#include "game/rankings/view/IndividualView.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/OtherEquipManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/role/records.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/Message.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {
namespace {

constexpr CodeText kCamps[] = {{1, "人"}, {2, "仙"}, {3, "妖"}};
constexpr CodeText kCareers[] = {{0, "所有职业"}, {1, "烈阳"}, {2, "苍穹"},
                                 {3, "乾坤"},     {4, "皓月"}, {5, "星辰"}};
// The one result that makes `onRated` ask for new counts; the other codes only show their text.
constexpr int kRated = 1;
constexpr CodeText kRatings[] = {{kRated, "评价成功"},
                                 {2, "您等级不够30级,不能评价"},
                                 {3, "对同一玩家每天只能评价一次"},
                                 {4, "超过每天允许评价次数(10)"},
                                 {5, "不能评价自己"}};

// Any value other than 1, including 0, reads as female.
std::string sexText(int sex) {
    return sex == 1 ? "男" : "女";
}

} // namespace

void IndividualRankEquipmentController::init() {
    // The view has to exist before the listeners below are added, since the handlers dereference
    // it unchecked.
    individualView = makeScaled<IndividualView>();
    individualView->addEventListener(IndividualView::CMD_LOVED, this, [this] { rate(kLike); });
    individualView->addEventListener(IndividualView::CMD_TUD, this, [this] { rate(kDislike); });
    individualView->addEventListener(PopContainer::CLOSE_CONTAINER, this,
                                     &IndividualRankEquipmentController::onCardClosed);

    auto& socket = CustomSocket::getInstance();
    socket.addCmdListener(13029, this, &IndividualRankEquipmentController::onPlayer);
    socket.addCmdListener(15011, this, &IndividualRankEquipmentController::onWornList);
    // Both detail replies have the same layout, so one handler serves 15001 and 15003.
    socket.addCmdListener(15001, this, &IndividualRankEquipmentController::onDetail);
    socket.addCmdListener(15003, this, &IndividualRankEquipmentController::onDetail);
    socket.addCmdListener(44000, this, &IndividualRankEquipmentController::onCounts);
    socket.addCmdListener(44001, this, &IndividualRankEquipmentController::onRated);
    dispatcher.addEventListener(EventName::INDIVIDUAL_RANK_EQUIPMENT_DISPLAY, this,
                                &IndividualRankEquipmentController::showView);
    dispatcher.addEventListener(EventName::INDIVIDUAL_RANK_EQUIPMENT_CLEAR, this,
                                &IndividualRankEquipmentController::removeView);
}

IndividualEquipmentView& IndividualRankEquipmentController::equipmentView() {
    return *individualView->individualEquipment;
}

void IndividualRankEquipmentController::sendMsssage13029(int id) {
    send(13029, CCMD13029{id});
}

void IndividualRankEquipmentController::sendMsssage15011(int id) {
    send(15011, CCMD15011{id});
}

void IndividualRankEquipmentController::sendMesssage15001(int playerId, int itemId) {
    send(15001, CCMD15001{playerId, itemId});
}

// Needs no player or worn-list request: the own role and `FigureManager` already hold that data,
// and its `Equipment` must be set by then. Only the like and dislike counts come from the server.
void IndividualRankEquipmentController::updateRoleMyself() {
    const PlayerBaseVo& me = ownRole();
    equipmentView().createRole();
    equipmentView().creatEquipment(*FigureManager::getInstance().Equipment, me.id);
    send(44000, CCMD44000{me.id});
    individualView->updateData({.horde = textOfCode(kCamps, me.realm),
                                .playerName = me.name(),
                                .playerId = me.id,
                                .level = me.lev(),
                                .playerCareer = textOfCode(kCareers, me.career),
                                .playerSex = sexText(me.sex())});
}

void IndividualRankEquipmentController::showView(int playerId) {
    _roleId = playerId;
    if (playerId == ownRole().id) {
        updateRoleMyself();
        return;
    }
    // Set before the requests go out, because `onWornList` drops a list while this is false.
    isRankEquipmentSendMsg = true;
    sendMsssage13029(_roleId);
    sendMsssage15011(_roleId);
    send(44000, CCMD44000{_roleId});
}

void IndividualRankEquipmentController::openCard(PopContainer& ranking) {
    // A second call while the card is up must stop here; otherwise the shifted position would be
    // saved as the original one and closing would restore the wrong place.
    if (individualView->isPop()) {
        return;
    }
    individualView->setIsPop(true);
    individualView->setRight();
    movedRanking_ = &ranking;
    rankingPlace_ = {ranking.x(), ranking.y()};
    const double room = StageProxy::width();
    if (ranking.width() + individualView->width() <= room) {
        // Leaves exactly the card's width free on the right: with a room of 1000, a ranking of 600
        // and a card of 300, the ranking moves to x = 100 and ends at 700.
        ranking.move(room - individualView->width() - ranking.width(), ranking.y());
        return;
    }
    // Too narrow for both: the card covers the category tree, so that the rows, their menus and the window's
    // buttons stay in sight.
    ranking.move(room - ranking.width(), ranking.y());
    // With a room of 800 and the same widths, the ranking starts at 200 and the card at 0, so they
    // overlap from 200 to 300.
    individualView->move(0, individualView->y());
}

// The ranking window goes back to where it stood before the card pushed it aside.
void IndividualRankEquipmentController::onCardClosed() {
    // The weak reference may have expired, and a ranking window that is no longer up is left where
    // it is.
    if (const Ref<PopContainer> ranking = movedRanking_.lock(); ranking && ranking->isPop()) {
        ranking->move(rankingPlace_.x, rankingPlace_.y);
    }
    movedRanking_ = {};
}

// From here until the next show, no worn list with a real player's id matches, and `rate` falls
// back to the player the card displays.
void IndividualRankEquipmentController::removeView() {
    _roleId = kNobody;
}

void IndividualRankEquipmentController::onPlayer(const SCMD13029& reply) {
    RankPlayer& player = RankPlayer::getInstance();
    player.id = reply.a_roleId;
    player.zhenying = reply.c_zhenying;
    player.name = reply.b_roleName;
    player.level = reply.e_level;
    player.zhiye = reply.f_job;
    player.sex = reply.d_sex;
    player.vipLev = reply.j_vipLev;
    player.horseId = reply.k_horseId;
    player.horseTypeId = reply.l_horseTypeId;
    equipmentView().creatPlayer();
    individualView->updateData({.horde = textOfCode(kCamps, player.zhenying),
                                .playerName = player.name,
                                .playerId = player.id,
                                .level = player.level,
                                .playerCareer = textOfCode(kCareers, player.zhiye),
                                .playerSex = sexText(player.sex)});
}

void IndividualRankEquipmentController::onWornList(const SCMD15011& reply) {
    // Another feature's request, or an earlier show's answer, is not the card's.
    if (!isRankEquipmentSendMsg || reply.b_id != _roleId) {
        return;
    }
    // One request takes one list, so a repeated reply for the same player is ignored.
    isRankEquipmentSendMsg = false;
    // Must run before `Equipment` is read below, as it builds the list from the reply.
    RankEquipManager::getInstance().createEquipment(reply.d_goodsList);
    OtherEquipManager::getInstance().Equipment = nullptr;
    equipmentView().creatEquipment(*RankEquipManager::getInstance().Equipment, RankPlayer::getInstance().id);
}

void IndividualRankEquipmentController::onDetail(const SCMD15000& detail) {
    // An item id of 0 means there is no item to attach a tooltip to.
    if (detail.a_id == 0) {
        return;
    }
    const auto& store = GoodsListManage::getInstance();
    const Ref<GoodsBasic> basic = store.getBasicGood(detail.b_typeID);
    equipmentView().setTooltip(detail.a_id, store.getGoodsInfo(detail),
                               getEquipTooltipPic(detail.a_id, detail.b_typeID, detail.zi4_icon, &detail),
                               basic && basic->isMount(), detail.l0_strengthen);
}

void IndividualRankEquipmentController::rate(int type) {
    // A closed card yields 0, so after a clear nothing is sent. If the id was cleared while the
    // card still displays player 42, then 42 is rated.
    const int shown = individualView->isPop() ? individualView->shown().playerId : 0;
    const int rated = _roleId != kNobody ? _roleId : shown;
    if (rated <= 0) {
        return;
    }
    if (rated == ownRole().id) {
        Message::show("不能评价自己");
        return;
    }
    // Kept for `onRated`, which takes only the result from the reply and needs to know whom it
    // concerns.
    ratedId_ = rated;
    send(44001, CCMD44001{.a_playId = rated, .b_type = type});
}

void IndividualRankEquipmentController::onCounts(const SCMD44000& reply) {
    LovedData data{.lovedCount = reply.a_loved,
                   .FackCount = reply.b_fackd,
                   .fansName = reply.c_fansName,
                   .CurrSpCount = reply.d_currSpCount};
    // Without a fan name the other fan fields keep their defaults.
    if (!data.fansName.empty()) {
        data.fansId = reply.e_fansId;
        data.fansCareer = reply.g_fansCareer;
        data.fansSex = reply.h_fansSex;
        data.fansLev = reply.f_fansLev;
    }
    individualView->updateLovedData(data);
}

void IndividualRankEquipmentController::onRated(const SCMD44001& reply) {
    // If 42 was rated and the card has since moved on to 57, the message still appears but no
    // counts are requested.
    if (reply.a_result == kRated && ratedId_ != kNobody && individualView->shown().playerId == ratedId_) {
        send(44000, CCMD44000{ratedId_});
    }
    // A result missing from the table falls back to the general failure text.
    Message::show(textOfCode(kRatings, reply.a_result, "评价失败"));
}

} // namespace korivan
