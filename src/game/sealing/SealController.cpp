/*
 * Stands between the sealing windows and the server. Events from the dispatcher become requests,
 * and the answers come back to the on... handlers, which bring the windows up to date and show
 * toasts. The three windows are built at first use, so a handler may reach for one that has not
 * been opened yet. Only single moves out of the warehouse are remembered between request and
 * answer, in pendingMoves_. Chat lines about a kill take another way in: they are cut up as text
 * and added to the records.
 */
#include "game/sealing/SealController.hpp"

#include "base/SingleGuard.hpp"
#include "base/text.hpp"
#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "game/bag/events.hpp"
#include "game/chat/events.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/ItemTipLoader.hpp"
#include "game/items/records.hpp"
#include "game/role/RoleManager.hpp"
#include "game/sealing/events.hpp"
#include "game/sealing/records.hpp"
#include "game/sealing/view/SealItemsView.hpp"
#include "game/sealing/view/SealView.hpp"
#include "game/sealing/view/SealWarehouseView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "platform/Loop.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/icons/icons.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kUnlockDelayMs = 2000;
constexpr int kWarehousePlaces = 750;
constexpr const char* kFailed = "操作失败";
constexpr const char* kNoRoom = "您的背包容量不足";
constexpr const char* kInTheBag = "物品已经放入背包";

// Too little gold is not among these, since onDraw answers it with an alert instead of a toast.
constexpr CodeText kDrawRefusals[] = {
    {SCMD28002::kFailed, kFailed},
    {SCMD28002::kNoRoom, kNoRoom},
    {SCMD28002::kTooFast, "您的操作太快了，请稍后重试！"},
    {SCMD28002::kLevelTooLow, "您的等级不足60级，不能进入仙帝巨妖镇妖！"},
    {SCMD28002::kCrossServer, "Korivan大会不能镇妖"},
};

// Shared by onMoved and onMovedAll: the answers to 28004 and 28007 are read with the codes of
// 28005 too.
constexpr CodeText kMoveRefusals[] = {
    {SCMD28005::kFailed, kFailed},
    {SCMD28005::kNoRoom, kNoRoom},
};

void showTooLittleGold() {
    Alert::show("元宝不足", "提示信息", Alert::kCancelOnly, {}, {}, {}, "取消");
}

int gold() {
    return RoleManager::getInstance().roleInfo->glod();
}

/// Everything of `text` from `from` up to and with the first `end` after it; empty without one.
std::string linkFrom(std::string_view text, std::size_t from, std::string_view end) {
    // The index found counts from the start of the text, not from `from`. A link that begins at 10
    // with its "</a>" at 30 is 30 + 4 - 10 = 24 characters long.
    const std::size_t close = text.find(end, from);
    if (close == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(from, close + end.size() - from));
}

// Later occurrences stay as they are, and a text without `what` is left unchanged.
void replaceFirst(std::string& text, std::string_view what, std::string_view with) {
    if (const std::size_t at = text.find(what); at != std::string::npos) {
        // Built anew rather than replaced in place, which the optimiser misreads as an overflow.
        text = text.substr(0, at).append(with).append(text, at + what.size());
    }
}

/// Drops the last `count` characters.
std::string withoutLast(std::string_view text, std::size_t count) {
    // Counts UTF-8 characters, not bytes: the inner loop steps back over continuation bytes
    // (10xxxxxx) until it stands on a lead byte. Dropping 3 from a text that ends in "，获得" takes
    // off nine bytes. Asking for more characters than there are gives an empty text.
    std::size_t end = text.size();
    for (std::size_t dropped = 0; dropped < count && end > 0; ++dropped) {
        do {
            --end;
        } while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
    }
    return std::string(text.substr(0, end));
}

} // namespace

SealController::SealController() {
    guardSingle(typeid(SealController));
    tips_ = make<ItemTipLoader>();
}

