/*
 * Checks the medal window's figures by pushing medal counts to the role and reading the window's
 * texts back. The counts are one number of unspent medals and four of medals spent, one for each
 * bonus. The first test changes them while the window is open, the second also before it opens and
 * while it is closed, so both ways of refreshing are covered.
 */
#include "core/GameDispatcher.hpp"
#include "game/crossserver/championshipRecords.hpp"
#include "game/crossserver/events.hpp"
#include "harness/InWorld.hpp"

#include <array>
#include <limits>

namespace korivan::test {
namespace {

class MedalWindowTest : public InWorld {
protected:
    // The fields are filled before pushRole, which brings them to the client; settle then lets the
    // window catch up before a text is read.
    void setMedals(int left, std::array<int, 4> spent) {
        role.zz4_medal = left;
        role.zz5_medal1 = spent[0];
        role.zz6_medal2 = spent[1];
        role.zz7_medal3 = spent[2];
        role.zz8_medal4 = spent[3];
        pushRole(1);
        settle();
    }
    void open() {
        bus().dispatchEvent(EventName::SHOW_MEDAL_SERGYMKSINGLE);
        settle();
    }
    // Index 1 is the total of all five counts, 2 the unspent medals, 3 the level and 4 the title.
    std::string value(int index) { return screen.textOf("medalView/medalValue" + std::to_string(index)); }
    // Joins part and bonus number into a name: "level" and 4 read medalView/level4.
    std::string row(std::string_view part, int bonus) {
        return screen.textOf("medalView/" + std::string(part) + std::to_string(bonus));
    }
};

TEST_F(MedalWindowTest, TheTotalGivesTheLevelAndTitle) {
    // Each ten medals give a level, up to 30: 9 stays at 0, 10 gives 1, and 5000 gives 30 just as
    // 300 does.
    const std::tuple<int, const char*, const char*> kTotals[] = {{0, "0", "无"},
                                                                 {9, "0", "无"},
                                                                 {10, "1", "Korivan斗者"},
                                                                 {70, "7", "Korivan斗尊"},
                                                                 {100, "10", "Korivan斗仙"},
                                                                 {300, "30", "Korivan斗圣"},
                                                                 {5000, "30", "Korivan斗圣"}};
    open();
    for (const auto& [total, level, title] : kTotals) {
        setMedals(total, {0, 0, 0, 0});
        EXPECT_EQ(value(1), std::to_string(total));
        EXPECT_EQ(value(3), level) << total;
        EXPECT_EQ(value(4), title) << total;
    }
    // Five values at their largest add up without overflowing.
    constexpr int kMost = std::numeric_limits<int>::max();
    // The true sum is five times the largest int, so the total is expected to stop at that largest
    // value.
    setMedals(kMost, {kMost, kMost, kMost, kMost});
    EXPECT_EQ(value(1), std::to_string(kMost));
    EXPECT_EQ(value(3), "30");
    EXPECT_EQ(row("level", 4), "等 级：5");
}

TEST_F(MedalWindowTest, EachBonusShowsItsLevelEffectAndGoal) {
    // The total counts spent medals too: 6 + 10 + 0 + 0 + 105 = 121, while value 2 shows just the
    // 6 left.
    setMedals(6, {10, 0, 0, 105});
    open();
    EXPECT_EQ(value(1), "121");
    EXPECT_EQ(value(2), "6");
    EXPECT_EQ(row("level", 1), "等 级：1");
    EXPECT_EQ(row("effect", 1), "效果： +1%");
    EXPECT_EQ(row("proficiency", 1), "熟练度 10/30");
    EXPECT_EQ(row("level", 2), "等 级：0");
    EXPECT_EQ(row("proficiency", 2), "熟练度 0/8");
    EXPECT_EQ(row("effect", 4), "效果： +10%");
    EXPECT_EQ(row("proficiency", 4), "熟练度 105/184");
    screen.shot("medal-window");

    player.tap("medalView/index3");
    // The request carries the number of the tapped bonus.
    EXPECT_EQ(server.expect<CCMD13062>().a_state, 3);
    server.push(13062, SCMD13062{1});
    settle();
    EXPECT_EQ(row("proficiency", 3), "熟练度 0/8") << "the window waits for the role's new medals";

    player.tap("medalView/closeBtn");
    // The counts change while the window is closed, so opening it again must read the new ones.
    setMedals(0, {230, 60, 0, 104});
    open();
    EXPECT_EQ(row("level", 1), "等 级：5");
    // At the last level the goal stays at the count reached, 230 of 230.
    EXPECT_EQ(row("proficiency", 1), "熟练度 230/230");
    EXPECT_EQ(row("level", 2), "等 级：4");
    EXPECT_EQ(row("effect", 2), "效果： +8%");
    EXPECT_EQ(row("proficiency", 2), "熟练度 60/104");
    // Exactly 104 already aims at 184, as 105 did above, while 60 of bonus 2 still aims at 104.
    EXPECT_EQ(row("proficiency", 4), "熟练度 104/184");
}

} // namespace
} // namespace korivan::test
