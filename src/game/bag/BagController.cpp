/*
 * Connects the item store, the server and the bag windows. `init()` registers handlers for
 * numbered server replies and for dispatcher events, and the windows get theirs when they are
 * first built. A request made here is answered later through the socket listeners, which update
 * the store and then whatever shows it. Operations on items arrive as `PACK_CHANGE`, from the
 * dispatcher or from a window, and share one handler. Reloads of the backpack depend on a flag in
 * `UpdateManager`, so that an unchanged bag is redrawn without asking the server.
 */
#include "game/bag/BagController.hpp"

#include "core/UpdateManager.hpp"
#include "game/bag/BagNeighbours.hpp"
#include "game/bag/BagOperations.hpp"
#include "game/bag/FashionCollection.hpp"
#include "game/bag/ItemUse.hpp"
#include "game/bag/RenameCards.hpp"
#include "game/bag/SpecialItems.hpp"
#include "game/bag/WeaponUpgradeCheck.hpp"
#include "game/bag/events.hpp"
#include "game/bag/records.hpp"
#include "game/bag/view/BagCreate.hpp"
#include "game/bag/view/BagTabBar.hpp"
#include "game/bag/view/BagView.hpp"
#include "game/bag/view/BatchUseView.hpp"
#include "game/bag/view/ChangeNameView.hpp"
#include "game/bag/view/DivideGoodView.hpp"
#include "game/bag/view/EquipFixView.hpp"
#include "game/bag/view/GiveFireworkDialog.hpp"
#include "game/bag/view/JudgeGoodView.hpp"
#include "game/bag/view/SellView.hpp"
#include "game/guide/events.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/role/FigureController.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/session/events.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {
namespace {

constexpr int kBagGuideStep = 2;

} // namespace

// Constructor and destructor are defined here because the header only forward-declares the classes
// held by its `Ref` members, while this file includes their definitions.
BagController::BagController() = default;
BagController::~BagController() = default;

void BagController::init() {
    // These parts are made before the listeners are registered, since the handlers use them
    // without a null check.
    operations_ = make<BagOperations>();
    itemUse_ = make<ItemUse>();
    weaponCheck_ = make<WeaponUpgradeCheck>();
    listeners_ = {make<RenameCards>(), make<FashionCollection>(), make<SpecialItems>()};
    listenToReplies();
    listenToWindowEvents();

    dispatcher.addEventListener(EventName::GAME_START, this, &BagController::onGameStart);
    dispatcher.addEventListener(EventName::PACK_CHANGE, this, &BagController::onPackChange);
    dispatcher.addEventListener(EventName::PACK_REFRESH, this, &BagController::reloadBackpack);
    // `openBagHandler()` raises this event itself, so task items are asked for again each time it
    // opens the bag.
    dispatcher.addEventListener(EventName::GET_TASKGOOD, this, [this] { requestList(BagId::kTask); });
    dispatcher.addEventListener(EventName::GET_ALLGOODSDETAIL, this, &BagController::requestDetails);
    UpdateManager::getInstance().addEventListener(UpdateManager::BACKPACK_UPDATE, this,
                                                  &BagController::reloadIfChanged);
}

void BagController::listenToReplies() {
    socket.addCmdListener(15000, this, &BagController::onDetail);
    socket.addCmdListener(15004, this, [this](const SCMD15000& detail) { store.addbasicDynamic(detail); });
    socket.addCmdListener(15005, this, [this](const SCMD15005& changes) {
        // The store changes first, so that the short list is updated against the new items.
        store.updateListGoods(changes.a_goodArray);
        ShortListManage::getInstance().updataList();
    });
    socket.addCmdListener(15010, this, &BagController::back15010Handler);
    socket.addCmdListener(15012, this,
                          [this](const SCMD15012& list) { equipFixView()->initData(list.a_repair); });
    socket.addCmdListener(15016, this, &BagController::onCoolDowns);
    socket.addCmdListener(15017, this, &BagController::onDetails);
}

