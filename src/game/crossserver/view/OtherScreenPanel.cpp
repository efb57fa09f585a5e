/*
 * Builds a scrolling table of match results with the red team, the score and the blue team, under
 * a fixed green header row. The constructor prepares the header and the pane, then registers
 * show() for OTHERRESULT_CHANGE on the league manager. When that event brings a reply, show()
 * makes a fresh set of rows and hands them to the pane.
 */
#include "game/crossserver/view/OtherScreenPanel.hpp"

#include "base/number.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/records.hpp"
#include "game/crossserver/view/leagueTables.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"

namespace korivan {
namespace {

constexpr std::uint32_t kGreen = 0x00FF00;

} // namespace

OtherScreenPanel::OtherScreenPanel() {
    setName("otherScreenPanel");
    addChild(tableRow({{"红方", 0, 150}, {"比分", 150, 160}, {"蓝方", 310, 150}}, kGreen));
    // The pane begins below the 26-pixel header and takes what is left: 260 - 26 = 234.
    pane_ = placeTablePane(*this, 0, 26, kWidth, kHeight - 26);
    ServerGymkManager::getInstance().addWeakEventListener(GymkEvent::OTHERRESULT_CHANGE, this,
                                                          &OtherScreenPanel::show);
}

void OtherScreenPanel::show(const SCMD45019& reply) {
    std::vector<Ref<Sprite>> rows;
    for (const SCMDRound& match : reply.a_list) {
        // The x and width pairs repeat those of the header (0/150, 150/160, 310/150), so a column
        // moved here must move there too.
        rows.push_back(tableRow(
            {{teamName(match.a_redPlatform, match.b_redServerName), 0, 150},
             {number::toText(match.c_redScore.value) + " : " + number::toText(match.f_blueScore.value), 150,
              160},
             {teamName(match.d_bluePlatform, match.e_blueServerName), 310, 150}}));
    }
    fillTablePane(*pane_, rows);
}

} // namespace korivan
