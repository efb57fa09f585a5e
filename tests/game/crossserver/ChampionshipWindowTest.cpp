/*
 * Checks the championship's window as the player meets it: the bracket with its lines, seats and
 * buttons, the pop-ups over it, and how all this looks at three window sizes. A test opens the
 * window, answers its request with an overview built by the helpers below, and then reads texts,
 * line frames, outgoing requests or pixels. Where no property tells how a thing looks, the screen
 * is read with a part shown and with it hidden. Tests that need another week change a fresh copy
 * of the same overview, in which players 11 and 12 are the pair that bets and histories refer to.
 */
#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Bitmap.hpp"
#include "display/BitmapData.hpp"
#include "display/MovieClip.hpp"
#include "display/Stage.hpp"
#include "game/crossserver/SerGymkSingleController.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/championship.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/records.hpp"
#include "game/crossserver/view/BetButton.hpp"
#include "game/crossserver/view/MacthGoPanel.hpp"
#include "game/crossserver/view/SerGymkSingleView.hpp"
#include "game/session/view/ExitShow.hpp"
#include "harness/InWorld.hpp"
#include "ui/controls/List.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopContainer.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace korivan::test {
namespace {

// One entry of the reply's player list, alike in all but identity and place in the bracket. Zone
// and seed choose the seat, so zone 2 with seed 7 fills seat27. The round tells how far the player
// has come: 3 is the round of 32, 6 the semi-final and 8 the champion. The casts are needed
// because braces refuse to narrow an int parameter.
SCMDPlayerSingleSer fighter(int id, const char* name, int zone, int seed, int round, int promoted = 0) {
    return {.a_id = id,
            .b_name = name,
            .c_level = 70,
            .d_career = 2,
            .e_sex = 1,
            .f_fight = 16000,
            .h_plat = "pelto",
            .i_ser = 3,
            .j_space = static_cast<std::int16_t>(zone),
            .k_turn = static_cast<std::int16_t>(seed),
            .l_state = static_cast<std::int16_t>(round),
            .m_isPromotion = static_cast<std::int8_t>(promoted)};
}

// Day 2 of the seventh championship: last time's champion is known, this one's name is still
// empty, and a prize waits to be claimed.
SCMD45102 overview() {
    SCMD45102 reply{.a_historyNum = 7,
                    .b_week = 2,
                    .c_lastChamName = "云中鹤",
                    .d_lastChamPlat = "KVB",
                    .e_lastChamSer = 12,
                    .f_chamName = "",
                    .k_isPrize = 1,
                    .q_isRegist = 2};
    // Players 11 and 12, seeds 7 and 2 of zone 2, meet in match 311. Player 21 is already promoted
    // to the semi-final, which lights a whole path of lines. Player 22 carries zone 0, one below
    // the first zone.
    reply.r_playerSingleSerList = {fighter(11, "李逍遥", 2, 7, 3), fighter(12, "赵灵儿", 2, 2, 3),
                                   fighter(21, "林月如", 3, 4, 6, 1), fighter(22, "不在榜", 0, 3, 3)};
    return reply;
}

class ChampionshipWindowTest : public InWorld {
protected:
    MacthGoPanel& panel() { return SerGymkSingleController::getInstance().mainView().panel(); }
    // State 5 is pushed before the window opens, so that the bracket offers bets from its first
    // overview on. The overview follows only after the window has asked for it with class 1, as a
    // real reply would.
    void openWithBetting() {
        server.push(45118, SCMD45118{5});
        bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
        EXPECT_EQ(server.expect<CCMD45102>().a_state, 1);
        server.push(45102, overview());
    }
    // Paths are relative to the championship's window: seat27/name reads
    // serGymkSingleView/seat27/name.
    std::string text(std::string_view path) {
        return screen.textOf(fmt::format("serGymkSingleView/{}", path));
    }
};

/// How colourful a bracket line is as drawn: the mean spread between the channels of the pixels that the
/// line changes, against the screen with the line hidden.
int colourfulness(const Screen& screen, MovieClip& line) {
    // The line must be visible when it is passed in, because this picture is the one that shows
    // it; it is made visible again before anything is measured.
    const Ref<BitmapData> shown = screen.picture();
    line.setVisible(false);
    const Ref<BitmapData> hidden = screen.picture();
    line.setVisible(true);
    const Rect box = line.stageBounds();
    // The bounds are in stage units and the pictures in window pixels, so both corners are
    // converted before the loops run over them.
    const Point from = screen.stage().stageToWindow({box.x, box.y});
    const Point to = screen.stage().stageToWindow({box.right(), box.bottom()});
    int spread = 0;
    int pixels = 0;
    for (int py = number::floor(from.y); py <= number::floor(to.y); ++py) {
        for (int px = number::floor(from.x); px <= number::floor(to.x); ++px) {
            const std::uint32_t rgb = shown->getPixel(px, py);
            // Pixels that stay the same belong to the background or to something covering the
            // line, and counting them would dilute the mean.
            if (rgb == hidden->getPixel(px, py)) {
                continue;
            }
            const int channels[] = {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                                    static_cast<int>(rgb & 0xFF)};
            // The gap between the strongest and the weakest channel is 0 for any grey, however
            // bright; 200, 160 and 80 give 120.
            spread += std::ranges::max(channels) - std::ranges::min(channels);
            ++pixels;
        }
    }
    // A line that changes no pixel counts as colourless instead of dividing by zero.
    return pixels == 0 ? 0 : spread / pixels;
}

// Once the week is over nobody but the champion goes on: the line into a match that its player won stands
// out as the champion's path does, and the line of the one it beat, like its own line into the match where
// it stopped, stays plain, so that the bracket shows who went on as the record and the prize tell it.
TEST_F(ChampionshipWindowTest, ALineIntoAMatchWonStandsOutFromTheLineOfTheOneBeaten) {
    // State 4 takes the place of the betting state 5 here, as this test looks at the lines only.
    server.push(45118, SCMD45118{4});
    bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
    server.expect<CCMD45102>();
    SCMD45102 over = overview();
    over.b_week = 6;
    over.r_playerSingleSerList = {fighter(14, "独孤近康", 1, 4, 4), fighter(15, "天罡选手15", 1, 5, 3),
                                  fighter(13, "天罡选手13", 1, 3, 5), fighter(11, "天罡选手11", 1, 1, 8, 1)};
    server.push(45102, over);
    // The colour is measured by comparing two pictures, so nothing but the line may change between
    // them.
    settle();
    MovieClip* won = panel().line("314");
    MovieClip* beaten = panel().line("315");
    MovieClip* stopped = panel().line("414");
    MovieClip* champion = panel().line("311");
    for (const MovieClip* line : {won, beaten, stopped, champion}) {
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(line->visible());
    }
    // The more colourful of the two plain lines sets the bar, and the others must beat it by half.
    // The product is taken first, since 3 / 2 alone would be 1 in whole numbers: a plain value of
    // 30 asks for more than 45.
    const int plain = std::max(colourfulness(screen, *beaten), colourfulness(screen, *stopped));
    EXPECT_GT(colourfulness(screen, *won), plain * 3 / 2)
        << "独孤近康 beat 天罡选手15 in the 32 and stopped in the 16";
    EXPECT_GT(colourfulness(screen, *champion), plain * 3 / 2);
    screen.shot("championship-bracket-over");
}

TEST_F(ChampionshipWindowTest, TheOverviewFillsTheScheduleChampionsAndBracket) {
    openWithBetting();
    // Day 2 chooses both texts: the round of 32 runs from 16:00 to 16:20, and its third bout
    // starts at 16:10.
    EXPECT_EQ(text("schedule"), "今天16:00~16:20进行32进16比赛");
    EXPECT_EQ(text("bout3"), "第三场\n16:10");
    EXPECT_EQ(text("lastName"), "云中鹤");
    EXPECT_EQ(text("championName"), "") << "no champion yet";
    EXPECT_TRUE(screen.has("serGymkSingleView/whoFirst"));
    EXPECT_EQ(SerGymkSingleManager::getInstance().week, 2);
    EXPECT_EQ(text("seat27/name"), "李逍遥");
    EXPECT_EQ(text("seat34/name"), "林月如");

    // A round-of-32 player of zone 2 at seed 7 and a promoted semi-finalist of zone 3 at seed 4.
    MovieClip* first = panel().line("327");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->visible());
    // Player 11 has not been promoted and its line shows frame 3, while the lines along player
    // 21's way show frame 1.
    EXPECT_EQ(first->currentFrame(), 3);
    for (const char* key : {"334", "434", "532", "63"}) {
        ASSERT_NE(panel().line(key), nullptr) << key;
        EXPECT_TRUE(panel().line(key)->visible()) << key;
        EXPECT_EQ(panel().line(key)->currentFrame(), 1) << key;
    }
    EXPECT_FALSE(panel().line("71")->visible());
    EXPECT_TRUE(screen.has("serGymkSingleView/bet311"));
    EXPECT_TRUE(screen.has("serGymkSingleView/bet60"));
    // The watch button holds its pairing even while it is not on show, so it is asked of the panel
    // rather than looked up on the screen.
    EXPECT_TRUE(panel().button(BetButton::kWatch, "311")->pairing().data1)
        << "the round of 32 is played on day 2";
    EXPECT_FALSE(screen.has("serGymkSingleView/watch311"))
        << "outside the championship only bets are offered";
    for (const char* history : {"history323", "history421", "history52", "history60"}) {
        EXPECT_TRUE(screen.has(fmt::format("serGymkSingleView/{}", history))) << history;
    }
    EXPECT_FALSE(screen.has("serGymkSingleView/bet300")) << "an empty match offers no button";
    screen.shot("championship-main");

