// The event controller's side of the roll-call card and the change card.
#include "base/text.hpp"
#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/records.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/valentine/RollBookView.hpp"
#include "game/hud/selectedPlayer.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/openInTurn.hpp"

#include <array>

namespace korivan {
namespace {

constexpr std::array<CodeText, 10> kRollCallResults{{
    {1, "您的点名被接受了！"},
    {2, "您的点名被拒绝了！"},
    {3, "您没有点名卡"},
    {4, "您点名的玩家不存在"},
    {5, "您点名的玩家不在线"},
    {6, "您点名的玩家已经被点名了"},
    {7, "系统繁忙，稍后重试"},
    {8, "玩家等级不足30级"},
    {9, "当前时间不能点名"},
    {10, "不能给自己点名"},
}};

} // namespace

const Ref<RollBookView>& KaiFuActivityController::rollbookView() {
    if (!rollbookView_) {
        rollbookView_ = make<RollBookView>();
    }
    return rollbookView_;
}

void KaiFuActivityController::listenToCards() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(30029, this, &KaiFuActivityController::response30029Handler);
    socket.addCmdListener(30030, this, &KaiFuActivityController::response30030Handler);
    // The card opens the friend choice; the server then looks for the card in the caller's bag.
    dispatcher.addEventListener(EventName::USE_ROLLBOOKCARD, this, &KaiFuActivityController::openRollBook);
    dispatcher.addEventListener(EventName::CHOSED_PLAYER_IN_ROLLBOOKCARD, this,
                                &KaiFuActivityController::callFriend);
    dispatcher.addEventListener(EventName::USE_CHANGECARD, this, &KaiFuActivityController::askToChange);
}

/// The list is filled at once, so that friends known before the window first opened are there to pick.
/// A card used from the bag opens it as the bag's own dialog, which goes when the bag closes.
void KaiFuActivityController::openRollBook() {
    const Ref<RollBookView>& window = rollbookView();
    window->setIsPop(true);
    window->updateFriendList();
    BagController::getInstance().closeWithBag(
        {window.get(), [book = window.get()] { book->setIsPop(false); }});
}

void KaiFuActivityController::callFriend(const std::string& name) {
    send(30029, CCMD30029{.a_playerName = name});
}

void KaiFuActivityController::askToChange(int itemId) {
    const std::string target = selectedPlayerName();
    const std::string question =
        target.empty() ? std::string("是否随机选择一在线玩家进行变身？")
                       : StringTool::changeTxt("您确定要将【{0}】变为怪兽？", text::escapeMarkup(target));
    Alert::show(question, "", Alert::kQuestion,
                {this,
                 [itemId, target] {
                     send(15054,
                          CCMD15054{.a_goodId = itemId, .b_goodsNum = 1, .c_targetPlayerName = target});
                 }},
                {}, "是", "否");
}

void KaiFuActivityController::response30029Handler(const SCMD30029& reply) {
    const std::string caller = reply.a_playerName;
    const auto answer = [caller](int choice) {
        send(30030, CCMD30030{.a_choice = choice, .b_playerName = caller});
    };
    // The call comes unasked: it waits behind a talk or a counting prompt and is asked then. Nothing of the
    // roll call is kept here, so the caller's answer is still awaited.
    afterTheTalk({this, [this, answer, caller] {
                      Alert::show(
                          StringTool::changeTxt("【{0}】点到您啦！您要喊到吗？\n（回应后您将接受点名任务）",
                                                text::escapeMarkup(caller)),
                          "", Alert::kQuestion, {this, [answer] { answer(CCMD30030::kAccept); }},
                          {this, [answer] { answer(CCMD30030::kReject); }}, "接受", "拒绝");
                  }});
}

void KaiFuActivityController::response30030Handler(const SCMD30030& reply) {
    toastResult(kRollCallResults, reply.a_result);
}

} // namespace korivan
