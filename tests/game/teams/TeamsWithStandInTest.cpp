#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/autofight/AutoMFController.hpp"
#include "game/dialog/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/sync/events.hpp"
#include "game/teams/TeamController.hpp"
#include "game/teams/TeamModel.hpp"
#include "game/teams/events.hpp"
#include "game/teams/records.hpp"
#include "game/teams/view/TeamNewView.hpp"
#include "game/teams/view/TeamNotification.hpp"
#include "game/teams/view/TeamRecruitView.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/paths.hpp"
#include "net/send.hpp"
#include "platform/AppFolder.hpp"
#include "standin/features/battlefield.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/daily.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"
#include "standin/world/Zone.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace korivan::test {
namespace {

constexpr int kCave = 920;

class TeamsWithStandIn : public WithStandIn {
protected:
    static std::size_t members() { return TeamModel::getInstance().getAllUsers().size(); }

    /// The own role invites the other's role into a team, and the other accepts.
    void teamUpWith(HeadlessClient& other, const standin::Role& as) {
        GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24006, {.id = as.id()});
        advance(3000);
        other.player.tap(other.screen.get<TeamNotification>()).tapText("是");
        advance(300);
        EXPECT_EQ(members(), 2U);
    }

    /// A friend whom the own role invites into her team.
    struct Member {
        standin::Role& role;
        HeadlessClient& client;
    };

    /// The own role and a friend, both raised to level 35 for the ridge, team up.
    Member teamUpAtLevel35() {
        standin::Role& friendRole = addRole({.name = "林月如"});
        for (standin::Role* each : {&role, &friendRole}) {
            while (each->level() < 35) {
                standin::growOneLevel(each->record);
            }
        }
        standin::sendRecord(role);
        HeadlessClient& other = addPlayer(friendRole);
        advance(2000);
        teamUpWith(other, friendRole);
        return {friendRole, other};
    }

    /// The own role leads a team of two into the cave, which opens for her as an instance of her own.
    Member leadATeamIntoTheCave() {
        standin::Role& friendRole = addRole({.name = "林月如"});
        HeadlessClient& other = addPlayer(friendRole);
        advance(2000);
        teamUpWith(other, friendRole);

        GameDispatcher::getInstance().dispatchEvent(EventName::ENTRANCE_FB, kCave);
        advance(3000);
        EXPECT_NE(role.sceneId(), kCave) << "the cave opens as an instance";
        return {friendRole, other};
    }
};

TEST_F(TeamsWithStandIn, OneMakesATeamTheOtherAppliesIsInvitedBackAndOneLeaves) {
    standin::Role& friendRole = addRole({.name = "林月如"});
    HeadlessClient& other = addPlayer(friendRole);
    advance(2000);

    TeamController::getInstance().create({.autoJoin = false});
    advance(200);
    EXPECT_TRUE(screen.shows("创建队伍成功"));
    EXPECT_EQ(members(), 1U);

    other.run([&] { GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24002, role.id()); });
    advance(3000);
    player.tap(screen.get<TeamNotification>());
    EXPECT_TRUE(screen.shows("林月如请求加入队伍，是否允许？"));
    player.tapText("是");
    advance(300);
    EXPECT_EQ(members(), 2U);
    EXPECT_TRUE(other.screen.shows("成功加入队伍！"));
    EXPECT_EQ(other.run([] { return ownRole().team; }), 1);
    EXPECT_EQ(other.run([&] { return TeamModel::getInstance().getLeaderState(role.id()); }),
              TeamMemberStates::TEAMLEADER);

    other.run([] { GameDispatcher::getInstance().dispatchEvent(TeamModel::CCMD_24005); });
    advance(300);
    EXPECT_TRUE(other.screen.shows("离开队伍成功"));
    EXPECT_EQ(members(), 1U);
    EXPECT_TRUE(screen.shows("林月如离开了队伍！"));

    GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24006, {.id = friendRole.id()});
    advance(3000);
    other.player.tap(other.screen.get<TeamNotification>());
    EXPECT_TRUE(other.screen.shows("邀请您加入TA的队伍，是否加入？"));
    other.screen.shot("teams-invitation");
    other.player.tapText("是");
    advance(300);
    EXPECT_EQ(members(), 2U);

    GameDispatcher::getInstance().dispatchEvent(TeamModel::CCMD_24005);
    advance(300);
    EXPECT_EQ(ownRole().team, 0);
    EXPECT_EQ(other.run([&] { return TeamModel::getInstance().getLeaderState(friendRole.id()); }),
              TeamMemberStates::TEAMLEADER);
}

