#include "core/GameDispatcher.hpp"
#include "game/festivals/records.hpp"
#include "game/friends/BlessBottleMovie.hpp"
#include "game/friends/events.hpp"
#include "game/friends/records.hpp"
#include "game/friends/view/FBlessMsg.hpp"
#include "game/friends/view/FriendMsg.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/role.hpp"
#include "ui/StageProxy.hpp"

namespace korivan::test {
namespace {

class Congratulations : public InWorld {
protected:
    void levelUp(int id, const std::string& name, int level) {
        server.push(14050, SCMD14050{id, name, static_cast<Int8>(level), 300, 20});
    }
};

TEST_F(Congratulations, OneIconCollectsTheLevelUpsAndEachRowCongratulatesOnce) {
    // A congratulation belongs to a level, not to a player, so the two level-ups of 9 stay two
    // rows. Three pushes therefore give one icon and three commands: (9, 31), (9, 32) and (10,
    // 28). The tag in the name must come out as plain text.
    levelUp(9, "<i>林月如", 31);
    levelUp(9, "<i>林月如", 32);
    levelUp(10, "李逍遥", 28);
    advance(3000);
    ASSERT_EQ(screen.findAll<FBlessMsg>().size(), 1U);
    player.tap(screen.get<FBlessMsg>());
    EXPECT_TRUE(screen.shows("【<i>林月如】"));
    EXPECT_TRUE(screen.shows("升到32级，是否要祝贺TA呢？"));
    screen.shot("congratulations");
    player.tapText("全部祝贺");
    for (const auto& [id, level] : {std::pair{9, 31}, {9, 32}, {10, 28}}) {
        const auto sent = server.expect<CCMD14051>();
        EXPECT_EQ(std::tuple(sent.a_id, sent.b_level, sent.c_type), std::tuple(id, level, 1));
    }
    // The record carries only numbers, so the client finds the wording itself: a leading 5 reads
    // as a repeat for the same level-up.
    server.push(14051, SCMD14051{5, 28, 9, 31});
    advance(20);
    EXPECT_TRUE(screen.shows("不能对同一好友同一次升级发送多次祝福！"));

    levelUp(11, "赵灵儿", 40);
    levelUp(12, "阿奴", 41);
    advance(3000);
    // Ignoring stays on the client: the list goes away and no command tells the server.
    player.tap(screen.get<FBlessMsg>()).tapText("全部忽略");
    server.expectNone(14051);
}

TEST_F(Congratulations, AReceivedCongratulationTellsTheBottleBelowLevel39) {
    // The spirit is not in the record. The client takes a third of the experience and drops the
    // fraction, so 100 gives 33.
    server.push(14052, SCMD14052{9, "<b>林月如", 40, 31, 1, 100});
    advance(20);
    EXPECT_TRUE(screen.shows("获得好友祝福经验100，灵力33。"));
    EXPECT_TRUE(screen.shows("祝福好友获得奖励经验200，100。"));
    EXPECT_TRUE(screen.shows("<b>林月如"));

    role.j_level = 39;
    pushRole();
    advance(6000);
    // At exactly 39 the line about the reward falls away, while the gain itself is still told even
    // when it is nought.
    server.push(14052, SCMD14052{9, "林月如", 40, 39, 1, 0});
    advance(20);
    EXPECT_TRUE(screen.shows("获得好友祝福经验0，灵力0。"));
    EXPECT_FALSE(screen.shows("祝福好友获得奖励经验0"));
}

TEST_F(Congratulations, TheBottleFillsBelowLevel38AndIsClaimedFromIt) {
    server.push(14054, SCMD14054{0});
    advance(20);
    EXPECT_FALSE(screen.has("blessBottle"));

    role.j_level = 37;
    pushRole();
    server.push(14053, SCMD14053{100});
    advance(20);
    EXPECT_TRUE(screen.shows("经验增加100灵力增加33"));
    server.push(14054, SCMD14054{1001});
    advance(1000);
    // The first gain is 1020 ms old here. At the next check it would be 2520 ms old and gone, but
    // the second is only 1500 ms old; 600 ms later that one has passed its two seconds too.
    server.push(14053, SCMD14053{10});
    advance(1500);
    EXPECT_TRUE(screen.shows("经验增加10灵力增加3")) << "a second gain restarts the two seconds";
    advance(600);
    EXPECT_FALSE(screen.shows("经验增加10灵力增加3"));

    player.tap("blessBottle");
    EXPECT_TRUE(screen.within("blessBottleWindow").shows("已储存经验：1001"));
    // Stored spirit is half of the stored experience, rounded down: 1001 gives 500. A single gain
    // shows a third instead.
    EXPECT_TRUE(screen.within("blessBottleWindow").shows("已储存灵力：500"));
    EXPECT_FALSE(screen.shows("祝福瓶：")) << "the bottle's tooltip stays on the window that its tap opened";
    EXPECT_FALSE(screen.has("bottleHint"));
    player.tap("blessBottleWindow/claim");
    server.expectNone(14055);

    // The same window is still open, so the new level must reach it: the tap that sent nothing at
    // 37 sends the claim at 38.
    role.j_level = 38;
    role.k_exp = 0;
    pushRole();
    advance(20);
    EXPECT_TRUE(screen.has("bottleHint"));
    screen.shot("bless-bottle");
    player.tap("blessBottleWindow/claim");
    server.expect(14055);
    server.push(14055, SCMD14055{0});
    advance(20);
    EXPECT_TRUE(screen.shows("累积的经验领取成功！"));
    EXPECT_FALSE(screen.has("blessBottle"));
    EXPECT_FALSE(screen.has("blessBottleWindow"));
    // The offset lives in the shared instance and outlasts the icon, so a claim has to put it back
    // for the next bottle.
    EXPECT_EQ(BlessBottleMovie::getInstance().offset(), BlessBottleMovie::kDefaultOffset);
}

TEST_F(Congratulations, TheBottleMakesRoomForTheOnlinePresentAndKeepsItsPlaceFromTheRight) {
    server.push(14054, SCMD14054{500});
    advance(20);
    const auto bottle = screen.get("blessBottle");
    // Measuring from the right edge keeps the numbers true for every stage width. The present's
    // icon pushes the bottle 40 further left, from 220 to 260, and its end brings the bottle back.
    EXPECT_EQ(StageProxy::width() - bottle->x(), 220);
    server.push(30900, SCMD30900{.a_result = 1, .b_time_stamp = 0});
    advance(1000);
    EXPECT_EQ(StageProxy::width() - bottle->x(), 260);
    EXPECT_EQ(bottle->y(), 135);
    player.tap("onlinePresentsIcon");
    server.expect(30901);
    server.push(30901, SCMD30901{.a_result = 0, .c_good_id = 0, .d_is_end = 1});
    advance(50);
    EXPECT_EQ(StageProxy::width() - bottle->x(), 220);
}

class CongratulatingAFriend : public WithStandIn {};

TEST_F(CongratulatingAFriend, AFriendsLevelUpIsCongratulatedAndFillsTheBottle) {
    standin::Role& other = addRole({.name = "林月如"});
    HeadlessClient& second = addPlayer(other);
    advance(2000);
    bus().dispatchEvent(EventName::FRIEND_ADD_FRIEND, {other.id(), "林月如", 1});
    advance(3000);
    second.player.tap(second.screen.get<FriendMsg>()).tapText("是");
    advance(500);

    // Granting the whole limit is enough for a level whatever she already holds. It runs as the
    // second client, since the gain is hers.
    second.run([&] { standin::grantExperience(other, other.record.l_exp_lim); });
    advance(3000);
    ASSERT_TRUE(screen.has<FBlessMsg>());
    player.tap(screen.get<FBlessMsg>()).tapText("是");
    advance(500);
    EXPECT_TRUE(screen.shows("祝福好友成功！"));
    // The one who congratulates gets a bottle too, not only the friend who levelled.
    EXPECT_TRUE(screen.has("blessBottle"));
    EXPECT_TRUE(second.screen.shows("恭喜您升到"));
}

} // namespace
} // namespace korivan::test
