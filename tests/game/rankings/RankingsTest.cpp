/*
 * Drives the ranking window against a scripted server: a test taps or dispatches an event, checks
 * the request that leaves, pushes a hand-made reply and then looks at the screen, the model or the
 * events that follow. RankingWindow opens the window and empties the log of requests, so a test
 * sees only what it caused itself. Personal lists come from pushPersonal, which empties that log
 * again, so a request worth checking has to be expected before the next call of it. LowLevelRole
 * has a fixture of its own because its role is refused the window.
 */
#include "display/Stage.hpp"
#include "game/items/records.hpp"
#include "game/rankings/IndividualRankEquipmentController.hpp"
#include "game/rankings/RankArg.hpp"
#include "game/rankings/RankController.hpp"
#include "game/rankings/RankEquipManager.hpp"
#include "game/rankings/RankManager.hpp"
#include "game/rankings/events.hpp"
#include "game/rankings/records.hpp"
#include "game/role/records.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "platform/Input.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

// The id of the first row's player in a pushed list; row i, counted from zero, gets kOther + i, so
// 玩家2 is 880002.
constexpr int kOther = 880001;

// The value falls as the place number grows (4999 for place 1, 4991 for place 9), so the rows are
// in descending order as they are sent.
SCMDDetail personal(int rank, int id, const std::string& name, int horde = 1, int career = 1, int sex = 1) {
    return {.a_rank = rank,
            .b_roleId = id,
            .c_roleName = name,
            .e_sex = sex,
            .f_horde = horde,
            .g_career = career,
            .h_guild = "凌霄殿",
            .i_rankValue = 5000 - rank};
}

/// A role of level 30 whose ranking window is open on the fight-power list.
class RankingWindow : public InWorld {
protected:
    // Opening the window asks for the personal list at once. That request is taken here and the
    // log emptied, or it would be mistaken for one that a test's own tap sends.
    void SetUp() override {
        InWorld::SetUp();
        player.key('L');
        server.expect<CCMD22001>();
        server.clear();
    }

    // Pushes a personal list of that many rows, places counted from 1. The row at index ownAt is
    // the role itself; the default of -1 matches no index and leaves the role out of the list.
    void pushPersonal(int rows, int ownAt = -1) {
        SCMD22001 reply;
        for (int i = 0; i < rows; ++i) {
            reply.a_arr.push_back(i == ownAt ? personal(i + 1, role.d_id, role.n_name)
                                             : personal(i + 1, kOther + i, "玩家" + std::to_string(i + 1)));
        }
        server.push(22001, reply);
        advance(20);
        // The first row's player goes to the card.
        server.clear();
    }
    // The page label reads "current/total", such as "2/3".
    std::string page() { return screen.textOf("rankView/rankPage"); }
    int& roleLevel() { return role.j_level.value; }
};

TEST_F(RankingWindow, PagesFourRowsAtATimeAndAnEmptyListIsOnePage) {
    // Four rows to a page, rounded up: 9 rows make 3 pages and 100 make 25. No rows would make
    // zero pages, but the label stays at 1/1.
    for (const auto& [rows, shown] : {std::pair{9, "1/3"}, {1, "1/1"}, {100, "1/25"}, {0, "1/1"}}) {
        pushPersonal(rows);
        EXPECT_EQ(page(), shown) << rows;
    }
    pushPersonal(9);
    player.tap("rankView/btn_pageLast");
    EXPECT_EQ(page(), "3/3");
    EXPECT_TRUE(screen.within("rankView/rankList").shows("玩家9"));
    player.tap("rankView/btn_pageNext").tap("rankView/btn_pageFirst");
    EXPECT_EQ(page(), "1/3");
    // Paging works on the rows already received. The log was emptied by the last pushPersonal, so
    // this covers all the taps on the page buttons since.
    server.expectNone();
}

TEST_F(RankingWindow, FindsTheOwnPlaceOrSaysWhyNot) {
    // Index 4 is place 5, the first row of the second page, so the button has to turn the page as
    // well as name the place.
    pushPersonal(9, 4);
    player.tap("rankView/btnMyRank");
    EXPECT_EQ(page(), "2/3");
    EXPECT_TRUE(screen.shows("恭喜！您排在第5名！"));
    player.tapText("乾坤");
    EXPECT_EQ(server.expect<CCMD22001>().b_career, 3);
    // The role is in this list too, at place 5, and still the message is the one about the filter:
    // the chosen career is judged before the rows are searched.
    pushPersonal(9, 4);
    player.tap("rankView/btnMyRank");
    EXPECT_TRUE(screen.shows("您不属于当前阵营、职业或性别！"));
    player.tapText("所有职业");
    // With the filter open again and no own row among the three, the remaining answer is that the
    // role did not make the list.
    pushPersonal(3);
    player.tap("rankView/btnMyRank");
    EXPECT_TRUE(screen.shows("很遗憾，您未进入前100名！"));
}