void SealController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(28001, this, &SealController::onRecords);
    socket.addCmdListener(28002, this, &SealController::onDraw);
    socket.addCmdListener(28003, this, &SealController::onWarehouse);
    socket.addCmdListener(28004, this, &SealController::onMoved);
    socket.addCmdListener(28005, this, &SealController::onDropped);
    // Nothing of the client drops everything, so nothing waits for this answer.
    socket.addCmdListener(28006, this, [] {});
    socket.addCmdListener(28007, this, &SealController::onMovedAll);
    socket.addCmdListener(28008, this, &SealController::onLastSize);

    dispatcher.addEventListener(EventName::SHOW_SEAL_VIEW, this, &SealController::toggleSealView);
    dispatcher.addEventListener(EventName::SEAL_RISE_WAREHOUSE_VIEW, this, &SealController::showWarehouse);
    dispatcher.addEventListener(EventName::SEAL_BUTTON_CLICK, this,
                                [this](const SealDraw& draw) { execute(draw.type, draw.total); });
    dispatcher.addEventListener(EventName::SEAL_PICKUP_ITEM, this, [this](const SealStack& stack) {
        pickupItem(stack.itemId, stack.total, stack.index);
    });
    dispatcher.addEventListener(EventName::SEAL_PICKUP_ALL, this, [this](int stacks) {
        // With no stacks to move, the player is told so and no request goes out.
        if (stacks < 1) {
            toast("您的仓库中没有物品");
            return;
        }
        pickupAll();
    });
    dispatcher.addEventListener(EventName::SEAL_DROP_ITEM, this,
                                [this](const SealStack& stack) { dropItem(stack.itemId, stack.total); });
    // Nothing raises it; dropping everything has no control.
    dispatcher.addEventListener(EventName::SEAL_DROP_ITEMS, this, [] {});
    dispatcher.addEventListener(EventName::CHAT_TO_SEAL_CONTENT_TRANSFER, this, &SealController::onChatLine);
}

const Ref<SealView>& SealController::sealView() {
    if (!sealView_) {
        sealView_ = makeScaled<SealView>();
        // Added as the window is made, so there is one listener however often the window opens.
        // The items window that onDraw has filled stays back until END comes.
        sealView_->addEventListener(SealView::END, this, [this] { itemsView()->setIsPop(true); });
    }
    return sealView_;
}

const Ref<SealWarehouseView>& SealController::warehouseView() {
    if (!warehouseView_) {
        warehouseView_ = makeScaled<SealWarehouseView>();
    }
    return warehouseView_;
}

const Ref<SealItemsView>& SealController::itemsView() {
    if (!itemsView_) {
        itemsView_ = makeScaled<SealItemsView>();
    }
    return itemsView_;
}

void SealController::changeTabBar() {
    sealView()->changeTabBar();
}

void SealController::toggleSealView() {
    // Asked before anything else, so while the shield refuses, a call neither opens nor closes the
    // window.
    if (refusedByCrossServerShield()) {
        return;
    }
    const Ref<SealView>& view = sealView();
    if (view->isPop()) {
        view->setIsPop(false);
        return;
    }
    // The whole list is asked for at the first opening only; after that, new lines come in through
    // onChatLine. The flag is set as the request goes out, not when its answer arrives. The
    // warehouse's fill and the gold are brought up to date at every opening.
    if (!recordsReady_) {
        loadSealRecords();
        recordsReady_ = true;
    }
    loadLastSize();
    view->updateSealData(gold());
    view->setIsPop(true);
}

void SealController::showWarehouse() {
    // The window opens without waiting for the answer; onWarehouse fills it when the stacks
    // arrive.
    loadSealWarehouse();
    warehouseView()->setIsPop(true);
}

void SealController::execute(int sealType, int total) {
    send(28002, CCMD28002{.a_sealType = sealType, .b_total = total});
}

void SealController::loadSealRecords() {
    send(28001, CCMD28001{});
}

void SealController::loadSealWarehouse() {
    send(28003, CCMD28003{});
}

void SealController::loadLastSize() {
    send(28008, CCMD28008{});
}

void SealController::pickupAll() {
    send(28007, CCMD28007{});
}

void SealController::pickupItem(int itemId, int total, int index) {
    // Noted before the request goes out, as the answer brings back the place but not the item. Two
    // open moves may share a place: if item 501 is taken from place 3 and then 502 from the same
    // place, onMoved matches the older entry first, which fits as long as the answers come in the
    // order of the requests.
    pendingMoves_.push_back({.index = index, .itemId = itemId});
    send(28004, CCMD28004{.a_itemId = itemId, .b_total = total, .c_index = index});
}

