/*
 * Shows the result of a bout and leads the player back, either by the button or when a countdown
 * runs out. The two changeInfo overloads turn their records into one sentence and pass it to fill,
 * which arranges portraits, names and the win mark. Opening is delayed: setIsPop(true) just queues
 * showNow with the timer, and showNow opens the window and starts the countdown. goBack closes it
 * and sends the return message, while setIsPop(false) cancels whatever is pending or running and
 * sends nothing.
 */
#include "game/crossserver/view/MacthOverView.hpp"

#include "base/text.hpp"
#include "core/Countdown.hpp"
#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/records.hpp"
#include "game/role/ownRole.hpp"
#include "net/send.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FriendHead.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kWidth = 420;
constexpr double kHeight = 250;
constexpr double kLeftX = 40;
// Mirrors kLeftX: the right portrait ends 40 short of the right edge.
constexpr double kRightX = kWidth - 40 - FriendHead::kSize;
constexpr double kHeadY = 24;
constexpr double kNameY = kHeadY + FriendHead::kSize + 4;
constexpr double kNameWidth = 120;
constexpr int kShowDelay = 2000;
// The value of a_result that means the own player won; any other value is treated as a loss.
constexpr int kWon = 1;

std::string backLabel(int seconds) {
    return "返回等待区(" + std::to_string(seconds) + ")";
}

// Names are escaped because the sentence is set as HTML, where a name containing "<" would
// otherwise be read as markup. The text ends in a comma, as changeInfo appends the score to it.
std::string beaten(const std::string& name) {
    return StringTool::changeTxt("您在本场比赛击败了<font color='#FFFF00'>{0}</font>，",
                                 text::escapeMarkup(name));
}

std::string lostTo(const std::string& name) {
    return StringTool::changeTxt("您在本场比赛输给了<font color='#FFFF00'>{0}</font>，",
                                 text::escapeMarkup(name));
}

} // namespace

// Builds all parts once. The opponent's portrait, the names' places and the visible win mark are
// provisional until fill sets them, so changeInfo belongs before the window is shown.
MacthOverView::MacthOverView() : PopContainer(0, true, false), countdown_(make<Countdown>()) {
    setName("macthOverView");
    setSize(kWidth, kHeight);
    placeSymbol(*this, "commonBg1", 0, 0, kWidth, kHeight);
    placeSymbol(*this, "battle.battleResultTitle", (kWidth - 160) / 2, -26);
    placeSymbol(*this, "battle.resultPlayerImageBG", kLeftX - 6, kHeadY - 6);
    placeSymbol(*this, "battle.resultPlayerImageBG", kRightX - 6, kHeadY - 6);
    placeSymbol(*this, "battle.resultCenterLogo", (kWidth - 64) / 2, kHeadY + 6);
    ownHead_ = place<FriendHead>(*this, kLeftX, kHeadY, ownRole().career, ownRole().sex());
    otherHead_ = place<FriendHead>(*this, kRightX, kHeadY, 0, 0);
    // The win marks stand on the portraits' corners, in front of them.
    leftMark_ = placeSymbol(*this, "battle.resultLeftWinLogo", kLeftX - 14, kHeadY - 14);
    leftMark_->setName("leftWin");
    rightMark_ =
        placeSymbol(*this, "battle.resultRightWinLogo", kRightX + FriendHead::kSize - 34, kHeadY - 14);
    rightMark_->setName("rightWin");
    // No position is given here, since fill moves both name labels according to the side fought
    // on.
    const auto nameLabel = [this](const char* name) {
        return addLabel(*this, "",
                        {.width = kNameWidth, .size = 14, .align = TextAlign::Center, .name = name});
    };
    ownName_ = nameLabel("ownName");
    ownName_->setText(ownRole().name());
    otherName_ = nameLabel("otherName");
    sentence_ = addHtmlLabel(*this, "",
                             {.x = 20,
                              .y = kNameY + 30,
                              .width = kWidth - 40,
                              .size = 14,
                              .align = TextAlign::Center,
                              .wrap = true,
                              .name = "sentence"});
    backBtn_ =
        addButton(*this, backLabel(kSeconds),
                  {.x = (kWidth - 130) / 2, .y = kHeight - 46, .width = 130, .style = 9, .name = "backBtn"},
                  {this, &MacthOverView::goBack});
    // Kept as a member so that setIsPop and showNow hand the timer the same callback when adding
    // and removing it.
    pendingShow_ = {this, &MacthOverView::showNow};
    bus().addWeakEventListener(EventName::SCREENSIZE_CHANGE, this, &MacthOverView::centre);
}

MacthOverView::~MacthOverView() = default;

