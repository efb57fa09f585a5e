/*
 * Drives the arena from server messages to the screen: attributes (16043) and a fight (16044)
 * become a list of steps, which the playback window then acts out to a named winner. The static
 * step builder is tested by itself first, then the running window with its health bars, messages
 * and exit. The attributes go out before the fight, since they give the health both beasts start
 * with. The last tests cover the arena's main window, its purchases, rewards and records.
 */
#include "core/GameDispatcher.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/mounts/BeastFightingController.hpp"
#include "game/mounts/BeastFightingModel.hpp"
#include "game/mounts/events.hpp"
#include "game/mounts/view/BeastChallengerView.hpp"
#include "game/mounts/view/BeastFightingBloodView.hpp"
#include "game/mounts/view/BeastFightingBody.hpp"
#include "game/mounts/view/BeastFightingMainWindow.hpp"
#include "game/mounts/view/BeastFightingRecordText.hpp"
#include "game/mounts/view/BeastFightingSystemMessage.hpp"
#include "game/mounts/view/BeastFightingWindow.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

using Window = BeastFightingWindow;

constexpr int kOwn = 501;
constexpr int kOther = 777;

// In an exchange the "my" fields belong to whoever attacks, not to the player. Here the own beast
// attacks, so its health goes into e_myLeaveBlood. Type 1 is a plain blow, 2 a critical one and 3
// a dodge by the defender.
BeastFightingDataSCMD byOwn(int damage, int ownLeft, int otherLeft, int type = 1) {
    return {.a_attackerID = kOwn,
            .e_myLeaveBlood = ownLeft,
            .i_yourLeaveBlood = otherLeft,
            .j_attackType = type,
            .k_attackValue = damage};
}

// The mirror of byOwn: the opponent attacks, so the own beast's health travels in
// i_yourLeaveBlood. The parameters stay in the order attacker, then defender.
BeastFightingDataSCMD byOther(int damage, int otherLeft, int ownLeft, int type = 1) {
    return {.a_attackerID = kOther,
            .e_myLeaveBlood = otherLeft,
            .i_yourLeaveBlood = ownLeft,
            .j_attackType = type,
            .k_attackValue = damage};
}

// In the fight as a whole, unlike in an exchange, "my" is the player's side. The names and
// qualities are picked for the message test: one name carries tags, and quality 9 has no colour.
SCMD16044 fightOf(std::vector<BeastFightingDataSCMD> exchanges) {
    return {.a_result = 1,
            .b_myBeastID = kOwn,
            .c_myName = "云无涯",
            .d_myBeastName = "枣红马",
            .e_myBeastQuality = 2,
            .f_yourBeastID = kOther,
            .g_yourName = "<b>青牛</b>",
            .h_yourBeastName = "金鬃烈马",
            .i_yourBeastQuality = 9,
            .j_fightingData = std::move(exchanges),
            .k_myBeastTypeID = 16000,
            .l_yourBeastTypeID = 16010};
}

// The first record is the own beast's and the second the opponent's; a playback needs both.
SCMD16043 attributes(int own = 1000, int other = 1000) {
    return {.a_beastAuttributes = {{.a_blood = own, .b_attack = 80}, {.a_blood = other, .b_attack = 90}}};
}

std::vector<int> statsOf(const std::vector<Window::Queued>& steps) {
    std::vector<int> stats;
    for (const Window::Queued& queued : steps) {
        stats.push_back(queued.stat);
    }
    return stats;
}

class BeastFightingPlaybackTest : public InWorld {
protected:
    BeastFightingController& controller() { return BeastFightingController::getInstance(); }
    Window& playback() { return *controller().fightingWindow(); }

    void show(const SCMD16043& attributes, const SCMD16044& fight) {
        server.push(16043, attributes);
        server.push(16044, fight);
        advance(100);
    }
    std::string messages() {
        std::string all;
        for (const std::string& line : playback().messages()->lines()) {
            all += line + "\n";
        }
        return all;
    }
};

