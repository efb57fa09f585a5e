// Two players side by side, by taps alone: they make a team and part, then found and fill a guild, and each
// open list follows what the other does wherever the server tells of it. The stand-in's state is read to
// judge, and never changed during play.
#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/Player.hpp"
#include "game/bag/events.hpp"
#include "game/daily/DailyTaskVo.hpp"
#include "game/daily/view/DailySimpleInfoItem.hpp"
#include "game/dialog/events.hpp"
#include "game/hud/view/PhaseView.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/skills/events.hpp"
#include "game/sync/SyncFixture.hpp"
#include "game/teams/TeamModel.hpp"
#include "game/teams/events.hpp"
#include "game/teams/view/TeamNotification.hpp"
#include "journey/JourneyFixture.hpp"
#include "net/send.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/scene.hpp"
#include "standin/features/teams.hpp"

#include <fmt/format.h>

#include <map>
#include <vector>

namespace korivan::test {
namespace {

constexpr const char* kHero = "云无涯";
constexpr const char* kFriend = "赫连晓蕾";
constexpr const char* kGuild = "青云门";
constexpr int kSiegeEnvoy = 106;
constexpr int kSiegeField = 800;
constexpr int kPillar = 80001;
constexpr int kBorderlands = 961;
constexpr int kBorderGuard = 20210;
constexpr int kTowerKeeper = 21100;
constexpr int kTeamTower = 999;
constexpr int kTeamRope = 46901;

/// Where the two come into the game, and at what level.
struct Start {
    int level = 40;
    int scene = 300;
    TilePoint mine{15, 33};
    TilePoint hers{16, 33};
};

class TeamAndGuildLife : public JourneyFixture {
protected:
    TeamAndGuildLife() : JourneyFixture(kHero, "fellows") {}

    /// Both have grown up and carry money.
    static void growUp(standin::Role& someone, TilePoint tile) {
        JourneyFixture::growUp(someone, 40, tile);
        someone.record.z3_tong = 100'000;
    }

    HeadlessClient& comeInWithHer(const Start& start = {}) {
        standin::Role& her = addRole({.name = kFriend, .career = 2, .sex = 2});
        for (const auto& [someone, tile] : {std::pair{&role, start.mine}, std::pair{&her, start.hers}}) {
            growUp(*someone, tile);
            someone->record.j_level = start.level;
            someone->record.a_mapId = start.scene;
        }
        enterWorld();
        advance(2000);
        HeadlessClient& client = bringIn(her);
        for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &client}) {
            each->player.tap("barHandle");
        }
        advance(kGlanceMs);
        return client;
    }

    void herShot(HeadlessClient& her, std::string_view stage) {
        her.screen.shot(fmt::format("fellows-partner-{:02}-{}", ++herShots_, stage));
    }

    /// The team window is the second of the social windows' side buttons.
    static void openTeamWindow(HeadlessClient& client) {
        client.player.within("UI_buttom").tapText("好友");
        client.advance(kGlanceMs);
        client.player.tap("friendWindow/p_1");
        client.advance(kGlanceMs);
    }

    /// So is the guild window the third.
    static void openGuildWindow(HeadlessClient& client) {
        client.player.within("UI_buttom").tapText("好友");
        client.advance(kGlanceMs);
        client.player.tap("friendWindow/p_2");
        client.advance(kGlanceMs);
    }

    /// He makes a team from his open window; she applies from hers and is in at once.
    void teamUp(HeadlessClient& her) {
        openTeamWindow(*this);
        EXPECT_TRUE(screen.within("playersSection").shows(kFriend));
        player.tap("teamListWindow/create");
        awaitText("创建队伍成功");
        openTeamWindow(her);
        EXPECT_TRUE(her.screen.within("teamListPane").shows("1/5"));
        EXPECT_FALSE(her.screen.within("playersSection").shows(kHero)) << "a leader is in a team";
        herShot(her, "team-list");
        her.player.tap("teamListPane/team" + std::to_string(hero().id())).tap("teamListWindow/apply");
        await("the team of two", [&] { return standin::teammatesOf(hero()).size() == 1; });
        advance(kGlanceMs);
        player.tap("teamListWindow/refresh");
        advance(kGlanceMs);
        EXPECT_TRUE(screen.within("teamListPane").shows("2/5"));
        EXPECT_FALSE(screen.within("playersSection").shows(kFriend)) << "nor is a member without a team";
        shot("team-list");
        player.within("teamTabs").tapText("本队");
        EXPECT_TRUE(screen.within("ownTeamPane").shows(kFriend));
        shot("own-team");
    }

    /// From her frame's menu, as he sees her standing beside him: whether he leads a team or not.
    void inviteFromHerFrame() {
        const Ref<korivan::Player> figure = figureOf(*this, kFriend);
        ASSERT_TRUE(figure);
        // The people of the city stroll about, and one may pass in front of her.
        await("her figure in the open", [&] { return player.canReach(Ref<DisplayObject>(figure)); });
        player.tap(Ref<DisplayObject>(figure));
        advance(kGlanceMs);
        ASSERT_EQ(screen.get<PhaseView>()->playName, kFriend);
        player.tap(screen.get<PhaseView>()->getChildAt(0)).tapText("组队邀请");
    }

