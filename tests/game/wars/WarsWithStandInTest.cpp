#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/actors/DungenoLord.hpp"
#include "game/actors/GodEvilGold.hpp"
#include "game/dialog/events.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/wars/SiegeBattleController.hpp"
#include "game/wars/SiegeBattleManager.hpp"
#include "game/wars/view/SiegeDragonTowerIcon.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/mounts.hpp"
#include "standin/world/World.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan::test {
namespace {

constexpr int kSiegeEnvoy = 106;
constexpr int kCourtEnvoy = 109;
constexpr int kCourtGuide = 110;
constexpr int kPillar = 80001;
constexpr int kUnderworldKing = 43104;

class WarsAgainstStandIn : public WithStandIn {
protected:
    WarsAgainstStandIn() {
        standIn.settings.wars = true;
        role.record.j_level = 40;
        role.record.a_mapId = 300;
        role.record.b_x = 18;
        role.record.c_y = 45;
    }
    void talkTo(int npc, std::string_view answer) {
        advance(600);
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, npc);
        settle();
        player.within("dialogView").tapText(std::string(answer));
        settle();
    }
    void leadAGuild() {
        standin::Guild& guild = standin::guildsOf(standIn).guilds[1];
        guild = {.id = 1, .name = "天道", .level = 3, .money = 200000};
        guild.members.push_back({.id = role.id(), .duty = 1});
        standin::setMembership(role, &guild, 1);
    }
};

// The sign-up counts down to the next siege, a Wednesday's or a Saturday's 20:35, and the siege's icon stays
// on the strip through it, the way to its window, rather than reading 0 and going as it came; at the hour,
// with no guild signed up, the count to the next siege follows.
class WarsBeforeTheSiegesHour : public WarsAgainstStandIn {
protected:
    WarsBeforeTheSiegesHour() {
        standIn.settings.clockShift = *standin::clockShiftTo("Wed,20:33", kStartTime);
        standIn.advanceTo(kStartTime);
    }
};

