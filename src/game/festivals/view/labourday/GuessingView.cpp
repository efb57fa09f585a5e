/*
 * Runs the guessing window, where three digits roll and then stop one after another on a number
 * that was handed in beforehand. A tap on the centre button asks for a guess by event,
 * getBackMyResult starts the roll, and a second tap or a timeout stops it. When the last digit
 * stands, the group dispatches COMPLETE and the view sends 30031; setData then draws a whole state
 * at once. Timers repeat until removed, so one-shot handlers take themselves off first, and hiding
 * the window cancels what is pending.
 */
#include "game/festivals/view/labourday/GuessingView.hpp"

#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "game/shell/tips/TipsCanvas.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "net/send.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 560;
constexpr double kHeight = 380;
constexpr double kDigitGap = 16.5;
constexpr int kRollMs = 50;
// The time between two stops, and also between the last digit's stop and COMPLETE.
constexpr int kStopStepMs = 500;
constexpr int kAutoStopMs = 30'000;
// How long the digits roll before a drawn number starts to settle. With the stops that follow,
// COMPLETE comes about 1000 + 4 × 500 = 3000 ms after the number arrives.
constexpr int kRevealMs = 1000;

// `matched` is the number of digits guessed right, which the result text shows. State 2 is an
// enabled claim for two digits; state 5 is the same reward already claimed, with the button
// disabled.
struct ClaimLook {
    std::string_view caption;
    bool enabled;
    int matched;
};

/// By the claim state 0 to 6.
constexpr std::array<ClaimLook, 7> kClaimLooks{{
    {"领取", false, 0},
    {"领取", true, 1},
    {"领取", true, 2},
    {"领取", true, 3},
    {"已领取", false, 1},
    {"已领取", false, 2},
    {"已领取", false, 3},
}};

// Expects 0 to 999: 385 gives 3, 8 and 5, and 7 gives 0, 0 and 7. Above that the first entry is no
// longer a single digit, as 1234 gives 12, 3 and 4.
std::array<int, 3> digitsOf(int number) {
    return {number / 100, number / 10 % 10, number % 10};
}

constexpr std::string_view kRules =
    "1.30级以上的玩家每天18:00～19:00可以参与一次竞猜。\n"
    "2.每天一期，每期奖池增加<font color='#FF0000'>500000</font>绑定铜币，无人中奖时奖池累积到下一期。\n"
    "3.竞猜号码为三位数，每位数字为1～9。\n"
    "4.每天19:01揭晓当期的幸运号码。\n"
    "5.猜中1位可获得<font color='#FF0000'>5000</font>绑定铜币，猜中2位可获得<font color='#FF0000'>50000</font>"
    "绑定铜币，猜中3位可获得100000绑定铜币，并与其他猜中3位的玩家平分奖池。\n"
    "6.每天18:00清除上一期未领取的奖励。";

} // namespace

GuessingNumberItem::GuessingNumberItem() {
    placeSymbol(*this, "guessing_digitBg");
    text_ = addLabel(*this, "",
                     {.y = 6,
                      .width = 44,
                      .size = 30,
                      .color = 0xFFE27A,
                      .align = TextAlign::Center,
                      .bold = true,
                      .name = "digit"});
}

GuessingNumberItem::~GuessingNumberItem() = default;

void GuessingNumberItem::reset() {
    TimerManager::getInstance().remove({this, &GuessingNumberItem::step});
    isRolling_ = false;
    digit_ = 0;
    text_->setText("?");
}

// The digit is set back to 0 so that digits() does not report the previous stop while this one
// rolls.
void GuessingNumberItem::roll() {
    isRolling_ = true;
    digit_ = 0;
    TimerManager::getInstance().add(kRollMs, {this, &GuessingNumberItem::step});
}

// Cycles 1 to 9 and never shows 0: 8 becomes 9, and 9 becomes 9 % 9 + 1 = 1. A new roll goes on
// from the face where the last one ended, because nothing resets `shown_`.
void GuessingNumberItem::step() {
    shown_ = shown_ % 9 + 1;
    text_->setText(std::to_string(shown_));
}

void GuessingNumberItem::stopAt(int digit) {
    TimerManager::getInstance().remove({this, &GuessingNumberItem::step});
    isRolling_ = false;
    digit_ = digit;
    text_->setText(std::to_string(digit));
}

// Each item is placed by the measured width of the one before it plus the gap. The init at the end
// puts "?" on the digits, which are blank until then.
GuessingNumberGroup::GuessingNumberGroup() {
    double x = 0;
    for (Ref<GuessingNumberItem>& item : items_) {
        item = place<GuessingNumberItem>(*this, x, 0);
        x += item->width() + kDigitGap;
    }
    init();
}

