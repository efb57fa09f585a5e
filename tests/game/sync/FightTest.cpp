/*
 * The first half follows a fight from both ends: taps and events must send the right attack
 * request, and the server's blows must reach the right record and make the role strike back.
 * Players and monsters may share an id, so the kind of a target counts as much as its number. The
 * second half, on Deaths, covers what follows a death: which window, box or event the kind of
 * scene calls for, and which type the relive request 20004 carries when a button is tapped or a
 * countdown runs out. SkillManager and GymkhanaManager are shared instances, so the tables set
 * their state anew for each case.
 */
#include "SyncFixture.hpp"

#include "game/battlefield/GymkhanaManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/scene/events.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/sync/SceneController.hpp"
#include "game/sync/view/DeadedView.hpp"
#include "game/wars/events.hpp"
#include "harness/EventLog.hpp"
#include "harness/hex.hpp"
#include "ui/events.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

using Fights = InScene;

TEST_F(Fights, ATapAttacksAndTheBroadcastTakesTheHealth) {
    player.tap(bodyOf(scene().MonsterDic().at(kWolf)));
    advance(200);
    // The wolf's id, 0x32 or 50, and then skill 0, as none has been chosen.
    EXPECT_EQ(server.expect(20001).body(), hex("00000032 00000000"));
    // The attacker comes first with its mana, 0xc3 or 195, and then a list of one hit: kind 01 for
    // a monster, id 50, and 0x3c or 60 health left.
    server.pushBody(20001, hex("000003e9 000001f4 000000c3 00000000 00"
                               "0001 01 00000032 0000003c 00000000 00000028 00000000 03"));
    advance(400);
    EXPECT_EQ(model().getMonster(kWolf)->hp(), 60);
    EXPECT_EQ(own().mp(), 195);
}

TEST_F(Fights, TheSkillOfAnAttackMustSuitAndBeAffordable) {
    constexpr int kSlash = 25000;
    constexpr int kFlurry = 25001;
    constexpr int kWard = 25003;
    const struct {
        int current;
        int firstLevel;
        int mana;
        int sent;
    } cases[] = {
        {kFlurry, 1, 200, kFlurry},
        {kFlurry, 1, 5, kSlash},
        {kWard, 1, 200, kSlash},
        {0, 1, 3, 0},
        {0, 0, 200, 0},
    };
    SkillManager& skills = SkillManager::getInstance();
    for (const int id : {kSlash, kFlurry, kWard}) {
        skills.getSkill(id)->setLevel(1);
    }
    Heard toasts(bus(), EventName::SYSTEM_MESSAGE);
    for (const auto& [current, firstLevel, mana, sent] : cases) {
        skills.setCurrentList({{kSlash, firstLevel}});
        skills.setCurrentSkillId(current);
        own().setMp(mana);
        scene().dispatchEvent(FightEvent::ATTACKMONSTER, {.id = kWolf});
        EXPECT_EQ(server.expect<CCMD20001>().b_skill, sent) << current << " with " << mana;
    }
    // Two cases run short of mana, yet just one toast is raised over the whole table.
    ASSERT_EQ(toasts.count(), 1);
    EXPECT_EQ(toasts.last().content, "法力不足");
}

TEST_F(Fights, TheRoleStrikesBackAtTheMonsterAndNotAtAPlayerOfItsId) {
    server.push(12003, playerAt(kWolf, {11, 22}));
    advance(300);
    // Neither of these blows may give the role a target, though the first carries the id that the
    // wolf shares with a player.
    server.push(20104, blowBy(kWolf, 470));
    server.push(20002, blowBy(kOther, 440));
    advance(1000);
    EXPECT_FALSE(scene().clickTarget());

    server.push(20003, blowBy(kWolf, 410));
    advance(1000);
    EXPECT_EQ(server.expect<CCMD20001>().a_id, kWolf);
    // Both have the same id, so the packet number is what shows that the monster was struck and
    // not the player.
    server.expectNone(20002);
    EXPECT_EQ(own().hp(), 410);
}

TEST_F(Fights, TheRoleWalksUpToStrikeBackAtAMonsterOutOfReach) {
    constexpr int kArcher = 51;
    server.push(12007, monsterAt(kArcher, {12, 27}));
    advance(1500);
    server.push(20003, blowBy(kArcher, 410));
    // Long enough for the walk as well: the request goes out once the archer is within reach.
    advance(3000);
    EXPECT_EQ(server.expect<CCMD20001>().a_id, kArcher);
}