TEST_F(WarsBeforeTheSiegesHour, TheSiegesIconStaysThroughTheSignUpAndOpensItsWindow) {
    advance(6000);
    ASSERT_TRUE(screen.has("siegeIcon")) << "the icon left as it came";
    // 20:33:06 of the server, a little less than two minutes before the hour.
    EXPECT_EQ(screen.textOf("siegeIcon/time").substr(0, 3), "01:");
    if (screen.has("siegeIntroView")) {
        player.tap("siegeIntroView/closeBtn");
    }
    advance(120'000);
    ASSERT_TRUE(screen.has("siegeIcon")) << "the icon left at the siege's hour";
    EXPECT_NE(screen.textOf("siegeIcon/time"), "00:00");
    if (screen.has("siegeIntroView")) {
        player.tap("siegeIntroView/closeBtn");
        settle();
    }
    player.tap("siegeIcon/art");
    settle();
    EXPECT_TRUE(screen.has("siegeIntroView")) << "the icon did not open the siege's window";
    EXPECT_EQ(screen.textOf("siegeIntroView/enroll"), "报名帮战");
}

/// The god-evil event is held on Tuesdays, Fridays and Sundays from 20:35 to 21:35, as its rules tell.
class WarsInTheGodEvilHour : public WarsAgainstStandIn {
protected:
    explicit WarsInTheGodEvilHour(std::string_view clock = "Fri,20:35") {
        standIn.settings.clockShift = *standin::clockShiftTo(clock, kStartTime);
        standIn.advanceTo(kStartTime);
    }
};

// Outside the event's days and hours nothing offers to take the role in (立刻进入) against the times that
// its page gives; 冥界使者 still lets a guest in for the quests of the main road.
TEST_F(WarsAgainstStandIn, TheGodEvilEventIsOfferedOnlyInTheHoursThatItsPageGives) {
    advance(6000);
    EXPECT_FALSE(screen.has("godEvilFightingEnterPage")) << "on a Wednesday morning";
    EXPECT_FALSE(screen.has("godEvilFightingIcon"));
    talkTo(kCourtEnvoy, "进入冥王殿");
    ASSERT_TRUE(screen.has("godEvilFightingEnterPage"));
    EXPECT_TRUE(screen.within("godEvilFightingEnterPage").shows("20:35至21:35"));
    player.tap("godEvilFightingEnterPage/enter");
    settle();
    EXPECT_EQ(role.sceneId(), 780);
}

TEST_F(WarsInTheGodEvilHour, AGodEvilRunPicksUpCoinsAndLeavesByTheGuide) {
    ASSERT_TRUE(advanceUntil([&] { return screen.has("godEvilFightingEnterPage"); }))
        << "the first announcement opens it";
    player.tap("godEvilFightingEnterPage/enter");
    settle();
    ASSERT_EQ(role.sceneId(), 780);
    advance(3000);
    // The guild war's sign-up is announced as well.
    if (screen.has("battlegroundSignupView")) {
        player.tap("battlegroundSignupView/notNow");
    }
    if (screen.has("siegeIntroView")) {
        player.tap("siegeIntroView/closeBtn");
    }
    EXPECT_TRUE(screen.has("attackOrderPanel/rank1"));
    EXPECT_TRUE(screen.has("godEvilGoldNumbers"));
    EXPECT_EQ(screen.textOf("godEvilGoldNumbers/number"), "2 0 0") << "the coin beside the arrival point";
    screen.shot("godevil-standin");

    talkTo(kCourtGuide, "离开冥王殿");
    settle();
    EXPECT_EQ(role.sceneId(), 300);
    EXPECT_FALSE(screen.has("godEvilGoldNumbers"));
    EXPECT_TRUE(screen.findAll<GodEvilGold>().empty());
}

// 冥王's slayer holds 冥王之灵, and may neither turn to peace nor leave it behind unasked; held for its five
// minutes it pays the holder and goes back to the court.
TEST_F(WarsInTheGodEvilHour, TheSoulHeldForItsFiveMinutesPaysTheHolder) {
    role.record.o0_maxAttack = role.record.o1_minAttack = 90'000;
    role.record.e_hp = role.record.f_hp_lim = 90'000;
    role.record.zb_pkMode = 5;
    leadAGuild();
    ASSERT_TRUE(advanceUntil([&] { return screen.has("godEvilFightingEnterPage"); }));
    player.tap("godEvilFightingEnterPage/enter");
    settle();
    ASSERT_EQ(role.sceneId(), 780);
    advance(3000);
    for (const char* intro : {"battlegroundSignupView/notNow", "siegeIntroView/closeBtn"}) {
        if (screen.has(intro)) {
            player.tap(intro);
        }
    }
    int king = 0;
    for (const auto& [id, mob] : standin::zoneOf(role).mobs) {
        king = mob.record.c_typeId == kUnderworldKing ? id : king;
    }
    ASSERT_NE(king, 0);
    Scene::getInstance().roleAttackMonsterID(king);
    ASSERT_TRUE(advanceUntil([&] { return standin::zoneOf(role).findMob(king) == nullptr; }, 20'000));
    settle();
    EXPECT_EQ(ownRole().isDart, 27) << "the soul over the slayer's head";
    EXPECT_TRUE(screen.shows(role.name()));
    advance(1000);
    EXPECT_TRUE(screen.shows("04:5"));
    ButtomController::getInstance().changePKmode(1);
    settle();
    EXPECT_TRUE(screen.shows("您持有冥王之灵，不能切换到和平模式"));
    EXPECT_EQ(standin::rideRefusal(role), 15) << "您身上有冥王之灵不能使用坐骑";
    screen.shot("godevil-soul-held-standin");

    // One who comes into the court later is told what is left of the five minutes.
    advance(60'000);
    standin::Role& latecomer = addRole({.name = "迟来客"});
    latecomer.record.j_level = 40;
    latecomer.record.a_mapId = 780;
    HeadlessClient& later = addPlayer(latecomer);
    ASSERT_TRUE(later.advanceUntil([&] { return static_cast<bool>(later.screen.shows(role.name())); }, 5000));
    later.advance(1500);
    EXPECT_TRUE(later.screen.shows("03:5")) << "not five minutes anew";

    advance(233'000);
    EXPECT_EQ(ownRole().isDart, 27) << "held to the last seconds";
    EXPECT_EQ(standin::countItems(role, 23205), 0);
    const int spirit = number::parseInt(role.record.z5_lingli);
    advance(7000);
    settle();
    EXPECT_TRUE(screen.shows("掌控冥王之灵满5分钟"));
    // The court gives its own spirit power in the meantime, a little at a time.
    EXPECT_GE(number::parseInt(role.record.z5_lingli) - spirit, 5000);
    EXPECT_LT(number::parseInt(role.record.z5_lingli) - spirit, 5400);
    EXPECT_EQ(standin::countItems(role, 23205), 1) << "and a great experience charm";
    EXPECT_EQ(ownRole().isDart, 0) << "the soul goes back to the court";
    EXPECT_EQ(standin::rideRefusal(role), 0);
    screen.shot("godevil-soul-paid-standin");
}

// The god-evil event runs on the clock: entering again later, its countdown has gone on.
TEST_F(WarsInTheGodEvilHour, EnteringAgainTheGodEvilCountdownGoesOn) {
    ASSERT_TRUE(advanceUntil([&] { return screen.has("godEvilFightingEnterPage"); }));
    advance(1000);
    ASSERT_TRUE(screen.within("godEvilFightingIcon").shows("59:5"));
    advance(5 * 60 * 1000);
    HeadlessClient& again = addPlayer(role);
    ASSERT_TRUE(again.advanceUntil([&] { return again.screen.has("godEvilFightingIcon"); }));
    again.advance(1000);
    EXPECT_TRUE(again.screen.within("godEvilFightingIcon").shows("54:5"))
        << "five minutes of the event are gone";
}

/// A minute before the event.
class WarsBeforeTheGodEvilHour : public WarsInTheGodEvilHour {
protected:
    WarsBeforeTheGodEvilHour() : WarsInTheGodEvilHour("Fri,20:34") {}
};

// The event is announced as it begins, to those in the world.
TEST_F(WarsBeforeTheGodEvilHour, TheGodEvilEventIsAnnouncedAsItBegins) {
    advance(6000);
    ASSERT_FALSE(screen.has("godEvilFightingIcon"));
    if (screen.has("siegeIntroView")) {
        player.tap("siegeIntroView/closeBtn");
    }
    ASSERT_TRUE(advanceUntil([&] { return screen.has("godEvilFightingEnterPage"); }, 60'000));
    advance(1000);
    EXPECT_TRUE(screen.within("godEvilFightingIcon").shows("59:5"));
}

TEST_F(WarsAgainstStandIn, ASiegeRunsFromTheIntroToTheNewLordsStatue) {
    leadAGuild();
    ASSERT_TRUE(advanceUntil([&] { return screen.has("siegeIntroView"); })) << "a role of level 40 is asked";
    // It comes in turn as the other closes, and is read before it is tapped.
    advance(PopManage::kReachMilliseconds + 100);
    player.tap("siegeIntroView/enroll");
    settle();
    EXPECT_TRUE(screen.shows("报名成功"));
    talkTo(kSiegeEnvoy, "查看报名帮派");
    ASSERT_TRUE(screen.has("siegeReviewListView"));
    EXPECT_TRUE(screen.within("siegeReviewListView").shows("天道"));
    screen.shot("siege-standin-sign-ups");
    player.tap("siegeReviewListView/closeBtn");
    advance(3000);
    // The guild war's sign-up may have come meanwhile, or gone as the envoy's talk opened; the siege's call
    // to enter waits its turn behind it.
    if (screen.has("battlegroundSignupView")) {
        EXPECT_FALSE(screen.has("siegeIntroView"));
        player.tap("battlegroundSignupView/notNow");
        advance(PopManage::kReachMilliseconds + 100);
    }
    ASSERT_EQ(screen.textOf("siegeIntroView/enroll"), "进入帮战地图");
    player.tap("siegeIntroView/enroll");
    settle();
    ASSERT_EQ(role.sceneId(), 800);
    EXPECT_TRUE(screen.has("encourageSkillBar"));
    advance(30000);
    EXPECT_TRUE(screen.within("siegeRecordView").shows("天道") ||
                screen.within("siegeRecordView").shows("逍遥"));
    // The guild war's sign-up is announced meanwhile.
    if (screen.has("battlegroundSignupView")) {
        player.tap("battlegroundSignupView/notNow");
    }
    player.key(65);
    settle();
    EXPECT_FALSE(screen.shows("怒气不足"));
    EXPECT_NE(SiegeBattleController::getInstance().dragonTowerIcon()->tooltip().find("龙柱占领方：逍遥帮派"),
              std::string::npos)
        << "the pillar is held before it falls";
    screen.shot("siege-standin-field");

    standin::Zone& field = standin::zoneOf(role);
    int pillar = 0;
    for (const auto& [id, mob] : field.mobs) {
        if (mob.record.c_typeId == kPillar) {
            pillar = id;
        }
    }
    ASSERT_NE(pillar, 0);
    standin::killMonster(role, pillar);
    advance(2000);
    ASSERT_TRUE(screen.has("siegeRankView/leave"));
    EXPECT_TRUE(screen.within("siegeRankView").shows("天道"));
    screen.shot("siege-standin-ranks");
    player.tap("siegeRankView/tabs/b_1");
    settle();
    // Level 40, one kill, no death, then the merits of the pillar's fall.
    EXPECT_THAT(screen.textOf("siegeRankView/personList"), testing::HasSubstr(" 40 1 0 200 200 200"));
    player.tap("siegeRankView/leave");
    settle();
    ASSERT_EQ(role.sceneId(), 300);
    advance(1000);
    EXPECT_EQ(SiegeBattleManager::getInstance().statuData.size(), 1U);
    EXPECT_TRUE(screen.has<DungenoLord>());
    screen.shot("siege-standin-statue");

    talkTo(kSiegeEnvoy, "领取城池税收");
    EXPECT_TRUE(screen.shows("成功领取5000绑定铜"));
}

} // namespace
} // namespace korivan::test