    /// Her notice of his invitation, opened from the tray.
    static void openTheInvitation(HeadlessClient& her) {
        her.advance(kGlanceMs);
        ASSERT_TRUE(her.screen.has<TeamNotification>());
        // The notice slides into its row first.
        her.advance(3000);
        her.player.tap(her.screen.get<TeamNotification>());
        her.advance(kGlanceMs);
        EXPECT_TRUE(her.screen.shows("邀请您加入TA的队伍，是否加入？"));
    }

    /// She leaves while his own team's list stays open.
    void part(HeadlessClient& her) {
        her.player.tap("teamListWindow/leave").tapText("是");
        awaitText("赫连晓蕾离开了队伍！");
        EXPECT_FALSE(screen.within("ownTeamPane").shows(kFriend)) << "his open list lets her go";
        EXPECT_TRUE(screen.within("ownTeamPane").shows(std::string(kHero) + "(队长)"));
        shot("team-parted");
        for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &her}) {
            each->player.tap("teamListWindow/closeBtn");
        }
        advance(kGlanceMs);
    }

    /// He founds the guild; she finds it in her list and applies; he approves from his open window.
    void gatherAGuild(HeadlessClient& her) {
        openGuildWindow(*this);
        player.tap("nonGuildView/createButton");
        player.fill("createGuildView/guildNameInput", kGuild).tap("createGuildView/enterButton");
        awaitText("成功创建帮派");
        // The founding window went by itself over the guild window; he sees it go before his next tap.
        advance(kGlanceMs);
        openGuildWindow(her);
        EXPECT_TRUE(her.screen.within("nonGuildView").shows(kGuild));
        herShot(her, "guild-list");
        // The sample world's guilds stand in the list too: she applies on the row of his.
        for (const Ref<DisplayObject>& row : her.screen.findAll("nonGuildView/guildList/guildRow")) {
            if (her.screen.within(row).shows(kGuild)) {
                her.player.within(row).tap("joinButton");
            }
        }
        advance(kGlanceMs);
        EXPECT_TRUE(her.screen.shows("申请成功"));

        // No word of an application reaches the chief: he sees it when his window loads it on opening.
        player.tap("guildView/closeBtn");
        openGuildWindow(*this);
        player.tapText("查看");
        EXPECT_TRUE(screen.within("guildView/applicationList").shows(kFriend));
        shot("guild-application");
        player.tap("guildView/selectAllButton").tap("guildView/approveButton");
        awaitText("操作完成");
        EXPECT_EQ(standin::guildOf(*standIn.findRole(kFriend))->name, kGuild);
        EXPECT_FALSE(screen.within("guildView/applicationList").shows(kFriend));
        player.tapText("成员管理");
        EXPECT_TRUE(screen.within("guildView/memberList").shows(kFriend)) << "his open list takes her in";
        shot("guild-members");
        EXPECT_TRUE(her.screen.shows("青云门已经通过了您的申请"));
        EXPECT_TRUE(her.screen.within("guildView/memberList").shows(kHero));
        herShot(her, "guild-members");
    }

    /// She gives a thousand copper; her own window shows the funds at once, his when it loads again.
    void donate(HeadlessClient& her) {
        her.player.tapText("查看").tap("guildView/donateButton");
        her.advance(kGlanceMs);
        her.player.tap("donateWindow/donate");
        advance(kGlanceMs);
        EXPECT_TRUE(her.screen.shows("捐献成功"));
        EXPECT_EQ(her.screen.textOf("guildView/guildFunds"), "1000");
        herShot(her, "guild-donated");
        EXPECT_EQ(standin::guildOf(hero())->money, 1000);
        player.tap("guildView/closeBtn");
        openGuildWindow(*this);
        player.tapText("查看");
        EXPECT_EQ(screen.textOf("guildView/guildFunds"), "1000");
        shot("guild-funds");
    }

    /// The chief gives three times the most that one gift can be, and raises the guild twice: level 3 with
    /// 100000 funds and more, as the siege asks.
    void raiseTheGuild() {
        hero().record.z3_tong = 400'000;
        player.tapText("查看");
        for (int gift = 0; gift < 3; ++gift) {
            player.tap("guildView/donateButton");
            advance(kGlanceMs);
            player.tap("donateWindow/grades").tapText("100000");
            player.tap("donateWindow/donate");
            awaitText("捐献成功");
            // The gift window went by itself as the gift was taken; the player sees it go.
            advance(kGlanceMs);
        }
        for (const int level : {2, 3}) {
            player.tap("guildView/upgradeButton");
            await(fmt::format("guild level {}", level),
                  [&] { return standin::guildOf(hero())->level == level; });
            advance(kGlanceMs);
        }
        player.tap("guildView/closeBtn");
        openGuildWindow(*this);
        player.tapText("查看");
        EXPECT_EQ(screen.textOf("guildView/guildFunds"), "270000");
        shot("guild-level-3");
        player.tap("guildView/closeBtn");
        advance(kGlanceMs);
    }

    static Ref<NPC> npcOfType(HeadlessClient& client, int type) {
        for (const Ref<NPC>& npc : client.screen.findAll<NPC>()) {
            if (npc->npcVo && npc->npcVo->typeId == type) {
                return npc;
            }
        }
        return nullptr;
    }

    /// The chief signs up at the siege's envoy; two seconds later the call to enter reaches both, and he goes
    /// in, with her or alone.
    void signUpForTheSiege(HeadlessClient& her, bool sheGoes = true) {
        constexpr TilePoint kBesideTheEnvoy{20, 46};
        setOutFor(kBesideTheEnvoy);
        await("the walk's end beside the envoy", [&] { return standin::tileOf(hero()) == kBesideTheEnvoy; });
        await("the siege's envoy within reach", [&] {
            const Ref<NPC> envoy = npcOfType(*this, kSiegeEnvoy);
            return envoy && player.canReach(envoy);
        });
        player.tap(npcOfType(*this, kSiegeEnvoy));
        awaitDialog();
        player.within("dialogView").tapText("报名攻城战");
        awaitText("报名成功");
        EXPECT_EQ(standin::guildOf(hero())->money, 170'000);
        for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &her}) {
            await("the call to enter", [&] { return each->screen.has("siegeIntroView/enroll"); });
            EXPECT_EQ(each->screen.textOf("siegeIntroView/enroll"), "进入帮战地图");
        }
        herShot(her, "siege-call");
        std::vector<HeadlessClient*> going{static_cast<HeadlessClient*>(this)};
        if (sheGoes) {
            going.insert(going.begin(), &her);
        } else {
            her.player.tap("siegeIntroView/closeBtn");
        }
        for (HeadlessClient* each : going) {
            each->player.tap("siegeIntroView/enroll");
            await("the siege field", [&] {
                return each->run([] { return SceneManager::getInstance().currentId; }) == kSiegeField;
            });
        }
        awaitScene();
        shot("siege-field");
    }

    /// He walks below the pillar, where the icons above do not hide it, and strikes until it falls; both
    /// are shown the ranks with his guild first.
    void bringThePillarDown(HeadlessClient& her) {
        const auto pillar = [&] {
            for (const Ref<Monster>& monster : screen.findAll<Monster>()) {
                if (monster->monsterVo->typeId == kPillar && player.canReach(bodyOf(monster))) {
                    return monster;
                }
            }
            return Ref<Monster>();
        };
        setOutFor({20, 45});
        await("the pillar in reach", [&] { return static_cast<bool>(pillar()); });
        player.tap(bodyOf(pillar()));
        const bool sheIsIn = standIn.findRole(kFriend)->sceneId() == kSiegeField;
        std::vector<HeadlessClient*> inside{static_cast<HeadlessClient*>(this)};
        if (sheIsIn) {
            inside.push_back(&her);
        }
        for (HeadlessClient* each : inside) {
            await("the ranks", [&] { return each->screen.has("siegeRankView/leave"); });
            EXPECT_TRUE(each->screen.within("siegeRankView/bangList").shows(kGuild));
        }
        shot("siege-ranks");
        herShot(her, "siege-ranks");
        if (!sheIsIn) {
            EXPECT_FALSE(her.screen.has("siegeRankView")) << "the ranks and the way out are for the field";
        }
        for (HeadlessClient* each : inside) {
            each->player.tap("siegeRankView/leave");
        }
        await("both back in the city",
              [&] { return hero().sceneId() == 300 && standIn.findRole(kFriend)->sceneId() == 300; });
        EXPECT_FALSE(her.screen.has("siegeRankView"));
    }

    /// A team of two in 边界蛮地: he goes in at the border guard's board, and she after him, into his
    /// instance.
    HeadlessClient& goIntoTheBorderlandsTogether() {
        HeadlessClient& her = formTheTeam();
        leadIntoTheBorderlands();
        // She goes in by the same board, into his instance.
        her.run(
            [] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, kBorderGuard); });
        advance(kGlanceMs);
        her.player.within("dialogView").tapText("进入边界蛮地");
        await("her board", [&] { return her.screen.has("teamRecruitBoard"); });
        her.player.tap("teamRecruitBoard/enterBtn");
        await("both inside one instance", [&] { return bothInOneInstance(); });
        advance(3000);
        return her;
    }

    HeadlessClient& formTheTeam(const Start& start = {}) {
        role.record.o0_maxAttack = role.record.o1_minAttack = 90'000;
        role.record.e_hp = role.record.f_hp_lim = 90'000;
        HeadlessClient& her = comeInWithHer(start);
        teamUp(her);
        for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &her}) {
            each->player.tap("teamListWindow/closeBtn");
        }
        advance(kGlanceMs);
        return her;
    }

    /// The count of a dungeon's row in 日常 › 副本 on a client, opened afresh and closed again.
    static std::string entriesShown(HeadlessClient& client, std::string_view dungeon) {
        client.player.tap("TaskDailyBtn");
        client.advance(kGlanceMs);
        client.player.tap("dailyTaskWindow/page3");
        client.advance(kGlanceMs);
        std::string count;
        for (const Ref<DailySimpleInfoItem>& row : client.screen.findAll<DailySimpleInfoItem>()) {
            if (row->dailyTaskVo()->name == dungeon) {
                count = client.screen.within(row).textOf("time");
            }
        }
        client.player.tap("dailyTaskWindow/closeBtn");
        client.advance(kGlanceMs);
        return count;
    }

    bool bothInOneInstance() {
        return baseSceneId(hero().sceneId()) == kBorderlands &&
               standIn.findRole(kFriend)->sceneId() == hero().sceneId();
    }

    /// He goes in at the border guard's board, by its 进入副本.
    void leadIntoTheBorderlands() {

        // At 800 wide the guard stands under the HUD's right column; he is talked to from beside him.
        setOutFor({22, 37});
        await("the walk towards the guard", [&] { return standin::tileOf(hero()).x >= 21; });
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, kBorderGuard);
        awaitDialog();
        player.within("dialogView").tapText("进入边界蛮地");
        await("the board", [&] { return screen.has("teamRecruitBoard"); });
        player.tap("teamRecruitBoard/enterBtn");
        awaitScene();
    }

    /// He opens the team tower's board at 诛魔使者 and goes in by its 进入副本, and she after him, into his
    /// instance.
    HeadlessClient& goIntoTheTeamTowerTogether() {
        HeadlessClient& her = formTheTeam();
        for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &her}) {
            each->run([] {
                GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, kTowerKeeper);
            });
            each->advance(kGlanceMs);
            each->player.within("dialogView").tapText("组队诛魔阵");
            each->advance(kGlanceMs);
            each->player.tap("teamRecruitBoard/enterBtn");
            each->advance(2000);
        }
        await("both inside one tower", [&] {
            return baseSceneId(hero().sceneId()) == kTeamTower &&
                   standIn.findRole(kFriend)->sceneId() == hero().sceneId();
        });
        for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &her}) {
            each->advance(kGlanceMs);
            each->player.tap("demonTowerCountdown/ok");
        }
        return her;
    }