TEST_F(TeamsWithStandIn, AMemberCalledIntoTheDungeonJoinsTheLeadersInstance) {
    const auto [friendRole, other] = leadATeamIntoTheCave();
    ASSERT_FALSE(HasFailure());
    other.player.tap(other.screen.get<FBrequestNotification>()).tapText("是");
    advance(3000);
    EXPECT_EQ(friendRole.sceneId(), role.sceneId());
    EXPECT_TRUE(other.screen.shows(role.name()));

    // What the leader kills there, the member present gains from too.
    const auto experienceOf = [](const standin::Role& someone) {
        return std::pair{someone.level(), someone.record.k_exp};
    };
    const auto memberBefore = experienceOf(friendRole);
    ASSERT_FALSE(standin::zoneOf(role).mobs.empty());
    standin::killMonster(role, standin::zoneOf(role).mobs.begin()->first);
    EXPECT_GT(experienceOf(friendRole), memberBefore);

    // The cave stays as it is for the leader when she leaves it.
    const auto monsters = [&] {
        std::vector<int> ids;
        for (const auto& [id, mob] : standin::zoneOf(role).mobs) {
            ids.push_back(id);
        }
        return ids;
    };
    const std::vector<int> before = monsters();
    other.player.tapText("退出副本").tapText("是");
    advance(3000);
    ASSERT_NE(friendRole.sceneId(), role.sceneId());
    EXPECT_EQ(monsters(), before);

    // Anyone else entering the cave gets a cave of their own.
    standin::Role& stranger = addRole({.name = "赵灵儿"});
    HeadlessClient& third = addPlayer(stranger);
    third.run([] { GameDispatcher::getInstance().dispatchEvent(EventName::ENTRANCE_FB, kCave); });
    advance(3000);
    EXPECT_NE(stranger.sceneId(), role.sceneId());
    EXPECT_NE(stranger.sceneId(), kCave);
}

// A call that the leader left behind, gone back out of the dungeon, tells the member so and goes.
TEST_F(TeamsWithStandIn, ACallToADungeonTheLeaderHasLeftSaysSoAndGoes) {
    constexpr int kRidge = 102;
    constexpr int kArrayFloor = 1001;
    const auto [friendRole, other] = teamUpAtLevel35();
    ASSERT_FALSE(HasFailure());
    standin::moveToScene(role, kRidge);
    standin::moveToScene(friendRole, kRidge);
    advance(3000);
    other.run([] { AutoMFController::getInstance().aotoFight(); });
    standin::moveToScene(role, kArrayFloor);
    advance(3000);
    ASSERT_TRUE(other.screen.has<FBrequestNotification>());
    standin::moveToScene(role, kRidge);
    advance(300'000);
    other.player.tap(other.screen.get<FBrequestNotification>());
    EXPECT_TRUE(other.screen.shows("队长已经成功创建副本，是否进入副本"));
    other.player.tapText("是");
    advance(500);
    EXPECT_TRUE(other.screen.shows("无法传送，场景不正确"));
    other.screen.shot("teams-stale-call");
    EXPECT_FALSE(other.screen.has<FBrequestNotification>());
    EXPECT_NE(baseSceneId(friendRole.sceneId()), kArrayFloor);
}

// An invitation that comes during a war, whose panels keep the row of requests out of sight, is told at once
// and waits in the row; in a dungeon the row stays in sight, and the invitation is answered there.
TEST_F(TeamsWithStandIn, AnInvitationInAWarIsToldAndInADungeonIsAnsweredThere) {
    constexpr int kSiege = 800;
    standin::Role& friendRole = addRole({.name = "林月如"});
    HeadlessClient& other = addPlayer(friendRole);
    advance(2000);
    const auto awaitScene = [&](int scene) {
        return advanceUntil([&] { return baseSceneId(SceneManager::getInstance().currentId) == scene; });
    };
    standin::moveToScene(role, kSiege);
    ASSERT_TRUE(awaitScene(kSiege));
    advance(2000);
    other.run([&] { GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24006, {.id = role.id()}); });
    advance(3000);
    EXPECT_TRUE(screen.shows("林月如邀请您加入队伍（离开此地后可点请求图标回应）"));
    const auto& held = NotificationsManager::getInstance().notifyList();
    ASSERT_EQ(std::ranges::count(held, NotificationKind::Team, &INotification::kind), 1);
    EXPECT_FALSE(screen.has<TeamNotification>()) << "the war's panels take the row's place";
    advance(4000);
    EXPECT_TRUE(screen.within("chatPanel").shows("林月如邀请您加入队伍"))
        << "the chat keeps it once the notice has gone";

    standin::moveToScene(role, kCave, TilePoint{5, 31});
    ASSERT_TRUE(awaitScene(kCave));
    advance(2000);
    ASSERT_TRUE(screen.has<TeamNotification>());
    player.tap(screen.get<TeamNotification>()).tapText("是");
    advance(300);
    EXPECT_EQ(members(), 2U);
    screen.shot("teams-answered-in-a-dungeon");
}