GuessingNumberGroup::~GuessingNumberGroup() = default;

void GuessingNumberGroup::init(int number) {
    // A stop sequence still under way would overwrite the digits set below, so it is cancelled
    // first. COMPLETE is then not dispatched for it.
    TimerManager::getInstance().remove({this, &GuessingNumberGroup::stopNext});
    const std::array<int, 3> digits = digitsOf(number);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (number != 0) {
            items_[i]->stopAt(digits[i]);
        } else {
            items_[i]->reset();
        }
    }
    isPlaying_ = false;
}

void GuessingNumberGroup::start() {
    for (const Ref<GuessingNumberItem>& item : items_) {
        item->roll();
    }
    isPlaying_ = true;
}

// Only sets the sequence going. For 385 the first tick stops the hundreds on 3, the second the
// tens on 8, the third the units on 5, and the fourth dispatches COMPLETE. The group counts as
// playing until that fourth tick.
void GuessingNumberGroup::stopAtNumber(int number) {
    target_ = digitsOf(number);
    counter_ = 0;
    TimerManager::getInstance().add(kStopStepMs, {this, &GuessingNumberGroup::stopNext});
}

void GuessingNumberGroup::stopNext() {
    // Reached one tick after the last digit stopped, so the full number stands for half a second
    // before listeners hear of it. The playing flag is cleared before the event, so a listener
    // already sees the group at rest.
    if (counter_ >= static_cast<int>(items_.size())) {
        TimerManager::getInstance().remove({this, &GuessingNumberGroup::stopNext});
        isPlaying_ = false;
        dispatchEvent(COMPLETE);
        return;
    }
    const auto place = static_cast<std::size_t>(counter_);
    items_[place]->stopAt(target_[place]);
    ++counter_;
}

std::array<int, 3> GuessingNumberGroup::digits() const {
    return {items_[0]->digit(), items_[1]->digit(), items_[2]->digit()};
}

// The group's timer and those of its digits are removed before the base disposes the sprite, so no
// tick reaches a disposed object.
void GuessingNumberGroup::dispose() {
    TimerManager::getInstance().remove({this, &GuessingNumberGroup::stopNext});
    for (const Ref<GuessingNumberItem>& item : items_) {
        item->reset();
    }
    Sprite::dispose();
}