void SealController::dropItem(int itemId, int total) {
    send(28005, CCMD28005{.a_itemId = itemId, .b_total = total});
}

void SealController::updateItemsNotify(const std::vector<SCMDSealItemData>& records, int type) {
    sealView()->playSealMovie(records, type);
}

void SealController::loadBasicTips(const Ref<IItemIcon>& icon) {
    // Fills in the basic properties straight from the goods list, without going through the tip
    // loader as loadTips does.
    if (icon) {
        icon->setTips(GoodsListManage::getInstance().getBasicProp(icon->itemId()));
    }
}

void SealController::loadTips(const Ref<IItemIcon>& icon) {
    tips_->load(icon);
}

// For refusals after which the button is to come back with a delay of two seconds; onDraw frees it
// at once for the others.
void SealController::unlockLater() {
    Loop::getInstance().delay(kUnlockDelayMs, {this, [this] { sealView()->unlockButton(); }});
}

void SealController::onRecords(const SCMD28001& reply) {
    std::vector<SCMDSealRecordInfo> records = reply.a_records;
    // Sorted on a copy, as the reply is const. Records with equal ids keep the order in which the
    // server sent them.
    std::ranges::stable_sort(records, {}, &SCMDSealRecordInfo::a_aid);
    const Ref<SealView>& view = sealView();
    view->clearNotifyRecords();
    view->updateRecords(records);
}

void SealController::onDraw(const SCMD28002& reply) {
    switch (reply.a_result) {
    case SCMD28002::kDone:
        // The same records go to the movie and to the items window, so that the latter is ready
        // when the movie's window reports END. A draw changes both the warehouse's fill and the
        // gold, hence the two refreshes.
        updateItemsNotify(reply.c_records, reply.b_type);
        itemsView()->updateItemsData(reply.c_records);
        loadLastSize();
        sealView()->updateSealData(gold());
        return;
    case SCMD28002::kTooLittleGold:
        showTooLittleGold();
        unlockLater();
        return;
    case SCMD28002::kFailed:
    case SCMD28002::kNoRoom:
        toastResult(kDrawRefusals, reply.a_result);
        unlockLater();
        return;
    case SCMD28002::kTooFast:
    case SCMD28002::kLevelTooLow:
    case SCMD28002::kCrossServer:
        toastResult(kDrawRefusals, reply.a_result);
        sealView()->unlockButton();
        return;
    default: return;
    }
}

void SealController::onWarehouse(const SCMD28003& reply) {
    // The count of stacks is the number of places taken, the same figure that onLastSize works out
    // from the places left.
    sealView()->updateWarehouseInfo(static_cast<int>(reply.a_records.size()));
    std::vector<SCMDSealItemData> stacks = reply.a_records;
    std::ranges::stable_sort(stacks, {}, &SCMDSealItemData::c_typeId);
    warehouseView()->updateSealWarehouseData(stacks);
}

void SealController::onMoved(const SCMD28004& reply) {
    // The reply names the icon by its place at the time of the request, which later moves may have shifted:
    // the item id sent with that move says which stack it was.
    const auto move = std::ranges::find(pendingMoves_, static_cast<int>(reply.b_index), &PendingMove::index);
    // An answer that matches no open move is dropped, without a toast or a change to the
    // warehouse.
    if (move == pendingMoves_.end()) {
        return;
    }
    // Copied out first, since erasing the entry makes the iterator invalid. The entry goes
    // whatever the result is, so a refused move leaves nothing behind to be matched by a later
    // answer for the same place.
    const int itemId = move->itemId;
    pendingMoves_.erase(move);
    const Ref<SealWarehouseView>& view = warehouseView();
    switch (reply.a_result) {
    case SCMD28005::kDone:
        loadLastSize();
        // Takes out the one stack instead of asking for the whole warehouse again, as onMovedAll
        // does.
        view->removeItem(itemId);
        dispatcher.dispatchEvent(EventName::PACK_REFRESH);
        toast(kInTheBag);
        break;
    case SCMD28005::kFailed:
    case SCMD28005::kNoRoom:
        toastResult(kMoveRefusals, reply.a_result);
        view->resetItemState(itemId);
        break;
    default: break;
    }
}