TEST_F(RankingWindow, TheFilterRowsKeepApartInsideTheirBackgroundAndTheFootOfATabIsItsOwn) {
    pushPersonal(3);
    const DisplayObject& stage = *screen.get("rankView")->stage();
    const Rect background = screen.get("rankView/filterBg")->getBounds(stage);
    std::optional<Rect> above;
    for (const char* bar : {"rankView/campBar", "rankView/careerBar", "rankView/sexBar"}) {
        const Rect row = screen.get(bar)->getBounds(stage);
        EXPECT_GE(row.top(), background.top()) << bar;
        EXPECT_LE(row.bottom(), background.bottom()) << bar;
        if (above) {
            EXPECT_LE(above->bottom(), row.top()) << bar << " runs into the row above";
        }
        above = row;
    }
    const Rect xianDi = screen.get("rankView/campBar/b_2")->getBounds(stage);
    // The tap lands one pixel above the lower edge of 仙帝, where a career row reaching too far up
    // would catch it. A horde of 2 with the career still 0 shows that the camp row took it.
    player.tap(Point(xianDi.x + xianDi.width / 2, xianDi.bottom() - 1));
    const auto request = server.expect<CCMD22001>();
    EXPECT_EQ(request.a_horde, 2);
    EXPECT_EQ(request.b_career, 0);
}

TEST_F(RankingWindow, CategoriesSendTheirRequestsAndOnlyPersonalListsKeepTheCard) {
    Heard<NoPayload> clears(bus(), EventName::INDIVIDUAL_RANK_EQUIPMENT_CLEAR);
    bus().dispatchEvent(EventName::SHOW_UI_RANK, std::optional<std::string>("武器排行"));
    EXPECT_EQ(server.expect<CCMD22002>().a_type, 1);
    // The weapon list clears the card once. The count is still 1 after the level list below, since
    // a personal list keeps the card.
    EXPECT_EQ(clears.count(), 1);
    server.push(22002, SCMD22002{});
    advance(20);
    bus().dispatchEvent(EventName::SHOW_UI_RANK, std::optional<std::string>("等级排行"));
    EXPECT_EQ(server.expect<CCMD22001>().d_rankType, 1);
    EXPECT_EQ(clears.count(), 1);
    pushPersonal(0);
    bus().dispatchEvent(EventName::SHOW_UI_RANK, std::optional<std::string>("法宝排行"));
    server.expect(22016);
    server.push(22016, SCMD22016{});
    advance(20);
    // A camp filter means nothing to this list, so the tap sends no request; the refresh button
    // then asks for the same list again.
    player.tapText("仙帝");
    server.expectNone();
    player.tap("rankView/btnRefresh");
    server.expect(22016);
    bus().dispatchEvent(EventName::SHOW_UI_RANK, std::optional<std::string>("诛魔阵(多人)"));
    server.expect(22009);
}

TEST_F(RankingWindow, TheModelResolvesTextsSortsAndNamesTheCardsPlayer) {
    Heard<int> cards(bus(), EventName::INDIVIDUAL_RANK_EQUIPMENT_DISPLAY);
    // The last number of a row is the grade, 3 and 9, and the fourth is the owner's id. The second
    // row wins on grade, so the card is asked for 502 although 501 comes first.
    server.push(22004, SCMD22004{{{1, 11, "霓裳", 501, "甲", 0, 60, 1, 1, 3},
                                  {2, 12, "青鸾", 502, "乙", 0, 58, 1, 1, 9}}});
    advance(20);
    EXPECT_THAT(cards.take(), ElementsAre(502)) << "the owner of the highest grade";

    RankRows rows;
    // Keeps the latest rows that the model announces, so each check below reads the result of the
    // reply pushed just before it.
    RankManager::getInstance().addEventListener(RankEvent::CHANGEDATA, this,
                                                [&rows](const RankRows& r) { rows = r; });
    // Four entries become two rows. Layer 30 comes first although it was sent last; A and B share
    // layer 4, so their names are joined, each followed by a space, and the row takes the later
    // time, 20. C's entry gets no row of its own.
    server.push(22005, SCMD22005{{{10, 4, "A"}, {20, 4, "B"}, {30, 5, "C"}, {40, 30, "D"}}});
    advance(20);
    ASSERT_EQ(rows.data->size(), 2U);
    EXPECT_EQ(rows.data->at(0).layerNum, 30);
    EXPECT_EQ(rows.data->at(1).names, "A B ");
    EXPECT_EQ(rows.data->at(1).time, 20);

    server.push(22007, SCMD22007{{{"低", 1, 10, 1, 0, 1, 0, 50}, {"高", 2, 10, 1, 0, 2, 0, 50}}});
    advance(20);
    EXPECT_EQ(rows.data->at(0).name, "高") << "equal exploits go by flags";
    // The guild's name arrives as the literal word "undefined", which has to turn into an empty
    // text instead of being shown.
    server.push(22008, SCMD22008{{{"甲", 0, 100, 9, "undefined", 3, 1, 1}}});
    advance(20);
    EXPECT_EQ(rows.data->at(0).guildName, "");
    EXPECT_EQ(rows.data->at(0).career, "新人");
    EXPECT_EQ(RankManager::careerText(7), "未知");
    EXPECT_EQ(RankManager::hordeText(9), "");
    EXPECT_NE(RankManager::hordeText(3), "妖尊");
    // The take above emptied the record, so this covers the three lists pushed since: none of them
    // names a player for the card.
    EXPECT_EQ(cards.count(), 0);

    EXPECT_EQ(RankArg::vipLabel(5), RankArg::vipLabel(4));
    EXPECT_EQ(RankArg::vipLabel(6), "") << "past the table";
}