    SCMD45102 outOfRange = overview();
    outOfRange.b_week = 9;
    // Each of the two added players breaks one bound only, zone 5 of four and seed 9 of eight, so
    // that each bound is tested by itself. Both have to be skipped without disturbing the seats of
    // the others.
    outOfRange.r_playerSingleSerList.push_back(fighter(31, "第五区", 5, 1, 3));
    outOfRange.r_playerSingleSerList.push_back(fighter(32, "第九号", 1, 9, 3));
    server.push(45102, outOfRange);
    EXPECT_EQ(text("schedule"), "") << "a day outside the table has no schedule";
    EXPECT_EQ(text("seat27/name"), "李逍遥") << "the rest of the reply is still shown";
    EXPECT_FALSE(screen.shows("第五区"));
    EXPECT_FALSE(screen.shows("第九号"));
}

// The list of stakes opens over the bet window's rules and currencies and hides them: nothing of what lies
// beneath shows through its rows.
TEST_F(ChampionshipWindowTest, TheListOfStakesHidesWhatLiesBeneathIt) {
    openWithBetting();
    player.tap("serGymkSingleView/bet311");
    ASSERT_TRUE(screen.has("betView"));
    player.tap("betView/gold");
    player.tap("betView/amounts");
    const Ref<CustomComboBox> amounts = screen.get<CustomComboBox>("betView/amounts");
    ASSERT_TRUE(amounts->isOpen());
    const Ref<List>& list = amounts->dropdown();
    // Taken once and by value, so that both pictures are read over the same rectangle.
    const Rect box = list->stageBounds();
    const auto seen = [&] {
        const Ref<BitmapData> picture = screen.picture();
        const Point from = screen.stage().stageToWindow(box.topLeft());
        const Point to = screen.stage().stageToWindow({box.right(), box.bottom()});
        std::vector<std::uint32_t> pixels;
        // The outermost pixels are left out, since an edge that falls between two pixels may mix
        // in what lies beside the list. A list from 100.4 to 180.6 is read from 101 to 178.
        for (int y = number::floor(from.y) + 1; y < number::floor(to.y) - 1; ++y) {
            for (int x = number::floor(from.x) + 1; x < number::floor(to.x) - 1; ++x) {
                pixels.push_back(picture->getPixel(x, y));
            }
        }
        return pixels;
    };
    const std::vector<std::uint32_t> over = seen();
    screen.shot("championship-bet-stakes");
    // Hiding what lies beneath leaves the list itself untouched, so a pixel that changes now must
    // have let something through.
    for (const char* beneath : {"betView/betRules", "betView/copper", "betView/gold"}) {
        screen.get(beneath)->setVisible(false);
    }
    const std::vector<std::uint32_t> alone = seen();
    // The loop below uses one index for both vectors, so unequal lengths have to end the test
    // here.
    ASSERT_EQ(over.size(), alone.size());
    std::size_t through = 0;
    for (std::size_t pixel = 0; pixel < over.size(); ++pixel) {
        through += over[pixel] != alone[pixel] ? 1 : 0;
    }
    EXPECT_EQ(through, 0U) << "of " << over.size() << " pixels of the list show what lies beneath";
}

