/*
 * Asks the player to choose between two ways to fight and chooses the second one when the
 * countdown runs out. show opens the window, resets the count and starts a one-second timer, whose
 * tick rewrites the text. Both buttons and the timeout end in choose, which closes the window and
 * sends the choice through dispatcher. The controls are built once in the constructor and reused
 * at each showing.
 */
#include "game/arena/view/ArenaReceiveChallengeView.hpp"

#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "game/arena/ArenaManager.hpp"
#include "game/arena/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 290;
constexpr double kHeight = 170;
constexpr double kButtonWidth = 100;
constexpr double kButtonGap = 10;
constexpr int kTick = 1000;
constexpr int kInPerson = 1;
constexpr int kBySystem = 2;

} // namespace

ArenaReceiveChallengeView::ArenaReceiveChallengeView() {
    setName("arenaChallengePrompt");
    setSize(kWidth, kHeight);
    setTextTitle("提示", 15);
    setHasCloseBtn(false);
    text_ =
        addHtmlLabel(*this, "", {.x = 5, .y = 34, .width = 280, .size = 14, .wrap = true, .name = "text"});
    // (290 - 200 - 10) / 2 = 40, so the buttons start at 40 and 150 and leave 40 free on the
    // right.
    const double left = (kWidth - 2 * kButtonWidth - kButtonGap) / 2;
    addButton(*this, "亲自上阵", {.x = left, .y = 118, .width = kButtonWidth, .name = "inPerson"},
              {this, [this] { choose(kInPerson); }});
    addButton(*this, "自动战斗",
              {.x = left + kButtonWidth + kButtonGap, .y = 118, .width = kButtonWidth, .name = "bySystem"},
              {this, [this] {
                   Message::show("系统自动应战");
                   choose(kBySystem);
               }});
    setCenter();
}

void ArenaReceiveChallengeView::show() {
    setIsPop(true);
    seconds_ = kSeconds;
    writeText();
    TimerManager& timers = TimerManager::getInstance();
    // A call while the prompt is open keeps the running timer and only restarts the count.
    if (!timers.has({this, &ArenaReceiveChallengeView::tick})) {
        timers.add(kTick, {this, &ArenaReceiveChallengeView::tick});
    }
}

void ArenaReceiveChallengeView::writeText() {
    // The challenger's name is put into HTML text and therefore escaped.
    text_->setHtmlText(StringTool::changeTxt(
        "玩家【{0}】在竞技场中挑战您，<br>请选择接受挑战的方式。<br>（{1}秒后将默认选择自动战斗）",
        text::escapeMarkup(ArenaManager::getInstance().currChallenger.name), seconds_));
}

void ArenaReceiveChallengeView::tick() {
    // show has already written 10; the first tick writes 10 again and the tenth writes 1, leaving
    // 0, so the eleventh makes the choice.
    if (seconds_ <= 0) {
        choose(kBySystem);
        return;
    }
    writeText();
    --seconds_;
}

void ArenaReceiveChallengeView::choose(int way) {
    // Closing first removes the timer, so no further tick can choose again once listeners are
    // told.
    setIsPop(false);
    dispatcher.dispatchEvent(ArenaEvent::CHOSED_BATTLE_WAY, way);
}

void ArenaReceiveChallengeView::setIsPop(bool shown) {
    // The timer is removed here so that it stops however the window gets closed.
    if (!shown) {
        if (TimerManager* const timers = TimerManager::existing()) {
            timers->remove({this, &ArenaReceiveChallengeView::tick});
        }
    }
    PopContainer::setIsPop(shown);
}

} // namespace korivan
