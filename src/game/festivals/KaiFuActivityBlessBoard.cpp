// The event controller's side of the bless board.
#include "core/CodeText.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/anniversary/AnniversaryBlessBoard.hpp"
#include "game/festivals/view/anniversary/BlessGoodsView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/toastResult.hpp"

#include <array>

namespace korivan {
namespace {

// The one result code that clears the player's choice; it has to agree with the success entry in
// the table below.
constexpr int kWished = 1;

constexpr std::array<CodeText, 11> kWishResults{{
    {0, "系统错误"},
    {1, "许愿成功"},
    {2, "不是许愿的时间"},
    {3, "您已经许过愿了亲"},
    {4, "点太快啦，不用这么急的，亲"},
    {5, "祝福语太长啦,亲"},
    {6, "祝福语有非法字符"},
    {7, "祝福语的字数太多啦，亲"},
    {8, "您祈祷的物品不存在"},
    {9, "不是活动时间"},
    {10, "不够35级，不能祝福"},
}};

} // namespace

const Ref<AnniversaryBlessBoard>& KaiFuActivityController::blessBoard() {
    // The board is built on first use. Code that must not build it tests blessBoard_ directly, as
    // the answer to a wish does.
    if (!blessBoard_) {
        blessBoard_ = make<AnniversaryBlessBoard>();
    }
    return blessBoard_;
}

const Ref<BlessGoodsView>& KaiFuActivityController::blessGoodView() {
    return madeOnce(blessGoodView_);
}

void KaiFuActivityController::listenToBlessBoard() {
    // Registering builds neither window; they come into being when a handler first asks for them.
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(30016, this, &KaiFuActivityController::response30016Handler);
    socket.addCmdListener(30017, this, &KaiFuActivityController::response30017Handler);
    dispatcher.addEventListener(EventName::SHOW_BLESS_WORDSBOARD, this,
                                &KaiFuActivityController::onShowBlessWordsHandler);
    dispatcher.addEventListener(EventName::SHOW_BLESS_GOODBOARD, this,
                                &KaiFuActivityController::onShowBlessGoodHandler);
    dispatcher.addEventListener(EventName::CLOSE_BLESS_GOODBOARD, this,
                                &KaiFuActivityController::onCloseBlessGoodBoardHandler);
    dispatcher.addEventListener(EventName::SEND_MY_BLESS, this, &KaiFuActivityController::onSendBlessHandler);
}

void KaiFuActivityController::onShowBlessWordsHandler() {
    // Nothing opens yet: the board appears when the reply with the wishes arrives.
    send(30016);
}

void KaiFuActivityController::onShowBlessGoodHandler() {
    // The goods window needs no data from the server, so it opens at once.
    blessGoodView()->setIsPop(true);
}

void KaiFuActivityController::onCloseBlessGoodBoardHandler() {
    blessGoodView()->setIsPop(false);
}

void KaiFuActivityController::onSendBlessHandler(const BlessSendWordNode& wish) {
    // The wish goes out as it was entered. Length, forbidden characters and level are judged by
    // the server, which answers with codes such as 5, 6 and 10.
    send(30017, CCMD30017{.a_goodId = wish.goodId, .b_blesswords = wish.blessMsg});
}

void KaiFuActivityController::response30016Handler(const SCMD30016& reply) {
    const Ref<AnniversaryBlessBoard>& board = blessBoard();
    // The wishes are set before the board is opened, so it does not appear with old ones. A board
    // that is already open is just refreshed.
    board->setBlessData(reply.a_allBless);
    if (!board->isPop()) {
        board->setIsPop(true);
    }
}

void KaiFuActivityController::response30017Handler(const SCMD30017& reply) {
    toastResult(kWishResults, reply.a_result);
    // After a refusal the choice stays, so the player can correct the wish and send it again.
    // Without a board there is nothing to clear, and none is built for it.
    if (reply.a_result == kWished && blessBoard_) {
        blessBoard_->clearChose();
    }
}

} // namespace korivan
