/*
 * Presents one side's half of a match result: a coloured title with the outcome, a line of totals
 * and a scrolling list of players. The side is fixed at construction, and show() uses it to pick
 * the red or blue fields of the reply. Panels for both sides can listen to the same RESULT_CHANGE
 * event, as each takes its own half. Until the first event the title and totals are empty.
 */
#include "game/crossserver/view/ResultPanel.hpp"

#include "base/number.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/records.hpp"
#include "game/crossserver/view/leagueTables.hpp"
#include "game/role/RoleManager.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// These values serve both as the side given to the constructor and as the result colour in the
// reply, which is why outcome() can compare the two directly.
constexpr int kRed = 1;
constexpr int kBlue = 2;
constexpr int kDraw = 3;
constexpr std::uint32_t kGreen = 0x00FF00;

// The colour names the winning side, or a draw for both. Colour 1 gives 胜利 for side 1 and 失败 for
// side 2; a value outside 1 to 3 gives no text.
std::string outcome(int color, int side) {
    if (color == kDraw) {
        return "平局";
    }
    if (color != kRed && color != kBlue) {
        return "";
    }
    return color == side ? "胜利" : "失败";
}

} // namespace

ResultPanel::ResultPanel(int side) : side_(side) {
    // Anything but 1 is treated as blue, here and in show(), so callers should pass 1 or 2.
    setName(side == kRed ? "resultRed" : "resultBlue");
    title_ = addHtmlLabel(*this, "",
                          {.x = 0,
                           .y = 6,
                           .width = kWidth,
                           .size = 16,
                           .align = TextAlign::Center,
                           .bold = true,
                           .name = "side"});
    totals_ = addLabel(
        *this, "",
        {.x = 0, .y = 40, .width = kWidth, .size = 14, .align = TextAlign::Center, .name = "totals"});
    // The widths add up to the panel's 280, and the rows in show() repeat the same x and width
    // pairs.
    Ref<Sprite> titles = tableRow(
        {{"名字", 0, 90}, {"职业", 90, 50}, {"击杀", 140, 40}, {"夺旗", 180, 40}, {"积分", 220, 60}}, kGreen);
    titles->setY(66);
    addChild(titles);
    // The list starts 24 pixels below the column titles and fills the remaining 190.
    players_ = placeTablePane(*this, 0, 90, kWidth, kHeight - 90);
    ServerGymkManager::getInstance().addWeakEventListener(GymkEvent::RESULT_CHANGE, this, &ResultPanel::show);
}

void ResultPanel::show(const SCMD45018& reply) {
    const bool red = side_ == kRed;
    const std::string colour = red ? "#FF3333" : "#33AAFF";
    // The side keeps its own colour while the outcome is yellow, which takes HTML text rather than
    // a plain label.
    title_->setHtmlText(fmt::format("<font color='{}'>{}</font>　<font color='#FFFF00'>{}</font>", colour,
                                    red ? "红方" : "蓝方", outcome(reply.a_color, side_)));
    const int score = red ? reply.b_redScore : reply.e_blueScore;
    const int kills = red ? reply.c_redKill : reply.f_blueKill;
    totals_->setText(fmt::format("总积分：{}　总击杀：{}", score, kills));
    // Rows are built anew from the reply, so nothing is carried over from an earlier result.
    std::vector<Ref<Sprite>> rows;
    for (const SCMDResultPlayer& player : red ? reply.d_redPlayerList : reply.g_bluePlayerList) {
        rows.push_back(tableRow({{player.a_name, 0, 90},
                                 {RoleManager::careerName(player.b_career), 90, 50},
                                 {number::toText(player.c_kill.value), 140, 40},
                                 {number::toText(player.d_flag.value), 180, 40},
                                 {number::toText(player.e_score.value), 220, 60}}));
    }
    fillTablePane(*players_, rows);
}

} // namespace korivan