TEST_F(ChampionshipWindowTest, ABetFromTheBracketGoesOutAndAsksForTheOverviewAgain) {
    openWithBetting();
    // The match button hands its pairing to the bet window: player 11 stands on the left and 12 on
    // the right, which decides whose id the right-hand bet must carry.
    player.tap("serGymkSingleView/bet311");
    ASSERT_TRUE(screen.has("betView"));
    EXPECT_EQ(screen.textOf("betView/leftName"), "李逍遥");
    EXPECT_EQ(screen.textOf("betView/rightName"), "赵灵儿");
    const auto portrait = [&](const char* side) {
        return screen.get<Bitmap>(fmt::format("betView/{}Portrait", side))->bitmapData();
    };
    // Both pictures are kept to the end of the test, to be compared with the ones on show after
    // the second overview.
    const Ref<BitmapData> left = portrait("left");
    const Ref<BitmapData> right = portrait("right");
    ASSERT_TRUE(left && right);
    player.tap("betView/gold");
    screen.shot("championship-bet");
    player.tap("betView/rightBet");
    const auto bet = server.expect<CCMD45110>();
    // The gold button sets the currency to 2, and the amount stays at the window's initial 1
    // because no stake was picked from the list.
    EXPECT_EQ(bet.a_goldState, 2);
    EXPECT_EQ(bet.b_goldNum, 1);
    EXPECT_EQ(bet.c_playerId, 12);

    // The reply's b_state of 2 differs from the class 1 that the window was opened with, so the 2
    // in the next request can only come from the bet.
    server.push(45110, SCMD45110{.a_result = 1, .b_state = 2});
    EXPECT_TRUE(screen.shows("下注成功"));
    EXPECT_EQ(server.expect<CCMD45102>().a_state, 2) << "the bet's class, whatever the window shows";

    SCMD45102 again = overview();
    // The bet is on player 12, who stands on the right: that side shows the mark and the amount,
    // and the left side loses its button. The currency 2 and the amount 10 are joined into one
    // text.
    again.m_playerBetId = 12;
    again.n_playerState = 1;
    again.o_betState = 2;
    again.p_betGold = 10;
    server.push(45102, again);
    EXPECT_EQ(screen.textOf("betView/rightPlaced"), "已投注");
    EXPECT_EQ(screen.textOf("betView/rightAmount"), "绑定元宝10");
    EXPECT_FALSE(screen.has("betView/leftBet"));
    EXPECT_EQ(portrait("left"), left) << "each portrait is fetched once for the pop-up";
    EXPECT_EQ(portrait("right"), right);
    EXPECT_FALSE(screen.has("serGymkSingleView/bet60"))
        << "only the match that carries the bet keeps its button";
    screen.shot("championship-bet-placed");
}

