/*
 * Drives the window in which a quest's reward multiplier is refreshed. An offer asks the server
 * for the current multiplier and notes its NPC and quest in the window, which pops up only when
 * that reply comes. Using a stone sends a refresh, whose reply changes the number shown or gives
 * the reason for a refusal. Confirming asks for the quest's pages.
 */
#include "game/dialog/RewardRefresher.hpp"

#include "core/CodeText.hpp"
#include "game/dialog/events.hpp"
#include "game/dialog/records.hpp"
#include "game/dialog/view/LingErAwardDialog.hpp"
#include "net/CustomSocket.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/Message.hpp"

namespace korivan {
namespace {

constexpr int kMultiplier = 30101;
constexpr int kRefresh = 30102;
constexpr int kQuestPages = 32001;
constexpr int kRefreshed = 1;

constexpr CodeText kRefusals[] = {
    {2, "物品类型不正确"},  {3, "物品数量不正确"}, {4, "物品数量不足"},
    {5, "每次只能刷新1次"}, {6, "数据异常"},       {7, "物品不存在"},
};

} // namespace

RewardRefresher::RewardRefresher() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(kMultiplier, this, &RewardRefresher::onMultiplier);
    socket.addCmdListener(kRefresh, this, &RewardRefresher::onRefreshed);
    dispatcher.addEventListener(EventName::SHOW_LINGER_DIALOG, this, &RewardRefresher::open);
    dispatcher.addEventListener(EventName::REFRESH_AWARD, this, [](const RewardRefresh& stone) {
        CustomSocket::getInstance().sendMessage(kRefresh, CCMD30102{stone.typeID, stone.number, stone.id});
    });
}

LingErAwardDialog& RewardRefresher::getLingerView() {
    if (!view_) {
        view_ = makeScaled<LingErAwardDialog>();
        // The ids are read at the moment of confirming, so the one window, which is kept for later
        // offers, answers for the quest offered last.
        view_->addEventListener(LingErAwardDialog::CONFIRMED, this, [this] {
            CustomSocket::getInstance().sendMessage(kQuestPages, CCMD32001{view_->npcID, view_->taskID});
        });
    }
    return *view_;
}

void RewardRefresher::open(const RewardRefreshOffer& offer) {
    CustomSocket::getInstance().sendMessage(kMultiplier);
    LingErAwardDialog& view = getLingerView();
    view.npcID = offer.npcID;
    view.taskID = offer.taskID;
}

void RewardRefresher::onMultiplier(const SCMD30101& reply) {
    // The result is itself the multiplier here, whereas in the refresh reply it is a status and
    // the multiplier has its own field. The window is filled before it pops up, so it does not
    // open with an old number.
    if (view_) {
        view_->setAwardData(reply.a_result);
        view_->setIsPop(true);
    }
}

void RewardRefresher::onRefreshed(const SCMD30102& reply) {
    if (reply.a_result != kRefreshed) {
        Message::show(textOfCode(kRefusals, reply.a_result));
    } else if (view_) {
        view_->setAwardData(reply.b_multiple);
    }
}

} // namespace korivan
