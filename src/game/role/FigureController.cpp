/*
 * Builds the character window on first use and carries its traffic with the server. Window events,
 * pack changes and player updates become requests; the replies update the worn items or the own
 * role's mount and speed, then the window. Putting on and taking off are not applied locally: a
 * successful reply tells the bag and asks for the worn list again, and the arrival of that list
 * redraws the slots. Mounts go by commands 16002 and 16003 instead, whose replies change the role
 * first, because `showMount` reads it back.
 */
#include "game/role/FigureController.hpp"

#include "core/CodeText.hpp"
#include "core/UpdateManager.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/BagNeighbours.hpp"
#include "game/bag/events.hpp"
#include "game/bag/records.hpp"
#include "game/mounts/records.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/RoleController.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/role/records.hpp"
#include "game/role/view/FigurePage1.hpp"
#include "game/role/view/FigureView.hpp"
#include "game/role/view/PointsView.hpp"
#include "game/role/view/TitleView.hpp"
#include "game/role/view/attributePanels.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/toastResult.hpp"

namespace korivan {
namespace {

constexpr int kDone = 1;
/// The lists of the bags up to this one are worn lists.
constexpr int kLastWornBag = 3;
/// Equipment of this subtype asks for the slot after the second ring's when that one is taken.
constexpr int kOverflowingSubtype = 32;

// Code 1 is absent because it is success, which `onTakenOff` handles before it looks here.
constexpr CodeText kTakeOffRefusals[] = {
    {0, "失败"},         {2, "物品不存在"},       {3, "物品不属于您所有"},
    {4, "物品不在身上"}, {5, "物品类型不可装备"}, {6, "背包已满"}};

void requestWornList() {
    send(15010, CCMD15010{BagId::kWorn});
}

// Runs after a wear and after a removal alike, so the id may be that of an item that has just come
// off.
void followChangeOfEquipment(int id) {
    BagController::getInstance().wearEquip(id);
    requestWornList();
}

// A template that is not in the list counts as no mount, so its item takes the equipment road.
bool isMountTemplate(int typeId) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(typeId);
    return basic && basic->isMount();
}

} // namespace

void FigureController::init() {
    dispatcher.addEventListener(EventName::SHOW_UI_FIGURE, this, &FigureController::onShowFigure);
    dispatcher.addEventListener(EventName::PACK_CHANGE, this, &FigureController::onPackChange);
    dispatcher.addEventListener(EventName::UPDATE_FIGURE_INFO, this, &FigureController::onRoleRefreshed);
    UpdateManager::getInstance().addEventListener(UpdateManager::PLAYER_UPDATE, this,
                                                  &FigureController::onPlayerChanged);

    auto& socket = CustomSocket::getInstance();
    socket.addCmdListener(15010, this, &FigureController::onWornList);
    socket.addCmdListener(15030, this, &FigureController::onPutOn);
    socket.addCmdListener(15031, this, &FigureController::onTakenOff);
    socket.addCmdListener(16002, this, &FigureController::onRidden);
    socket.addCmdListener(16003, this, &FigureController::onDismounted);
    // Scores that arrive before the window exists build it, as they go straight into its page.
    socket.addCmdListener(13027, this,
                          [this](const SCMD13027& scores) { myFigureView()->pointsPage->setData(scores); });
}

// The window

const Ref<FigureView>& FigureController::myFigureView() {
    // The listeners are added inside this guard, so they are registered once however often the
    // window is asked for.
    if (!figureView_) {
        figureView_ = makeScaled<FigureView>();
        figureView_->addEventListener(PopContainer::OPEN_CONTAINER, this, &FigureController::onOpened);
        figureView_->figurePage->addEventListener(FigurePage1::UNLOAD_EQUIP, this,
                                                  &FigureController::onUnloadEquip);
        // The scores are requested whenever the page comes on stage, not when the window opens.
        figureView_->pointsPage->addEventListener(DisplayObject::ADDED_TO_STAGE, this,
                                                  &FigureController::request13027);
        BagNeighbours::getInstance().figure = figureView_;
    }
    return figureView_;
}

// This and the next two build the window if need be, so a title can be handled before the player
// has ever opened it.
void FigureController::useTitle(int titleId, bool isInUse) {
    myFigureView()->titlePage->useTitle(titleId, isInUse);
}

void FigureController::getAndUseTitle(int titleId) {
    myFigureView()->titlePage->getAndUseTitle(titleId);
}

void FigureController::getTitle(int titleId) {
    myFigureView()->titlePage->getTitle(titleId);
}

// Handlers that use `figureView_` directly test this first, as the pointer is null until the
// window is built.
bool FigureController::isFigureOpen() const {
    return figureView_ && figureView_->isPop();
}

void FigureController::openOn(int page) {
    // This call also makes sure that `figureView_` is set for the line below.
    myFigureView()->setIsPop(true);
    figureView_->setViewIndex(page);
}

void FigureController::rebuildEquipmentPage() {
    if (figureView_) {
        figureView_->figurePage->rebuild();
    }
}