TEST_F(ChampionshipWindowTest, AMatchHistoryThePrizeAndTheRulesOpenFromTheWindow) {
    openWithBetting();
    player.tap("serGymkSingleView/history311");
    const auto asked = server.expect<CCMD45119>();
    // The round asked for is the first digit of the button's key, 3 for history311.
    EXPECT_EQ(asked.a_screen, 3);
    // The ids are compared as a set, so the test does not depend on which of the two players is
    // sent first.
    EXPECT_EQ(std::set({asked.b_id1.value, asked.c_id2.value}), std::set({11, 12}));
    ASSERT_TRUE(screen.has("battleFieldView"));
    // Each player wins one of the first two bouts. Turn 9 names 李逍遥 as well, so counting it would
    // make the first score 2 instead of 1.
    server.push(45119, SCMD45119{.a_name1 = "李逍遥",
                                 .b_plat1 = "pelto",
                                 .c_ser1 = 3,
                                 .d_career1 = 2,
                                 .e_sex1 = 1,
                                 .f_name2 = "赵灵儿",
                                 .g_plat2 = "pelto",
                                 .h_ser2 = 3,
                                 .i_career2 = 3,
                                 .j_sex2 = 2,
                                 .k_battlefieldList = {{.a_turn = 1, .b_winName = "赵灵儿"},
                                                       {.a_turn = 2, .b_winName = "李逍遥"},
                                                       {.a_turn = 9, .b_winName = "李逍遥"}}});
    EXPECT_EQ(screen.textOf("battleFieldView/score1"), "1") << "a turn outside the three counts nothing";
    EXPECT_EQ(screen.textOf("battleFieldView/score2"), "1");
    EXPECT_EQ(screen.textOf("battleFieldView/winner2"), "李逍遥");
    EXPECT_EQ(screen.textOf("battleFieldView/winner3"), "");
    screen.shot("championship-history");
    player.tap("battleFieldView/closeHistory");

    player.tap("serGymkSingleView/index3");
    server.expect(45114);
    ASSERT_TRUE(screen.has("prizeView"));
    // The placing joins two replies: the 7 is the overview's a_historyNum, while the rank comes
    // from this one. The medals are the count of the single list entry, and the prestige is
    // c_score.
    server.push(45114, SCMD45114{.a_state = 2, .b_rank = 5, .c_score = 200, .d_list = {{.b_num = 15}}});
    EXPECT_EQ(screen.textOf("prizeView/placing"), "您在第7届大会获得排名为：地煞八强\n\n可获得奖励：");
    EXPECT_EQ(screen.textOf("prizeView/medalCount"), "15");
    EXPECT_EQ(screen.textOf("prizeView/prestigeAmount"), "200");
    screen.shot("championship-prize");
    // No 45108 reply is pushed, so the window has to close on the tap itself and not on the
    // server's answer.
    player.tap("prizeView/claimPrize");
    EXPECT_FALSE(screen.has("prizeView")) << "the claim closes it";
    server.expect(45108);

    player.tap("serGymkSingleView/index1");
    ASSERT_TRUE(screen.has("ruleView"));
    screen.shot("championship-rules");
    // The same button opens the rules and closes them again, so it has to stay within reach while
    // they are open.
    player.tap("serGymkSingleView/index1");
    EXPECT_FALSE(screen.has("ruleView"));
}

