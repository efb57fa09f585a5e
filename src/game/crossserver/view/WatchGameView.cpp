/*
 * Shows two players side by side with the round and the time of their match, and lets the user
 * pick it for watching. The caller sets player1 and player2 and then calls setIsPop(true), which
 * copies them into the labels and heads. Later changes to the two members show only after the next
 * such call. The round and its time come from a fixed table, looked up by the manager's week.
 */
#include "game/crossserver/view/WatchGameView.hpp"

#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/records.hpp"
#include "net/send.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FriendHead.hpp"

#include <array>

namespace korivan {
namespace {

constexpr double kWidth = 380;
constexpr double kHeight = 270;
constexpr double kHeadY = 24;
constexpr double kSideWidth = 120;

struct RoundRow {
    const char* round;
    const char* time;
};
// The index is the week as the manager counts it: week 3, for example, gives the round of sixteen
// on Wednesday. Index 0 is blank, and index 7 has a day but no round.
constexpr std::array<RoundRow, 8> kRounds{{{"", ""},
                                           {"选拔赛", "周一  16:00-16:30"},
                                           {"三十二强赛", "周二  16:00-16:15"},
                                           {"十六强赛", "周三  16:00-16:15"},
                                           {"八强赛", "周四  16:00-16:15"},
                                           {"半决赛", "周五  16:00-16:15"},
                                           {"决赛", "周六  16:00-16:15"},
                                           {"", "周日"}}};

// Any week outside 0 to 7 gives blank texts, so a bad value cannot make at() throw.
RoundRow roundOf(int week) {
    return week >= 0 && week < static_cast<int>(kRounds.size()) ? kRounds.at(static_cast<std::size_t>(week))
                                                                : RoundRow{"", ""};
}

} // namespace

WatchGameView::WatchGameView() {
    setName("watchGameView");
    setSize(kWidth, kHeight);
    setImageTitle("watchGame_title");
    placeSymbol(*this, "watchGame_bg", 10, 10, kWidth - 20, kHeight - 20);
    placeSymbol(*this, "vs_bg", (kWidth - 60) / 2, kHeadY + 16);
    left_ = makeSide(20, "player1");
    // Mirrors the left side: 380 - 20 - 120 puts it at x 240, which leaves the same margin of 20
    // at the right edge.
    right_ = makeSide(kWidth - 20 - kSideWidth, "player2");
    round_ = addLabel(*this, "",
                      {.x = 20,
                       .y = 156,
                       .width = kWidth - 40,
                       .size = 15,
                       .color = 0xFFFF00,
                       .align = TextAlign::Center,
                       .name = "watchRound"});
    time_ = addHtmlLabel(*this, "",
                         {.x = 20,
                          .y = 180,
                          .width = kWidth - 40,
                          .size = 14,
                          .align = TextAlign::Center,
                          .name = "watchTime"});
    addButton(*this, "选择观战",
              {.x = (kWidth - 100) / 2, .y = kHeight - 52, .width = 100, .style = 9, .name = "chooseWatch"},
              {this, &WatchGameView::choose});
    // The body covers the frame's corner, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

WatchGameView::~WatchGameView() = default;

WatchGameView::Side WatchGameView::makeSide(double x, const char* name) {
    Side side;
    // The head is centred in the side's width, and both labels hang below it by its size, so a
    // change of kSize moves them along.
    side.head = place<FriendHead>(*this, x + (kSideWidth - FriendHead::kSize) / 2, kHeadY, 0, 0);
    side.name = addLabel(*this, "",
                         {.x = x,
                          .y = kHeadY + FriendHead::kSize + 4,
                          .width = kSideWidth,
                          .size = 14,
                          .align = TextAlign::Center,
                          .name = std::string(name) + "Name"});
    side.server = addLabel(*this, "",
                           {.x = x,
                            .y = kHeadY + FriendHead::kSize + 24,
                            .width = kSideWidth,
                            .size = 12,
                            .align = TextAlign::Center,
                            .name = std::string(name) + "Server"});
    return side;
}

void WatchGameView::fillSide(Side& side, const std::optional<BracketEntry>& entry) {
    // An empty slot is cleared explicitly, since the window is reused and would otherwise keep the
    // player of an earlier match.
    if (!entry) {
        side.name->setText("");
        side.server->setText("");
        side.head->show(0, 0);
        return;
    }
    side.name->setText(entry->name);
    side.server->setText(entry->plat + " - " + std::to_string(entry->ser));
    side.head->show(entry->career, entry->sex);
}

void WatchGameView::setIsPop(bool shown) {
    // Filled before the base class shows the window, so it does not open with old texts. Hiding
    // leaves the contents alone.
    if (shown) {
        fillSide(left_, player1);
        fillSide(right_, player2);
        const RoundRow row = roundOf(SerGymkSingleManager::getInstance().week);
        round_->setText(std::string("Korivan争霸") + row.round);
        time_->setHtmlText(std::string("<font color='#FFFF00'>比赛时间：      ") + row.time + "</font>");
    }
    PopContainer::setIsPop(shown);
}

// The match is named to the server by its first player's id alone. Without a first player nothing
// is sent, even if the second slot is filled.
void WatchGameView::choose() {
    if (player1) {
        send(45120, CCMD45120{player1->id});
    }
}

} // namespace korivan