void FigureController::onShowFigure(FigureOpening opening) {
    switch (opening) {
    // Before the window is built it counts as closed, so the first toggle opens it.
    case FigureOpening::Toggle: myFigureView()->setIsPop(!isFigureOpen()); break;
    case FigureOpening::Open: myFigureView()->setIsPop(true); break;
    case FigureOpening::Close: myFigureView()->setIsPop(false); break;
    case FigureOpening::Meridians:
        openOn(FigurePage::kMeridians);
        figureView_->setX(0);
        break;
    }
}

void FigureController::onOpened() {
    figureView_->openView();
    // The flag is cleared as it is read, so the worn list is requested at the first opening alone.
    // Later openings rely on the requests that follow a wear, a removal or a player update.
    if (std::exchange(isFirstOpening_, false)) {
        requestWornList();
    }
}

void FigureController::onRoleRefreshed() {
    if (isFigureOpen()) {
        figureView_->figurePage->creatPlayer();
        figureView_->figureCommon->initData();
        figureView_->figureBaseProp->initData();
    }
}

// Requests

void FigureController::sendMsssage15030(int id, int typeId) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(typeId);
    // The explicit slot needs all of this: a known template, equipment of that subtype and a
    // second ring already worn. Otherwise 0 is sent, which leaves the choice to the server.
    const bool overflows = basic && basic->isEquipment() && basic->subtype == kOverflowingSubtype &&
                           FigureManager::getInstance().getFigureEquip(EquipmentVo::kSecondRing);
    send(15030, CCMD15030{id, overflows ? EquipmentVo::kSecondRing + 1 : 0});
}

void FigureController::putWeaponBack(int id) {
    // An id of 0 is no weapon. While the reply for weapon 7 is pending, a second window asking for
    // 7 stops here.
    if (id == 0 || id == weaponAskedBack_) {
        return;
    }
    weaponAskedBack_ = id;
    // A weapon leaves the grid to the server.
    sendMsssage15030(id, 1);
}

void FigureController::sendMsssage15031(int id) {
    send(15031, CCMD15031{id});
}

void FigureController::request13027() {
    send(13027);
}

void FigureController::onPackChange(const PackChange& change) {
    if (change.UseType != PackUse::kWear) {
        return;
    }
    // A mount is ridden with its own command and never sent as a wear request.
    if (isMountTemplate(change.typeID)) {
        send(16002, CCMD16002{change.id});
    } else {
        sendMsssage15030(change.id, change.typeID);
    }
}

void FigureController::onUnloadEquip(const WornItemRemoval& item) {
    if (isMountTemplate(item.goodsType)) {
        dismount();
    } else {
        sendMsssage15031(item.goodsID);
    }
}

void FigureController::onPlayerChanged() {
    send(13001, CCMD13001{});
    requestWornList();
}

// Replies

void FigureController::onWornList(const SCMD15010& reply) {
    // A list of bag 4 or above is not worn equipment and must not overwrite it.
    if (reply.a_bagID > kLastWornBag) {
        return;
    }
    // Filled even while the window is closed, as `sendMsssage15030` looks up the second ring here.
    FigureManager::getInstance().createEquipment(reply.h_goodsList);
    if (isFigureOpen()) {
        figureView_->figurePage->creatEquipment();
    }
}

void FigureController::onPutOn(const SCMD15030& reply) {
    // Any refusal ends the wait, whatever id it carries, and so does success for the awaited
    // weapon. Success for another item does not: while 7 is awaited, a reply for 9 leaves 7
    // blocked.
    if (reply.a_result != kDone || reply.b_id == weaponAskedBack_) {
        weaponAskedBack_ = 0;
    }
    if (reply.a_result == kDone) {
        followChangeOfEquipment(reply.b_id);
    }
}

void FigureController::onTakenOff(const SCMD15031& reply) {
    if (reply.a_result == kDone) {
        followChangeOfEquipment(reply.b_id);
    } else {
        toastResult(kTakeOffRefusals, reply.a_result);
    }
}

void FigureController::dismount() {
    send(16003);
}

void FigureController::onRidden(const SCMD16002& reply) {
    // A refusal too says what the role rides now.
    followRide(reply.b_horseId, reply.c_horseGoodsId, reply.d_speed);
}

void FigureController::followRide(int horseId, int typeId, int speed) {
    // On foot the id is forced to 0, whatever the reply carries. Both fields must be set before
    // `showMount`, which takes the speed and the mount from the role.
    ownRole().horseId = typeId != 0 ? horseId : 0;
    ownRole().setSpeed(speed);
    showMount(typeId);
}

void FigureController::onDismounted(const SCMD16003& reply) {
    // After a refusal the role is still riding, so nothing changes.
    if (reply.a_result != kDone) {
        return;
    }
    ownRole().setSpeed(reply.b_speed);
    if (isFigureOpen()) {
        figureView_->figurePage->creatEquipment();
    }
    // Cleared before `showMount`, which would otherwise hand the old mount to the equipment page.
    ownRole().horseId = 0;
    showMount(0);
}

void FigureController::showMount(int typeId) {
    RoleController::getInstance().addBuffItem(typeId, 0, true);
    // Builds the window if it does not exist yet, which makes the direct use of `figureView_`
    // below valid.
    myFigureView()->figureCommon->updateSpeed(ownRole().speed());
    figureView_->figurePage->updateHorse(ownRole().horseId);
}

} // namespace korivan