// The bouts of a match come up over the bracket, under the championship's title, and go first at Escape.
TEST_F(ChampionshipWindowTest, AMatchHistoryStandsUnderTheTitleAndGoesFirstAtEscape) {
    // Each pass opens the window anew and ends with it closed, so the next size starts from a bare
    // screen.
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        SCOPED_TRACE(size.width);
        deviceWindow.resize(size);
        openWithBetting();
        player.tap("serGymkSingleView/history311");
        server.push(45119, SCMD45119{.a_name1 = "李逍遥",
                                     .b_plat1 = "pelto",
                                     .c_ser1 = 3,
                                     .f_name2 = "赵灵儿",
                                     .g_plat2 = "pelto",
                                     .h_ser2 = 3,
                                     .k_battlefieldList = {{.a_turn = 1, .b_winName = "赵灵儿"}}});
        settle();
        ASSERT_TRUE(screen.has("battleFieldView"));
        const Ref<DisplayObject> title = screen.get("serGymkSingleView/top/title");
        EXPECT_FALSE(
            screen.get("battleFieldView/titlePlate")->stageBounds().intersects(title->stageBounds()));
        screen.shot("championship-history-" + std::to_string(size.width), size);
        // Each Escape may close one layer only: the first takes the history, the second the
        // bracket. Neither may fall through to the question about leaving the game.
        player.key(KeyCode::ESCAPE);
        settle();
        EXPECT_FALSE(screen.has("battleFieldView"));
        EXPECT_TRUE(screen.has("serGymkSingleView")) << "the bracket behind it stays";
        player.key(KeyCode::ESCAPE);
        settle();
        EXPECT_FALSE(screen.has("serGymkSingleView"));
        EXPECT_FALSE(screen.has<ExitShow>()) << "nobody is asked to leave";
    }
}

