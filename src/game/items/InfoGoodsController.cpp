/*
 * Turns requests to view something into floating tips. A view event puts the empty tip at its
 * stage point, the link's type decides what is asked of the server, and the replies for items,
 * pets, mounts and souls fill the tip through setText. Item replies do so only while the tip still
 * waits, a state kept in the view and read by isWaiting. The two-item comparison goes another way:
 * it is drawn at once from the store and again when the store announces the detail of the template
 * held in awaitedTypeId_.
 */
#include "game/items/InfoGoodsController.hpp"

#include "game/chat/itemTokens.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/equipTooltipPic.hpp"
#include "game/items/events.hpp"
#include "game/items/view/DoubleGoodsView.hpp"
#include "game/items/view/InfoGoodsView.hpp"
#include "game/mounts/horseTips.hpp"
#include "game/pets/petTip.hpp"
#include "game/pets/records.hpp"
#include "game/rankings/events.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/ownRole.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/messages/Message.hpp"

namespace korivan {
namespace {

constexpr int kBattleReportLevel = 35;
/// What fits beside the two indented lines of an item's text.
constexpr int kPictureSide = 31;

GoodsListManage& store() {
    return GoodsListManage::getInstance();
}

// The helper returns null for template 0, so the size is set only on a picture that exists.
Ref<PicLoadingContent> pictureOf(int id, int typeId, const SCMD15000* detail = nullptr) {
    Ref<PicLoadingContent> picture = getEquipTooltipPic(id, typeId, 0, detail, kPictureSide, kPictureSide);
    if (picture) {
        picture->myWidth = picture->myHeight = kPictureSide;
    }
    return picture;
}

// The limit is inclusive: level 35 sends the request, level 34 gets only the message.
void askForBattleReport(int id) {
    if (ownRole().lev() < kBattleReportLevel) {
        Message::show("您等级未到35，不能看斗兽战报");
    } else {
        send(16047, CCMD16047{id});
    }
}

} // namespace

void InfoGoodsController::init() {
    // The view must exist before the listeners are registered, because the tip handlers use it
    // without a null check.
    myInfoView = make<InfoGoodsView>();

    auto& socket = CustomSocket::getInstance();
    socket.addCmdListener(15001, this, &InfoGoodsController::onItem);
    socket.addCmdListener(15003, this, &InfoGoodsController::onRankedItem);
    socket.addCmdListener(41023, this, &InfoGoodsController::onPet);
    socket.addCmdListener(16037, this, &InfoGoodsController::onHorse);
    socket.addCmdListener(16040, this, &InfoGoodsController::onHorseSoul);
    dispatcher.addEventListener(EventName::VIEW_GOOD, this, &InfoGoodsController::onViewGood);
    dispatcher.addEventListener(EventName::VIEW_DOUBLE_GOOD, this, &InfoGoodsController::onViewDoubleGood);
    dispatcher.addEventListener(EventName::VIEW_RANK_GOOD, this, &InfoGoodsController::onViewRankGood);
    store().addEventListener(GoodsListManage::CHANGE_EQUIPBASIC_DYNAMIC, this,
                             &InfoGoodsController::onTemplateDetail);
}

void InfoGoodsController::hideInfoView() {
    if (myInfoView && myInfoView->show()) {
        myInfoView->setShow(false);
    }
}

bool InfoGoodsController::isInfoViewShown() const {
    return myInfoView && myInfoView->show();
}

void InfoGoodsController::showRankedItem(const SCMD15000& detail, Point at) {
    myInfoView->initSit(at.x, at.y);
    showItem(detail, false);
}

void InfoGoodsController::onViewGood(const ViewGood& link) {
    myInfoView->initSit(link.sitPoint.x, link.sitPoint.y);
    // The meaning of goodsID depends on the case: a template id for an item link without a player,
    // an item id for one with a player, and the id that the mount or pet request takes otherwise.
    switch (link.type) {
    case ItemTokenType::HORSE_SOUL_SHOW_TYPE: send(16040, CCMD16040{link.soulID}); break;
    case ItemTokenType::kItem:
        if (link.playerID == 0) {
            myInfoView->setText(store().getBasicProp(link.goodsID));
        } else {
            send(15001, CCMD15001{link.playerID, link.goodsID});
        }
        break;
    case ItemTokenType::CHAT_TYPE_SHOW_BEAST_BATTLEFEILD_REPORT: askForBattleReport(link.id); break;
    case ItemTokenType::HORSE_CHAT_SHOW_TYPE: send(16037, CCMD16037{link.goodsID}); break;
    // A type without a case of its own is asked for as a pet.
    default: send(41023, CCMD41023{link.goodsID}); break;
    }
}

void InfoGoodsController::onViewRankGood(const ViewGood& link) {
    myInfoView->initSit(link.sitPoint.x, link.sitPoint.y);
    send(15003, CCMD15003{link.playerID, link.goodsID});
}

void InfoGoodsController::onViewDoubleGood(const ViewDoubleGood& link) {
    if (!doubleView_) {
        doubleView_ = make<DoubleGoodsView>();
    }
    doubleView_->ininPos(link.sitPoint.x, link.sitPoint.y);
    // A later link overwrites this, so the detail of the template before it no longer matches in
    // onTemplateDetail.
    awaitedTypeId_ = link.typeId;
    compareWithWeapon(link.typeId);
}

void InfoGoodsController::onTemplateDetail(const GoodsDetailChange& change) {
    // The test against 0 keeps a change for template 0 from matching when nothing is awaited. With
    // 120 awaited, a change for 121 is passed over, while one for 120 resets the field to 0 before
    // it redraws, so one wait gives one redraw.
    if (awaitedTypeId_ != 0 && change.typeID == awaitedTypeId_) {
        compareWithWeapon(std::exchange(awaitedTypeId_, 0));
    }
}

// The comparison is with the worn weapon, whatever kind of item typeId is. With no weapon worn the
// right text stays empty and the window draws a single box.
void InfoGoodsController::compareWithWeapon(int typeId) {
    const std::string offered = store().getEquipDynamicByTypeID(typeId);
    const Ref<PicLoadingContent> picture = pictureOf(0, typeId);
    if (const Ref<GoodsInfo> worn = FigureManager::getInstance().getFigureEquip(EquipmentVo::kWeapon)) {
        doubleView_->setText(offered, picture,
                             store().getEquipProp(worn->id, worn->typeId, GoodsListManage::FIGUREPANEL),
                             pictureOf(worn->id, worn->typeId));
    } else {
        doubleView_->setText(offered, picture, {}, {});
    }
}

// Both halves are needed: closing the tip early leaves `used` true, so show() is what makes a late
// item reply drop out.
bool InfoGoodsController::isWaiting() const {
    return myInfoView->show() && myInfoView->used;
}

void InfoGoodsController::showItem(const SCMD15000& detail, bool withCloseButton) {
    const Ref<GoodsBasic> basic = store().getBasicGood(detail.b_typeID);
    // Only a known equipment template gets a picture; for an unknown one the tip is text alone.
    const Ref<PicLoadingContent> picture =
        basic && basic->isEquipment() ? pictureOf(detail.a_id, detail.b_typeID, &detail) : nullptr;
    myInfoView->setText(store().getGoodsInfo(detail), picture, withCloseButton);
}

void InfoGoodsController::reportExpired() {
    Message::show("物品信息已过期");
    myInfoView->setShow(false);
}

void InfoGoodsController::onItem(const SCMD15000& detail) {
    if (detail.a_id == 0) {
        reportExpired();
    } else if (isWaiting()) {
        showItem(detail, true);
    }
}

// Unlike onItem, an id of 0 is passed over without a message. The event carries a pointer to the
// reply itself, not a copy, and is sent only if the tip took the detail.
void InfoGoodsController::onRankedItem(const SCMD15000& detail) {
    if (detail.a_id != 0 && isWaiting()) {
        showItem(detail, false);
        dispatcher.dispatchEvent(RankEvent::EQUIP_INFO, {.id = detail.a_id, .param = &detail});
    }
}

void InfoGoodsController::onPet(const SCMD41023& pet) {
    // In this field 0 is the failure value.
    if (pet.a_error == 0) {
        reportExpired();
    } else if (myInfoView->show()) {
        myInfoView->setText(getPetTip(pet));
    }
}

void InfoGoodsController::onHorse(const SCMD16037& horse) {
    // Opens the tip again if it was closed in the meantime; it then stands at the point of the
    // last initSit.
    myInfoView->setShow(true);
    myInfoView->setText(getHorseTip(horse), make<PicLoadingContent>(goodsPictureUrl(
                                                horse.c_typeId, std::max(0, horse.f17_icon))));
}

void InfoGoodsController::onHorseSoul(const SCMD16040& soul) {
    if (soul.b_id == 0) {
        Message::show("信息已过期");
        return;
    }
    myInfoView->setShow(true);
    myInfoView->setText(EnergySoulVO::from(soul).descript());
}

} // namespace korivan
