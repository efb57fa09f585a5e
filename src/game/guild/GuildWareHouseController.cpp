/*
 * Keeps the guild warehouse window in step with the server. Opening loads the UI package if
 * needed, builds the window and asks for the list; the window pops up only when a list with a
 * nonzero size arrives. Put-ins and take-outs change what is shown only after the server's reply,
 * which also unlocks the icon. Item details are fetched on demand, and the icons waiting for them
 * are held weakly by item id. Requests carry the guild id the own role has when they are sent.
 */
#include "game/guild/GuildWareHouseController.hpp"

#include "core/CodeText.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/GuildWareHouseItems.hpp"
#include "game/guild/view/GuildWareHouseView.hpp"
#include "game/items/GoodsDynamic.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/ownRole.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "resources/DelayloadedManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/icons/icons.hpp"
#include "ui/messages/toastResult.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr char kGuildPackage[] = "assets/ui/guild";
constexpr int kDone = 1;
// Used only for the detail reply; in the take and put tables 2 means that the player is not a
// member.
constexpr int kRemoved = 2;

constexpr CodeText kTakeResults[] = {
    {0, "操作失败"},     {1, "成功将物品放入背包"}, {2, "您不是该帮派成员"},
    {3, "您没有该权限"}, {4, "该物品不存在"},       {5, "您的背包容量不足"},
};
constexpr CodeText kPutResults[] = {
    {0, "操作失败"},
    {1, "成功将物品放入帮派仓库"},
    {2, "您不是该帮派成员"},
    {3, "该物品不存在"},
    {4, "帮派仓库容量不足"},
    {5, "绑定的物品不能放进仓库"},
    {6, "不可交易的物品不能放进仓库"},
};

int guildId() {
    return ownRole().bangID;
}

} // namespace

GuildWareHouseController::GuildWareHouseController() = default;

GuildWareHouseController::~GuildWareHouseController() = default;

void GuildWareHouseController::init() {
    dispatcher.addEventListener(EventName::GUILD_RISE_WAREHOUSE, this, &GuildWareHouseController::open);
    dispatcher.addEventListener(EventName::GUILD_WAREHOUSE_PUTIN, this, &GuildWareHouseController::onPutIn);
    dispatcher.addEventListener(EventName::GUILD_WAREHOUSE_PULLOUT, this, &GuildWareHouseController::getItem);
    CustomSocket& socket = CustomSocket::getInstance();
    // The reply is accepted and ignored.
    socket.addCmdListener(40050, this, [](const SCMD40050*) {});
    socket.addCmdListener(40051, this, &GuildWareHouseController::onList);
    socket.addCmdListener(40052, this, &GuildWareHouseController::onTaken);
    socket.addCmdListener(40053, this, &GuildWareHouseController::onPut);
    socket.addCmdListener(40054, this, &GuildWareHouseController::onDetail);
}

void GuildWareHouseController::open() {
    DelayloadedManager& packages = DelayloadedManager::getInstance();
    if (!packages.has(kGuildPackage)) {
        // `open` is its own callback: it runs again once the package is there, and then gets past
        // this test.
        packages.initComponent(kGuildPackage, {this, &GuildWareHouseController::open}, false);
        return;
    }
    if (!view_) {
        view_ = makeScaled<GuildWareHouseView>();
    }
    loadItems();
}

void GuildWareHouseController::loadItems() {
    send(40051, CCMD40051{.a_guildId = guildId()});
}

void GuildWareHouseController::getItem(int itemId) {
    send(40052, CCMD40052{.a_guildId = guildId(), .b_itemId = itemId});
}

// The template and the count travel as `Int16`, so both must fit in 16 bits.
void GuildWareHouseController::putItem(int itemId, int typeId, int number) {
    send(40053, CCMD40053{.a_guildId = guildId(),
                          .b_itemId = itemId,
                          .c_typeId = static_cast<Int16>(typeId),
                          .d_number = static_cast<Int16>(number)});
}

void GuildWareHouseController::onPutIn(const Ref<DisplayObject>& dropped) {
    // Anything can be dropped; what is not an item icon is ignored.
    const auto icon = dropped.as<IItemIcon>();
    if (!icon) {
        return;
    }
    const GoodsListManage& goods = GoodsListManage::getInstance();
    // The detail, if the catalogue has it, names the template; the bag entry holds the same one.
    int typeId = 0;
    if (const Ref<GoodsDynamic> detail = goods.getDynamic(icon->itemId())) {
        typeId = detail->b_typeID;
    } else if (const Ref<GoodsInfo> entry = goods.getGoods(icon->itemId())) {
        typeId = entry->typeId;
    }
    putItem(icon->itemId(), typeId, GuildWareHouseItems::countOf(*icon));
}

void GuildWareHouseController::loadTips(const Ref<IItemIcon>& icon) {
    // The loading text marks a detail not yet fetched. It stays until the reply comes, so another
    // call meanwhile asks again, and the latest icon replaces the earlier one in the map.
    if (!icon || icon->tips() != GuildWareHouseItems::kLoadingTips) {
        return;
    }
    waitingTips_[icon->itemId()] = icon;
    send(40054, CCMD40054{.a_guildId = guildId(), .b_itemId = icon->itemId()});
}

void GuildWareHouseController::onList(const SCMD40051& reply) {
    // A size of 0 means no warehouse, not an empty one, so no window is shown.
    if (reply.a_total == 0) {
        toast("您的帮派还没有仓库");
        return;
    }
    // `loadItems` is public, so a list can arrive without `open` having built the window.
    if (!view_) {
        view_ = makeScaled<GuildWareHouseView>();
    }
    view_->setIsPop(true);
    std::vector<SCMDItemData> records = reply.b_records;
    // Groups equal templates and keeps the server's order within each: 7, 3, 7 becomes 3, 7, 7
    // with the two 7s in their old order.
    std::ranges::stable_sort(records, {},
                             [](const SCMDItemData& each) { return static_cast<int>(each.b_typeId); });
    view_->updateItems(reply.a_total, std::move(records));
}

void GuildWareHouseController::onTaken(const SCMD40052& reply) {
    if (!view_) {
        return;
    }
    // Unlocked whatever the result, so a refused item can be used again, and before a success
    // removes the icon.
    view_->unlockIcon(reply.b_itemId);
    toastResult(kTakeResults, reply.a_result);
    if (reply.a_result == kDone) {
        view_->removeItemIcon(reply.b_itemId);
    }
}

void GuildWareHouseController::onPut(const SCMD40053& reply) {
    if (!view_) {
        return;
    }
    view_->unlockIcon(reply.b_itemId);
    toastResult(kPutResults, reply.a_result);
    // The new icon is built from the reply's values, not from what was asked for.
    if (reply.a_result == kDone) {
        view_->addItemIcon(reply.b_itemId, reply.c_typeId, reply.d_number);
    }
}

void GuildWareHouseController::onDetail(const SCMD40054& reply) {
    // No return here: the waiting entry still has to be erased below.
    if (reply.a01_result == kRemoved) {
        toast("您需要查看的物品已经被移除");
    }
    const auto waiting = waitingTips_.find(reply.a_id);
    if (waiting == waitingTips_.end()) {
        return;
    }
    // Empty if the icon is gone by now; the entry is erased all the same.
    const Ref<IItemIcon> icon = waiting->second.lock();
    waitingTips_.erase(waiting);
    if (reply.a01_result == kDone && icon) {
        icon->setTips(GoodsListManage::getInstance().getGoodsProperty(reply));
    }
}

} // namespace korivan