// A seat's name and server, and the champions', are drawn ten device pixels high or more on every screen,
// 800 x 480 among them, where the bracket is shown smaller to fit, and whole within their places.
TEST_F(ChampionshipWindowTest, TheBracketsSeatsAreReadableOnEveryScreen) {
    openWithBetting();
    SCMD45102 reply = overview();
    // Seats 11 and 48 are the first and the last of the bracket, zone 1 with seed 1 and zone 4
    // with seed 8.
    reply.r_playerSingleSerList = {fighter(11, "天罡选手11", 1, 1, 3), fighter(12, "地煞选手48", 4, 8, 3)};
    // A server number of two digits makes the seat's text longer than the helper's 3 does.
    reply.r_playerSingleSerList.back().i_ser = 12;
    reply.f_chamName = "天罡选手11";
    reply.i_chamPlat = "pelto";
    reply.j_chamSer = 1;
    server.push(45102, reply);
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        deviceWindow.resize(size);
        settle();
        // Read anew after every resize, since the scale from stage units to device pixels depends
        // on the window's size.
        const double deviceScale = Stage::getInstance().deviceScale().y;
        for (const char* line : {"seat11/name", "seat11/server", "seat48/name", "seat48/server",
                                 "championName", "championServer", "lastServer", "lastName"}) {
            const Ref<CustomTextfield> field =
                screen.find<CustomTextfield>(fmt::format("serGymkSingleView/{}", line));
            ASSERT_TRUE(field) << line;
            // The font size is scaled by how much smaller the field appears on the stage: size 14
            // in a field 20 high that is drawn 15 high comes to 10.5. The device scale is applied
            // below, so a scale of 0.9 would give 9.45 and fail. A format without a size counts as
            // 0 and fails too.
            const double drawn =
                field->defaultTextFormat().size.value_or(0) * field->stageBounds().height / field->height();
            EXPECT_GE(drawn * deviceScale, 10) << line << " at " << size.width << "x" << size.height;
            // Both widths are in the field's own units, so the fit needs no scaling.
            EXPECT_LE(field->textWidth(), field->width()) << line;
        }
        screen.shot(fmt::format("championship-seats-{}", size.width));
    }
    EXPECT_EQ(text("seat48/server"), "Peltor - 12") << "as the champion's plate names the server";
    EXPECT_EQ(text("championServer"), "Peltor - 1");
}

