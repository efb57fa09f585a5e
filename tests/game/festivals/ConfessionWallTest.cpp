/*
 * Checks the wall of confessions with a scripted server: how a list becomes ranked rows, how a
 * vote changes one row, and what the client refuses before it posts. A full list sorts and
 * rebuilds the rows, while a vote result only rewrites the row with its id. Vote results are told
 * only while the wall is shown, whereas post results are told even when it is hidden.
 */
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/valentine/ConfessionView.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

SCMD30024Node confession(int id, std::string from, int votes) {
    return {.a_confessionId = id,
            .b_player1Name = std::move(from),
            .c_player2Name = "林月如",
            .d_confession = "愿与你看遍桃源的花",
            .e_ticketNum = votes};
}

class ConfessionWall : public InWorld {
protected:
    ConfessionView& wall() const { return *KaiFuActivityController::getInstance().confessionView(); }

    // The wall is made visible before the list arrives, and the advance gives it time to draw.
    void show(std::vector<SCMD30024Node> list) {
        wall().setIsPop(true);
        wall().updata(SCMD30024{.a_confessionList = std::move(list), .b_tikcetNum = 99});
        advance(50);
    }
};

TEST_F(ConfessionWall, TheMostVotedComeFirstAndOnlyTheFirstIsTheBest) {
    // The ids come in the order 1, 2, 3, but 12, 7 and 5 votes put them as 2, 3, 1.
    show({confession(1, "云无涯", 5), confession(2, "<i>青衫客</i>", 12), confession(3, "月下小满", 7)});
    ASSERT_EQ(wall().rows().size(), 3U);
    EXPECT_EQ(wall().rows()[0]->confessionVO().id(), 2);
    EXPECT_EQ(wall().rows()[2]->confessionVO().id(), 1);
    EXPECT_TRUE(wall().rows()[0]->hasTheBestLogo());
    EXPECT_FALSE(wall().rows()[1]->hasTheBestLogo());
    // The leading number is the place in the ranking, not the id, and markup in the name stays
    // text.
    EXPECT_TRUE(screen.shows("1.<i>青衫客</i>对林月如深情地说："));
    EXPECT_TRUE(screen.shows("投票(12)"));
    EXPECT_TRUE(screen.within("confessionView").shows("99"));
    screen.shot("festivals-confessionWall");

    show({confession(4, "云无涯", 1)});
    EXPECT_TRUE(wall().rows()[0]->hasTheBestLogo());
    // Without a list the rows go, but the shown number stays at 99 although 5 came along.
    wall().updata(SCMD30024{.b_tikcetNum = 5});
    EXPECT_TRUE(wall().rows().empty());
    EXPECT_TRUE(screen.within("confessionView").shows("99"));
}

TEST_F(ConfessionWall, AVoteChangesOnlyItsRow) {
    show({confession(1, "云无涯", 5), confession(2, "青衫客", 12)});
    player.within(screen.get("confession1")).tapLink("1");
    EXPECT_EQ(server.expect<CCMD30025>().a_confessionId, 1);
    // 13 votes now beat 12, yet neither the order nor the logo moves; sorting belongs to a full
    // list.
    server.push(30025, SCMD30025{.a_result = 1, .b_confessionId = 1, .c_ticketNum = 13});
    advance(50);
    EXPECT_TRUE(screen.shows("投票成功"));
    EXPECT_TRUE(screen.within("confession1").shows("投票(13)"));
    EXPECT_EQ(wall().rows()[0]->confessionVO().id(), 2);
    EXPECT_TRUE(wall().rows()[0]->hasTheBestLogo());
    // No row has id 9, so only the message is told.
    server.push(30025, SCMD30025{.a_result = 2, .b_confessionId = 9, .c_ticketNum = 1});
    advance(50);
    EXPECT_TRUE(screen.shows("您已经投过票了"));
}

TEST_F(ConfessionWall, APostNeedsANameAndWordsThatAreNotThePrompt) {
    show({});
    player.tap("_sendConfession");
    EXPECT_TRUE(screen.shows("请先输入梦中情人名字"));
    // The leading space stays in the posted name, while the words are trimmed at both ends.
    player.fill("_dreamloverTxt", " 林月如");
    player.fill("confessionInput", "   ");
    player.tap("_sendConfession");
    EXPECT_TRUE(screen.shows("请先输入表白语句噢！"));
    // The prompt comes back once the empty input loses the focus.
    player.tap("_dreamloverTxt");
    EXPECT_TRUE(screen.shows("表白语句"));
    // The prompt standing in the input counts as no words, so nothing is sent.
    player.tap("_sendConfession");
    server.expectNone(30026);
    player.fill("confessionInput", "ｇｍ说的");
    player.tap("_sendConfession");
    EXPECT_TRUE(screen.shows("输入的表白语句含有非法字符"));

    // The plain letters pass, where the full-width ones were refused.
    player.fill("confessionInput", "  GM也爱你  ");
    player.tap("_sendConfession");
    const auto post = server.expect<CCMD30026>();
    EXPECT_EQ(post.a_dreamloverName, " 林月如");
    EXPECT_EQ(post.b_confession, "GM也爱你");
}

TEST_F(ConfessionWall, WhileTheWallIsHiddenOnlyThePostIsTold) {
    show({confession(1, "云无涯", 5)});
    wall().setIsPop(false);
    // Both results come while the wall is hidden, and one wait covers the two.
    server.push(30025, SCMD30025{.a_result = 1, .b_confessionId = 1, .c_ticketNum = 6});
    server.push(30026, SCMD30026{.a_result = 6});
    advance(50);
    EXPECT_FALSE(screen.shows("投票成功"));
    EXPECT_TRUE(screen.shows("表白对象不存在"));
}

} // namespace
} // namespace korivan::test