private:
    int herShots_ = 0;
};

TEST_F(TeamAndGuildLife, TwoPlayersTeamUpPartAndGatherAGuildEachOpenListFollowingTheOther) {
    HeadlessClient& her = comeInWithHer();
    teamUp(her);
    part(her);
    gatherAGuild(her);
    donate(her);
}

// He leads, and leaves the game: the team is hers to lead, with him offline in it, and not a team without a
// leader that would keep her from every other. When she leaves it too, nobody in the game is in it and it is
// gone: he comes back in no team, and his invitation reaches her.
TEST_F(TeamAndGuildLife, ALeaderWhoLeavesTheGameHandsTheTeamOnAndATeamLeftByAllIsGone) {
    HeadlessClient& her = comeInWithHer();
    teamUp(her);
    openTeamWindow(her);
    her.player.within("teamTabs").tapText("本队");
    standin::Role& hers = *standIn.findRole(kFriend);
    standIn.drop(hero().account.connection);
    her.advance(3000);
    ASSERT_FALSE(hero().isOnline());
    EXPECT_EQ(her.run([&] { return TeamModel::getInstance().getLeaderState(hers.id()); }),
              TeamMemberStates::TEAMLEADER);
    EXPECT_EQ(her.run([] { return ownRole().isLeader(); }), 1) << "the team flag over her head";
    EXPECT_TRUE(her.screen.within("ownTeamPane").shows(std::string(kFriend) + "(队长)"));
    herShot(her, "team-handed-on");

    her.player.tap("teamListWindow/leave").tapText("是");
    her.advance(kGlanceMs);
    EXPECT_EQ(her.run([] { return ownRole().team; }), 0);
    her.player.tap("teamListWindow/closeBtn");

    HeadlessClient& back = bringIn(hero());
    back.advance(3000);
    EXPECT_EQ(back.run([] { return ownRole().team; }), 0) << "he comes back in no team";
    EXPECT_EQ(back.run([] { return ownRole().isLeader(); }), 0);
    back.run([&] { GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24006, {.id = hers.id()}); });
    back.advance(kGlanceMs);
    EXPECT_TRUE(back.screen.shows("组队邀请已发送"));
    her.advance(3000);
    EXPECT_TRUE(her.screen.has<TeamNotification>());
}