TEST_F(BeastFightingPlaybackTest, EachExchangeIsAnApproachAStrikeAndAReturnAndTwoMakeARound) {
    const SCMD16044 fight = fightOf({byOwn(100, 1000, 900), byOther(50, 900, 950), byOwn(100, 950, 800),
                                     byOther(50, 800, 900), byOwn(100, 900, 700)});
    const std::vector<Window::Queued> steps = Window::playbackOf(fight, 1000, 1000);
    // Step 1 opens and 8 closes. An own exchange adds 2, 3, 4 and one of the opponent adds 5, 6,
    // 7, so five exchanges make 1 + 5 * 3 + 1 = 17 steps.
    EXPECT_EQ(statsOf(steps), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7, 2, 3, 4, 8}));
    std::vector<int> rounds;
    for (const Window::Queued& queued : steps) {
        if (queued.stat == Window::kOwnApproach || queued.stat == Window::kOpponentApproach) {
            rounds.push_back(static_cast<int>(queued.step.currentRoundNumber));
        }
    }
    // Two exchanges share a round number, and an odd last one gets a round of its own: the fifth
    // is in round 3.
    EXPECT_EQ(rounds, (std::vector<int>{1, 1, 2, 2, 3}));
    // Exchange n, counted from 0, has its approach at index 1 + 3n, its strike at 2 + 3n and its
    // return at 3 + 3n. Index 5 is therefore the strike of the second exchange.
    EXPECT_EQ(steps[5].step.myLeaveBlood, 950) << "the opponent's strike lands on the own bar";
    EXPECT_EQ(steps.back().step.myLeaveBlood, 900);
    EXPECT_EQ(steps.back().step.yourLeaveBlood, 700);
}

TEST_F(BeastFightingPlaybackTest, SkillsShowWhereTheirTypeBelongs) {
    // The defender falls from 1000 by 300 to 700, then heals 150 and ends at the 850 that the
    // server sends. The playback has to show the 700 in between, which no message contains.
    BeastFightingDataSCMD healed = byOwn(300, 1000, 850);
    healed.g_yourSkillType = 1001; // a heal of the defender
    healed.f_yourSkillName = "轮回";
    healed.h_yourSkillvalue = 150;
    healed.c_mySkillType = 2001; // marks the victim
    healed.b_mySkillName = "南明";
    // Here the defender is the own beast, so its skill arrives in the "your" field but must appear
    // as mySkillID in the step.
    BeastFightingDataSCMD shielded = byOther(40, 850, 960);
    shielded.g_yourSkillType = 1005; // shown before the blow
    shielded.f_yourSkillName = "微尘";
    // A dodge still carries a damage value of 300, which must not be subtracted from the
    // opponent's 850.
    BeastFightingDataSCMD dodged = byOwn(300, 960, 850, 3);
    dodged.g_yourSkillType = 1001;
    dodged.h_yourSkillvalue = 0;
    const std::vector<Window::Queued> steps =
        Window::playbackOf(fightOf({healed, shielded, dodged}), 1000, 1000);

    const Window::Step& strike = steps[2].step;
    EXPECT_EQ(strike.yourSkillID, 0) << "a heal waits for the return";
    EXPECT_EQ(strike.yourLeaveBlood, 700) << "the bar first drops by the damage";
    // This is the fight type that skill 2001 maps to.
    EXPECT_EQ(strike.attackerHasSkill, 3);
    EXPECT_EQ(steps[1].step.mySkillID, 2001);
    const Window::Step& back = steps[3].step;
    EXPECT_EQ(back.yourSkillID, 1001);
    EXPECT_EQ(back.yourLeaveBlood, 850);

    EXPECT_EQ(steps[4].step.mySkillID, 1005) << "the own type-6 skill comes at the opponent's approach";
    EXPECT_EQ(steps[5].step.mySkillID, 0);

    EXPECT_EQ(steps[8].step.yourLeaveBlood, 850) << "a dodge takes nothing from the tracked health";
    // The skill is shown at the return even though it healed nothing.
    EXPECT_EQ(steps[9].step.yourSkillID, 1001);
}