TEST_F(Fights, AMonsterWithTheOwnIdIsNotTheOwnRole) {
    server.push(12007, monsterAt(role.d_id, {13, 24}));
    advance(300);
    SCMD20001 blow = blowBy(kOther, 40);
    // Kind 1 makes the hit one on a monster, so the id in it no longer means the own role. Taken
    // by id alone, it would cost the role its health and make it strike back.
    blow.g_hitList[0].c_type = 1;
    server.push(20001, blow);
    advance(1000);
    server.push(20013, SCMD20013{kOther, 1, {{1, role.d_id, 10, 30}}});
    EXPECT_FALSE(scene().clickTarget());
    EXPECT_EQ(model().getMonster(role.d_id)->hp(), 10);
    EXPECT_EQ(own().hp(), role.e_hp);
}

TEST_F(Fights, RefusalsToastReportAndClearTheSkillByTheirCode) {
    const struct {
        int code;
        std::string toast;
        std::vector<std::string> reports;
        bool clearsSkill;
    } cases[] = {
        {4, "", {"战斗发起失败,距离太远"}, true},
        {7, "", {}, true},
        {9, "战斗发起失败,昏迷不能攻击", {"战斗发起失败,昏迷不能攻击"}, false},
        {18, "", {"帮战战场不可以打相同帮派的人！", "战斗发起失败,帮战战场不可以打相同帮派的人！"}, false},
        {25, "技能还在冷却中", {}, false},
        {99, "", {"战斗发起失败,"}, false},
    };
    Heard messages(bus(), EventName::MESSAGE);
    for (const auto& [code, toast, reports, clearsSkill] : cases) {
        SCOPED_TRACE(code);
        // Chosen again for each case, since a code before it may have cleared the skill.
        SkillManager::getInstance().setCurrentSkillId(25000);
        server.push(20005, SCMD20005{code});
        std::vector<std::string> heard;
        std::ranges::transform(messages.take(), std::back_inserter(heard), &MessageLine::content);
        EXPECT_EQ(heard, reports);
        // An empty toast means that none is looked for, not that the screen must show none.
        EXPECT_TRUE(toast.empty() || screen.showsExactly(toast));
        EXPECT_EQ(SkillManager::getInstance().currentSkillId() == 0, clearsSkill);
    }
}

TEST_F(Fights, AnAssistantSkillCostsManaAndHeals) {
    own().setHp(100);
    // The mana is set to 150 and the listed health to 300, up from the 100 above; 404, which is
    // nobody here, is passed over.
    server.push(20006, SCMD20006{role.d_id, 25303, 1, 150, {{role.d_id, 300}, {404, 1}}});
    EXPECT_EQ(own().mp(), 150);
    EXPECT_EQ(own().hp(), 300);
    server.push(20007, SCMD20007{1});
    EXPECT_TRUE(SceneController::getInstance().isEnterFight);
}

TEST_F(Fights, ACaughtGoddessRefreshesThePets) {
    server.push(20100, SCMD20100{10});
    EXPECT_TRUE(screen.shows("捕捉女神成功"));
    EXPECT_EQ(server.expect(41008).body(), hex("000003e9"));
}

class Deaths : public InScene {
protected:
    void die() {
        server.push(20003, blowBy(kWolf, 0));
        // A failed ASSERT leaves die() but not the test that called it.
        ASSERT_TRUE(advanceUntil([&] { return screen.has<DeadedView>(); }));
    }

    // Sets the kind and id on the model and raises the death itself, so that a scene's answer can
    // be tested without entering it or taking a blow.
    void dieIn(int kind, int sceneId = 101) {
        model().sceneInfoVo()->type = kind;
        model().currentId = sceneId;
        scene().dispatchEvent(FightEvent::ROLE_DEAD);
    }
};

