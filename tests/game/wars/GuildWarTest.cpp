/*
 * Checks how the client runs a guild war by pushing numbered server messages into it, then reading
 * the screen, the panels and the requests it sends back. Two plain tests call the trophy and
 * ranking rules directly, and the rest run in a game world through the fixture. Most war tests
 * first go onto the war map, where the client asks for the records, and then push a state or a
 * ranking that brings up panels. Those panels are reached through getInstance() or existing(), so
 * a test that goes on to a second war or another map meets the same objects again.
 */
#include "core/GameDispatcher.hpp"
#include "display/BitmapData.hpp"
#include "display/text/TextField.hpp"
#include "game/daily/events.hpp"
#include "game/dialog/DialogueTypeConst.hpp"
#include "game/dialog/records.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/events.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/wars/BattlegroundController.hpp"
#include "game/wars/BattlegroundShopController.hpp"
#include "game/wars/events.hpp"
#include "game/wars/records.hpp"
#include "game/wars/view/BattlegroundBossPanel.hpp"
#include "game/wars/view/BattlegroundInfoPanel.hpp"
#include "game/wars/view/BattlegroundRankView.hpp"
#include "game/wars/view/BattlegroundRecordsPanel.hpp"
#include "harness/InWorld.hpp"
#include "harness/sceneActors.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"

#include <algorithm>
#include <climits>
#include <fmt/format.h>
#include <functional>
#include <optional>