TEST_F(BeastFightingPlaybackTest, APlaybackRunsToItsEndWithTheWinnerNamed) {
    // The numbers add up to a narrow win: the opponent goes from 1000 to 900, then loses 899 and
    // keeps 1. The middle exchange is a dodge by the own beast.
    show(attributes(), fightOf({byOwn(100, 1000, 900, 2), byOther(50, 900, 950, 3), byOwn(899, 950, 1)}));
    ASSERT_TRUE(playback().isPop());
    ASSERT_TRUE(advanceUntil([this] { return playback().hasEnded(); }, 60'000));
    const std::string lines = messages();
    // The messages are markup, so the tags in a player's name must arrive escaped. A quality
    // without a colour leaves the colour attribute empty.
    EXPECT_NE(lines.find("[云无涯]-<font color='#00ff33'>枣红马</font> VS "
                         "[&lt;b&gt;青牛&lt;/b&gt;]-<font color=''>金鬃烈马</font>"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("使用了暴击，造成了100点伤害"), std::string::npos);
    EXPECT_NE(lines.find("[云无涯]-<font color='#00ff33'>枣红马</font>闪避了"), std::string::npos);
    EXPECT_NE(lines.find("[云无涯]-<font color='#00ff33'>枣红马</font>胜利！"), std::string::npos);
    EXPECT_EQ(playback().opponentBlood()->curBlood(), 1);
    EXPECT_EQ(playback().roundShown(), 2);
    EXPECT_EQ(playback().opponentBody()->typeID(), 16009) << "the qilin fights in the crane's art";
    screen.shot("beast-fight-scripted-end");

    // Leaving the playback asks for the arena window again, so that its figures follow the fight.
    player.tap("beastFightingPlayback/exitButton");
    server.expect(16042);
}

TEST_F(BeastFightingPlaybackTest, EqualHealthGoesToTheOpponent) {
    // Both beasts end at 500. The own side has to be strictly ahead to win, so a tie names the
    // opponent. Skipping leads straight to the end, messages included.
    show(attributes(), fightOf({byOwn(500, 500, 500)}));
    player.tap("beastFightingPlayback/skipButton");
    EXPECT_TRUE(playback().hasEnded());
    EXPECT_NE(messages().find("金鬃烈马</font>胜利！"), std::string::npos);
}

TEST_F(BeastFightingPlaybackTest, MissingDataShowsTheWayOutAtOnce) {
    // With fewer than two attribute records the starting health is unknown, and without an
    // exchange there is nothing to act out. Either way no steps are queued and the window goes to
    // its end, so the player is not stuck in it.
    const struct {
        const char* what;
        SCMD16043 attributes;
        SCMD16044 fight;
    } cases[] = {
        {"one attribute record", {.a_beastAuttributes = {{.a_blood = 100}}}, fightOf({byOwn(1, 1, 1)})},
        {"no exchange", attributes(), fightOf({})}};
    for (const auto& [what, attributesSent, fightSent] : cases) {
        show(attributesSent, fightSent);
        EXPECT_TRUE(playback().hasEnded()) << what;
        EXPECT_TRUE(playback().fightingStats().empty()) << what;
        player.tap("beastFightingPlayback/exitButton");
    }
}

TEST_F(BeastFightingPlaybackTest, ARewardNoticeGivesTheEndItsTextAndAWinAsksForTheArenaAgain) {
    // Results 1 and 2 read as a win and a loss; another number, here 7, leaves the outcome out but
    // still names the reward. Copper comes first in the text although it is the later field.
    const struct {
        int result;
        const char* text;
    } cases[] = {{1, "挑战胜利，获得<font color='#e8ef38'>300绑定铜，6绑定元宝</font>"},
                 {2, "挑战失败，获得<font color='#e8ef38'>300绑定铜，6绑定元宝</font>"},
                 {7, "挑战，获得<font color='#e8ef38'>300绑定铜，6绑定元宝</font>"}};
    for (const auto& [result, text] : cases) {
        EXPECT_EQ(
            BeastFightingController::rewardText({.a_result = result, .b_liquan = 6, .c_lockCopper = 300}),
            text);
    }
    show(attributes(), fightOf({byOwn(100, 1000, 900)}));
    // The notice arrives while the fight is still playing: its text is kept for the end, but the
    // arena is asked for at once.
    server.push(16049, SCMD16049{.a_result = 1, .b_liquan = 6, .c_lockCopper = 300});
    advance(100);
    server.expect(16042);
    EXPECT_EQ(playback().rewards(), cases[0].text);
}

TEST_F(BeastFightingPlaybackTest, HealthBarsClampAndShrinkTowardTheirOuterEdges) {
    show(attributes(), fightOf({byOwn(100, 1000, 900)}));
    BeastFightingBloodView& own = *playback().ownBlood();
    // The full health of 1000 comes from the attributes. Values are clamped to 0 and 1000 when
    // set, and 0 counts as dead.
    own.setCurBlood(2000);
    EXPECT_EQ(own.curBlood(), 1000);
    EXPECT_DOUBLE_EQ(own.shownPart(), 1);
    own.setCurBlood(-5);
    EXPECT_EQ(own.curBlood(), 0);
    EXPECT_TRUE(own.isdead());
    own.setCurBlood(250);
    EXPECT_NEAR(own.shownPart(), 0.25, 0.01);
}

TEST_F(BeastFightingPlaybackTest, TheArenaStaysShutInACrossServerScene) {
    // The refusal has to come before the request, so nothing may reach the server.
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    bus().dispatchEvent(BeastFightingEvent::SHOW_MAIN_WINDOW);
    advance(100);
    EXPECT_TRUE(screen.shows("跨服活动不能使用该功能"));
    server.expectNone(16042);
}

TEST_F(BeastFightingPlaybackTest, AnEmptyAllowanceOffersToBuyAtTheNextPrice) {
    bus().dispatchEvent(BeastFightingEvent::SHOW_MAIN_WINDOW);
    server.expect(16042);
    // Order 0 is shown as outside the first 500, and a reward time of 0 means that the reward can
    // be taken now. No challenges are left and two have been bought, which sets the next price.
    server.push(16042,
                SCMD16042{.a_result = 1,
                          .b_beastName = "<i>枣红马</i>",
                          .d_beastID = kOwn,
                          .h_order = 0,
                          .i_limitChallenges = 0,
                          .j_hasGoldAddChallenges = 2,
                          .k_timeToGetReward = 0,
                          .l_challengers = {{.a_ownerID = 9,
                                             .b_beastID = kOther,
                                             .c_ownerName = "甲",
                                             .d_beastName = "乙",
                                             .g_beastOrder = 3}},
                          .m_records = {{.a_detail = "挑战胜利，您的坐骑战胜了对手的坐骑", .b_recordID = 8}},
                          .p_rewards = "100绑定元宝"});
    advance(2500);
    ASSERT_TRUE(screen.has("beastFightingWindow"));
    EXPECT_TRUE(screen.within("beastFightingWindow").shows("500名外"));
    EXPECT_TRUE(screen.within("beastFightingWindow").shows("(0阶)<i>枣红马</i>")) << "a name is no markup";
    EXPECT_TRUE(screen.shows("斗兽奖励可以领取了哦，上一次结算时您的奖励：100绑定元宝。"));
    player.tapText("领取");
    server.expect(16048);
    EXPECT_TRUE(screen.within("beastFightingWindow").shows("现在可领取奖励"));

    player.tap(controller().mainWindow()->challengers().front()->child("challengerPicture"));
    // The price is 2 yuanbao for each purchase including the next: (2 + 1) * 2 = 6. With one
    // bought, the model test gets 4.
    EXPECT_TRUE(screen.shows("您的可挑战次数为0，确定花费6元宝增加1次挑战次数吗？"));
    player.tapText("确定增加");
    server.expect(16046);
    // Agreeing only buys the challenge. The fight itself is not sent along, so the player has to
    // pick the opponent again.
    server.expectNone(16044);

    // The tags and the opening verdict up to the comma are dropped, and each 您的 becomes the
    // owner's name with a dash. A text without a comma is kept whole.
    EXPECT_EQ(BeastFightingRecordText::versusText("<b>挑战胜利</b>，您的坐骑战胜了您的对手的坐骑", "云无涯"),
              "云无涯-坐骑战胜了云无涯-对手的坐骑");
    EXPECT_EQ(BeastFightingRecordText::versusText("您的马", "云"), "云-马");
    // The link starts with the record's ID, 8, which the request must carry.
    player.tapLink("8,0,1");
    EXPECT_EQ(server.expect<CCMD16047>().a_recordID, 8);
}

} // namespace
} // namespace korivan::test