TEST_F(TeamAndGuildLife, AMemberWhoComesIntoSightIsNotListedAmongThePlayersWithoutATeam) {
    // She stands at the far end of the street, out of his sight, when she joins his team.
    growUp(role, {5, 40});
    standin::Role& member = addRole({.name = kFriend, .career = 2, .sex = 2});
    growUp(member, {30, 40});
    enterWorld();
    advance(2000);
    HeadlessClient& her = bringIn(member);
    for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &her}) {
        each->player.tap("barHandle");
    }
    advance(kGlanceMs);
    openTeamWindow(*this);
    EXPECT_FALSE(screen.within("playersSection").shows(kFriend)) << "she is out of sight";
    player.tap("teamListWindow/create");
    awaitText("创建队伍成功");
    openTeamWindow(her);
    her.player.tap("teamListPane/team" + std::to_string(hero().id())).tap("teamListWindow/apply");
    await("the team of two", [&] { return standin::teammatesOf(hero()).size() == 1; });
    player.tap("teamListWindow/closeBtn");
    advance(kGlanceMs);

    // He walks down the street until she comes into his sight.
    setOutFor({16, 40});
    await("her figure beside his way", [&] { return static_cast<bool>(figureOf(*this, kFriend)); });
    advance(kGlanceMs);
    openTeamWindow(*this);
    player.tap("teamListWindow/refresh");
    advance(kGlanceMs);
    EXPECT_TRUE(screen.within("teamListPane").shows("2/5"));
    EXPECT_FALSE(screen.within("playersSection").shows(kFriend)) << "a member came into sight with her mark";
    shot("member-come-into-sight");
}