TEST_F(Deaths, APaidReliveIsAskedOnceAndEndsWithTheRolesReturn) {
    die();
    advance(1000);
    screen.shot("sync_death");
    EXPECT_TRUE(screen.shows("九转还魂草"));
    // The second tap falls while the first request is unanswered and must send nothing. Once the
    // reply is in, the same button asks again, with type 2.
    player.tap("relive1").tap("relive2");
    const auto relive = server.expect<CCMD20004>();
    EXPECT_EQ(relive.body(), hex("01"));
    server.expectNone(20004);

    relive.reply(SCMD20004{1});
    player.tap("relive2");
    EXPECT_EQ(server.expect<CCMD20004>().a_type, 2);
    server.push(12003, playerAt(role.d_id, kStart));
    EXPECT_FALSE(screen.has<DeadedView>());
    EXPECT_GT(own().hp(), 0);
    // Past the minute after which an open window would ask for type 3 by itself: the role's return
    // has to stop that countdown too.
    advance(61'000);
    server.expectNone(20004);
}

TEST_F(Deaths, AMinutesWaitRelivesSafelyWhateverElseOpens) {
    die();
    // Clearing the open windows must not stop the countdown, which sends type 3 at 60 seconds and
    // not before.
    PopManage::getInstance().removeAllContainer();
    advance(59'000);
    EXPECT_TRUE(screen.shows("安全复活(1秒)"));
    server.expectNone(20004);
    advance(1000);
    EXPECT_EQ(server.expect<CCMD20004>().a_type, 3);
}

TEST_F(Deaths, WarScenesCountDownInABox) {
    const struct {
        int kind;
        bool isNewSport;
        int seconds;
        const char* lastText;
        int type;
    } cases[] = {
        {SceneKind::kBattlefield, false, 10, "剩余复活次数3点击立即复活或 1 秒后复活！", 6},
        {SceneKind::kBattlefield, true, 10, "立即复活或者等待 1 秒后将自动复活，", 4},
        {SceneKind::kGuildWar, false, 10, "点击立即复活或 1 秒后自动复活!", 6},
        {SceneKind::kOtherDemonTower, false, 15, "1秒后复活", 6},
    };
    // Shows up in the first text as 剩余复活次数3. The first two cases share a scene kind, and
    // isNewSport alone turns the type from 6 to 4.
    GymkhanaManager::getInstance().reliveTimes = 3;
    for (const auto& [kind, isNewSport, seconds, lastText, type] : cases) {
        GymkhanaManager::getInstance().isNewSport = isNewSport;
        // The box of an earlier death makes way.
        dieIn(SceneKind::kDemonTower);
        dieIn(kind);
        // Stops one second short: for 10 seconds that is 9000 ms, when the text must read 1 and
        // nothing may have been sent. The next second sends the request and closes the box.
        advance(1000L * (seconds - 1));
        EXPECT_TRUE(screen.shows(lastText));
        server.expectNone(20004);
        advance(1000);
        EXPECT_EQ(server.expect<CCMD20004>().a_type, type);
        EXPECT_FALSE(screen.has<Alert>());
    }
}

TEST_F(Deaths, ABoxsButtonEndsItsCountdownAndNoRelivesLeftMeansNoCountdown) {
    dieIn(SceneKind::kGuildWar);
    player.tapText("立即复活");
    server.expect<CCMD20004>();
    dieIn(SceneKind::kBattlefield);
    // Longer than the longest countdown above, 15 seconds, so it shows both that the tap ended the
    // guild war's and that this box has none. The box stays until its button is tapped.
    advance(16'000);
    server.expectNone(20004);
    screen.shot("sync_relive_box");
    player.tapText("离开战场");
    server.expect(23010);
}

TEST_F(Deaths, OtherScenesHandTheDeathToTheirFeature) {
    EventLog log;
    log.watch(bus(), GymkEvent::RELIVE, EventName::GOD_EVIL_RELIVE, EventName::SIEGEBATTLE_DEAD);
    dieIn(SceneKind::kCrossServer, 10750);
    dieIn(SceneKind::kCrossServer, 740);
    dieIn(SceneKind::kGodEvil);
    dieIn(SceneKind::kSiege);
    dieIn(SceneKind::kWarWithoutDeathWindow);
    // Five deaths raise three events, and none of the five opens the window. That is checked
    // before the next death, whose kind does open it and adds a hint.
    EXPECT_THAT(log.take(), ElementsAre("relive", "GodEvilFightingRelive", "siegebattle_dead"));
    EXPECT_FALSE(screen.has<DeadedView>());
    dieIn(SceneKind::kWarWithGrowthHint);
    advance(1000);
    EXPECT_TRUE(screen.has<DeadedView>());
    EXPECT_TRUE(screen.shows("不要气馁"));
}

} // namespace
} // namespace korivan::test
