/*
 * Lists the banquets of one day in a scrolling pane under a date line. The constructor builds an
 * empty window; addText then replaces date and rows from a reply and shows the window, so it can
 * be called again for another day.
 */
#include "game/marriage/view/MarryOrderInfoView.hpp"

#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "game/marriage/records.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 380;
constexpr double kHeight = 300;
constexpr double kPaneX = 16;
constexpr double kPaneY = 64;
constexpr double kPaneWidth = 348;
constexpr double kPaneHeight = 220;
constexpr double kLineHeight = 24;

// Only 1 and 2 are told apart; 3 and any unknown number get the last name.
std::string_view scaleName(int kind) {
    switch (kind) {
    case 1: return "普通";
    case 2: return "豪华";
    default: return "梦幻";
    }
}

} // namespace

MarryOrderInfoView::MarryOrderInfoView() {
    setName("marryOrderInfoView");
    setSize(kWidth, kHeight);
    setTextTitle("婚宴预定信息");
    // The frame stands out 4 beyond the pane on each side: it starts at 12, 60 and measures 356 by
    // 228.
    placeSymbol(*this, "commonBg4", kPaneX - 4, kPaneY - 4, kPaneWidth + 8, kPaneHeight + 8);
    date_ = addLabel(*this, "",
                     {.x = kPaneX,
                      .y = 34,
                      .width = kPaneWidth,
                      .color = 0xFFFF00,
                      .align = TextAlign::Center,
                      .bold = true,
                      .name = "marryOrderDate"});
    pane_ = place<CustomVScrollPane>(*this, kPaneX, kPaneY, kPaneWidth, kPaneHeight, 3U);
    pane_->setContent(make<ScrollPaneContent>());
    // With the bar hidden, the wheel is what scrolls the list. At 24 a line, about nine lines fit
    // into the height of 220.
    pane_->addedStageWheelEventListener();
    pane_->verticalScrollBar()->setVisible(false);
}

void MarryOrderInfoView::addText(const SCMD48021& reply) {
    date_->setText(StringTool::changeTxt("{0}年{1}月{2}日", static_cast<int>(reply.a_year),
                                         static_cast<int>(reply.b_months), static_cast<int>(reply.c_day)));
    const Ref<ScrollPaneContent> content = pane_->content();
    // Rows of an earlier reply go first, or the new day's would be added below them.
    content->clear();
    content->setWidth(kPaneWidth);
    for (const SCMD48021Node& banquet : reply.d_array) {
        // A body that ends before its list leaves one blank element, which is no banquet.
        if (banquet.a_time.empty() && banquet.b_boyName.empty() && banquet.c_girlName.empty()) {
            continue;
        }
        const auto line = make<CustomTextfield>();
        line->setSize(kPaneWidth, kLineHeight);
        line->setSize(14.0);
        // A banquet at 20:00 of A and B with type 2 reads "20:00   A与B的豪华婚礼。".
        line->setText(StringTool::changeTxt("{0}   {1}与{2}的{3}婚礼。", banquet.a_time, banquet.b_boyName,
                                            banquet.c_girlName, scaleName(banquet.d_type)));
        content->addRow(line);
    }
    content->setWidth(kPaneWidth);
    // Comes after the last row, so that the pane works from the finished content.
    pane_->update();
    setIsPop(true);
}

} // namespace korivan