void BagController::listenToWindowEvents() {
    dispatcher.addEventListener(EventName::SHOW_UI_BAG, this, &BagController::openBagHandler);
    dispatcher.addEventListener(EventName::SHOW_UI_EQUIPFIX, this, [this] { equipFixView()->togglePop(); });
    dispatcher.addEventListener(EventName::SHOW_DIVIDE_VIEW, this, [this](int id) {
        divideView()->togglePop();
        divideView()->initGood(id);
    });
    dispatcher.addEventListener(EventName::SHOW_BATCH_USE_VIEW, this, [this](int id) {
        batchUseView()->togglePop();
        batchUseView()->initGood(id);
    });
    dispatcher.addEventListener(EventName::JUDGEEQUIP_PUTITEM_FROM_PACK, this,
                                [this](const Ref<GoodsInfo>& item) {
                                    // Shows the rating dialog before the item is put in; the call
                                    // also builds the dialog if needed.
                                    riseOperationView();
                                    judgeEquipView()->putInItem(item);
                                });
    dispatcher.addEventListener(EventName::PACK_DISABLED_ITEM, this,
                                [this](int id) { enableCell(id, false); });
    dispatcher.addEventListener(EventName::PACK_ENABLED_ITEM, this, [this](int id) { enableCell(id, true); });
    dispatcher.addEventListener(EventName::GUIDE_SHOW, this, [this](int index) {
        if (index == kBagGuideStep) {
            myBagView()->setGuide();
        }
    });
}

// Requests

void BagController::onGameStart() {
    dispatcher.removeEventListener(EventName::GAME_START, this, &BagController::onGameStart);
    reloadBackpack();
    requestDetails(BagId::kWorn);
    requestDetails(BagId::kBackpack);
    socket.sendMessage(15016);
}

void BagController::requestList(int bagId) {
    socket.sendMessage(15010, CCMD15010{bagId});
}

void BagController::requestDetails(int location) {
    socket.sendMessage(15017, CCMD15017{location});
}

// Returns whether a reload was requested. On true the caller need not draw, because the reply ends
// in `redraw()`.
bool BagController::reloadIfChanged() {
    auto& flags = UpdateManager::getInstance();
    if (!flags.backPackChanged()) {
        return false;
    }
    // The flag is cleared before the request, so a change reported while the reply is under way
    // sets it again and leads to another reload.
    flags.setBackPackChanged(false);
    reloadBackpack();
    return true;
}

void BagController::getGoodsInfo(int id, bool force, int bagId) {
    if (force || !store.getDynamic(id)) {
        socket.sendMessage(15000, CCMD15000{id, bagId});
    }
}

void BagController::getGoodsInfoByTypeId(int typeId) {
    socket.sendMessage(15004, CCMD15004{typeId});
}

// Three cases: without a stored detail it is requested; with one that names a suit, the suit's
// details are fetched anew; with `q_setID` 0 nothing is sent.
void BagController::wearEquip(int id) {
    const Ref<GoodsDynamic> detail = store.getDynamic(id);
    if (!detail) {
        getGoodsInfo(id);
    } else if (detail->q_setID != 0) {
        checkSuit(detail->q_setID);
    }
}

void BagController::checkSuit(int suitId) {
    for (const auto& [id, detail] : store.goodsDynamic()) {
        if (detail->q_setID == suitId) {
            // The ids come from the store itself, so without `force` the request would be skipped
            // for all of them. Suit members whose detail has never been stored are not found here.
            getGoodsInfo(id, true);
        }
    }
}

void BagController::expandGrid(int level) {
    operations_->offerExpansion(level);
}

void BagController::deleteSelectGoods(int id, int num) {
    operations_->discard(id, num);
}

// Moving and selling are sent to the server at once, while a discard is first put to the player.
// Fetching a detail sends nothing if the store already has it, except by type id, which always
// asks. Unlisted kinds are ignored.
void BagController::onPackChange(const PackChange& change) {
    switch (change.UseType) {
    case PackUse::kMove:
        socket.sendMessage(15040, CCMD15040{change.id, change.oldGrid, change.newGrid});
        break;
    case PackUse::kUse: itemUse_->use(change); break;
    case PackUse::kDiscard: operations_->askToDiscard(change.id, change.num); break;
    case PackUse::kSell: socket.sendMessage(15021, CCMD15021{change.id, change.num}); break;
    case PackUse::kFetchDetail: getGoodsInfo(change.id); break;
    case PackUse::kFetchWarehouseDetail: getGoodsInfo(change.id, false, BagId::kWarehouse); break;
    case PackUse::kFetchTemplateDetail: getGoodsInfoByTypeId(change.id); break;
    default: break;
    }
}

// Lists and details