TEST_F(TeamAndGuildLife, TheInviterOfTheFramesMenuIsToldWhatBecomesOfTheInvitation) {
    HeadlessClient& her = comeInWithHer();
    // Without a team, the entry makes one and sends the invitation; both are told.
    inviteFromHerFrame();
    awaitText("创建队伍成功");
    awaitText("组队邀请已发送");
    shot("invitation-sent");
    await("her team notice", [&] { return her.screen.has<TeamNotification>(); });
    openTheInvitation(her);
    herShot(her, "invitation");
    // She turns it down: he hears so, and leads a team of one.
    her.player.tapText("全部忽略");
    awaitText("赫连晓蕾拒绝了您的组队邀请");
    shot("invitation-refused");
    EXPECT_TRUE(standin::teammatesOf(hero()).empty());
    // Asked again as she leads a team of her own, he is told that she is in another.
    openTeamWindow(her);
    her.player.tap("teamListWindow/create");
    await("her own team", [&] { return her.run([] { return ownRole().team; }) == 1; });
    her.player.tap("teamListWindow/closeBtn");
    advance(4000);
    inviteFromHerFrame();
    awaitText("被邀请人已经加入其他队伍!");
    shot("invitee-in-another-team");
    // She leaves it; asked a third time, she takes the invitation, and they are a team of two.
    openTeamWindow(her);
    her.player.tap("teamListWindow/leave").tapText("是");
    await("her team gone", [&] { return her.run([] { return ownRole().team; }) == 0; });
    her.player.tap("teamListWindow/closeBtn");
    advance(4000);
    inviteFromHerFrame();
    awaitText("组队邀请已发送");
    await("her second notice", [&] { return her.screen.has<TeamNotification>(); });
    openTheInvitation(her);
    her.player.tapText("是");
    await("the team of two", [&] { return standin::teammatesOf(hero()).size() == 1; });
}

TEST_F(TeamAndGuildLife, AGuildRaisedToLevelThreeSignsUpForTheSiegeAndBothMembersFightInIt) {
    HeadlessClient& her = comeInWithHer();
    gatherAGuild(her);
    raiseTheGuild();
    signUpForTheSiege(her);
    bringThePillarDown(her);
}

TEST_F(TeamAndGuildLife, WhoStaysInTheCityIsNotShownTheSiegesEndWithItsWayOut) {
    HeadlessClient& her = comeInWithHer();
    gatherAGuild(her);
    raiseTheGuild();
    signUpForTheSiege(her, false);
    bringThePillarDown(her);
}

