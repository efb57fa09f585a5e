#include "core/GameDispatcher.hpp"
#include "game/rankings/RankController.hpp"
#include "game/rankings/events.hpp"
#include "game/rankings/records.hpp"
#include "game/rankings/view/RankView.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/standInAnswer.hpp"
#include "platform/Input.hpp"
#include "ui/icons/icons.hpp"
#include "ui/navigation/CustomDownMenu.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan::test {
namespace {

class RankingsAgainstStandIn : public WithStandIn {
protected:
    // High enough for the rankings, which turn a beginner of level 10 away.
    RankingsAgainstStandIn() { role.record.j_level = 40; }

    // The wait gives the request time to be answered and the rows time to appear; without it a
    // test would look at an empty list.
    void openRankings() {
        player.key('L');
        advance(300);
    }
    std::string page() { return screen.textOf("rankView/rankPage"); }
};

TEST_F(RankingsAgainstStandIn, BrowsesTheFightPowerListLikesAPlayerAndFindsTheOwnPlace) {
    openRankings();
    ASSERT_TRUE(screen.has("rankView"));
    EXPECT_TRUE(screen.within("rankView/rankList").shows("剑无痕"));
    // Six rows at four to a page make two pages.
    EXPECT_EQ(page(), "1/2") << "five sample players and the own role";
    EXPECT_FALSE(screen.has("individualView")) << "the card waits for a row";
    screen.shot("rankings-window");

    player.within("rankView/rankList").tapText("慕容紫嫣");
    advance(300);
    EXPECT_TRUE(screen.within("individualView").shows("慕容紫嫣"));
    // The card opens beside the window, so its close button must be mostly on the screen and not
    // pushed over the edge or covered.
    EXPECT_GT(screen.shownShare(screen.get("individualView/closeBtn")), 0.7);
    EXPECT_TRUE(screen.within("individualView/individualEquipment/slot1").has<IItemIcon>());
    EXPECT_TRUE(screen.shows("悄悄话")) << "another player's row has its menu";
    player.tap("individualView/lovedButton");
    advance(300);
    EXPECT_TRUE(screen.shows("评价成功"));
    EXPECT_EQ(screen.textOf("individualView/lovedCount"), "1");
    EXPECT_TRUE(screen.within("individualView").shows(role.record.n_name)) << "the top fan";
    screen.shot("rankings-card");

    player.tap("individualView/lovedButton");
    advance(300);
    EXPECT_TRUE(screen.shows("对同一玩家每天只能评价一次"));

    player.tap("rankView/btnMyRank");
    advance(300);
    // Only the start of the message is checked, which leaves the exact place open; the page below
    // shows that it is 5 or 6.
    EXPECT_TRUE(screen.shows("恭喜！您排在第"));
    EXPECT_EQ(page(), "2/2");
}

// The guild ranking holds every guild that the lists of guilds hold, 逍遥 that holds the city among them.
TEST_F(RankingsAgainstStandIn, TheGuildRankingRanksEveryGuildByLevelAndFunds) {
    const auto ranking = standInAnswer<SCMD22003>(*this, 22003, CCMD22003{1});
    ASSERT_TRUE(ranking);
    std::vector<std::string> names;
    for (const s22::SCMDGuildInfo& row : ranking->a_arr) {
        names.push_back(row.c_guildName);
        // The name was added just before, so the size is the row's place counted from 1: the first
        // row must carry rank 1.
        EXPECT_EQ(row.a_rank, static_cast<int>(names.size()));
    }
    EXPECT_THAT(names, testing::ElementsAre("凌霄殿", "逍遥", "天涯阁", "听雨楼", "落霞盟"));
    EXPECT_EQ(ranking->a_arr.at(1).e_guildMaster, "月下小满");
}

/// The chosen list is marked in the tree, and the window stands back where it was once the card has gone.
TEST_F(RankingsAgainstStandIn, TheTreeMarksTheChosenListAndTheWindowComesBackFromBesideTheCard) {
    openRankings();
    // The reference is kept so that the position of this same window can be read again after it
    // has moved and come back.
    const auto window = screen.get("rankView");
    const Point before{window->x(), window->y()};
    // The mark is an extra child of the chosen entry's button. Comparing two entries with each
    // other avoids relying on how many children a plain button has.
    const auto markedOver = [&](const char* list, const char* other) {
        return screen.get<CustomButton>(std::string("rankView/") + list)->numChildren() >
               screen.get<CustomButton>(std::string("rankView/") + other)->numChildren();
    };
    EXPECT_TRUE(markedOver("战斗力排行", "等级排行"));
    player.tap("rankView/等级排行");
    advance(300);
    EXPECT_TRUE(markedOver("等级排行", "战斗力排行"));

    player.within("rankView/rankList").tapText("慕容紫嫣");
    advance(300);
    ASSERT_TRUE(screen.has("individualView"));
    // Only the sideways move is checked here; once the card is closed both coordinates must be
    // back.
    EXPECT_NE(window->x(), before.x) << "it stands aside for the card";
    player.tap("individualView/closeBtn");
    advance(300);
    EXPECT_FALSE(screen.has("individualView"));
    EXPECT_EQ(window->x(), before.x);
    EXPECT_EQ(window->y(), before.y);
}

TEST_F(RankingsAgainstStandIn, AWeaponRowShowsTheItemsDetail) {
    openRankings();
    // The weapon list belongs to another group of the tree than the one open at first, so the
    // headers are tapped before the entry itself.
    player.tap("rankView/rankTree/personnal_rank/header")
        .tap("rankView/rankTree/equip_rank/header")
        .tapText("武器排行");
    advance(300);
    EXPECT_TRUE(screen.within("rankView").shows("武器排行"));
    ASSERT_TRUE(screen.within("rankView/rankList").shows("剑无痕"));
    player.within("rankView/rankList").tapText("剑无痕");
    advance(300);
    EXPECT_TRUE(screen.shows("复制名字"));
    // The tip can open before the item's data is there, so the loading text must have given way to
    // the detail.
    EXPECT_FALSE(screen.shows("资料加载中")) << "the detail has come";
    screen.shot("rankings-weapon");
}

TEST_F(RankingsAgainstStandIn, AGoddessRowShowsItsGoddessAndItsMenuBesideTheOwnersCard) {
    openRankings();
    player.tapText("女神排行");
    advance(300);
    const std::vector<std::string> rows = screen.within("rankView/rankList").texts();
    // Gives the position of the first text that matches exactly, so a smaller number means further
    // up the list. A text that is not in the list gets the list's length and so counts as last.
    const auto at = [&](std::string_view text) { return std::ranges::find(rows, text) - rows.begin(); };
    EXPECT_LT(at("青鸾"), at("霓裳")) << "the best grade first, in the order of the places";
    EXPECT_LT(at("霓裳"), at("素心"));
    EXPECT_LT(at("1"), at("2"));

    player.within("rankView/rankList").tapText("霓裳");
    advance(300);
    EXPECT_FALSE(screen.shows("物品信息已过期"));
    EXPECT_TRUE(screen.within("goodsInfoLayer").shows("霓裳")) << "the goddess's own tip";
    EXPECT_TRUE(screen.within("individualView").shows("慕容紫嫣")) << "her owner's card";
    // Fetched by its type, since the menu is a window apart from the list and the card.
    const Ref<DisplayObject> menu = screen.get<CustomDownMenu>();
    EXPECT_GT(screen.shownShare(menu), 0.7) << "the card leaves the row's menu in sight";
    screen.shot("rankings-goddess");
    player.within(menu).tapText("复制名字");
    // The menu belongs to the owner: what it copies is her name and not that of the goddess in the
    // row.
    EXPECT_EQ(clipboard.text(), "慕容紫嫣");
}

TEST_F(RankingsAgainstStandIn, TheOwnCardShowsItsSwordsTipAndTheCardsPlayerCanBeRatedFromAnyList) {
    openRankings();
    // The own role comes after the first four rows, so the list is turned to its second page
    // before the name can be tapped.
    player.tap("rankView/btn_pageNext").within("rankView/rankList").tapText(role.record.n_name);
    advance(300);
    player.tap("individualView/individualEquipment/slot1");
    advance(300);
    EXPECT_TRUE(screen.shows("初入江湖的防身之物")) << "the own sword's tip, fetched at the tap";
    screen.shot("rankings-own-sword");

    // Back to the first page, where 剑无痕 stands; tapping his row turns the card from the own role
    // to a player who can be rated.
    player.tap("rankView/btn_pageFirst").within("rankView/rankList").tapText("剑无痕");
    advance(300);
    player.tap("individualView/lovedButton");
    advance(300);
    EXPECT_TRUE(screen.shows("评价成功"));
    // Another list, as the server-opening page opens one; the card stays.
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_RANK,
                                                std::optional<std::string>("武器排行"));
    advance(300);
    ASSERT_TRUE(screen.within("individualView").shows("剑无痕")) << "the card still shows him";
    player.tap("individualView/lovedButton");
    advance(300);
    // The refusal proves that the like still went to 剑无痕, whom the first tap had rated: changing
    // the list did not change the card's player.
    EXPECT_TRUE(screen.shows("对同一玩家每天只能评价一次")) << "a second like on him is answered";
}

} // namespace
} // namespace korivan::test
