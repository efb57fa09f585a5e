/*
 * Lists the player's bouts by round under a line that tells how far the player came.
 * MyScoreView::changeInfo converts the received history into MyScoreRow values, sorts them and
 * makes one MyScoreItem for each, which turns the numbers into text and colour. The list is
 * rebuilt completely on each call, with the scroll position saved before and put back after.
 * Status and round are plain indexes into text tables, read through a range check.
 */
#include "game/crossserver/view/MyScoreView.hpp"

#include "core/StringTool.hpp"
#include "core/Tools.hpp"
#include "game/crossserver/records.hpp"
#include "platform/Clock.hpp"
#include "ui/controls/ScrollBar.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <array>

namespace korivan {
namespace {

/// Low enough that, centred over the championship's window, its title stays under that window's title.
constexpr double kWidth = 470;
constexpr double kHeight = 314;
constexpr double kPaneHeight = 200;
// Indexed by the status passed to changeInfo, so the order matters: 0 is knocked out, 1 signed up,
// 2 to 6 the stages from the last 32 to the final, and 7 to 10 the first four places.
constexpr std::array kStatusTexts{"您已经出局",         "您已经报名",        "您已进入淘汰赛32强",
                                  "您已进入淘汰赛16强", "您已进入淘汰赛8强", "您已进入淘汰赛4强",
                                  "您已进入淘汰赛决赛", "您是本届大会冠军",  "您是本届大会亚军",
                                  "您是本届大会季军",   "您是本届大会殿军"};
// Indexed by round number. The bracket starts at 3, so the first three entries are blank; 7 is the
// final and 8 the match for third place.
constexpr std::array kRoundLabels{"", "", "", "32强赛", "16强赛", "8强赛", "4强赛", "决赛", "季军赛"};
constexpr std::int64_t kMillisecondsASecond = 1000;

template <std::size_t N>
std::string textAt(const std::array<const char*, N>& table, int index) {
    // An index below 0 or past the table gives an empty text instead of the exception at() would
    // throw, so an unexpected number from the server leaves the label blank.
    return index >= 0 && index < static_cast<int>(N) ? table.at(static_cast<std::size_t>(index)) : "";
}

} // namespace

MyScoreItem::MyScoreItem() {
    placeSymbol(*this, "GuildCommonListBg", 0, 0, kWidth, kHeight - 2);
    const auto column = [this](double x, double width, const char* name) {
        return addHtmlLabel(
            *this, "",
            {.x = x, .y = 9, .width = width, .size = 14, .align = TextAlign::Center, .name = name});
    };
    // Centred under the header's four words.
    round_ = column(0, 60, "round");
    // The boxes are wider than their spacing in places; as the text is centred, it is the box
    // centres 30, 110, 202 and 282 that fix the columns.
    day_ = column(80, 60, "day");
    against_ = column(142, 120, "against");
    score_ = column(222, 120, "score");
}

// Fills the four labels from one row; the item keeps no copy of the row.
void MyScoreItem::setData(const MyScoreRow& row) {
    round_->setText(textAt(kRoundLabels, row.sceenNum));
    // The row's time is in seconds and the clock takes milliseconds. The value is widened before
    // the multiplication because a present-day time of about 1.7 billion seconds, times 1000, does
    // not fit in 32 bits.
    const LocalTime local =
        Clock::getInstance().toLocal(static_cast<std::int64_t>(row.time) * kMillisecondsASecond);
    day_->setText(StringTool::changeTxt("周{0}", Tools::toCNWeek(local.weekday)));
    against_->setText(row.against);
    const std::string score = std::to_string(row.score1) + ":" + std::to_string(row.score2);
    // An equal score counts as won: 2:1 and 0:0 are green, 1:2 is red.
    score_->setHtmlText(row.score1 >= row.score2 ? "<font color='#00FF33'>" + score + "(胜)</font>"
                                                 : "<font color='#FF0000'>" + score + "(负)</font>");
}

MyScoreView::MyScoreView() {
    setName("myScoreView");
    setSize(kWidth, kHeight);
    setImageTitle("myScore_title");
    placeSymbol(*this, "commonBg1", 10, 10, kWidth - 20, kPaneHeight + 40);
    placeSymbol(*this, "commonBg1", 10, kPaneHeight + 56, kWidth - 20, 50);
    placeSymbol(*this, "serGymk_bg2", 16, 16, kWidth - 32, 26);
    addLabel(*this, "场次             时间                对手             比分",
             {.x = 36, .y = 18, .width = kWidth - 60, .size = 14, .color = 0xFFFF00});
    pane_ = place<CustomVScrollPane>(*this, 20, 46, MyScoreItem::kWidth + 10, kPaneHeight - 6);
    pane_->setName("myScoreList");
    pane_->setContent(make<ScrollPaneContent>());
    pane_->addedStageWheelEventListener();
    status_ = addLabel(*this, "",
                       {.x = 10,
                        .y = kPaneHeight + 70,
                        .width = kWidth - 20,
                        .size = 12,
                        .color = 0xFFFF00,
                        .align = TextAlign::Center,
                        .name = "myScoreStatus"});
}

MyScoreView::~MyScoreView() = default;

void MyScoreView::changeInfo(int status, const std::vector<SCMDSingleHistory>& list) {
    status_->setText(textAt(kStatusTexts, status));
    // Read before the rows are cleared, since the scroll range changes with the content. Without a
    // scroll bar the position is taken as 0.
    const double position = pane_->verticalScrollBar() ? pane_->verticalScrollBar()->scrollPosition() : 0;
    pane_->content()->clear();
    std::vector<MyScoreRow> rows;
    rows.reserve(list.size());
    for (const SCMDSingleHistory& entry : list) {
        // An empty opponent name stands for a round passed without a fight and is replaced by the
        // words for automatic advancement.
        rows.push_back({.sceenNum = entry.a_screenNum,
                        .time = entry.b_time,
                        .against = entry.c_against.empty() ? "自动晋级" : entry.c_against,
                        .score1 = entry.d_score1,
                        .score2 = entry.e_score2});
    }
    // Orders by round number; being stable, it leaves several entries of one round in the order
    // they were received.
    std::ranges::stable_sort(rows, {}, &MyScoreRow::sceenNum);
    for (const MyScoreRow& row : rows) {
        const Ref<MyScoreItem> item = make<MyScoreItem>();
        item->setData(row);
        pane_->content()->addRow(item);
    }
    // The pane has to take in the new rows before the position is restored, and the position is
    // put back only if the bar is still visible, as a shorter list may no longer need one.
    pane_->update();
    if (const Ref<ScrollBar>& bar = pane_->verticalScrollBar(); bar && bar->visible()) {
        bar->setScrollPosition(position);
    }
}

} // namespace korivan