void SealController::onDropped(const SCMD28005& reply) {
    switch (reply.a_result) {
    case SCMD28005::kDone:
        loadLastSize();
        toast("物品已经丢弃");
        break;
    case SCMD28005::kFailed: toast(kFailed); break;
    default: break;
    }
}

void SealController::onMovedAll(const SCMD28007& reply) {
    switch (reply.a_result) {
    case SCMD28005::kDone:
        // The fresh list also renews the count of places taken, by way of onWarehouse, so the last
        // size is not asked for here.
        loadSealWarehouse();
        dispatcher.dispatchEvent(EventName::PACK_REFRESH);
        toast(kInTheBag);
        break;
    case SCMD28005::kFailed:
    case SCMD28005::kNoRoom: toastResult(kMoveRefusals, reply.a_result); break;
    default: break;
    }
}

void SealController::onLastSize(const SCMD28008& reply) {
    // The server sends the places left, while the window shows those taken: 700 left of 750 gives
    // 50.
    sealView()->updateWarehouseInfo(kWarehousePlaces - reply.a_last);
}

void SealController::onChatLine(const std::string& content) {
    const std::vector<std::string> lines = recordLinesOf(content);
    // Most chat lines need not concern sealing; checking here keeps them from building the window
    // through sealView().
    if (!lines.empty()) {
        sealView()->insertRecords(lines);
    }
}

std::vector<std::string> SealController::recordLinesOf(std::string_view content) {
    static constexpr std::string_view kMarker = "]在镇妖中成功击杀";
    // Only the start of each link is matched, so whatever follows the digit is accepted. The digit
    // tells a prize, 2, from a player, 1.
    static constexpr std::string_view kPrizeLink = "<a href='event:2";
    static constexpr std::string_view kPlayerLink = "<a href='event:1";
    static constexpr std::string_view kLinkEnd = "</a>";
    // The three characters before the prize, such as "，获得", are not the tier's.
    static constexpr std::size_t kBeforePrize = 3;

    const std::size_t marker = content.find(kMarker);
    const std::size_t player = content.find(kPlayerLink);
    if (marker == std::string_view::npos || player == std::string_view::npos) {
        return {};
    }
    // The first prize is looked for from behind the marker, so the tier's length below cannot come
    // out negative. For "]在镇妖中成功击杀X，获得" followed by a prize link, the text between is "X，获得", and
    // without its last three characters the tier is X.
    const std::size_t tierStart = marker + kMarker.size();
    const std::size_t firstPrize = content.find(kPrizeLink, tierStart);
    if (firstPrize == std::string_view::npos) {
        return {};
    }
    const std::string tier = withoutLast(content.substr(tierStart, firstPrize - tierStart), kBeforePrize);
    std::string winner = linkFrom(content, player, kLinkEnd);
    if (winner.empty()) {
        return {};
    }
    // The underline in the link becomes brackets, so a name reads as [name] and stays clickable
    // within its link.
    replaceFirst(winner, "<u>", "[");
    replaceFirst(winner, "</u>", "]");

    std::vector<std::string> lines;
    // One line comes out for each prize, with the same winner and tier: a message with two prizes
    // gives two lines.
    for (std::size_t at = content.find(kPrizeLink); at != std::string_view::npos;
         at = content.find(kPrizeLink, at + kPrizeLink.size())) {
        std::string prize = linkFrom(content, at, kLinkEnd);
        // A prize link without its end stops the search, but the lines already made are kept.
        if (prize.empty()) {
            break;
        }
        // The tags in a prize have spaces around them, unlike the winner's, and those spaces go
        // with them.
        replaceFirst(prize, " <u> ", "[");
        replaceFirst(prize, " </u> ", "]");
        lines.push_back(StringTool::changeTxt("{0}击败了{1}，获得{2}", winner, tier, prize));
    }
    return lines;
}

} // namespace korivan
