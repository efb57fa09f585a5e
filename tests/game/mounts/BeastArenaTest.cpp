#include "core/GameDispatcher.hpp"
#include "game/mounts/BeastFightingController.hpp"
#include "game/mounts/BeastFightingModel.hpp"
#include "game/mounts/events.hpp"
#include "game/mounts/view/BeastChallengerView.hpp"
#include "game/mounts/view/BeastFightingBloodView.hpp"
#include "game/mounts/view/BeastFightingMainWindow.hpp"
#include "game/mounts/view/BeastFightingSystemMessage.hpp"
#include "game/mounts/view/BeastFightingWindow.hpp"
#include "harness/WithStandIn.hpp"
#include "platform/Input.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"

namespace korivan::test {
namespace {

constexpr int kRedHorse = 16000;

/// A role of level 40 whose red horse has been sent out to fight.
class BeastArenaTest : public BeforeStandIn {
protected:
    // Runs before the role enters the world, so a test can still change the level or the gold
    // before it calls enter().
    BeastArenaTest() {
        role.record.j_level = 40;
        role.record.z1_jin = 100;
        stable(role);
    }

    /// Puts a red horse into the role's mount list.
    static int stable(standin::Role& who) {
        standin::giveItems(who, kRedHorse);
        // Takes the last stack in the backpack to be the horse just given and moves it to the
        // stable. The id returned belongs to this one item, unlike kRedHorse, which names the
        // kind.
        standin::ItemStack& item = *who.state<standin::Inventory>().in(BagId::kBackpack).back();
        item.bag = standin::kStable;
        item.cell = 0;
        return item.id;
    }

    void sendOut(HeadlessClient& client, int mountId) {
        client.run(
            [&] { bus().dispatchEvent(EventName::HORSE_GOTO_FIGHT, {.horseId = mountId, .type = 1}); });
        client.advance(300);
    }

    // Entering comes first, because the order to fight is sent by the running client. The mount is
    // found as the first item in the stable, where the constructor put it.
    void enter() {
        enterWorld();
        sendOut(*this, role.state<standin::Inventory>().in(standin::kStable).front()->id);
    }

    // The wait covers the time the four cards take to slide in; a tap on a card needs them at
    // rest.
    void open(HeadlessClient& client) {
        client.run([] { bus().dispatchEvent(BeastFightingEvent::SHOW_MAIN_WINDOW); });
        client.advance(2500);
    }
    void open() { open(*this); }

    BeastFightingController& controller() { return BeastFightingController::getInstance(); }
    // The pointer may be null as long as the client has not shown a fight, so this may be used
    // only after a challenge or a replay was started.
    BeastFightingWindow& playback() { return *controller().fightingWindow(); }