// A member who walks into the dungeon by its own way, not by the leader's call, comes into the team's cave
// and shares its kills.
TEST_F(TeamsWithStandIn, AMemberWhoEntersTheDungeonHimselfJoinsTheTeamInside) {
    const auto [friendRole, other] = leadATeamIntoTheCave();
    ASSERT_FALSE(HasFailure());
    other.run([] { GameDispatcher::getInstance().dispatchEvent(EventName::ENTRANCE_FB, kCave); });
    advance(3000);
    EXPECT_EQ(friendRole.sceneId(), role.sceneId());
    EXPECT_TRUE(other.screen.shows(role.name()));
    const int experience = friendRole.record.k_exp;
    const int level = friendRole.level();
    ASSERT_FALSE(standin::zoneOf(role).mobs.empty());
    standin::killMonster(role, standin::zoneOf(role).mobs.begin()->first);
    EXPECT_TRUE(friendRole.level() > level || friendRole.record.k_exp > experience);

    // The cave's boss, killed by the leader, counts in the day's liveness of both.
    const auto boss = std::ranges::find_if(standin::zoneOf(role).mobs, [](const auto& entry) {
        return entry.second.kind->record.c_typeId == 92002;
    });
    ASSERT_NE(boss, standin::zoneOf(role).mobs.end());
    standin::killMonster(role, boss->first);
    EXPECT_EQ(standin::livenessCount(role, standin::Liveness::kCaveDungeon), 1);
    EXPECT_EQ(standin::livenessCount(friendRole, standin::Liveness::kCaveDungeon), 1)
        << "the member who was there";
}

// A kill counts for the kill quest of a teammate who fights beside the killer, as its experience does; the
// member's tracker counts it at once. One who stands far off in the same scene is not counted.
TEST_F(TeamsWithStandIn, AKillCountsForTheKillQuestOfATeammateBesideTheKiller) {
    constexpr int kFoxTrail = 80061;
    constexpr int kFox = 10202;
    constexpr int kRidge = 102;
    const auto [friendRole, other] = teamUpAtLevel35();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(standin::acceptQuest(friendRole, kFoxTrail), kQuestSuccess);
    standin::moveToScene(role, kRidge, TilePoint{27, 27});

    const auto killAFox = [&] {
        auto& mobs = standin::zoneOf(role).mobs;
        const auto fox = std::ranges::find_if(
            mobs, [](const auto& each) { return each.second.kind->record.c_typeId == kFox; });
        ASSERT_NE(fox, mobs.end());
        standin::killMonster(role, fox->first);
        advance(300);
    };
    const auto foxesOfTheMember = [&] {
        return other.run([] {
            const Ref<TaskVO> quest = TaskDataModel::getInstance().getReceivedTaskById(kFoxTrail);
            return quest && !quest->taskTips.empty() ? quest->taskTips.front()->nowCount : -1;
        });
    };
    // At the ridge's foot, a screen and more away.
    standin::moveToScene(friendRole, kRidge);
    advance(3000);
    killAFox();
    EXPECT_EQ(foxesOfTheMember(), 0);

    standin::moveToScene(friendRole, kRidge, TilePoint{25, 22});
    advance(3000);
    killAFox();
    EXPECT_EQ(foxesOfTheMember(), 1) << "the leader's kill beside the member";
    other.screen.shot("teams-teammates-kill-counted");
    // The server's own count, which the list puts in place of the client's.
    other.run([] { send(30001); });
    advance(200);
    EXPECT_EQ(foxesOfTheMember(), 1);
}