GuessingView::GuessingView() {
    setName("guessingView");
    setSize(kWidth, kHeight);
    setImageTitle("guessing_title");
    background_ = placeSymbol<MovieClip>(*this, "guessing_bg", 10, 10);
    centerBtn_ = background_->child<MovieClip>("centerBtn");
    centerBtn_->gotoAndStop(kCentreInactive);
    centerBtn_->setButtonMode(true);
    // The tip hears a tap before the button does, so that a tap which stops the digits takes it away again.
    centreTip_ = ToolTipManager::getInstance().setToolTip(centerBtn_, "30秒就会自动停止");
    onTap(centerBtn_, {this, &GuessingView::onCentreTap});
    background_->child<TextField>("curTotalMoneyTitleTxt")->setText("当前奖池奖金：");
    background_->child<TextField>("theLuckyNumberTitleTxt")->setText("本期幸运号码为：");
    background_->child<TextField>("lastLuckyPlayersTitleTxt")->setText("上一期双倍卡：");
    background_->child<TextField>("desInfoTxt")->setHtmlText(kRules);
    background_->child<TextField>("ruleInfoTxt")
        ->setText("竞猜开始时间：18点\n竞猜结束时间：19点\n幸运号码揭晓时间：19点01分");
    pool_ = background_->child<TextField>("curTotalMoneyTxt");
    lucky_ = background_->child<TextField>("theLuckyNumberTxt");
    mine_ = background_->child<TextField>("myResultNumberTxt");
    lastLucky_ = background_->child<TextField>("lastLuckyPlayerNameTxt");
    result_ = background_->child<TextField>("myResultInfoTxt");
    numbers_ = place<GuessingNumberGroup>(*this, 60, 120);
    // Asks for the state again once the digits have stopped, whether they settled on the player's
    // number or on the lucky one.
    numbers_->addEventListener(GuessingNumberGroup::COMPLETE, this, [] { send(30031); });
    claim_ =
        addButton(*this, "领取奖励", {.x = 95, .y = 322, .width = 100, .name = "guessingClaim"},
                  {this, [] { GameDispatcher::getInstance().dispatchEvent(EventName::GET_GUESSINGREWARD); }});
    // Stays hidden until setData has both a guess and a lucky number.
    claim_->setVisible(false);
    setCenter();
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

GuessingView::~GuessingView() = default;

int GuessingView::centreFrame() const {
    return centerBtn_->currentFrame();
}

void GuessingView::setData(const SCMD30031& state) {
    pool_->setText(std::to_string(state.b_totalMoney.value));
    // Stops a roll in progress and clears the digits, so that a state with neither number shows
    // "?" three times.
    numbers_->init();
    const int mine = state.d_myResultNumb;
    const int lucky = state.c_theLuckyNum;
    if (mine == 0) {
        showCentre(kCentreStart);
        mine_->setText("您尚未竞猜");
    } else {
        showCentre(kCentreInactive);
        numbers_->init(mine);
        mine_->setText("您的竞猜结果为：" + std::to_string(mine));
    }
    if (lucky == 0) {
        lucky_->setText("尚未公布");
    } else {
        // Comes after the player's own number and replaces it on the digits. With a guess of 385
        // and a lucky number of 325, the digits show 325 and 385 remains in the text line.
        numbers_->init(lucky);
        lucky_->setText(std::to_string(lucky));
    }
    const bool isDrawn = mine != 0 && lucky != 0;
    result_->setVisible(isDrawn);
    claim_->setVisible(isDrawn);
    if (isDrawn) {
        int matched = 0;
        const int claimState = state.e_lingquState;
        // The state indexes the table, so it is checked first. For a value outside 0 to 6 the
        // button keeps its last look and the text counts 0 matches.
        if (claimState >= 0 && claimState < static_cast<int>(kClaimLooks.size())) {
            const ClaimLook& look = kClaimLooks.at(static_cast<std::size_t>(claimState));
            claim_->setLabel(std::string(look.caption));
            claim_->setEnabled(look.enabled);
            matched = look.matched;
        }
        result_->setText(StringTool::changeTxt("您共猜中{0}位数字\n可获得奖励：{1}绑定铜币", matched,
                                               state.f_rewardMoney.value));
    }
    std::string names;
    for (const SCMD30031Node& player : state.g_lastLuckyPlayerNames) {
        names += player.a_name + " ";
    }
    lastLucky_->setText(names);
}

// The frame of the centre button is the state of the game, and it decides what a tap means. A tap
// on the start frame only dispatches the event; the button changes when getBackMyResult is called.
void GuessingView::onCentreTap() {
    switch (centerBtn_->currentFrame()) {
    case kCentreStart: GameDispatcher::getInstance().dispatchEvent(EventName::START_GUESSING); break;
    case kCentreStop:
        // Without this the timeout would start the stop sequence a second time after the player
        // has already stopped the digits.
        TimerManager::getInstance().remove({this, &GuessingView::autoStop});
        numbers_->stopAtNumber(_resultNumb);
        showCentre(kCentreInactive);
        break;
    default: showCentre(kCentreInactive); break;
    }
}

void GuessingView::showCentre(int frame) {
    centerBtn_->gotoAndStop(frame);
    // Once the digits stop, or when the player has taken part, nothing stops by itself any more.
    if (const TipsCanvas* const canvas = TipsCanvas::existing();
        frame == kCentreInactive && canvas != nullptr && canvas->isShownBy(centreTip_.get())) {
        centreTip_->clearFunction();
    }
}

// The result is known before the digits start to roll. The player's tap or the 30 seconds decide
// when they stop, not where.
void GuessingView::getBackMyResult(int number) {
    _resultNumb = number;
    TimerManager::getInstance().add(kAutoStopMs, {this, &GuessingView::autoStop});
    showCentre(kCentreStop);
    numbers_->start();
}

void GuessingView::autoStop() {
    TimerManager::getInstance().remove({this, &GuessingView::autoStop});
    showCentre(kCentreInactive);
    numbers_->stopAtNumber(_resultNumb);
}

void GuessingView::getBackSystemResult(int number) {
    showCentre(kCentreInactive);
    // Digits that are already rolling are sent straight to the number, with no second roll.
    if (numbers_->isPlaying()) {
        numbers_->stopAtNumber(number);
        return;
    }
    // Kept in the member because reveal reads it a second later.
    _resultNumb = number;
    numbers_->start();
    TimerManager::getInstance().add(kRevealMs, {this, &GuessingView::reveal});
}

void GuessingView::reveal() {
    TimerManager::getInstance().remove({this, &GuessingView::reveal});
    numbers_->stopAtNumber(_resultNumb);
}

void GuessingView::stopTimers() {
    TimerManager::getInstance().remove({this, &GuessingView::autoStop});
    TimerManager::getInstance().remove({this, &GuessingView::reveal});
    // Also cancels a stop sequence under way, so a window hidden in mid-roll dispatches no
    // COMPLETE and sends no request.
    numbers_->init();
}

void GuessingView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (!shown) {
        stopTimers();
    }
}

} // namespace korivan
