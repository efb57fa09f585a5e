// The event controller's side of the confession wall.
#include "core/CodeText.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/valentine/ConfessionView.hpp"
#include "net/CustomSocket.hpp"
#include "ui/messages/toastResult.hpp"

#include <array>

namespace korivan {
namespace {

// The vote result on which the wall's ticket numbers are updated.
constexpr int kVoted = 1;

// Entries go by their code and not by their place: 7 follows 5 here, so the sixth entry is not
// code 6.
constexpr std::array<CodeText, 6> kVoteResults{{
    {1, "投票成功"},
    {2, "您已经投过票了"},
    {3, "只有等级35以上的玩家才可以投票"},
    {4, "不能投票给自己发起的表白"},
    {5, "现在不是投票时间"},
    {7, "亲，目前已经是表白统计的时间了，您的投票无效的哦"},
}};

// A separate numbering from the votes: 2 means an earlier confession here and an earlier vote
// above, while 3 has quite different meanings in the two tables.
constexpr std::array<CodeText, 9> kConfessionResults{{
    {1, "表白成功"},
    {2, "您已经表白过了"},
    {3, "不能向自己表白"},
    {4, "表白失败,字数超过50了"},
    {5, "有非法字符"},
    {6, "表白对象不存在"},
    {7, "只有等级35以上的玩家才可以表白"},
    {8, "现在不是表白活动开放时间"},
    {9, "亲，目前已经是表白统计的时间了，您的表白是无效的噢"},
}};

} // namespace

const Ref<ConfessionView>& KaiFuActivityController::confessionView() {
    // Built on first request; the vote handler reads the member itself, so a reply alone never
    // creates the window.
    if (!confessionView_) {
        confessionView_ = make<ConfessionView>();
    }
    return confessionView_;
}

void KaiFuActivityController::listenToConfessions() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(30024, this, &KaiFuActivityController::response30024Handler);
    socket.addCmdListener(30025, this, &KaiFuActivityController::response30025Handler);
    socket.addCmdListener(30026, this, &KaiFuActivityController::response30026Handler);
}

void KaiFuActivityController::response30024Handler() {
    // The wall's list reaches no window: nothing asks for it, and no entry opens the wall.
}

void KaiFuActivityController::response30025Handler(const SCMD30025& reply) {
    // The null test must come first, as the wall may not have been built. With the wall closed the
    // reply is dropped whole, its message included.
    if (!confessionView_ || !confessionView_->isPop()) {
        return;
    }
    toastResult(kVoteResults, reply.a_result);
    if (reply.a_result == kVoted) {
        // The whole reply is passed on, and the window takes from it what it needs to update the
        // tickets.
        confessionView_->updataConfessionTicketNum(reply);
    }
}

void KaiFuActivityController::response30026Handler(const SCMD30026& reply) {
    // Unlike a vote, the result is told whether or not the wall is open, and no window is changed.
    toastResult(kConfessionResults, reply.a_result);
}

} // namespace korivan
