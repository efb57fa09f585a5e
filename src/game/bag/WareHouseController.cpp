/*
 * Runs the warehouse window and treats the server's list as the truth about its contents.
 * Deposits, withdrawals and expansions are sent as requests; a success changes no stock here but
 * asks for the whole list again, and a refusal becomes a toast. The list reply then fills the
 * store, the page count and the money before the view is redrawn. The view is built once and
 * shared with the neighbouring bag code.
 */
#include "game/bag/WareHouseController.hpp"

#include "core/CodeText.hpp"
#include "game/bag/BagNeighbours.hpp"
#include "game/bag/events.hpp"
#include "game/bag/records.hpp"
#include "game/bag/view/BagTabBar.hpp"
#include "game/bag/view/WareHouseView.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/records.hpp"
#include "game/role/RoleManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

/// The quest that teaches the warehouse, and its step that points into the window.
constexpr int kGuideQuest = 83200;
constexpr int kGuideStep = 2;
constexpr int kConfirmMode = 2;

// Keyed by the level given to expandGrid. A level missing here has no price and gets no offer.
constexpr CodeText kExpansionPrices[] = {{1, "80元宝"}, {2, "120元宝"}};
constexpr CodeText kExpansionRefusals[] = {{0, "失败"}, {2, "元宝不足"}, {3, "仓库已达上限"}};
constexpr CodeText kDepositRefusals[] = {
    {0, "失败"},         {2, "物品不存在"},     {3, "物品不属于您所有"},
    {4, "物品不在背包"}, {5, "物品数量不正确"}, {6, "仓库满"},
};
constexpr CodeText kWithdrawalRefusals[] = {
    {0, "失败"},         {2, "物品不存在"},     {3, "物品不属于您所有"},
    {4, "物品不在仓库"}, {5, "物品数量不正确"}, {6, "背包满"},
};

} // namespace

// Defined here, where WareHouseView is a complete type; the header only declares its name.
WareHouseController::WareHouseController() = default;
WareHouseController::~WareHouseController() = default;

void WareHouseController::init() {
    socket.addCmdListener(15010, this, &WareHouseController::onList);
    socket.addCmdListener(15022, this, &WareHouseController::onExpanded);
    // The refusal text is looked up for every reply, but conclude uses it only when the result is
    // not kDone.
    socket.addCmdListener(15041, this, [this](const SCMD15041& reply) {
        conclude(reply.a_result, textOfCode(kDepositRefusals, reply.a_result));
    });
    socket.addCmdListener(15042, this, [this](const SCMD15042& reply) {
        conclude(reply.a_result, textOfCode(kWithdrawalRefusals, reply.a_result));
    });
    dispatcher.addEventListener(EventName::SHOW_UI_WAREHOUSE, this, &WareHouseController::toggleWindow);
    dispatcher.addEventListener(EventName::WAREHOUSE_CHANGE, this, &WareHouseController::moveStack);
}

const Ref<WareHouseView>& WareHouseController::wareHouseView() {
    if (!view_) {
        view_ = makeScaled<WareHouseView>();
        view_->bagTarBar->addEventListener(BagTabBar::EXPANSION_WANTED, this,
                                           &WareHouseController::expandGrid);
        // Set together with the view, so others find it there only after the first call.
        BagNeighbours::getInstance().warehouse = view_;
    }
    return view_;
}

void WareHouseController::toggleWindow() {
    WareHouseView& view = *wareHouseView();
    view.togglePop();
    // The state is read after the toggle, so the list is fetched on opening and not on closing.
    if (view.isPop()) {
        requestList();
    }
    if (TaskDataModel::getInstance().getReceivedTaskById(kGuideQuest)) {
        socket.sendMessage(30010, CCMD30010{WindowReport::kWarehouseOpened});
    }
    auto& guide = NoviceGuideModel::getInstance();
    guide.npcToShopSprite = nullptr;
    if (guide.WareHouseSprite) {
        TaskArrowStatic::getInstance().addGuider(kGuideQuest, kGuideStep, view_);
    }
}

void WareHouseController::requestList() {
    socket.sendMessage(15010, CCMD15010{BagId::kWarehouse});
}

// A UseType that is neither deposit nor withdrawal sends nothing.
void WareHouseController::moveStack(const WarehouseChange& change) {
    if (change.UseType == WarehouseChange::kDeposit) {
        socket.sendMessage(15041, CCMD15041{change.id, change.num});
    } else if (change.UseType == WarehouseChange::kWithdraw) {
        socket.sendMessage(15042, CCMD15042{change.id, change.num});
    }
}

// Level 1 offers the expansion for 80元宝 and level 2 for 120元宝. The request goes out only from the
// alert's callback and does not carry the level.
void WareHouseController::expandGrid(int level) {
    const std::string price = textOfCode(kExpansionPrices, level);
    if (!price.empty()) {
        Alert::show(fmt::format("是否要花费 <font color='#00FF00'><b>{}</b></font> 扩展仓库?", price), "注意",
                    kConfirmMode,
                    {this, [this] { socket.sendMessage(15022, CCMD15022{CCMD15022::kWarehouse}); }});
    }
}

void WareHouseController::onList(const SCMD15010& reply) {
    // Lists of other bags arrive under the same command and must not overwrite the warehouse.
    if (reply.a_bagID != BagId::kWarehouse) {
        return;
    }
    store.createWareHouse(reply.h_goodsList);
    // Going through the getter builds the view if the list comes before the window was ever
    // opened, which is what makes the direct use of view_ below valid.
    wareHouseView()->setGridNumber(reply.b_gridNum);

    PlayerInfoVo& info = *RoleManager::getInstance().roleInfo;
    info.setGlod(reply.e_gold);
    info.setSilver(reply.d_silver);
    info.setLockCopper(reply.c1_lockCopper);
    info.setCopper(reply.c0_copper);
    // Comes last because the store and the grid number have to be up to date before the list is
    // built.
    view_->createList();
}

void WareHouseController::onExpanded(const SCMD15022& reply) {
    if (reply.a_pos != CCMD15022::kBackpack) {
        conclude(reply.b_result, textOfCode(kExpansionRefusals, reply.b_result));
        // The gold is taken over whatever the result was, so a refusal also brings the shown
        // amount in line with the server.
        RoleManager::getInstance().roleInfo->setGlod(reply.c_gold);
    }
}

void WareHouseController::conclude(int result, const std::string& refusal) {
    if (result == kDone) {
        requestList();
    } else {
        toast(refusal);
    }
}

} // namespace korivan