// In 边界蛮地 the team goes through the stages together: whoever makes the kill, everyone inside is told the
// next stage, and at the horned beast's fall each is offered the way out and taken out when its countdown
// ends.
TEST_F(TeamAndGuildLife, TheTeamInTheBorderlandsIsToldOfEachStageAndLeavesTogetherAtTheBeastsFall) {
    HeadlessClient& her = goIntoTheBorderlandsTogether();

    // He alone fights.
    const auto cleared = [&] { return static_cast<bool>(screen.shows("已经完成副本，是否离开？")); };
    for (int round = 0; round < 20 && !cleared(); ++round) {
        for (const auto& [id, monster] : Scene::getInstance().MonsterDic()) {
            Scene::getInstance().roleAttackMonsterID(id);
            (void)advanceUntil([&, id = id] { return standin::zoneOf(hero()).findMob(id) == nullptr; },
                               20'000);
        }
        advance(2500);
    }
    ASSERT_TRUE(cleared());
    shot("borderlands-cleared");
    await("her leave window",
          [&] { return static_cast<bool>(her.screen.shows("已经完成副本，是否离开？")); });
    EXPECT_TRUE(her.screen.shows("离开("));
    for (const char* stage : {"提示：保护缚魔索不受妖魔伤害！", "提示：击倒角头兽，粉碎其阴谋！"}) {
        EXPECT_TRUE(her.screen.shows(stage)) << "she heard of the stage that his kill began: " << stage;
    }
    herShot(her, "borderlands-cleared");
    await("both back in the city after the countdown",
          [&] { return hero().sceneId() == 300 && standIn.findRole(kFriend)->sceneId() == 300; });
}

// On 挂机 the two clear 边界蛮地, and neither is taken out before answering the leave window: the cleared
// dungeon's way out is that window, whose 离开 or 20 seconds take each out, not a portal that the leader's
// auto-fight walks into as soon as the last monster falls.
TEST_F(TeamAndGuildLife, OnAutoFightTheTeamInTheBorderlandsIsAskedBeforeItIsTakenOut) {
    HeadlessClient& her = goIntoTheBorderlandsTogether();
    for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &her}) {
        each->player.tap("UI_pkAutoBtn");
        each->advance(kGlanceMs);
        each->player.tapText("开始挂机");
        each->advance(kGlanceMs);
    }
    const auto asked = [](HeadlessClient& client) {
        return static_cast<bool>(client.screen.shows("已经完成副本，是否离开？"));
    };
    await("his leave window", [&] { return asked(*this); });
    await("hers", [&] { return asked(her); });
    EXPECT_TRUE(model().isAutoFight());
    advance(5000);
    for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &her}) {
        EXPECT_TRUE(asked(*each)) << "the window waits for an answer";
        EXPECT_TRUE(each->screen.shows("离开(1"));
    }
    EXPECT_EQ(baseSceneId(hero().sceneId()), kBorderlands) << "the leader is still inside";
    EXPECT_EQ(baseSceneId(standIn.findRole(kFriend)->sceneId()), kBorderlands);
    shot("borderlands-auto-fight-asked");
    herShot(her, "borderlands-auto-fight-asked");

    player.tapText("离开(");
    await("him in the city", [&] { return hero().sceneId() == 300; });
    EXPECT_EQ(baseSceneId(standIn.findRole(kFriend)->sceneId()), kBorderlands) << "she answers for herself";
    await("her in the city when her countdown ends",
          [&] { return standIn.findRole(kFriend)->sceneId() == 300; });
}

// A teammate who leaves the game stays in the team: his board lists her greyed, as the friend list greys one
// who is away, and in her colour again once she is back.
TEST_F(TeamAndGuildLife, TheBoardGreysATeammateWhoHasLeftTheGameUntilSheIsBack) {
    HeadlessClient& her = formTheTeam();
    const auto herColour = [&] {
        for (const Ref<TextField>& field :
             screen.within("teamRecruitBoard/teammatePanel").findAll<TextField>()) {
            if (field->text() == kFriend) {
                return field->textColor();
            }
        }
        return std::uint32_t{0};
    };
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, kBorderGuard);
    awaitDialog();
    player.within("dialogView").tapText("进入边界蛮地");
    await("the board", [&] { return screen.has("teamRecruitBoard"); });
    const std::uint32_t present = herColour();
    ASSERT_NE(present, 0U) << "she is listed in his team";

    standin::Role& hers = *standIn.findRole(kFriend);
    standIn.drop(hers.account.connection);
    advance(3000);
    ASSERT_FALSE(hers.isOnline());
    EXPECT_EQ(herColour(), 0x9A9A9AU) << "greyed while she is away";
    shot("board-teammate-away");

    bringIn(hers).advance(3000);
    advance(kGlanceMs);
    EXPECT_EQ(herColour(), present) << "in her colour again once back";
    (void)her;
}

// When the leader goes in by the board's 进入副本, the member is called into his instance by the icon that
// flies into her tray, whether she stands idle or has a window of her own open, under which the call waits;
// 是 takes her in beside him, round after round.
TEST_F(TeamAndGuildLife, TheLeadersEntryCallsTheMemberIdleOrBusyInAWindow) {
    HeadlessClient& her = formTheTeam();
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "busy" : "idle");
        if (busy) {
            her.run([] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_SKILL); });
            her.advance(kGlanceMs);
        }
        leadIntoTheBorderlands();
        ASSERT_EQ(baseSceneId(hero().sceneId()), kBorderlands);
        EXPECT_NE(standIn.findRole(kFriend)->sceneId(), hero().sceneId()) << "she is not taken in unasked";
        await("the call in her tray", [&] { return her.screen.has<FBrequestNotification>(); });
        advance(2000); // its flight into the tray
        herShot(her, busy ? "borderlands-call-busy" : "borderlands-call-idle");
        if (busy) {
            // The tray lies under the windows: the call waits there until she puts her window away.
            her.run([] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_SKILL); });
            her.advance(kGlanceMs);
            EXPECT_TRUE(her.screen.has<FBrequestNotification>());
        }
        her.player.tap(her.screen.get<FBrequestNotification>());
        her.advance(kGlanceMs);
        ASSERT_TRUE(her.screen.shows("队长已经成功创建副本，是否进入副本"));
        her.player.tapText("是");
        await("both inside one instance", [&] { return bothInOneInstance(); });
        herShot(her, busy ? "borderlands-called-in-busy" : "borderlands-called-in-idle");

        // Both out again for the next round.
        for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &her}) {
            each->run([] { send(12030); });
        }
        await("both back outside", [&] {
            return baseSceneId(hero().sceneId()) != kBorderlands &&
                   baseSceneId(standIn.findRole(kFriend)->sceneId()) != kBorderlands;
        });
        advance(3000);
    }
}