/// Relative luminance of 0xRRGGBB, as contrast is measured between a text and what lies under it.
double luminanceOf(std::uint32_t rgb) {
    // Turns a channel of 0 to 255 into linear light, as stored colour values are not proportional
    // to brightness; the darkest ones follow a straight line instead of the power curve.
    const auto linear = [](std::uint32_t channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The shift binds tighter than the mask, so each channel is moved down first and then cut to 8
    // bits. Pure yellow, 0xFFFF00, gives 0.2126 + 0.7152 = 0.9278.
    return 0.2126 * linear(rgb >> 16 & 0xFF) + 0.7152 * linear(rgb >> 8 & 0xFF) + 0.0722 * linear(rgb & 0xFF);
}

// The champion's yellow name and server stand on a plate dark enough to read them at a glance, on every
// screen: the contrast of the text with the plate under it is at least that which small text asks, 4.5.
TEST_F(ChampionshipWindowTest, TheChampionsPlateSetsItsYellowNameOffClearly) {
    openWithBetting();
    SCMD45102 reply = overview();
    reply.f_chamName = "天罡选手11";
    reply.i_chamPlat = "pelto";
    reply.j_chamSer = 1;
    server.push(45102, reply);
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        deviceWindow.resize(size);
        settle();
        screen.shot(fmt::format("championship-champion-plate-{}", size.width));
        for (const char* line : {"championName", "championServer"}) {
            const Ref<CustomTextfield> field =
                screen.find<CustomTextfield>(fmt::format("serGymkSingleView/{}", line));
            ASSERT_TRUE(field) << line;
            EXPECT_EQ(field->defaultTextFormat().color, 0xFFFF00u) << line << " is yellow";
            // What lies under the words, with the words hidden: the middle of the line, as wide as they are.
            const Rect box = field->stageBounds();
            // The text's width is in the field's units and the box in stage units: a text 60 wide
            // in a field of 100 that is drawn 80 wide covers 48.
            const double wordsWidth = field->textWidth() * box.width / field->width();
            field->setVisible(false);
            settle();
            double plate = 0;
            int points = 0;
            // The words are taken to be centred, so with those numbers the samples run from 16 to
            // 64 within the box. Only the middle half of the height is read, which keeps the
            // plate's edges out of the mean.
            for (double x = box.x + (box.width - wordsWidth) / 2; x < box.x + (box.width + wordsWidth) / 2;
                 x += 2) {
                for (double y = box.y + box.height * 0.25; y < box.y + box.height * 0.75; y += 2) {
                    plate += luminanceOf(screen.colorAt({x, y}));
                    ++points;
                }
            }
            // The field comes back before the checks, so the next line and the next size are
            // judged on a complete window.
            field->setVisible(true);
            // Guards the division below; a field with no text would give no points to sample.
            ASSERT_GT(points, 0) << line;
            plate /= points;
            const double text = luminanceOf(0xFFFF00);
            // The lighter of the two goes on top, so the ratio is never below 1. With yellow at
            // 0.9278, a contrast of 4.5 allows the plate a mean luminance of about 0.167 at most.
            const double contrast = (std::max(text, plate) + 0.05) / (std::min(text, plate) + 0.05);
            EXPECT_GE(contrast, 4.5) << line << " at " << size.width << "x" << size.height;
        }
    }
}