// 击杀山魈王 in 日常 › 活跃度 is done for a teammate who fought beside the killer, not for one elsewhere on
// the ridge.
TEST_F(TeamsWithStandIn, TheRidgesBossCountsInTheDayForATeammateBesideTheKillerOnly) {
    constexpr int kBoss = 10204;
    constexpr int kRidge = 102;
    const auto [friendRole, other] = teamUpAtLevel35();
    ASSERT_FALSE(HasFailure());
    const auto killTheBoss = [&] {
        standin::moveToScene(role, kRidge, TilePoint{27, 27});
        advance(3000);
        auto& mobs = standin::zoneOf(role).mobs;
        const auto boss = std::ranges::find_if(
            mobs, [](const auto& each) { return each.second.kind->record.c_typeId == kBoss; });
        ASSERT_NE(boss, mobs.end());
        standin::killMonster(role, boss->first);
        advance(300);
    };
    const auto counted = [&](standin::Role& each) {
        return standin::livenessCount(each, standin::Liveness::kMountainBoss);
    };

    // At the ridge's foot, a screen and more away.
    standin::moveToScene(friendRole, kRidge);
    killTheBoss();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(counted(role), 1);
    EXPECT_EQ(counted(friendRole), 0) << "far off on the ridge";

    standin::moveToScene(friendRole, kRidge, TilePoint{25, 22});
    advance(9000); // the boss comes back
    killTheBoss();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(counted(friendRole), 1) << "beside the killer";
}

TEST_F(TeamsWithStandIn, AMemberWhoGainsALevelIsListedAtItOnBothSides) {
    const auto [friendRole, other] = teamUpAtLevel35();
    ASSERT_FALSE(HasFatalFailure());

    standin::grantExperience(friendRole, friendRole.record.l_exp_lim - friendRole.record.k_exp);
    advance(500);
    ASSERT_EQ(friendRole.level(), 36);
    const auto levelOf = [&](int id) { return TeamModel::getInstance().getUserById(id)->level; };
    EXPECT_EQ(levelOf(friendRole.id()), 36) << "on the leader's side";
    EXPECT_EQ(other.run([&] { return levelOf(friendRole.id()); }), 36) << "her own entry";
    EXPECT_EQ(other.run([&] { return levelOf(role.id()); }), 35) << "the leader's stays";

    bus().dispatchEvent(EventName::SHOW_UI_SQUAD);
    advance(300);
    player.within("teamTabs").tapText("本队");
    EXPECT_TRUE(screen.within("ownTeamPane").shows("36级"));
    screen.shot("teams-levelled-member");
}

TEST_F(TeamsWithStandIn, TheBoardCallsEachDungeonOfTheWorldByTheWorldsOwnName) {
    const Xml world = Xml::parse(AppFolder(appFolder()).read("standin/world.xml").value_or(Bytes()));
    std::map<int, std::string> names;
    for (const Xml& scene : world.children("scene")) {
        names[scene.attrInt("id")] = scene.attr("name");
    }
    // The scene and the recruit type of each dungeon that the board leads into here.
    for (const auto& [scene, type] :
         {std::pair{961, 9}, std::pair{901, 1}, std::pair{930, 6}, std::pair{940, 7}, std::pair{950, 8}}) {
        EXPECT_EQ(names.at(scene), TeamController::recruitName(type)) << scene;
    }
}

TEST_F(TeamsWithStandIn, AnInvitationAcceptedAfterTheLeaderLeftTheGameSaysWhy) {
    standin::Role& friendRole = addRole({.name = "林月如"});
    HeadlessClient& other = addPlayer(friendRole);
    advance(2000);
    GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24006, {.id = friendRole.id()});
    advance(3000);
    ASSERT_TRUE(other.screen.has<TeamNotification>());
    standIn.drop(role.account.connection);
    advance(3000);
    ASSERT_FALSE(role.isOnline());

    other.player.tap(other.screen.get<TeamNotification>()).tapText("是");
    advance(300);
    other.screen.shot("teams-invitation-leader-gone");
    EXPECT_EQ(other.run([] { return ownRole().team; }), 0);
    EXPECT_TRUE(other.screen.shows("队伍不存在！"));

    // The team the invitee was told had gone does not stand for the leader when she comes back.
    HeadlessClient& back = addPlayer(role);
    advance(3000);
    ASSERT_TRUE(role.isOnline());
    back.screen.shot("teams-leader-back-without-team");
    EXPECT_EQ(back.run([] { return ownRole().isLeader(); }), 0) << "the team flag over her head";
    EXPECT_EQ(back.run([] { return ownRole().team; }), 0);
    EXPECT_EQ(back.run([] { return TeamModel::getInstance().getAllUsers().size(); }), 0U);
}