    // Needs the arena open and its cards loaded. Afterwards the playback is in front and the fight
    // has begun.
    void challengeFirst() {
        player.tap(controller().mainWindow()->challengers().front()->child("challengerPicture"));
        advance(300);
    }
};

TEST_F(BeastArenaTest, TheArenaShowsTheMountItsPlaceAndFourChallengersThatSlideIn) {
    enter();
    open();
    ASSERT_TRUE(screen.has("beastFightingWindow"));
    const Screen window = screen.within("beastFightingWindow");
    EXPECT_TRUE(window.shows("(1阶)枣红马"));
    EXPECT_TRUE(window.shows("称号：无"));
    EXPECT_TRUE(window.shows("剩余挑战次数：10"));
    EXPECT_TRUE(window.shows("当前排名：9"));
    EXPECT_TRUE(window.shows("领取奖励剩余时间：71小时59分钟"));
    const auto& cards = controller().mainWindow()->challengers();
    ASSERT_EQ(cards.size(), 4U);
    EXPECT_FALSE(controller().mainWindow()->isSliding());
    // The cards stand 185 apart, starting at 25, so the fourth ends at 580 once the sliding is
    // over.
    EXPECT_DOUBLE_EQ(cards[3]->x(), 25 + 3 * 185);
    EXPECT_TRUE(window.shows("第5名"));
    screen.shot("beast-arena");

    player.tapLink("1");
    player.within("beastFightingWindow").tap(byText("斗兽规则"));
    ASSERT_TRUE(screen.has("beastFightingRulePage"));
    EXPECT_TRUE(screen.within("beastFightingRulePage").shows("每周二、周五23:00发放排名奖励"));
    screen.shot("beast-arena-rules");
    player.within("beastFightingRulePage").tapText("我知道了");
    EXPECT_FALSE(screen.has("beastFightingRulePage"));

    player.within("beastFightingWindow").tap(byText("查看前20名"));
    advance(300);
    ASSERT_TRUE(screen.has("beastFightingOrderPage"));
    EXPECT_TRUE(screen.within("beastFightingOrderPage").shows("斗兽场主"));
    EXPECT_TRUE(screen.within("beastFightingOrderPage").shows("赤焰麒麟"));
    screen.shot("beast-arena-ladder");
    EXPECT_GT(screen.shownShare(screen.get("beastFightingOrderPage/closeBtn")), 0.7)
        << "the list's panel lies over the frame";

    // Closing the arena has to take the ladder page with it, although that page was never closed
    // itself.
    player.tap("beastFightingWindow/closeBtn");
    EXPECT_FALSE(screen.has("beastFightingWindow"));
    EXPECT_FALSE(screen.has("beastFightingOrderPage"));
}

TEST_F(BeastArenaTest, TheServerRefusesTheYoungAndThoseWithoutAFightingMount) {
    // One level below the 35 that the message names. The mount is still sent out, so the level
    // alone is the reason for the refusal.
    role.record.j_level = 34;
    enter();
    open();
    EXPECT_TRUE(screen.shows("等级未达到35级"));
    EXPECT_FALSE(screen.has("beastFightingWindow"));

    // The second role has level enough but gets no mount, which leaves the missing mount as the
    // reason.
    standin::Role& walker = addRole({.name = "步行者"});
    walker.record.j_level = 50;
    HeadlessClient& other = addPlayer(walker);
    open(other);
    EXPECT_TRUE(other.screen.shows("您还没有出战坐骑"));
    EXPECT_FALSE(other.screen.has("beastFightingWindow"));
}

TEST_F(BeastArenaTest, TheCityLordsQuestLeadsIntoTheArenaFromTheTrackerAndAChallengeMeetsIt) {
    constexpr int kArenaQuest = 20231;
    // The quest is accepted before the role enters, so the tracker already lists it when the world
    // appears.
    ASSERT_EQ(standin::acceptQuest(role, kArenaQuest), kQuestSuccess);
    enter();
    EXPECT_TRUE(screen.within("newTaskFollow").shows("参与斗兽，挑战其他玩家坐骑一次。"));
    player.within("newTaskFollow").tap(byText("斗兽"));
    advance(2500);
    ASSERT_TRUE(screen.has("beastFightingWindow")) << "the tracker's 斗兽 opens the arena";
    screen.shot("beast-arena-from-quest");
    challengeFirst();
    // The length of a fight is not fixed, so the clock runs until the playback reports its end,
    // for at most 180000 ms.
    ASSERT_TRUE(advanceUntil([this] { return playback().hasEnded(); }, 180'000));
    player.tap("beastFightingPlayback/exitButton");
    player.tap("beastFightingWindow/closeBtn");
    advance(500);
    screen.shot("beast-arena-quest-met");
    // Handing in succeeds only if the server counted the challenge, so this checks the record and
    // not just the tracker.
    EXPECT_EQ(standin::handInQuest(role, kArenaQuest), kQuestSuccess)
        << "the challenge meets the quest's target";
}

TEST_F(BeastArenaTest, AChallengeIsPlayedToItsEndAndLeavingRefreshesTheArena) {
    enter();
    open();
    challengeFirst();
    ASSERT_TRUE(playback().isPop());
    EXPECT_TRUE(screen.within("beastFightingPlayback").shows("VS"));
    advance(2600);
    screen.shot("beast-fight-playing");
    ASSERT_TRUE(advanceUntil([this] { return playback().hasEnded(); }, 180'000));
    const Screen shown = screen.within("beastFightingPlayback");
    EXPECT_TRUE(shown.shows("胜利！"));
    EXPECT_TRUE(shown.shows("挑战"));
    EXPECT_TRUE(shown.shows("绑定铜，"));
    EXPECT_GE(playback().roundShown(), 1);
    advance(1500);
    screen.shot("beast-fight-end");

    // Leaving the playback refreshes the arena behind it: the attempts fall from 10 to 9 and the
    // fight appears among the records.
    player.tap("beastFightingPlayback/exitButton");
    advance(300);
    EXPECT_FALSE(playback().isPop());
    EXPECT_TRUE(screen.within("beastFightingWindow").shows("剩余挑战次数：9"));
    EXPECT_TRUE(screen.within("beastFightingWindow").shows("您的"));
    screen.shot("beast-arena-records");
}

TEST_F(BeastArenaTest, SkippingShowsTheResultAtOnceAndAReplayPlaysAgain) {
    enter();
    open();
    challengeFirst();
    advance(2600);
    player.tap("beastFightingPlayback/skipButton");
    EXPECT_TRUE(playback().hasEnded());
    // No round may be left waiting to be played; otherwise the fight would go on behind the result
    // that is shown.
    EXPECT_TRUE(playback().fightingStats().empty());
    const SCMD16044& fight = *BeastFightingModel::getInstance().cache16044();
    const BeastFightingDataSCMD& last = fight.j_fightingData.back();
    // The blood values in a round are seen from its attacker: e_myLeaveBlood is the attacker's and
    // i_yourLeaveBlood the other side's. If the opponent struck last, the two have to be swapped
    // to compare them with the own and opposing bars.
    const bool ownLast = last.a_attackerID == fight.b_myBeastID;
    EXPECT_EQ(playback().ownBlood()->curBlood(), ownLast ? last.e_myLeaveBlood : last.i_yourLeaveBlood);
    EXPECT_EQ(playback().opponentBlood()->curBlood(), ownLast ? last.i_yourLeaveBlood : last.e_myLeaveBlood);

    player.tap("beastFightingPlayback/replayButton");
    EXPECT_FALSE(playback().hasEnded());
    // The replay starts from the beginning, so the messages of the first showing must be gone and
    // only the opening line remains.
    EXPECT_EQ(playback().messages()->lines().size(), 1U);
    advance(2600);
    EXPECT_GE(playback().roundShown(), 1);
}

// The playback has no close button; Escape leaves it as its exit button does, while it plays and at its end,
// and the arena behind it goes only with the next press.
TEST_F(BeastArenaTest, EscapeLeavesThePlaybackBeforeTheArenaAndAsksToLeaveOnlyLast) {
    enter();
    // Both rounds of the loop begin with the arena closed, since the second Escape of the first
    // round closes it.
    for (const bool atTheEnd : {false, true}) {
        SCOPED_TRACE(atTheEnd ? "at the end" : "while it plays");
        open();
        challengeFirst();
        advance(2600);
        if (atTheEnd) {
            player.tap("beastFightingPlayback/skipButton");
        }
        ASSERT_TRUE(playback().isPop());
        ASSERT_EQ(playback().hasEnded(), atTheEnd);
        player.key(KeyCode::ESCAPE);
        advance(300);
        EXPECT_FALSE(playback().isPop()) << "the playback in front goes first";
        EXPECT_TRUE(screen.has("beastFightingWindow")) << "the arena behind it stays";
        EXPECT_FALSE(screen.shows("继续游戏"));
        EXPECT_TRUE(playback().fightingStats().empty()) << "nothing more plays";
        // Time for a leftover timer to fire: the playback must not come back by itself after it
        // was left.
        advance(5000);
        EXPECT_FALSE(playback().isPop());

        player.key(KeyCode::ESCAPE);
        advance(300);
        EXPECT_FALSE(screen.has("beastFightingWindow"));
        EXPECT_FALSE(screen.shows("继续游戏"));
    }
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_TRUE(screen.shows("继续游戏")) << "with nothing left open Escape asks to leave";
}

TEST_F(BeastArenaTest, AChallengeIsBoughtWithGoldAndRefusedWithout) {
    enter();
    open();
    player.within("beastFightingWindow").tap(byText("增加"));
    EXPECT_TRUE(screen.shows("这是您今天第1次增加可挑战次数，您确定花费2元宝增加1次挑战次数吗？"));
    player.tapText("确定增加");
    advance(300);
    EXPECT_TRUE(screen.shows("成功增加挑战次数"));
    // The first extra attempt costs 2, which leaves 98 of the 100 gold, and the attempts rise from
    // 10 to 11.
    EXPECT_EQ(role.record.z1_jin, 98);
    EXPECT_TRUE(screen.within("beastFightingWindow").shows("剩余挑战次数：11"));

    // One short of the 4 that the second purchase costs. The question is still asked; the refusal
    // comes after the confirmation and takes nothing.
    role.record.z1_jin = 3;
    player.within("beastFightingWindow").tap(byText("增加"));
    EXPECT_TRUE(screen.shows("第2次增加可挑战次数，您确定花费4元宝"));
    player.tapText("确定增加");
    advance(300);
    EXPECT_TRUE(screen.shows("对不起，您元宝不足"));
    EXPECT_EQ(role.record.z1_jin, 3);
}

TEST_F(BeastArenaTest, TheRewardCannotBeClaimedBeforeItsTime) {
    enter();
    bus().dispatchEvent(BeastFightingEvent::SHOW_MAIN_WINDOW);
    settle();
    player.within("beastFightingWindow").tap(byText("领取奖励"));
    advance(300);
    EXPECT_TRUE(screen.shows("还没到下一次领取时间"));
}

TEST_F(BeastArenaTest, ARecordIsReplayedAndShownInChatWhereAnotherPlayerReplaysIt) {
    standin::Role& friendRole = addRole({.name = "林月如"});
    friendRole.record.j_level = 36;
    enter();
    HeadlessClient& other = addPlayer(friendRole);
    open();
    challengeFirst();
    player.tap("beastFightingPlayback/skipButton");
    player.tap("beastFightingPlayback/exitButton");
    advance(500);

    player.within("beastFightingWindow").tap(byText("战报"));
    advance(300);
    EXPECT_TRUE(playback().isPop());
    // The first skip and exit belonged to the challenge itself. This playback was started from the
    // record, and it is left in the same way to get back to the arena.
    player.tap("beastFightingPlayback/skipButton");
    player.tap("beastFightingPlayback/exitButton");
    advance(500);

    player.within("beastFightingWindow").tap(byText("展示"));
    advance(1000);
    ASSERT_TRUE(other.screen.shows("【战报】"));
    other.screen.shot("beast-report-in-chat");
    // Shown again shortly after the first time, the report is held back with a message.
    player.within("beastFightingWindow").tap(byText("展示"));
    EXPECT_TRUE(screen.shows("请不要那么频繁展示战报"));

    other.player.tapText("【战报】");
    other.advance(500);
    const bool replaying = other.run([] {
        // This client has never had a fight, so the window may not exist yet; the pointer is
        // tested before it is used. The controller is fetched inside run() to get the other
        // player's.
        const auto& window = BeastFightingController::getInstance().fightingWindow();
        return window && window->isPop();
    });
    EXPECT_TRUE(replaying);
    // The replay from the chat needs no arena: the other player never opened it, and it must not
    // open along with the playback.
    EXPECT_FALSE(other.screen.has("beastFightingWindow"));
}

} // namespace
} // namespace korivan::test