// 神龙潭 on the ridge: he takes 巡山道人's way in from the talk, whose quest he has not taken, and goes in by
// the board; she follows by the call into his instance. His kills bring down its last monster, and both are
// told that it is cleared: she gains from them, and 离开 takes each out beside the keeper.
TEST_F(TeamAndGuildLife, TheTeamClearsTheDragonPoolOfTheRidgesKeeperAndComesOutBesideHim) {
    constexpr int kRidge = 102;
    constexpr int kDragonPool = 930;
    constexpr int kRidgeKeeper = 20220;
    HeadlessClient& her = formTheTeam({.level = 45, .scene = kRidge, .mine = {18, 17}, .hers = {20, 17}});
    await("the keeper within reach", [&] {
        const Ref<NPC> keeper = npcOfType(*this, kRidgeKeeper);
        return keeper && player.canReach(keeper);
    });
    player.tap(npcOfType(*this, kRidgeKeeper));
    awaitDialog();
    EXPECT_TRUE(screen.within("dialogView").shows("巡山除妖")) << "his quest, not taken, is offered first";
    player.within("dialogView").tapText("进入神龙潭");
    await("the board", [&] { return screen.has("teamRecruitBoard"); });
    EXPECT_TRUE(screen.within("teamRecruitBoard").shows("神龙潭"));
    shot("dragon-pool-board");
    player.tap("teamRecruitBoard/enterBtn");
    awaitScene();
    ASSERT_EQ(baseSceneId(hero().sceneId()), kDragonPool);
    EXPECT_NE(hero().sceneId(), kDragonPool) << "an instance of his own";
    shot("dragon-pool-inside");

    await("the call in her tray", [&] { return her.screen.has<FBrequestNotification>(); });
    advance(2000);
    const Ref<FBrequestNotification> call = her.screen.get<FBrequestNotification>();
    EXPECT_EQ(FBrequestNotification::iconFor(call->mapId), FBrequestNotification::FB_ICON)
        << "a dungeon's call, not 开天阵's";
    her.player.tap(call);
    her.advance(kGlanceMs);
    her.player.tapText("是");
    await("both in his instance", [&] { return standIn.findRole(kFriend)->sceneId() == hero().sceneId(); });
    advance(1000);
    EXPECT_TRUE(her.screen.shows("您今天第1次进入副本，每日最高可进入副本2次"))
        << "her entry is counted as his";
    advance(2000);
    herShot(her, "dragon-pool-inside");

    const standin::Role& friendRole = *standIn.findRole(kFriend);
    const auto herExperience = std::pair{friendRole.level(), friendRole.record.k_exp};
    const auto cleared = [](HeadlessClient& client) {
        return static_cast<bool>(client.screen.shows("已经完成副本，是否离开？"));
    };
    for (int round = 0; round < 20 && !cleared(*this); ++round) {
        for (const auto& [id, monster] : Scene::getInstance().MonsterDic()) {
            Scene::getInstance().roleAttackMonsterID(id);
            (void)advanceUntil([&, id = id] { return standin::zoneOf(hero()).findMob(id) == nullptr; },
                               20'000);
        }
        advance(2500);
    }
    ASSERT_TRUE(cleared(*this));
    EXPECT_TRUE(standin::zoneOf(hero()).mobs.empty());
    shot("dragon-pool-cleared");
    await("her leave window", [&] { return cleared(her); });
    EXPECT_GT(std::pair(friendRole.level(), friendRole.record.k_exp), herExperience)
        << "she shares his kills";
    herShot(her, "dragon-pool-cleared");

    // He picks up the boss's drops, and the two inside roll for each: it lands in the bag of the higher roll,
    // and both are told the rolls and who took it.
    standin::Role& hers = *standIn.findRole(kFriend);
    const auto drops = standin::zoneOf(hero()).drops;
    ASSERT_FALSE(drops.empty()) << "the boss leaves drops";
    std::map<int, int> dropped;
    for (const auto& [id, drop] : drops) {
        ++dropped[drop.goodsId];
    }
    const auto heldByBoth = [&](int goods) {
        return standin::countItems(hero(), goods) + standin::countItems(hers, goods);
    };
    std::map<int, int> heldBefore;
    for (const auto& [goods, count] : dropped) {
        heldBefore[goods] = heldByBoth(goods);
    }
    GameDispatcher::getInstance().dispatchEvent(EventName::GET_ALL_DROPPACK);
    advance(2000);
    her.advance(kGlanceMs);
    EXPECT_TRUE(standin::zoneOf(hero()).drops.empty()) << "all picked up";
    for (const auto& [goods, count] : dropped) {
        EXPECT_EQ(heldByBoth(goods), heldBefore[goods] + count) << "each drop in one of the two bags";
    }
    for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &her}) {
        EXPECT_TRUE(each->screen.shows(fmt::format("玩家 {} 点数：", kFriend))) << "her roll is told";
        EXPECT_TRUE(each->screen.shows(fmt::format("玩家 {} 点数：", kHero))) << "his roll is told";
        EXPECT_TRUE(each->screen.shows("获得了")) << "and who took it";
    }
    shot("dragon-pool-rolled");
    herShot(her, "dragon-pool-rolled");

    for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &her}) {
        each->player.tapText("离开(");
    }
    await("both back on the ridge",
          [&] { return hero().sceneId() == kRidge && standIn.findRole(kFriend)->sceneId() == kRidge; });
    for (const standin::Role* each : {static_cast<const standin::Role*>(&hero()), &friendRole}) {
        const TilePoint out = standin::tileOf(*each);
        EXPECT_LE(std::abs(out.x - 20) + std::abs(out.y - 14), 4) << each->name() << " beside the keeper";
    }
    awaitScene();
    shot("dragon-pool-left");
    for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &her}) {
        EXPECT_EQ(entriesShown(*each, "神龙潭"), "1/2") << "each of the team used one entry";
    }
}