void BagController::back15010Handler(const SCMD15010& reply) {
    if (reply.a_bagID == BagId::kBackpack) {
        takeBackpack(reply);
    } else if (reply.a_bagID == BagId::kTask) {
        store.createTaskGoods(reply.h_goodsList);
    }
    myBagView()->setGuide();
}

void BagController::takeBackpack(const SCMD15010& reply) {
    store.createList(reply.h_goodsList);
    myBagView()->setGridNumber(reply.b_gridNum);
    store.setGridNumber(reply.b_gridNum);

    PlayerInfoVo& info = *RoleManager::getInstance().roleInfo;
    info.setCopper(reply.c0_copper);
    info.setLockCopper(reply.c1_lockCopper);
    info.setSilver(reply.d_silver);
    info.setGlod(reply.e_gold);
    // Comes last, so that the new list, grid size and money are all in place when drawing starts.
    redraw();
}

void BagController::onDetail(const SCMD15000& detail) {
    // A detail with id 0 stands for no item and must not reach the store or the figure.
    if (detail.a_id != 0) {
        store.addDynamic(detail);
        FigureManager::getInstance().updateSingleEquip(detail);
    }
}

void BagController::onDetails(const SCMD15017& reply) {
    // A failed reply leaves the details stored so far untouched.
    if (reply.a_result != kDone) {
        return;
    }
    for (const SCMD15000& detail : reply.c_dynamicGood) {
        store.addDynamic(detail);
    }
    // The details of any location go to the store, but only worn items change the figure.
    if (reply.b_loc == BagId::kWorn) {
        takeWornEquipment(reply.c_dynamicGood);
    }
}

// Derives the short list entries from the details, so the figure can be built without a separate
// list request. The details are set before the equipment is created, and the weapon check runs
// once the figure is up to date.
void BagController::takeWornEquipment(const std::vector<SCMD15000>& details) {
    std::vector<SCMDGoodsList> entries;
    entries.reserve(details.size());
    for (const SCMD15000& detail : details) {
        entries.push_back({.a_id = detail.a_id,
                           .b_typeId = detail.b_typeID,
                           .c_sitGrid = detail.c_sit,
                           .d_number = detail.d_number,
                           .f_strengthCount = detail.l0_strengthen,
                           .g_icon = detail.zi4_icon});
    }
    auto& figure = FigureManager::getInstance();
    figure.setTotalDataArr(details);
    figure.createEquipment(entries);
    // `existing()` may give null; the character page is rebuilt only if its controller is there.
    if (FigureController* const character = FigureController::existing()) {
        character->rebuildEquipmentPage();
    }
    weaponCheck_->checkWeaponLevel();
}

void BagController::onCoolDowns(const SCMD15016& reply) {
    for (const CDNode& running : reply.b_CDArray) {
        GoodsCDList::getInstance().setGoodsCD(running.a_goodTypeId, true, running.b_CDTime);
    }
}

// Windows

bool BagController::isBagOpen() const {
    // Reads the member rather than calling `myBagView()`, which would build the window just to
    // answer.
    return myBagView_ && myBagView_->isPop();
}

void BagController::closeWithBag(const Callback<>& close) {
    if (!isBagOpen()) {
        return;
    }
    // Drops callbacks that test false and an earlier copy of this one, so registering twice still
    // runs it once. The repeated one moves to the end: A, B and then A again gives B, A.
    std::erase_if(closers_, [&](const Callback<>& each) { return !each || each == close; });
    closers_.push_back(close);
}

void BagController::createList() {
    if (isBagOpen()) {
        myBagView_->OpenBag();
    }
}

void BagController::openBagHandler(BagOpening opening) {
    // `Show` keeps an open bag open; any other value works as a toggle and closes it.
    myBagView()->setIsPop(opening == BagOpening::Show || !isBagOpen());
    if (isBagOpen()) {
        dispatcher.dispatchEvent(EventName::GET_TASKGOOD);
        myBagView_->bagTarBar->setIndex(0);
    }
}

// Draws at once only if the backpack is unchanged. Otherwise a reload is on its way, and drawing
// now would show the old items.
void BagController::onBagShown() {
    if (!reloadIfChanged()) {
        createList();
    }
}

void BagController::enableCell(int id, bool enable) {
    auto& grid = BagCreate::getInstance();
    grid.goodisEnableSwitch(id, enable);
    grid.changeDisableGoodsArr(id, enable);
}