TEST_F(RankingWindow, TheCardTakesOnlyItsOwnPlayersEquipmentAndRatesSafely) {
    pushPersonal(3);
    player.within("rankView/rankList").tapText("玩家2");
    // A row of another player sends three requests: the role's details, the equipment and the
    // likes.
    EXPECT_EQ(server.expect<CCMD13029>().a_roleId, kOther + 1);
    EXPECT_EQ(server.expect<CCMD15011>().a_id, kOther + 1);
    server.expect<CCMD44000>();
    server.push(13029, SCMD13029{.a_roleId = kOther + 1,
                                 .b_roleName = "玩家2",
                                 .c_zhenying = 2,
                                 .d_sex = 2,
                                 .e_level = 50,
                                 .f_job = 3});
    const SCMDGoodsList sword{.a_id = 7, .b_typeId = 11006, .c_sitGrid = 1, .d_number = 1};
    // An answer for 880001 while the card waits for 880002, as when a reply for an earlier row
    // comes late. It must leave the slots empty.
    server.push(15011, SCMD15011{.a_result = 1, .b_id = kOther, .d_goodsList = {sword}});
    advance(20);
    EXPECT_FALSE(RankEquipManager::getInstance().Equipment->at(1)) << "another player's list";
    const SCMDGoodsList stray{.a_id = 8, .b_typeId = 11006, .c_sitGrid = 17, .d_number = 1};
    const SCMDGoodsList mount{.a_id = 9, .b_typeId = 11006, .c_sitGrid = 12, .d_number = 1};
    // The right player's list fills slot 1 even with a stray position and a mount beside the
    // sword, and the mount's slot stays empty.
    server.push(15011, SCMD15011{.a_result = 1, .b_id = kOther + 1, .d_goodsList = {sword, stray, mount}});
    advance(20);
    EXPECT_TRUE(RankEquipManager::getInstance().Equipment->at(1));
    EXPECT_FALSE(RankEquipManager::getInstance().Equipment->at(EquipmentVo::kMount));
    EXPECT_TRUE(screen.within("individualView").shows("仙  50级  乾坤  女"));

    server.push(44000, SCMD44000{.a_loved = 3, .b_fackd = 1, .c_fansName = "<b>粉</b>", .f_fansLev = 40});
    advance(20);
    EXPECT_TRUE(screen.within("individualView").shows("<b>粉</b>")) << "the fan's name is not markup";

    player.tap("individualView/tudButton");
    EXPECT_EQ(server.expect<CCMD44001>().b_type, 3);
    server.push(44001, SCMD44001{1});
    advance(20);
    EXPECT_TRUE(screen.shows("评价成功"));
    // A rating that succeeded asks for the likes again, so that the card can show the new count.
    server.expect<CCMD44000>();
    server.push(44001, SCMD44001{9});
    advance(20);
    EXPECT_TRUE(screen.shows("评价失败"));

    bus().dispatchEvent(EventName::INDIVIDUAL_RANK_EQUIPMENT_CLEAR);
    player.tap("individualView/lovedButton");
    EXPECT_EQ(server.expect<CCMD44001>().a_playId, kOther + 1) << "the player whom the card still shows";
}

TEST_F(RankingWindow, TheOwnRowAsksNothingButTheLikesAndCannotBeRated) {
    pushPersonal(3, 0);
    player.within("rankView/rankList").tapText(role.n_name);
    // The own row skips the details and the equipment that another player's row asks for. Once the
    // request for the likes is taken, nothing may be left in the log.
    server.expect<CCMD44000>();
    server.expectNone();
    EXPECT_FALSE(screen.shows("悄悄话"));
    player.tap("individualView/lovedButton");
    // The refusal comes from the client itself, with no rating sent.
    EXPECT_TRUE(screen.shows("不能评价自己"));
    server.expectNone();
}

class LowLevelRole : public InWorld {
protected:
    // Set in the constructor, which runs before SetUp, so the level is in place before the world
    // is entered.
    LowLevelRole() { role.j_level = 10; }
};

TEST_F(LowLevelRole, CannotOpenTheRankings) {
    bus().dispatchEvent(EventName::SHOW_UI_RANK, std::optional<std::string>("武器排行"));
    EXPECT_TRUE(screen.shows("新手期不可以查看"));
    EXPECT_FALSE(screen.has("rankView"));
    // Names the weapon list's command, so other requests in the log do not matter here.
    server.expectNone(22002);
}

} // namespace
} // namespace korivan::test