namespace korivan::test {
namespace {

// The panels and the leave request depend on standing on this map. The tests go to kCity when they
// need the same window or panel off the war map.
constexpr int kWarMap = 520;
constexpr int kCity = 300;

class GuildWarTest : public InWorld {
protected:
    GuildWarTest() {
        // The guild name is compared with the names in replies: a stronghold holder or ranked
        // guild called 天道 counts as the player's own. Changing it here breaks the tip and the
        // red-name checks below.
        role.y0_bangName = "天道";
        role.j_level = 40;
    }
    BattlegroundController& controller() { return BattlegroundController::getInstance(); }
    // Entering the war map makes the client send 39007. The helper checks for that request, so it
    // fails at once if the entry does not ask for the records.
    void enterWar() {
        enterScene(kWarMap, {16, 40});
        settle();
        server.expect(39007);
    }
    // Pushes the whole state of the war. A boss value of 1 stands and 0 has fallen, so {1, 0, 1}
    // greys the second boss only, and {0, 0, 0} goes straight to the stronghold phase. The
    // defaults leave the advanced stronghold without a holder. The values are narrowed to Int8, so
    // they have to fit in -128 to 127.
    void pushState(std::array<int, 3> bosses, int place1 = 0, std::string holder = {}) {
        server.push(39019, SCMD39019{.a_boss1 = static_cast<Int8>(bosses[0]),
                                     .b_boss2 = static_cast<Int8>(bosses[1]),
                                     .c_boss3 = static_cast<Int8>(bosses[2]),
                                     .d_place1 = static_cast<Int8>(place1),
                                     .e_name1 = std::move(holder),
                                     .h_flag1 = 4,
                                     .k_less = 600});
    }
    // Takes a null pointer and answers false, so the result of existing() can be passed straight
    // in. It asks whether the panel is in the UI layer, not where it stands: a panel waiting off
    // screen still counts.
    bool onHud(DisplayObject* panel) {
        return panel && LayerManager::uiLayer()->contains(Ref<DisplayObject>(panel));
    }
};

TEST(GuildWarRules, TheCarryStateNamesTheTrophyAndItsColour) {
    // The cases sit on the edges of two runs of four: 8 to 11 give kind 0 with colours 1 to 4, and
    // 12 to 15 give kind 1 with colours 1 to 4. The value 7 lies just below the first run, and
    // INT_MIN would overflow if an offset were subtracted before the range is checked. Both give
    // kind -1 and colour 0.
    const std::array<std::tuple<int, int, int>, 6> cases{
        {{8, 0, 1}, {11, 0, 4}, {12, 1, 1}, {15, 1, 4}, {7, -1, 0}, {INT_MIN, -1, 0}}};
    for (const auto& [carry, kind, color] : cases) {
        const GuildWarTrophy trophy = trophyOfCarryState(carry);
        EXPECT_EQ(trophy.kind, kind) << carry;
        EXPECT_EQ(trophy.color, color) << carry;
    }
}

TEST(GuildWarRules, RanksAreSortedByTheirKeysAndNumberedFromOne) {
    SCMD39021 reply;
    // 甲 and 乙 tie at 100 merit, so level 4 beats level 3 even though 乙 has the lower third number,
    // 5 against 10. 丙 comes first by merit alone, at the top of the int range.
    reply.a_last = {{"甲", 3, 10, 100}, {"乙", 4, 5, 100}, {"丙", 9, 9, INT_MAX}};
    reply.b_weekly = {{"甲", 3, 500, 50}, {"乙", 3, 900, 50}};
    // All three have 30 points. 旗 and 丹 have two flags each and the one core puts 丹 ahead, while 慢
    // comes last in spite of nine kills and the higher level.
    reply.c_daily = {
        {.a_name = "慢", .c_lv = 50, .d_numberForkill = 9, .h_battlegroundPoint = 30},
        {.a_name = "旗", .c_lv = 30, .f_numberForFlag = 2, .h_battlegroundPoint = 30},
        {.a_name = "丹", .c_lv = 30, .f_numberForFlag = 2, .g_numberForCore = 1, .h_battlegroundPoint = 30}};
    const GuildWarRanks ranks = sortedRanks(reply);
    ASSERT_EQ(ranks.last.size(), 3U);
    EXPECT_EQ(ranks.last[0].a_name, "丙");
    EXPECT_EQ(ranks.last[1].a_name, "乙") << "equal merit: the higher guild level first";
    // The id is the place after sorting: 甲 arrived first in the reply and is numbered 3 here.
    EXPECT_EQ(ranks.last[2].id, 3U);
    EXPECT_EQ(ranks.weekly[0].a_name, "乙") << "equal week: the higher total first";
    ASSERT_EQ(ranks.daily.size(), 3U);
    EXPECT_EQ(ranks.daily[0].a_name, "丹");
    EXPECT_EQ(ranks.daily[1].a_name, "旗") << "flags come before kills";
    EXPECT_EQ(ranks.daily[2].id, 3U);
}

TEST_F(GuildWarTest, SigningUpAsksEachTimeAndOnlySuccessClosesTheWindow) {
    // The number is the countdown in seconds. This one message brings both the sign-up window and
    // its icon.
    server.push(39029, SCMD39029{120});
    ASSERT_TRUE(screen.has("battlegroundSignupView"));
    EXPECT_EQ(controller().iconCount(), 1U);
    // The refusal, 4, comes before the success, 1. The second turn taps the same window again, so
    // the loop also proves that a refusal leaves it open.
    for (const int result : {4, 1}) {
        player.tap("battlegroundSignupView/signup");
        EXPECT_TRUE(screen.shows("是否报名参加帮派之战，报名成功后将扣除100000帮派资金。"));
        player.tapText("是");
        EXPECT_TRUE(server.expect(39002).body().empty());
        server.push(39002, SCMD39002{static_cast<Int16>(result)});
    }
    EXPECT_TRUE(screen.shows("帮派资金不足参加本次帮派之战"));
    EXPECT_TRUE(screen.shows("报名成功"));
    EXPECT_FALSE(screen.has("battlegroundSignupView"));

    server.push(39023, SCMD39023{60});
    EXPECT_EQ(controller().iconCount(), 2U) << "the sign-up icon stays beside the started one";
    // One second past the started icon's 60, while the sign-up icon, given 120, still has time
    // left.
    advance(61'000);
    EXPECT_EQ(controller().iconCount(), 1U) << "each icon leaves when its own countdown ends";
    // The other closes up over its place, and takes a tap there once the player has seen it move.
    advanceFrames(1);
    advance(1100);
    // The icon left over is now the first child. Tapping it opens the sign-up window that the
    // success had closed, which shows that it is the sign-up's icon that stayed.
    player.tap(screen.get<Sprite>("battlegroundIcon")->getChildAt(0));
    EXPECT_TRUE(screen.has("battlegroundSignupView"));

    server.push(39030);
    EXPECT_TRUE(screen.shows("帮派之战已经开始，是否立即进入？"));
    player.tapText("是");
    server.expect(39003);
    // The role is level 40, yet the level text appears: the refusal follows the server's code, not
    // a check of the level in the client.
    server.push(39003, SCMD39003{2});
    EXPECT_TRUE(screen.shows("等级必须达到35级才能进入茎荒"));
    server.push(39003, SCMD39003{9});
    EXPECT_FALSE(screen.shows("操作失败")) << "a code without a text shows nothing";
}

// The war begins while the player reads an NPC's talk or a cleared dungeon's leave prompt counts down: its
// question, which comes by itself, waits behind the talk or the prompt and is asked once it has closed,
// unless the war has ended meanwhile.
TEST_F(GuildWarTest, TheStartsQuestionWaitsBehindATalkAndTheLeavePrompt) {
    constexpr int kNpc = 77;
    constexpr int kDungeon = 10920;
    constexpr const char* kQuestion = "帮派之战已经开始，是否立即进入？";
    // The NPC has to be in the contents before the scene is entered. It stands one tile from the
    // role's place at (12, 22).
    contents.d_npcList.push_back(npcAt(kNpc, {13, 22}));
    enterScene(kCity, {12, 22});
    advance(500);
    // Opens a talk, runs the given step while it is open, checks that the question stays away for
    // a second, then closes the talk by its only answer and allows 100 ms for what was waiting. A
    // failed ASSERT inside leaves the lambda only, so the test itself goes on.
    const auto talkWhile = [&](const std::function<void()>& meanwhile) {
        server.push(32000, SCMD32000{kNpc, {}, {{{{DialogueTypeConst::NO, "告辞", ""}}}}});
        advance(500);
        ASSERT_TRUE(screen.has("dialogView"));
        meanwhile();
        advance(1000);
        EXPECT_FALSE(screen.shows(kQuestion)) << "it came over the talk";
        player.tap("answerStrip");
        ASSERT_FALSE(screen.has("dialogView"));
        advance(100);
    };
    talkWhile([&] { server.push(39030); });
    EXPECT_TRUE(screen.shows(kQuestion)) << "it was not asked after the talk";
    player.tapText("是");
    server.expect(39003);

    // Two starts while the talk is open ask once; taken onto the war map meanwhile, the player is not asked.
    talkWhile([&] {
        server.push(39030);
        server.push(39030);
    });
    // Declining closes the one question. If the second start had queued another, it would come up
    // within the next 100 ms.
    player.tapText("否");
    advance(100);
    EXPECT_FALSE(screen.shows(kQuestion)) << "asked twice";
    // The talk is opened by hand here because talkWhile would close it with a tap on the answer,
    // whereas this case leaves it by changing the map.
    server.push(32000, SCMD32000{kNpc, {}, {{{{DialogueTypeConst::NO, "告辞", ""}}}}});
    advance(500);
    server.push(39030);
    enterWar();
    advance(500);
    EXPECT_FALSE(screen.shows(kQuestion)) << "asked on the war map";

    enterScene(kDungeon, {8, 22});
    advance(500);
    // This event stands for the last monster's fall and brings up the leave prompt.
    bus().dispatchEvent(EventName::MONSTER_CLEAN);
    advance(1000);
    ASSERT_TRUE(screen.shows("已经完成副本，是否离开？"));
    server.push(39030);
    advance(1000);
    EXPECT_FALSE(screen.shows(kQuestion)) << "it came over the leave prompt";
    // Staying closes the prompt without leaving the dungeon, so the waiting question is asked on
    // the spot.
    player.tapText("暂不离开");
    advance(100);
    EXPECT_TRUE(screen.shows(kQuestion)) << "it was not asked after the prompt";
}

TEST_F(GuildWarTest, WarMapRepliesWaitForTheFirstEntryAndTheStateSetsUpThePanels) {
    server.push(39005, SCMD39005{1});
    // existing() may give null, so it can tell that the early reply made no panel.
    EXPECT_EQ(BattlegroundBossPanel::existing(), nullptr) << "dropped before the first entry";
    enterWar();

    pushState({1, 0, 1});
    auto& bosses = BattlegroundBossPanel::getInstance();
    auto& info = BattlegroundInfoPanel::getInstance();
    EXPECT_EQ(controller().state(), BattlegroundController::kBossPhase);
    EXPECT_TRUE(bosses.boss(2)->greyed());
    EXPECT_FALSE(bosses.boss(1)->greyed());
    // The x position tells which panel is in use: 0 is its place on screen, and a negative x keeps
    // it out of view while it remains on the HUD.
    EXPECT_EQ(bosses.x(), 0);
    EXPECT_LT(info.x(), 0) << "the info panel waits off screen";
    EXPECT_TRUE(screen.has("battlegroundRecordsPanel"));
    screen.shot("guildwar-boss-panel");

    GameDispatcher::getInstance().dispatchEvent(EventName::GOTO_FARM);
    EXPECT_FALSE(onHud(&bosses)) << "the farm takes the panel of the phase away";
    EXPECT_TRUE(onHud(&info));
    GameDispatcher::getInstance().dispatchEvent(EventName::EXIT_FROM_FRAM);
    EXPECT_TRUE(onHud(&bosses));

    // Value 3 greys the third boss, and 9 names no boss and must do no harm. Boss 1 has not been
    // reported fallen, so the change of phase below comes from 39020 itself and not from counting
    // the bosses.
    server.push(39005, SCMD39005{3});
    server.push(39005, SCMD39005{9});
    EXPECT_TRUE(bosses.boss(3)->greyed());
    server.push(39020);
    // Leaves time for the panels to change places before the info panel's x is read.
    advance(1200);
    EXPECT_EQ(controller().state(), BattlegroundController::kStrongholdPhase);
    EXPECT_EQ(info.x(), 0);
    server.push(39006, SCMD39006{1, "<i>逍遥</i>"});
    EXPECT_EQ(info.holderLabel(), "高级据点\n<i>逍遥</i>");
    // The label shows the name as it came, while the tip is read as markup, so there the name's
    // angle brackets must be escaped or they would act as tags.
    EXPECT_NE(info.holderTip().find("【&lt;i&gt;逍遥&lt;/i&gt;】"), std::string::npos);
    // The holder now bears the role's own guild name, so the tip switches to the own-guild
    // sentence, which leaves the name out.
    server.push(39006, SCMD39006{0, "天道"});
    EXPECT_EQ(info.holderTip(), "<font color='#90e645'>当前高级据点属于您所在的帮派</font>");
    screen.shot("guildwar-info-panel");

    // A later war of the same run starts clean.
    pushState({1, 1, 1});
    EXPECT_EQ(controller().state(), BattlegroundController::kBossPhase);
    EXPECT_FALSE(bosses.boss(2)->greyed());
    EXPECT_EQ(info.holderLabel(), "高级据点");
    EXPECT_EQ(info.holderTip(), "高级据点未被占领");
    // With no boss standing, the state alone moves the war to the stronghold phase, with no 39020
    // sent.
    pushState({0, 0, 0}, 1, "天道");
    EXPECT_EQ(controller().state(), BattlegroundController::kStrongholdPhase);
    EXPECT_LT(bosses.x(), 0);

    // The first departure is followed by a leave reply, and the second, further down, has none.
    // Both must clear the HUD.
    enterScene(kCity, {16, 33});
    server.push(39004, SCMD39004{1});
    EXPECT_FALSE(onHud(BattlegroundRecordsPanel::existing()));
    EXPECT_FALSE(onHud(&bosses));

    enterWar();
    pushState({1, 1, 1});
    ASSERT_TRUE(onHud(&bosses));
    enterScene(kCity, {16, 33});
    EXPECT_FALSE(onHud(BattlegroundRecordsPanel::existing())) << "off the war map without a leave reply";
    EXPECT_FALSE(onHud(&bosses));
    EXPECT_FALSE(onHud(&info));
}

TEST_F(GuildWarTest, TheRecordsMergeByKindAndNameHighestFirst) {
    enterWar();
    pushState({1, 1, 1});
    // Records are matched by kind and name, and a later value replaces the earlier one: the guild
    // 天道 goes from 30 to 90, not to 120. The player 天道 keeps 80, the guild 逍遥 keeps 50 and 新人
    // joins with 5, which makes four records.
    server.push(39007,
                SCMD39007{.a_type = 0, .b_records = {{0, 30, "天道"}, {1, 80, "天道"}, {0, 50, "逍遥"}}});
    server.push(39007, SCMD39007{.a_type = 1, .b_records = {{0, 90, "天道"}, {1, 5, "新人"}}});
    auto& records = BattlegroundRecordsPanel::getInstance();
    ASSERT_EQ(records.records().size(), 4U);
    EXPECT_EQ(records.records()[0].c_name, "天道");
    EXPECT_EQ(records.records()[0].b_bp, 90);
    EXPECT_EQ(records.records()[1].b_bp, 80) << "the player of the same name keeps its own merit";
    const Screen panel = screen.within("battlegroundRecordsPanel");
    EXPECT_TRUE(panel.shows("逍遥"));
    // The panel opens on the guilds, kind 0. 新人 is of kind 1 and appears only under the second
    // tab.
    EXPECT_FALSE(panel.shows("新人"));
    player.tap("battlegroundRecordsPanel/tabs/btn1");
    EXPECT_TRUE(screen.within("battlegroundRecordsPanel").shows("新人"));
    EXPECT_TRUE(screen.within("battlegroundRecordsPanel").shows("玩家              个人功勋"));
    screen.shot("guildwar-records");

    player.tap("battlegroundRecordsPanel/hide");
    EXPECT_FALSE(screen.has("battlegroundRecordsPanel"));
    // The button that brings the records back is found outside the panel, so it can be tapped
    // while the panel is gone.
    player.tap("battlegroundRecordsShow");
    EXPECT_TRUE(screen.has("battlegroundRecordsPanel"));
}

TEST_F(GuildWarTest, TheFlagAndStrongholdRequestsFollowTheTiles) {
    enterWar();
    server.push(39019, SCMD39019{.a_boss1 = 1, .h_flag1 = 4});
    ownRole().isDart = 0;
    // Carrying nothing, state 0 gives kind -1, which goes out as the byte 0xFF, followed by colour
    // 0 and place 3. The request is sent all the same, and it is the server's answer 2 that tells
    // the player.
    controller().turnIn(trophyOfCarryState(ownRole().isDart).kind, 0, 3);
    const auto nothing = server.expect<CCMD39011>();
    EXPECT_EQ(nothing.body(), (Bytes{0xFF, 0x00, 0x03}));
    server.push(39011, SCMD39011{2});
    EXPECT_TRUE(screen.shows("您身上没有内丹或者战旗"));
    server.push(39008, SCMD39008{4});
    EXPECT_TRUE(screen.shows("距离不足,无法开启战旗"));
    server.push(39016, SCMD39016{5});
    EXPECT_TRUE(screen.shows("三大魔兽未被击败，不能占领该据点。"));
    // Result codes belong to their own message: 4 means too far away in 39008 and already picked
    // up here.
    server.push(39012, SCMD39012{.a_result = 4});
    EXPECT_TRUE(screen.shows("战旗已被拾取"));
    server.push(39025, SCMD39025{.a_result = 1, .b_exp = "300", .c_numberForSprite = "20"});
    EXPECT_TRUE(screen.shows("获得经验: 300, 获得灵力: 20"));
    server.push(39000, SCMD39000{2, "魔兽出没"});
    EXPECT_TRUE(screen.shows("魔兽出没"));
}

TEST_F(GuildWarTest, TheRankWindowAtTheEndIsModalAndClosingItLeavesOnce) {
    enterWar();
    server.push(39003, SCMD39003{1});
    // The war's end carries no ranking. The client has to ask for it with 39021, and the reply
    // opens the window.
    server.push(39009);
    server.expect(39021);
    server.push(39021,
                SCMD39021{.a_last = {{"逍遥", 3, 10, 40}, {"天道", 3, 12, 90}},
                          .c_daily = {{.a_name = "<b>侠</b>", .b_classes = 9, .h_battlegroundPoint = 3}}});
    auto& rank = BattlegroundRankView::getInstance();
    ASSERT_TRUE(screen.has("battlegroundRankView/leave"));
    EXPECT_TRUE(rank.modeWindow());
    EXPECT_TRUE(screen.shows("<font color='#ff0000'>天道</font>") ||
                screen.within("battlegroundRankView/page0").shows("天道"));
    // Fixing the window a second time must not lay another shade over the first.
    rank.fixed();
    EXPECT_EQ(screen.findAll<Sprite>("battlegroundRankShade").size(), 1U);
    screen.shot("guildwar-rank-end");
    player.tap("battlegroundRankView/tabs/b_2");
    screen.shot("guildwar-rank-daily");
    EXPECT_TRUE(screen.within("battlegroundRankView").shows("不限"));
    // A player's name is shown letter for letter, so the tags in it stay visible as text.
    EXPECT_TRUE(screen.within("battlegroundRankView").shows("<b>侠</b>"));
    EXPECT_EQ(rank.selectedTab(), 2);

    // Grabs the window a quarter of the way along its top edge, 10 pixels down, and pulls it 60
    // right and 40 down. The bounds are read anew at each call, because the window may have moved
    // or been opened again.
    const auto dragTitle = [&] {
        const Rect bounds = rank.stageBounds();
        const Point title(bounds.x + bounds.width / 4, bounds.y + 10);
        player.drag(title, Point(title.x + 60, title.y + 40));
    };
    const double x = rank.x();
    dragTitle();
    EXPECT_EQ(rank.x(), x) << "the window does not move on the war map";
    player.tap("battlegroundRankView/closeBtn");
    EXPECT_EQ(server.expect<CCMD39004>().a_type, 1);
    // Closing has sent its one leave request, and nothing further may follow, either now or after
    // the reply that ends the modal state.
    server.expectNone(39004);
    server.push(39004, SCMD39004{1});
    EXPECT_FALSE(rank.modeWindow());
    server.expectNone(39004);

    enterScene(kCity, {16, 33});
    // Even an empty ranking opens the window. Off the war map it has no leave button, can be
    // dragged, and closing it sends no leave request.
    server.push(39021, SCMD39021{});
    EXPECT_TRUE(screen.has("battlegroundRankView"));
    EXPECT_FALSE(screen.has("battlegroundRankView/leave"));
    EXPECT_EQ(rank.selectedTab(), 2) << "the window keeps its tab";
    const double centred = rank.x();
    dragTitle();
    EXPECT_NE(rank.x(), centred) << "off the war map it is dragged as any window";
    player.tap("battlegroundRankView/closeBtn");
    server.expectNone(39004);
}

// Each column's head stands whole inside its strip: the strip's right end shows only its own ground, where
// the last head of the day's ranking, 当日功勋, ran past it and lost half its last character.
TEST_F(GuildWarTest, TheRankPagesHeadsStandWholeInTheirStrips) {
    for (const char* strip :
         {"BattlegroundLastListTitle", "BattlegroundWeeklyListTitle", "BattlegroundPersonalListTitle"}) {
        const Ref<BitmapData> header = TembriBitMapData::getBitMapDataByKey(strip);
        ASSERT_TRUE(header) << strip;
        const int wide = header->width();
        const int high = header->height();
        // The ground changes from top to bottom only: a row's colour at the left end, where no head reaches,
        // is its colour wherever no head stands.
        std::optional<Point> reached;
        // Looks at four columns near the right end, such as 395 to 398 in a strip 400 wide, and
        // skips the three rows at the top and bottom and the very last column. Each pixel is
        // compared with column 2 of its own row, and the first difference ends both loops.
        for (int y = 3; y < high - 3 && !reached; ++y) {
            for (int x = wide - 5; x < wide - 1 && !reached; ++x) {
                if (header->getPixel(x, y) != header->getPixel(2, y)) {
                    reached = Point(x, y);
                }
            }
        }
        EXPECT_FALSE(reached) << fmt::format("{}: a head reaches its right end at ({}, {})", strip,
                                             reached ? reached->x : 0, reached ? reached->y : 0);
        // Gives the bitmap back by its key once the strip has been checked.
        TembriBitMapData::disposeBitMap(strip);
    }
}

TEST_F(GuildWarTest, TheRankWindowIsFittedToTheScreenAsEveryWindowIs) {
    // A window is fitted when it is made: on a phone of 1280 x 720 it is half as large again.
    StageProxy::setScreen(1280, 720);
    enterWar();
    // This reply makes the window, so the screen size must be set before it.
    server.push(39021, SCMD39021{.a_last = {{"天道", 3, 12, 90}}});
    ASSERT_TRUE(screen.has("battlegroundRankView"));
    const auto& rank = BattlegroundRankView::getInstance();
    // Makes sure that the screen really asks for enlarging. At a scale of 1 the two checks below
    // would pass for a window that was not fitted at all.
    EXPECT_GT(AssetManagement::getNewScale(), 1);
    EXPECT_DOUBLE_EQ(rank.scaleX(), AssetManagement::getNewScale());
    EXPECT_DOUBLE_EQ(rank.scaleY(), AssetManagement::getNewScale());
}

TEST_F(GuildWarTest, OnlyTheOwnGuildsAndTheOwnRolesRanksAreRed) {
    const std::string me = ownRole().name();
    // Finds the first field on the page whose whole text is the name and reads the colour from its
    // markup. Another colour returns the markup itself, and an absent name returns "missing", so a
    // failed check shows what was found.
    const auto colourOf = [&](std::string_view page, std::string_view name) -> std::string {
        for (const Ref<TextField>& field :
             screen.within(fmt::format("battlegroundRankView/{}", page)).findAll<TextField>()) {
            if (field->text() == name) {
                const std::string html = field->htmlText();
                return html.find("ff0000") != std::string::npos   ? "red"
                       : html.find("ffffff") != std::string::npos ? "white"
                                                                  : html;
            }
        }
        return "missing";
    };
    server.push(39021, SCMD39021{.a_last = {{"天道", 3, 12, 90}, {"逍遥", 3, 10, 40}},
                                 .b_weekly = {{"天道", 3, 500, 50}},
                                 .c_daily = {{.a_name = me, .h_battlegroundPoint = 9},
                                             {.a_name = "天道", .h_battlegroundPoint = 3}}});
    ASSERT_TRUE(screen.has("battlegroundRankView"));
    EXPECT_EQ(colourOf("page0", "天道"), "red");
    EXPECT_EQ(colourOf("page0", "逍遥"), "white");
    player.tap("battlegroundRankView/tabs/b_1");
    EXPECT_EQ(colourOf("page1", "天道"), "red");
    player.tap("battlegroundRankView/tabs/b_2");
    EXPECT_EQ(colourOf("page2", me), "red");
    EXPECT_EQ(colourOf("page2", "天道"), "white") << "on the day's list only the own role is red";

    // The first row now shows another guild.
    server.push(39021, SCMD39021{.a_last = {{"逍遥", 3, 10, 40}}});
    // The window is still on the third tab, so the test has to go back to the first. The row there
    // was red for 天道 and must lose that colour with its new guild.
    player.tap("battlegroundRankView/tabs/b_0");
    EXPECT_EQ(colourOf("page0", "逍遥"), "white");
}

TEST_F(GuildWarTest, TheMeritShopAnswersOnlyItsOwnShop) {
    // Opening the shop sends two requests, one for its goods and one, 39024, for the merit that
    // the window shows.
    GameDispatcher::getInstance().dispatchEvent(EventName::BATTLEGROUND_RISE_SHOP, 21400);
    const auto list = server.expect<CCMD15013>();
    EXPECT_EQ(list.a_shopSort, 21400);
    EXPECT_EQ(list.b_shopType, 1);
    server.expect(39024);
    // The goods are for another shop, so the reply must not open this window, although its item is
    // one that the real list also has.
    server.push(15013, SCMD15013{.a_shopSort = 10222, .b_shopType = 1, .c_shopGoods = {{.a_typeID = 23001}}});
    EXPECT_FALSE(screen.has("battlegroundShopWindow"));
    server.push(15013, SCMD15013{.a_shopSort = 21400,
                                 .b_shopType = 1,
                                 .c_shopGoods = {{.a_typeID = 28401}, {.a_typeID = 1}, {.a_typeID = 23001}}});
    ASSERT_TRUE(screen.has("battlegroundShopWindow"));
    const std::vector<std::string> shown = screen.within("battlegroundShopWindow").texts();
    // Gives the position of a good's name among the window's texts, or the number of texts if the
    // name is absent.
    const auto at = [&](int id) {
        return std::ranges::find(shown, GoodsListManage::getInstance().getBasicGood(id)->goods_name) -
               shown.begin();
    };
    EXPECT_LT(at(23001), at(28401)) << "by template id, the unknown one left out";
    // Needed beside the order check, which would also pass if 28401 were absent. Together they
    // prove that both goods are shown.
    EXPECT_LT(at(28401), std::ssize(shown));
    server.push(39024, SCMD39024{420});
    EXPECT_TRUE(screen.within("battlegroundShopWindow").shows("420"));
    screen.shot("guildwar-shop");
    // Result 3 leaves the merit as it is. Only result 1 makes the client ask for it again.
    server.push(15020, SCMD15020{.a_result = 3, .d_shopID = 21400});
    server.expectNone(39024);
    server.push(15020, SCMD15020{.a_result = 1, .d_shopID = 21400});
    server.expect(39024);
}

} // namespace
} // namespace korivan::test