void BagController::riseOperationView(Point place) {
    judgeEquipView()->setIsPop(true);
    // A default `Point` means that no place was given, so (0, 0) cannot be asked for as a
    // position.
    if (place != Point()) {
        judgeEquipView_->move(place);
    }
}

void BagController::toggleSellPanel() {
    SellView& panel = *mySellView();
    panel.togglePop();
    // Positioning needs both windows open; otherwise the panel stays where it is.
    if (!panel.isPop() || !isBagOpen()) {
        return;
    }
    // Beside the bag, so that its cells stay free to drag from.
    const BagView& bag = *myBagView_;
    // Prefers the left side and falls back to the right. With a panel 200 wide, a bag at x = 300
    // puts it at 100; a bag at x = 100 would give -100, so it goes to the bag's right edge.
    // Vertically it is centred on the bag.
    const double left = bag.x() - panel.width();
    panel.move(left >= 0 ? left : bag.x() + bag.width(), bag.y() + (bag.height() - panel.height()) / 2);
}

const Ref<BagView>& BagController::myBagView() {
    if (!myBagView_) {
        // The listeners are added inside this branch so that they are registered once; repeated
        // calls would otherwise send requests several times.
        BagView& view = *madeOnce(myBagView_);
        view.addEventListener(PopContainer::OPEN_CONTAINER, this, &BagController::onBagShown);
        view.addEventListener(PopContainer::CLOSE_CONTAINER, this, [this] {
            // The list is emptied before the callbacks run. Each therefore runs for one closing
            // only, and a callback that registers another cannot disturb the loop.
            for (const Callback<>& close : std::exchange(closers_, {})) {
                if (close) {
                    close();
                }
            }
        });
        view.addEventListener(EventName::PACK_CHANGE, this, &BagController::onPackChange);
        view.addEventListener(BagView::BAG_ORDER, this, [this] { socket.sendMessage(15052); });
        view.addEventListener(BagView::OPEN_SELL, this, &BagController::toggleSellPanel);
        view.bagTarBar->addEventListener(BagTabBar::EXPANSION_WANTED, this, &BagController::expandGrid);
        Instances::provide<IBagDropTarget>(myBagView_);
    }
    return myBagView_;
}

void BagController::slideBagTo(double x) {
    BagNeighbours::slideTo(*myBagView(), x);
}

void BagController::slideBagToCentre() {
    BagNeighbours::slideToCentre(*myBagView());
}

void BagController::arrangeBagForFigure() {
    BagNeighbours::getInstance().arrangeForFigure(*myBagView());
}

// Opening the window requests 15012, whose reply fills it through `initData()`. The data is thus
// fetched anew at each opening.
const Ref<EquipFixView>& BagController::equipFixView() {
    if (!equipFixView_) {
        madeOnce(equipFixView_)->addEventListener(PopContainer::OPEN_CONTAINER, this, [this] {
            socket.sendMessage(15012);
        });
    }
    return equipFixView_;
}

const Ref<DivideGoodView>& BagController::divideView() {
    if (!divideView_) {
        // The window only reports the split the player chose; the request to the server is sent
        // from here.
        madeOnce(divideView_)
            ->addEventListener(DivideGoodView::DIVIDE_GOOD, this, [this](const StackSplit& split) {
                socket.sendMessage(15023,
                                   CCMD15023{.a_goodsId = split.goodsId, .b_goodsNum = split.divideNum});
            });
    }
    return divideView_;
}

const Ref<BatchUseView>& BagController::batchUseView() {
    if (!batchUseView_) {
        // Uses the same handler as the bag, so a batch use takes the same path through `ItemUse`
        // as a single one.
        madeOnce(batchUseView_)->addEventListener(EventName::PACK_CHANGE, this, &BagController::onPackChange);
    }
    return batchUseView_;
}

// This window and those below need no listeners from the controller, so `madeOnce()` is enough.
const Ref<SellView>& BagController::mySellView() {
    return madeOnce(sellView_);
}

const Ref<JudgeGoodView>& BagController::judgeEquipView() {
    return madeOnce(judgeEquipView_);
}

const Ref<GiveFireworkDialog>& BagController::giveFireworkDia() {
    return madeOnce(giveFireworkDia_);
}

const Ref<ChangeNameView>& BagController::changeNameView() {
    return madeOnce(changeNameView_);
}

} // namespace korivan