// Another player's team questions come unasked while the player reads an NPC's talk: a leader's invitation
// through a recruit type and the leader's gathering call wait behind the talk, and are asked once it has
// closed.
TEST_F(TeamsWithStandIn, AnotherPlayersTeamQuestionsWaitBehindATalk) {
    standin::Role& leader = addRole({.name = "林月如"});
    HeadlessClient& other = addPlayer(leader);
    advance(2000);
    const auto talkWhile = [&](const std::function<void()>& meanwhile, const char* question) {
        bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, 10101);
        advance(600);
        ASSERT_TRUE(screen.has("dialogView"));
        other.run(meanwhile);
        advance(1000);
        EXPECT_FALSE(screen.shows(question)) << "it came over the talk";
        player.tap("dialogView/answerStrip");
        advance(100);
        ASSERT_FALSE(screen.has("dialogView"));
        EXPECT_TRUE(screen.shows(question)) << "it was not asked after the talk";
    };
    talkWhile(
        [&] {
            GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24006,
                                                        {.id = role.id(), .recruit = 3});
        },
        "队长林月如，通过【辟地阵】的队友招募，向您发出组队邀请，是否同意组队？");
    player.tapText("是");
    advance(500);
    EXPECT_EQ(members(), 2U);
    talkWhile([] { send(24029, CCMD24029{3}); },
              "队长林月如，通过【辟地阵】的队员集合，向您放出集合邀请，是否前往？");
}

// However one comes into a team, those already in it are told who came: a bot of the scene takes an
// invitation at once, where nothing but the member list said so, and so does a player who says yes. Whoever
// is sent away or leaves is named to the rest, and the one sent away hears it of himself.
TEST_F(TeamsWithStandIn, EveryMemberIsToldWhoJoinsAndWhoLeaves) {
    const auto& bots = standin::zoneOf(role).bots;
    ASSERT_FALSE(bots.empty());
    const int bot = bots.begin()->first;
    const std::string botName = bots.begin()->second.record.j_name;
    standin::Role& friendRole = addRole({.name = "林月如"});
    HeadlessClient& other = addPlayer(friendRole);
    advance(2000);

    GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24006, {.id = bot});
    advance(500);
    EXPECT_EQ(members(), 2U);
    EXPECT_TRUE(TeamModel::getInstance().getUserById(bot));
    EXPECT_TRUE(screen.shows(botName + "加入了队伍！"));
    screen.shot("teams-a-bot-joined");
    const auto listedWithoutATeam = [bot](HeadlessClient& client) {
        return client.run([bot] {
            return std::ranges::any_of(TeamModel::getInstance().noTeamUserList(),
                                       [bot](const Ref<PlayerBaseVo>& player) { return player->id == bot; });
        });
    };
    EXPECT_FALSE(listedWithoutATeam(*this)) << "the bot is in a team now";
    EXPECT_FALSE(listedWithoutATeam(other));

    GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24006, {.id = friendRole.id()});
    advance(3000);
    other.player.tap(other.screen.get<TeamNotification>()).tapText("是");
    advance(300);
    EXPECT_EQ(members(), 3U);
    EXPECT_TRUE(screen.shows("林月如加入了队伍！"));
    EXPECT_FALSE(other.screen.shows("林月如加入了队伍！")) << "the one who came knows it";
    advance(5000);

    GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24009, bot);
    advance(300);
    EXPECT_EQ(members(), 2U);
    EXPECT_TRUE(screen.shows(botName + "离开了队伍！"));
    EXPECT_TRUE(other.screen.shows(botName + "离开了队伍！"));
    EXPECT_TRUE(listedWithoutATeam(*this));
    EXPECT_TRUE(listedWithoutATeam(other));
    advance(5000);

    GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24009, friendRole.id());
    advance(300);
    EXPECT_EQ(members(), 1U);
    EXPECT_TRUE(screen.shows("林月如离开了队伍！"));
    EXPECT_TRUE(other.screen.shows("您已经被踢出队伍！"));
    EXPECT_EQ(other.run([] { return ownRole().team; }), 0);
}

