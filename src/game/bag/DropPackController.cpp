/*
 * Turns loot events into requests and the replies into changes of the window, the scene and
 * `DropPackManager`. A pack's list arrives in `onContents` and is stored there, and a granted pick
 * goes through `takeOut`, which removes the entry and stores the rest. Picks from the window and
 * picks announced on the bus both end in `pick`. The two announcing handlers only show toasts and
 * leave the lists alone.
 */
#include "game/bag/DropPackController.hpp"

#include "core/CodeText.hpp"
#include "game/bag/DropPackManager.hpp"
#include "game/bag/events.hpp"
#include "game/bag/lootRecords.hpp"
#include "game/bag/view/DropPackView.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/effects/LootItemEffectHelper.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <ranges>

namespace korivan {
namespace {

constexpr int kGainsAnnounced = 3;

constexpr CodeText kListRefusals[] = {{SCMD15002::kFailed, "拾取失败"}, {SCMD15002::kGone, "物品已经不存在"}};
constexpr CodeText kPickRefusals[] = {
    {SCMD15053::kNotYours, "物品不属于您所有"},
    {SCMD15053::kItemGone, "物品已经不存在"},
    {SCMD15053::kBagFull, "背包已满！请清理背包"},
};

} // namespace

// Defined here, where `DropPackView` is a complete type. The header only declares it, yet holds a
// `Ref` to it.
DropPackController::DropPackController() = default;
DropPackController::~DropPackController() = default;

void DropPackController::init() {
    socket.addCmdListener(15002, this, &DropPackController::onContents);
    socket.addCmdListener(15053, this, &DropPackController::onPickResult);
    socket.addCmdListener(15110, this, &DropPackController::announcePickUp);
    socket.addCmdListener(15018, this, &DropPackController::announceGains);

    dispatcher.addEventListener(EventName::SHOW_DROPPACK, this,
                                [this](int packId) { socket.sendMessage(15002, CCMD15002{packId}); });
    dispatcher.addEventListener(EventName::PICK_UP_DROPPACK, this,
                                [this](const DropPickUp& drop) { pick(drop.dropItemId, drop.goodId); });
    // The space key is passed on as a wish to take everything, and no request is sent from here.
    dispatcher.addEventListener(EventName::PRESS_SPACE, this,
                                [this] { dispatcher.dispatchEvent(EventName::GET_ALL_DROPPACK); });
}

void DropPackController::pick(int packId, int typeId) {
    socket.sendMessage(15053, CCMD15053{packId, typeId});
}

void DropPackController::onContents(const SCMD15002& reply) {
    // Built with the first reply, even a refusal, and then kept, so its listener is added only
    // once.
    if (!view_) {
        view_ = makeScaled<DropPackView>();
        view_->addEventListener(DropPackView::PICK_UP, this,
                                [this](const PackPick& choice) { pick(choice.packId, choice.itemId); });
    }
    if (reply.a_state != SCMD15002::kListed) {
        toastResult(kListRefusals, reply.a_state);
        return;
    }
    std::vector<DropVo> list;
    list.reserve(reply.c_list.size());
    for (const DropNode& node : reply.c_list) {
        list.push_back({.id = node.a_id, .count = node.b_count});
    }
    view_->setIsPop(true);
    // The window is already shown when this raises `CHANGE_PACKID`.
    DropPackManager::getInstance().setCurrentPackList(reply.b_itemId, std::move(list));
}

void DropPackController::onPickResult(const SCMD15053& reply) {
    switch (reply.a_state) {
    case SCMD15053::kPicked: takeOut(reply.b_packId, reply.c_itemId); break;
    case SCMD15053::kFailed: Alert::show("拾取失败"); break;
    // The whole pack is gone, so its item is taken off the scene and no text is shown.
    case SCMD15053::kPackGone: Scene::getInstance().removeItem(reply.b_packId); break;
    default: toastResult(kPickRefusals, reply.a_state);
    }
}

void DropPackController::takeOut(int packId, int typeId) {
    const Point middle(StageProxy::width() / 2, StageProxy::height() / 2);
    // The effect starts at the loot window while that is open. A pick made without it starts from
    // the middle of the screen.
    const Point start = view_ && view_->isPop() ? view_->position() : middle;
    LootItemEffectHelper::addItem({typeId}, start.x, start.y);

    auto& packs = DropPackManager::getInstance();
    DropPackManager::PackList list = packs.getPackList(packId);
    if (list) {
        // Works on a copy and removes each entry of that template, whatever its count. With
        // entries 5, 8 and 5, picking 5 leaves 8. Picking the last one leaves an empty list, which
        // still differs from none.
        std::erase_if(*list, [typeId](const DropVo& entry) { return entry.id == typeId; });
    }
    // Called even for a pack that was never listed: nothing is stored then, but `CHANGE_PACKLIST`
    // is still raised with the pack's id.
    packs.changePackList(packId, std::move(list));
}

void DropPackController::announcePickUp(const SCMD15110& notice) {
    const Ref<GoodsBasic> basic = store.getBasicGood(notice.a_id);
    // A notice that carries a player's name gets no toast here, nor does an item without a
    // template.
    if (basic && notice.b_playerName.empty()) {
        toast(fmt::format("拾取成功，您获得：<font color='{}'>{}</font>",
                          GoodsTables::qualityColor(basic->color), basic->goods_name));
    }
}

void DropPackController::announceGains(const SCMD15018& notice) {
    // Only the first three gains are looked at. An unknown template among them uses up its place
    // without a toast.
    for (const SCMDShopList& gain : notice.a_array | std::views::take(kGainsAnnounced)) {
        if (const Ref<GoodsBasic> basic = store.getBasicGood(gain.a_typeID)) {
            toast(fmt::format("恭喜您获得<font color='{}'>{}</font>   x {}",
                              GoodsTables::qualityColor(basic->color), basic->goods_name,
                              static_cast<int>(gain.b_goodsLeft)));
        }
    }
}

} // namespace korivan