// In the team tower the leader uses the tower's skills and calls the waves, and a member is told so; the
// guard that he calls is the run's, counted on both HUDs. At the end each is told what the run gave them.
TEST_F(TeamAndGuildLife, InTheTeamTowerTheLeaderCallsAndEachIsToldWhatTheRunGaveThem) {
    HeadlessClient& her = goIntoTheTeamTowerTogether();
    her.player.tap("demonTowerPanel/tab1").tap("demonTowerPanel/guards/item1/use");
    her.advance(kGlanceMs);
    EXPECT_TRUE(her.screen.shows("您不是队长不能召唤护卫"));
    EXPECT_EQ(her.screen.textOf("demonTowerPanel/guards/called"), "0/3");
    her.player.tap("demonTowerPanel/guards/item4/upgrade");
    her.advance(kGlanceMs);
    EXPECT_TRUE(her.screen.shows("您不是队长不能升级缚魔索"));
    her.player.tap("demonTowerPanel/tab0");
    her.player.within("demonTowerPanel").tapText(">>");
    her.player.tapText("是");
    her.advance(kGlanceMs);
    EXPECT_TRUE(her.screen.shows("您不是队长，不能加速刷怪！"));
    herShot(her, "team-tower-member-refused");

    player.tap("demonTowerPanel/tab1").tap("demonTowerPanel/guards/item1/use");
    advance(kGlanceMs);
    EXPECT_TRUE(screen.shows("召唤1级舞姬成功"));
    her.player.tap("demonTowerPanel/tab1");
    EXPECT_EQ(her.screen.textOf("demonTowerPanel/guards/called"), "1/3") << "the guard is the run's";
    player.tap("demonTowerPanel/tab0");
    player.within("demonTowerPanel").tapText(">>");
    player.tapText("是");
    advance(kGlanceMs);
    ASSERT_TRUE(screen.within("demonTowerPanel").shows("当前第1波攻击"));

    // He slays the wave himself, the guard helping.
    const auto demonsLeft = [&] {
        return std::ranges::count_if(standin::zoneOf(hero()).mobs,
                                     [](const auto& mob) { return mob.second.record.c_typeId == 46930; });
    };
    for (int round = 0; round < 10 && demonsLeft() > 0; ++round) {
        for (const auto& [id, monster] : Scene::getInstance().MonsterDic()) {
            const standin::Mob* mob = standin::zoneOf(hero()).findMob(id);
            if (mob != nullptr && mob->record.c_typeId == 46930) {
                Scene::getInstance().roleAttackMonsterID(id);
                (void)advanceUntil([&, id = id] { return standin::zoneOf(hero()).findMob(id) == nullptr; },
                                   20'000);
            }
        }
    }
    ASSERT_EQ(demonsLeft(), 0);
    for (auto& [id, mob] : standin::zoneOf(hero()).mobs) {
        if (mob.record.c_typeId == kTeamRope) {
            mob.record.d_hp = 0;
        }
    }
    // The rope breaks in the first wave. Its four demons gave 300 experience each to the team inside, 30
    // spirit power and 10 merit each.
    const std::string end = "诛魔阵活动结束，您抵御了0波攻击，共计获得1200经验，120灵力和40诛魔功勋";
    awaitText(end);
    await("her end", [&] { return static_cast<bool>(her.screen.shows(end)); });
    shot("team-tower-ended");
    herShot(her, "team-tower-ended");

    for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &her}) {
        each->player.tapText("离开副本");
    }
    await("both back in the city",
          [&] { return hero().sceneId() == 300 && standIn.findRole(kFriend)->sceneId() == 300; });
    her.run([] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, kTowerKeeper); });
    her.advance(kGlanceMs);
    her.player.within("dialogView").tapText("功勋兑换");
    her.advance(kGlanceMs);
    EXPECT_EQ(her.screen.textOf("demonTowerShopWindow/points"), "1240") << "the run's merit is hers to spend";
}

} // namespace
} // namespace korivan::test