// This record carries the opponent's name and the running number of victories. The sentence takes
// the name from the record, while the label under the portrait takes opponentName, which is empty
// by default.
void MacthOverView::changeInfo(int /*kind*/, const SCMD45104& record, const std::string& portraitKey,
                               const std::string& opponentName) {
    const bool won = record.a_result == kWon;
    const std::string name = record.b_againstName;
    fill(
        won,
        (won ? beaten(name) : lostTo(name)) +
            StringTool::changeTxt("当前累计胜利场数 <font color='#FFFF00'>{0}</font> 场", record.b_victories),
        portraitKey, opponentName);
}

// This record is told from the winner's and loser's view, so the scores are swapped for a loser to
// put the own score first. With a winning score of 2 and a losing score of 1, the loser reads 1：2.
void MacthOverView::changeInfo(int /*kind*/, const SCMD45106& record, const std::string& portraitKey,
                               const std::string& opponentName) {
    const bool won = record.a_result == kWon;
    const int own = won ? record.c_winScore : record.e_loseScore;
    const int other = won ? record.e_loseScore : record.c_winScore;
    fill(won,
         (won ? beaten(record.d_loserName) : lostTo(record.b_winnerName)) +
             "当前比分为 <font color='#FFFF00'>" + std::to_string(own) + "：" + std::to_string(other) +
             "</font>",
         portraitKey, opponentName);
}

void MacthOverView::fill(bool won, const std::string& sentence, const std::string& portraitKey,
                         const std::string& name) {
    // The key is the career's digits and then the sex's one; anything else keeps the portrait shown before.
    constexpr std::size_t kLongestKey = 4;
    // all_of is true for an empty string, so it is the length test that rejects an empty key. The
    // upper limit of four characters keeps the career to three digits, far from overflowing an
    // int.
    const bool digitsOnly = std::ranges::all_of(portraitKey, [](char c) { return c >= '0' && c <= '9'; });
    if (portraitKey.size() >= 2 && portraitKey.size() <= kLongestKey && digitsOnly && portraitKey != "00") {
        int career = 0;
        // Reads all digits but the last as the career: "121" gives career 12 and sex 1.
        for (std::size_t i = 0; i + 1 < portraitKey.size(); ++i) {
            career = career * 10 + (portraitKey[i] - '0');
        }
        otherHead_->show(career, portraitKey.back() - '0');
    }
    // mySide 0 means that the own player stands on the left.
    const bool ownOnLeft = SerGymkSingleManager::getInstance().mySide == 0;
    // The left mark belongs to whoever stands left. It shows when the own player won on the left,
    // and also when the own player lost on the right; the right mark is its exact opposite.
    leftMark_->setVisible(won == ownOnLeft);
    rightMark_->setVisible(won != ownOnLeft);
    sentence_->setHtmlText(sentence);
    otherName_->setText(name);
    const double ownX = ownOnLeft ? kLeftX : kRightX;
    const double otherX = ownOnLeft ? kRightX : kLeftX;
    ownHead_->move(ownX, kHeadY);
    otherHead_->move(otherX, kHeadY);
    // Centres the label, 120 wide, on the portrait; the offset is negative when the portrait is
    // narrower than that.
    ownName_->move(ownX + (FriendHead::kSize - kNameWidth) / 2, kNameY);
    otherName_->move(otherX + (FriendHead::kSize - kNameWidth) / 2, kNameY);
}

// Showing sets pending_ and waits for the timer, so the window is not open yet when this returns.
// Hiding has to undo both stages, the queued showing and a running countdown; otherwise the window
// could still open or goBack could still send later.
void MacthOverView::setIsPop(bool shown) {
    if (shown) {
        pending_ = true;
        TimerManager::getInstance().add(kShowDelay, pendingShow_);
        return;
    }
    pending_ = false;
    TimerManager::getInstance().remove(pendingShow_);
    countdown_->stop();
    PopContainer::setIsPop(false);
}

// Takes itself off the timer first, so one request opens the window once. The label is reset
// because the last countdown left its final number on it.
void MacthOverView::showNow() {
    TimerManager::getInstance().remove(pendingShow_);
    pending_ = false;
    PopContainer::setIsPop(true);
    centre();
    backBtn_->setLabel(backLabel(kSeconds));
    countdown_->start(kSeconds, {this, &MacthOverView::onTick}, {this, &MacthOverView::goBack});
}

void MacthOverView::onTick(int left) {
    backBtn_->setLabel(backLabel(left));
}

// Reached from the button and from the countdown's end. Stopping the countdown first keeps a click
// from being followed by a second 45105 when the time runs out.
void MacthOverView::goBack() {
    countdown_->stop();
    PopContainer::setIsPop(false);
    send(45105);
}

// Runs at each opening and again whenever the screen size changes.
void MacthOverView::centre() {
    move((StageProxy::width() - width()) / 2, (StageProxy::height() - height()) / 2);
}

} // namespace korivan