// The battlefield has no teams: a fighter makes none, applies to none and takes no invitation, even one sent
// before it went in, and nobody outside can invite it. Each is told why, and no team gains a member.
TEST_F(TeamsWithStandIn, NoRoleJoinsATeamInTheBattlefield) {
    standin::Role& friendRole = addRole({.name = "林月如"});
    HeadlessClient& other = addPlayer(friendRole);
    advance(2000);
    other.run([] { TeamController::getInstance().create({.autoJoin = true}); });
    advance(300);
    other.run([&] { GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24006, {.id = role.id()}); });
    advance(3000);
    ASSERT_TRUE(screen.has<TeamNotification>());

    standin::moveToScene(role, standin::kBattlefieldScene);
    ASSERT_TRUE(advanceUntil(
        [] { return baseSceneId(SceneManager::getInstance().currentId) == standin::kBattlefieldScene; }));
    advance(5000);
    const auto refused = [&](std::function<void()> act, const std::string& words) {
        act();
        advance(500);
        EXPECT_TRUE(screen.shows(words)) << words;
        EXPECT_EQ(ownRole().team, 0);
        EXPECT_EQ(other.run([] { return TeamModel::getInstance().getAllUsers().size(); }), 1U);
        EXPECT_FALSE(other.screen.shows("加入了队伍！"));
        advance(5000);
    };
    refused([] { TeamController::getInstance().create({.autoJoin = true}); }, "战场状态不能组队");
    refused([&] { GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24002, friendRole.id()); },
            "战场状态不能组队");
    refused([&] { send(24008, CCMD24008{friendRole.id(), TeamResults::kAccept}); }, "战场状态不能组队");
    refused([] { GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24006, {.id = 0}); },
            "战场状态不能组队");

    other.run([&] { GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24006, {.id = role.id()}); });
    advance(500);
    EXPECT_TRUE(other.screen.shows("被邀请人在战场中!"));
    EXPECT_FALSE(screen.shows("邀请您加入"));
}

} // namespace
} // namespace korivan::test

namespace korivan::test {
namespace {

TEST_F(TeamsWithStandIn, TheBoardMakesATeamForItsTypeAndAnotherPlayerJoinsItQuickly) {
    standin::Role& friendRole = addRole({.name = "林月如"});
    HeadlessClient& other = addPlayer(friendRole);
    advance(2000);
    const auto openBoard = [] { GameDispatcher::getInstance().dispatchEvent(EventName::ENTER_DUNGEON, 930); };

    openBoard();
    advance(300);
    ASSERT_TRUE(screen.has("teamRecruitBoard"));
    player.tap("teamRecruitBoard/createBtn");
    advance(300);
    EXPECT_TRUE(screen.has("teamRecruitBoard/broadcastBtn"));
    EXPECT_FALSE(screen.has("teamRecruitBoard/createBtn"));
    player.tap("teamRecruitBoard/broadcastBtn");
    advance(300);
    EXPECT_TRUE(screen.shows("您的等级不足，不能使用该功能的招募公告"));
    EXPECT_EQ(screen.get<CustomButton>("teamRecruitBoard/broadcastBtn")->label(), "180");
    advance(2000);
    EXPECT_EQ(screen.get<CustomButton>("teamRecruitBoard/broadcastBtn")->label(), "178");

    other.run(openBoard);
    advance(300);
    other.player.tap("teamRecruitBoard/signUpBtn");
    advance(300);
    EXPECT_TRUE(other.screen.has("teamRecruitBoard/withdrawBtn"));
    EXPECT_FALSE(other.screen.has("teamRecruitBoard/signUpBtn"));
    player.tap("teamRecruitBoard/refreshBtn");
    advance(300);
    EXPECT_TRUE(screen.within("teamRecruitBoard/haveRegistPanel").shows("林月如"));
    other.player.tap("teamRecruitBoard/quickJoinBtn");
    advance(500);
    EXPECT_TRUE(other.screen.shows("成功加入队伍！"));
    EXPECT_EQ(members(), 2U);
    EXPECT_TRUE(other.screen.within("teamRecruitBoard/teammatePanel").shows("云无涯"));
    EXPECT_TRUE(other.screen.has("teamRecruitBoard/signUpBtn")) << "joining a team ends the sign-up";
    screen.shot("teams-board");
    other.screen.shot("teams-board-member");

    other.player.tap("teamRecruitBoard/enterBtn");
    advance(300);
    EXPECT_FALSE(other.screen.has("teamRecruitBoard"));
}

TEST_F(TeamsWithStandIn, TheRecruitBlackboardRefusesAMemberAndListsTheLeadersPost) {
    standin::Role& friendRole = addRole({.name = "林月如"});
    HeadlessClient& other = addPlayer(friendRole);
    advance(2000);
    const BlackBordCondition wanted{
        .condition1 = 1, .condition2 = 3, .condition3 = 1, .minLev = 10, .maxLev = 60};
    const auto postOn = [&wanted](TeamController& controller) {
        controller.teamNewView()->dispatchEvent(EventName::SHOW_RECRUIT_VIEW);
        controller.teamRecruitView()->dispatchEvent(TeamModel::CCMD_24050, wanted);
    };

    TeamController::getInstance().create({.autoJoin = true});
    advance(300);
    other.run([&] { GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24002, role.id()); });
    advance(500);
    ASSERT_EQ(members(), 2U);
    other.run([&] { postOn(TeamController::getInstance()); });
    advance(500);
    EXPECT_TRUE(other.screen.shows("您已经有队伍且不是队长，不允许招募"));
    EXPECT_TRUE(other.run([] { return TeamModel::getInstance().recruitUserList()->empty(); }));