// What opens over the championship's window leaves its title, Korivan争霸, in sight.
TEST_F(ChampionshipWindowTest, ItsPopUpsStandUnderItsTitle) {
    // The pairing is built by hand because the events carry it themselves. The lambdas below hold
    // it by reference, so it has to outlive the table.
    ChampionshipPairing pairing{.data1 = BracketEntry::from(fighter(11, "李逍遥", 2, 7, 3)),
                                .data2 = BracketEntry::from(fighter(12, "赵灵儿", 2, 2, 3))};
    const std::pair<const char*, std::function<void()>> kPopUps[] = {
        {"betView", [&] { bus().dispatchEvent(EventName::SHOW_BET_SERGYMKSINGLE, pairing); }},
        {"ruleView", [] { bus().dispatchEvent(EventName::SHOW_RULE_SERGYMKSINGLE); }},
        {"prizeView", [] { bus().dispatchEvent(EventName::SHOW_PRIZE_SERGYMKSINGLE); }},
        {"watchGameView", [&] { bus().dispatchEvent(EventName::SHOW_WATCHGAME_SERGYMKSINGLE, pairing); }},
        {"battleFieldView", [] { bus().dispatchEvent(EventName::SHOW_BATTLEFIELD_SERGYMKSINGLE); }},
        {"myScoreView", [this] { server.push(45107, SCMD45107{.a_state = 1}); }},
    };
    openWithBetting();
    // Measured once before the loop, as the window beneath stays open and in place while the
    // pop-ups come and go.
    const Rect title = screen.get("serGymkSingleView/top/title")->stageBounds();
    for (const auto& [name, open] : kPopUps) {
        open();
        settle();
        ASSERT_TRUE(screen.has(name)) << name;
        EXPECT_FALSE(screen.get(fmt::format("{}/titlePlate", name))->stageBounds().intersects(title)) << name;
        screen.shot(fmt::format("championship-over-title-{}", name));
        // Each pop-up is closed before the next one opens, so they never lie over one another
        // while a title plate is measured.
        player.tap(fmt::format("{}/closeBtn", name));
        settle();
    }
}

// The championship's window is not opened here, so each pop-up has to open from its event and
// close without it.
TEST_F(ChampionshipWindowTest, EveryPopUpClosesByATapOnItsCloseButton) {
    ChampionshipPairing pairing{.data1 = BracketEntry::from(fighter(11, "李逍遥", 2, 7, 3)),
                                .data2 = BracketEntry::from(fighter(12, "赵灵儿", 2, 2, 3))};
    const std::pair<const char*, std::function<void()>> kWindows[] = {
        {"betView", [&] { bus().dispatchEvent(EventName::SHOW_BET_SERGYMKSINGLE, pairing); }},
        {"ruleView", [] { bus().dispatchEvent(EventName::SHOW_RULE_SERGYMKSINGLE); }},
        {"prizeView", [] { bus().dispatchEvent(EventName::SHOW_PRIZE_SERGYMKSINGLE); }},
        {"medalView", [] { bus().dispatchEvent(EventName::SHOW_MEDAL_SERGYMKSINGLE); }},
        {"watchGameView", [&] { bus().dispatchEvent(EventName::SHOW_WATCHGAME_SERGYMKSINGLE, pairing); }},
        {"battleFieldView", [] { bus().dispatchEvent(EventName::SHOW_BATTLEFIELD_SERGYMKSINGLE); }},
        {"serverGymkRegist", [] { bus().dispatchEvent(GymkEvent::OPEN_REGIST_VIEW); }},
        {"otherScreenView", [] { bus().dispatchEvent(GymkEvent::OTHER_SCREEN); }},
        {"prestigeShopView", [] { bus().dispatchEvent(GymkEvent::SHOP_VIEW); }},
        {"pharmacyView", [] { bus().dispatchEvent(GymkEvent::OPEN_PHARMACY_VIEW); }},
    };
    for (const auto& [name, open] : kWindows) {
        open();
        settle();
        ASSERT_TRUE(screen.has(name)) << name;
        // The button stays on top of whatever the window has laid over its frame.
        const std::string close = fmt::format("{}/closeBtn", name);
        // Looking the button up does not prove that a finger could reach it, so more than 0.7 of
        // it has to be in view before it is tapped.
        EXPECT_GT(screen.shownShare(screen.get(close)), 0.7) << name;
        player.tap(close);
        settle();
        EXPECT_FALSE(screen.has(name)) << name;
    }
}

} // namespace
} // namespace korivan::test
