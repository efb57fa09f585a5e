/*
 * Turns five kinds of league reply into scrolling tables. Each panel makes its pane in the
 * constructor, then listens on ServerGymkManager, so the pane exists before the first reply can
 * reach show. Each show builds a complete list of row sprites, mostly a heading for each division
 * followed by its rows, and hands it to fillTablePane; the panels keep no copy of the reply. The
 * two score panels share scoreRows and thus the same columns.
 */
#include "game/crossserver/view/LeaguePanels.hpp"

#include "base/number.hpp"
#include "core/StringTool.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/records.hpp"
#include "game/crossserver/view/leagueTables.hpp"
#include "game/role/RoleManager.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <array>
#include <vector>

namespace korivan {
namespace {

constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr double kScrollBarRoom = 20;
// Indexed by f_winner, so the order is part of the meaning: 0 not played, 1 red won, 2 blue won, 3
// a draw.
constexpr std::array kWinners{"未赛", "红方胜", "蓝方胜", "平局"};

template <std::size_t N>
std::string nameIn(const std::array<const char*, N>& table, int index) {
    // The index comes from a reply, so a value outside the table, such as -1 or 4, gives an empty
    // cell instead of an exception from at().
    return index >= 0 && index < static_cast<int>(N) ? table.at(static_cast<std::size_t>(index)) : "";
}

std::string divisionName(int group) {
    return StringTool::changeTxt("第{0}组", group);
}

Ref<Sprite> heading(const std::string& text, double width) {
    return tableRow({{.text = text, .x = 0, .width = width}}, kYellow);
}

/// The columns of a score table: team, wins, draws, losses, points.
std::vector<Ref<Sprite>> scoreRows(const std::vector<SCMDScore>& scores, double width) {
    // The rank takes 40, the team two fifths, and four equal cells the rest. A width of 400 gives
    // a team column of 160 and cells of 50, which start at 200, 250, 300 and 350 and end at 400.
    const double teamWidth = width * 0.4;
    const double cell = (width - teamWidth - 40) / 4;
    const auto at = [&](int column) { return 40 + teamWidth + (cell * column); };
    std::vector<Ref<Sprite>> rows;
    // The titles come first even when there are no scores, so an empty division still shows its
    // columns.
    rows.push_back(tableRow({{"名次", 0, 40},
                             {"服务器", 40, teamWidth},
                             {"胜", at(0), cell},
                             {"平", at(1), cell},
                             {"负", at(2), cell},
                             {"积分", at(3), cell}},
                            kGreen));
    // Counts the rows as received and starts again at 1 for each table. Teams with equal points
    // still get different ranks.
    int rank = 0;
    for (const SCMDScore& score : scores) {
        rows.push_back(tableRow({{number::toText(++rank), 0, 40},
                                 {teamName(score.a_platform, score.b_serverName), 40, teamWidth},
                                 {number::toText(score.c_win.value), at(0), cell},
                                 {number::toText(score.d_draw.value), at(1), cell},
                                 {number::toText(score.e_lose.value), at(2), cell},
                                 {number::toText(score.f_score.value), at(3), cell}}));
    }
    return rows;
}

} // namespace

CheckTeamPanel::CheckTeamPanel(double height) {
    setName("checkTeamPanel");
    pane_ = placeTablePane(*this, 0, 0, kWidth, height);
    ServerGymkManager::getInstance().addWeakEventListener(GymkEvent::CHECK_TEAMDATA, this,
                                                          &CheckTeamPanel::show);
}

void CheckTeamPanel::show(const SCMD45007& reply) {
    std::vector<Ref<Sprite>> rows;
    int number = 0;
    for (const SCMDPlayer& player : reply.a_playerList) {
        // Fixed columns for the fixed kWidth: the last ends at 254 + 64 = 318, inside the 330 of
        // the panel. The first holds a running number, not a value from the reply.
        rows.push_back(tableRow({{number::toText(++number), 0, 40},
                                 {player.a_name, 40, 84},
                                 {number::toText(player.b_level.value), 124, 40},
                                 {RoleManager::realmName(player.c_camp), 164, 40},
                                 {RoleManager::careerName(player.d_career), 204, 50},
                                 {number::toText(player.e_fight.value), 254, 64}}));
    }
    fillTablePane(*pane_, rows);
}

MacthTeamPanel::MacthTeamPanel(double width, double height) : width_(width) {
    setName("macthTeamPanel");
    pane_ = placeTablePane(*this, 0, 0, width, height);
    ServerGymkManager::getInstance().addWeakEventListener(GymkEvent::MACTHTEAM_CHANGE, this,
                                                          &MacthTeamPanel::show);
}

void MacthTeamPanel::show(const SCMD45010& reply) {
    std::vector<Ref<Sprite>> rows;
    const double half = width_ / 2;
    for (const SCMDMacthTeamGroup& group : reply.a_macthTeamList) {
        rows.push_back(heading(divisionName(group.a_group), width_));
        // Two teams share a row, the second in the right half. Five teams give three rows, the
        // last with its left half only; a division without teams shows just its heading.
        for (std::size_t i = 0; i < group.b_teamList.size(); i += 2) {
            std::vector<Column> columns{
                {teamName(group.b_teamList[i].a_platform, group.b_teamList[i].b_serverName), 0, half}};
            // With an odd number of teams the last one has no neighbour, and reading it would run
            // past the end of the list.
            if (i + 1 < group.b_teamList.size()) {
                const SCMDLeagueTeam& next = group.b_teamList[i + 1];
                columns.push_back({teamName(next.a_platform, next.b_serverName), half, half});
            }
            rows.push_back(tableRow(columns));
        }
    }
    fillTablePane(*pane_, rows);
}

AgainstPanel::AgainstPanel(double width, double height) : width_(width) {
    setName("againstPanel");
    pane_ = placeTablePane(*this, 0, 0, width, height);
    ServerGymkManager::getInstance().addWeakEventListener(GymkEvent::AGANIST_CHANGE, this,
                                                          &AgainstPanel::show);
}

void AgainstPanel::show(const SCMD45011& reply) {
    std::vector<Ref<Sprite>> rows;
    // The last column stays left of the pane's scroll bar.
    const double side = (width_ - kScrollBarRoom - 140) / 2;
    for (const SCMDAgainstGroup& group : reply.a_againstList) {
        rows.push_back(heading(divisionName(group.a_group), width_));
        for (const SCMDAgainst& match : group.b_againstList) {
            // Matches keep the order of the reply; the round is printed from each match and not
            // counted here.
            rows.push_back(
                tableRow({{StringTool::changeTxt("第{0}轮", match.a_round.value), 0, 60},
                          {teamName(match.b_redPlatform, match.c_redServerName), 60, side},
                          {"VS", 60 + side, 20},
                          {teamName(match.d_bluePlatform, match.e_blueServerName), 80 + side, side},
                          {nameIn(kWinners, match.f_winner), 80 + (2 * side), 60}}));
        }
    }
    fillTablePane(*pane_, rows);
}

IntegralPanel::IntegralPanel(double width, double height) : width_(width) {
    setName("integralPanel");
    pane_ = placeTablePane(*this, 0, 0, width, height);
    ServerGymkManager::getInstance().addWeakEventListener(GymkEvent::INTEGRAL_CHANGE, this,
                                                          &IntegralPanel::show);
}

void IntegralPanel::show(const SCMD45012& reply) {
    std::vector<Ref<Sprite>> rows;
    for (const SCMDScoreGroup& group : reply.a_groupList) {
        rows.push_back(heading(divisionName(group.a_group), width_));
        // scoreRows returns a temporary list that lives until the loop ends, so its rows can be
        // moved out instead of copied.
        for (Ref<Sprite>& row : scoreRows(group.b_scoreList, width_)) {
            rows.push_back(std::move(row));
        }
    }
    fillTablePane(*pane_, rows);
}

GymkRankView::GymkRankView(double width, double height) : width_(width) {
    setName("gymkRankView");
    edition_ = addLabel(*this, "",
                        {.width = width, .color = kYellow, .align = TextAlign::Center, .name = "edition"});
    // The edition line takes the top 28, and the pane loses the same 28 in height, so its foot
    // still ends at the panel's height.
    pane_ = placeTablePane(*this, 0, 28, width, height - 28);
    ServerGymkManager::getInstance().addWeakEventListener(GymkEvent::HISTORY_CHANGE, this,
                                                          &GymkRankView::show);
}

void GymkRankView::show(const SCMD45001& reply) {
    // The edition on show fills {0} and the newest one {1}, the reverse of the a_ and b_ order of
    // the fields: b_period 3 with a_newPeriod 5 reads 第3届 and then 最新第5届.
    edition_->setText(StringTool::changeTxt("第{0}届Korivan大会排行（最新第{1}届）", reply.b_period.value,
                                            reply.a_newPeriod.value));
    std::vector<Ref<Sprite>> rows;
    for (const SCMDGroup& group : reply.c_groupList) {
        rows.push_back(heading(divisionName(group.a_group), width_));
        for (Ref<Sprite>& row : scoreRows(group.b_scoreList, width_)) {
            rows.push_back(std::move(row));
        }
    }
    // Handed over once, after the last division, so the pane is filled with the whole table and
    // not group by group.
    fillTablePane(*pane_, rows);
}

} // namespace korivan