    postOn(TeamController::getInstance());
    advance(500);
    const auto& posts = TeamModel::getInstance().recruitUserList();
    ASSERT_TRUE(posts);
    ASSERT_EQ(posts->size(), 1U);
    EXPECT_EQ(posts->front().id, role.id());
    EXPECT_TRUE(posts->front().isLeader);
    EXPECT_EQ(posts->front().maxLev, 60);
    EXPECT_TRUE(screen.within("teamRecruitView/recruitList").shows(role.name()));

    other.run([] { TeamController::getInstance().teamRecruitView()->dispatchEvent(TeamModel::CCMD_24051); });
    advance(500);
    EXPECT_TRUE(other.screen.within("teamRecruitView/recruitList").shows(role.name()));
    other.screen.shot("teams-recruit-blackboard-standin");
}

/// The stand-in's clock at 19:30, in the evening's double experience.
class TeamsInTheEvening : public BeforeStandIn {
protected:
    TeamsInTheEvening() {
        standIn.settings.clockShift = *standin::clockShiftTo("19:30", kStartTime);
        standIn.advanceTo(kStartTime);
    }
};

// The double experience pays a teammate's share of a kill twice as well as the killer's.
TEST_F(TeamsInTheEvening, ATeammateBesideTheKillerSharesTheDoubledExperience) {
    enterWorld();
    standin::Role& friendRole = addRole({.name = "林月如"});
    HeadlessClient& other = addPlayer(friendRole);
    advance(2000);
    TeamController::getInstance().create({.autoJoin = false});
    advance(200);
    GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24006, {.id = friendRole.id()});
    advance(3000);
    other.player.tap(other.screen.get<TeamNotification>()).tapText("是");
    advance(300);
    ASSERT_EQ(TeamModel::getInstance().getAllUsers().size(), 2U);
    ASSERT_EQ(&standin::zoneOf(role), &standin::zoneOf(friendRole));

    auto& mobs = standin::zoneOf(role).mobs;
    const auto wolf =
        std::ranges::find_if(mobs, [](const auto& each) { return each.second.kind->experience > 0; });
    ASSERT_NE(wolf, mobs.end());
    const int once = wolf->second.kind->experience;
    for (standin::Role* each : {&role, &friendRole}) {
        each->record.k_exp = 0;
        each->record.l_exp_lim = 100'000;
    }
    standin::killMonster(role, wolf->first);
    EXPECT_EQ(role.record.k_exp, 2 * once);
    EXPECT_EQ(friendRole.record.k_exp, 2 * once) << "the teammate's share";
}

} // namespace
} // namespace korivan::test
