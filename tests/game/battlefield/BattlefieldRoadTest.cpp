#include "core/GameDispatcher.hpp"
#include "game/actors/Player.hpp"
#include "game/battlefield/GymkhanaManager.hpp"
#include "game/battlefield/events.hpp"
#include "game/battlefield/records.hpp"
#include "game/battlefield/view/SportHeroView.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "harness/Heard.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/hudCover.hpp"
#include "harness/standInAnswer.hpp"
#include "standin/features/battlefield.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/teams.hpp"
#include "ui/StageProxy.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace korivan::test {
namespace {

constexpr int kBattlePrize = 31301;
/// Two tiles off, towards the ranking list at the left of the screen.
constexpr double kBeside = -120;
constexpr int kOwnCamp = 8;
constexpr int kOtherCamp = 9;

/// A role of level 40 with copper and battlefield points, in the village.
class BattlefieldRoad : public WithStandIn {
public:
    explicit BattlefieldRoad(std::int64_t clockShift = 0) : WithStandIn(clockShift) {
        role.record.j_level = 40;
        role.record.z3_tong = 5000;
        role.record.zo2_jingjiScore = 50;
        standIn.settings.battlefield = true;
    }

protected:
    static GymkhanaManager& battle() { return GymkhanaManager::getInstance(); }

    /// Signs up in the pop-up that the first phase brings and enters the field from the prompt.
    void signUpAndEnter() {
        ASSERT_TRUE(advanceUntil([this] { return screen.has("sportEnterWindow"); }));
        player.tap("sportEnterWindow/signUp");
        EXPECT_TRUE(screen.shows("报名成功"));
        ASSERT_TRUE(advanceUntil([this] { return screen.shows("战场已经开启，您是否现在进入？"); }));
        player.tapText("进入战场");
        ASSERT_TRUE(advanceUntil(
            [this] { return role.sceneId() == standin::kBattlefieldScene && screen.has("sportsList"); }));
        settle();
    }

    /// From level 40 the target frame names a fighter's camp only.
    static std::string frameNameOf(const PlayerBaseVo& fighter) {
        if (ownRole().lev() < 40) {
            return fighter.name();
        }
        return fighter.PKgroup() == kOwnCamp ? "烈焰" : "寒冰";
    }

    static Ref<korivan::Player> fighterNamed(const std::string& name) {
        for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
            if (actor->playerVo && actor->playerVo->name() == name) {
                return actor;
            }
        }
        return nullptr;
    }

    /// A fighter of the camp that stands, the first of the field's list.
    static Ref<korivan::Player> standingOf(int camp) {
        for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
            const Ref<PlayerBaseVo> vo = actor->playerVo;
            if (vo && vo->id != ownRole().id && vo->PKgroup() == camp && vo->hp() > 0) {
                return actor;
            }
        }
        return nullptr;
    }

    /// The player steps up to the fighter from the side of the ranking list, so that it stands in sight
    /// clear of the HUD's battle panels, whatever part of the field the camera showed, and taps it. A fighter
    /// strolls on as it likes, and where it walks on in front of 战场使者, whose picture takes every tap on
    /// it, or behind the role, the tap goes to them: the player follows it to where it stands now and taps
    /// again.
    void choose(const Ref<korivan::Player>& target) {
        for (int tries = 0; tries < 10; ++tries) {
            stepBeside(target);
            if (target->isMoving()) {
                continue;
            }
            player.tap(target);
            advance(400);
            if (Scene::getInstance().clickTarget() == target) {
                break;
            }
            if (screen.has("dialogView")) {
                player.tapText("告辞");
            }
        }
        ASSERT_EQ(Scene::getInstance().clickTarget(), target) << target->playerVo->name();
        EXPECT_EQ(screen.textOf("__phaseName"), frameNameOf(*target->playerVo));
    }

    void stepBeside(const Ref<korivan::Player>& target) {
        // Where the woods of the field's west side stand there, from the other side.
        SceneManager& scene = SceneManager::getInstance();
        Point beside = target->position() + Point(kBeside, 0);
        if (!TileValue::isOpen(scene.checkTilePoint(TileUtil::tileOf(beside)))) {
            beside = target->position() - Point(kBeside, 0);
        }
        scene.setRolePos(beside);
        role.record.b_x = TileUtil::tileOf(beside).x;
        role.record.c_y = TileUtil::tileOf(beside).y;
        advance(1500);
    }

    /// A standing fighter of the camp, with the role beside it: the bots out of the roles' sight strike one
    /// another down, and one may fall before the role has come up to it, where the others leave it alone.
    Ref<korivan::Player> besideOneStanding(int camp) {
        for (int tries = 0; tries < 5; ++tries, advance(1000)) {
            if (const Ref<korivan::Player> fighter = standingOf(camp)) {
                stepBeside(fighter);
                if (fighter->playerVo->hp() > 0) {
                    return fighter;
                }
            }
        }
        return nullptr;
    }

    void waitForFullRage() {
        ASSERT_TRUE(advanceUntil([this] { return screen.has("sportSkillBar"); }, 20'000));
        advance(9000);
    }

    /// Chooses the fighter and presses the rage label.
    void pressRage(const Ref<korivan::Player>& target) {
        choose(target);
        Heard<int> uses{bus(), EventName::USE_SPORT_SKILL};
        player.press("sportSkillBar/_txt").release();
        ASSERT_TRUE(advanceUntil([&] { return !uses.all.empty(); }, 5000));
        EXPECT_EQ(uses.all, std::vector<int>{target->playerVo->id});
        advance(1500);
    }

    /// Chooses a standing fighter of the other camp and strikes it with rage and blows until it falls.
    void killAFoe() {
        waitForFullRage();
        const Ref<korivan::Player> target = besideOneStanding(kOtherCamp);
        ASSERT_TRUE(target);
        const int before = killsOf(ownRole().id);
        pressRage(target);
        if (target->playerVo->hp() > 0) {
            Scene::getInstance().roleAttackPlayerID(target->playerVo->id);
        }
        ASSERT_TRUE(advanceUntil([&] { return killsOf(ownRole().id) > before; }, 20'000))
            << target->playerVo->name();
    }

    static int killsOf(int id) {
        for (const SportRankEntry& entry : battle().rankList()) {
            if (entry.id == id) {
                return entry.kill;
            }
        }
        return 0;
    }

    int startCopper_ = 0;
};

TEST_F(BattlefieldRoad, TheHeroesAndTheRecordHoldersAreOfTheCareersThatRoleCreationOffers) {
    std::vector<int> careers;
    for (const int area : {1, 2, 3}) {
        const auto heroes = standInAnswer<SCMD23020>(*this, 23020, CCMD23020{.a_hlevel = 1, .b_area = area});
        ASSERT_TRUE(heroes) << area;
        for (const SCMDSportHeroRankInfo& hero : heroes->f_array) {
            careers.push_back(hero.c_career);
        }
    }
    for (const int rank : {0, 1}) {
        const auto records =
            standInAnswer<SCMD23021>(*this, 23021, CCMD23021{.a_rank = rank, .c_currentPage = 1});
        ASSERT_TRUE(records) << rank;
        for (const auto& holder : records->e_array) {
            careers.push_back(holder.d_career);
        }
    }
    ASSERT_FALSE(careers.empty());
    EXPECT_THAT(careers, testing::Each(testing::AnyOfArray(standin::kOfferedCareers)));
}

TEST_F(BattlefieldRoad, TheIconCountsDownTheSignUpRoundTellsTheSignUpAndANewRoundFollows) {
    ASSERT_TRUE(advanceUntil([this] { return screen.has("sportEnterWindow"); }));
    advance(1000);
    EXPECT_TRUE(screen.within("battlefieldIcon").shows("09:5"));
    EXPECT_TRUE(screen.within("battlefieldIcon").shows("未报名"));
    player.tapText("暂不报名");
    advance(10 * 60 * 1000 + 2000);
    EXPECT_FALSE(screen.within("battlefieldIcon").shows("00:00")) << "a new round follows the last";
    EXPECT_TRUE(screen.within("battlefieldIcon").shows("未报名"));

    player.tap(screen.get("battlefieldIcon")->localToGlobal({28, 28}));
    player.tap("sportEnterWindow/signUp");
    advance(1500);
    EXPECT_TRUE(screen.within("battlefieldIcon").shows("已报名"));
    EXPECT_FALSE(screen.within("battlefieldIcon").shows("00:00"));
    screen.shot("battlefield-icon-signed-up");
}

class BattlefieldRoadOnTheEventServer : public BattlefieldRoad {
protected:
    BattlefieldRoadOnTheEventServer() : BattlefieldRoad(*standin::clockShiftTo("Tue,16:02", kStartTime)) {}
};

// A role that goes to watch the championship carries the icon's count there, and hears there that the next
// sign-up round follows the one that ends: the icon read 00:00 未报名 in the rest area for good.
TEST_F(BattlefieldRoadOnTheEventServer, TheIconGoesOnCountingInTheChampionshipsRestArea) {
    ASSERT_TRUE(advanceUntil([this] { return screen.has("sportEnterWindow"); }));
    player.tapText("暂不报名");
    bus().dispatchEvent(EventName::ENTER_SERGYMKSINGLE);
    ASSERT_TRUE(advanceUntil(
        [] {
            return baseSceneId(SceneManager::getInstance().currentId) == SerGymkSingleManager::kRestAreaScene;
        },
        20'000));
    advance(10 * 60 * 1000 + 2000);
    ASSERT_EQ(baseSceneId(SceneManager::getInstance().currentId), SerGymkSingleManager::kRestAreaScene);
    EXPECT_FALSE(screen.within("battlefieldIcon").shows("00:00")) << "a new round follows the last";
    EXPECT_TRUE(screen.within("battlefieldIcon").shows("未报名"));
    EXPECT_FALSE(screen.has("sportEnterWindow")) << "the event server invites to nothing of home";
    if (screen.has("registSGView")) {
        player.tap("registSGView/gotIt");
    }
    screen.shot("battlefield-icon-in-the-rest-area");
}

// A tap on a fighter of the field where it stands or strolls, with the own role anywhere, chooses the fighter
// on top there as on any map: the target frame names it, and a rage skill would go to it. The tap is on the
// figure: a fighter's speech bubble is no part of it that chooses it, and may stick into the screen while
// the fighter stands beyond its edge.
TEST_F(BattlefieldRoad, ATapOnAFighterWhereItStandsOrWalksChoosesItInTheTargetFrame) {
    signUpAndEnter();
    ASSERT_TRUE(advanceUntil([this] { return screen.has("sportSkillBar"); }, 20'000));
    int tapped = 0;
    int walking = 0;
    for (int round = 0; round < 30; ++round, advance(1000)) {
        for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
            const Ref<DisplayObject> figure = actor->bodyLayer->findChild("body");
            const bool isStanding = actor->playerVo && actor->playerVo->hp() > 0;
            if (id == ownRole().id || !isStanding || !figure || !player.canReach(figure)) {
                continue;
            }
            walking += actor->isMoving() ? 1 : 0;
            // Chosen afresh each time, so that a tap that misses cannot pass on the last one's choice.
            Scene::getInstance().cancelClickTarget();
            player.tap(figure);
            advance(100);
            const auto chosen = Scene::getInstance().clickTarget().as<korivan::Player>();
            if (!chosen && screen.has("dialogView")) {
                player.tapText("告辞");
                break; // 战场使者 stood in front of the fighter there and took the tap, as on any map
            }
            ASSERT_TRUE(chosen && chosen->playerVo)
                << "a tap on " << actor->playerVo->name() << " chose nobody";
            if (chosen->playerVo->id == ownRole().id) {
                break; // the own role stood over it and took the tap, as it would on any map
            }
            EXPECT_TRUE(chosen == actor || chosen->isHit())
                << "a tap on " << actor->playerVo->name() << " chose " << chosen->playerVo->name();
            EXPECT_EQ(screen.textOf("__phaseName"), frameNameOf(*chosen->playerVo));
            ++tapped;
            break;
        }
    }
    EXPECT_GT(tapped, 10) << "too few fighters stood in sight";
    EXPECT_GT(walking, 0) << "no fighter was tapped while it walked";
    screen.shot("battlefield-target-frame");
}

TEST_F(BattlefieldRoad, FromTheSignUpThroughKillsWithTheRageSkillToTheEndRankingAndOut) {
    startCopper_ = role.record.z3_tong + role.record.z3a_lockCopper;
    ASSERT_TRUE(advanceUntil([this] { return screen.has("battlefieldIcon"); }));
    ASSERT_TRUE(advanceUntil([this] { return screen.has("sportEnterWindow"); }));
    screen.shot("battlefield-signup");
    advance(1100);
    EXPECT_TRUE(screen.within("battlefieldIcon").shows("未报名"));

    signUpAndEnter();
    EXPECT_EQ(role.record.z3_tong + role.record.z3a_lockCopper, startCopper_ - 1000);
    EXPECT_EQ(battle().curState, GymkhanaManager::kInside);
    EXPECT_EQ(battle().reliveTimes, 3);
    EXPECT_TRUE(screen.has("scoreboard"));
    EXPECT_FALSE(screen.has("scoreboardNew"));
    ASSERT_FALSE(battle().personalList.empty());
    EXPECT_EQ(battle().personalList.front().rank, -1);

    killAFoe();
    screen.shot("battlefield-hud");
    EXPECT_TRUE(screen.within("sportsList").shows("我"));
    player.tapText("竞技信息");
    EXPECT_TRUE(screen.within("newsPane").shows("技高一筹"));
    screen.shot("battlefield-news");
    player.tapText("当前排名");

    killAFoe();
    killAFoe();
    // The rage skill's tooltip goes once the pointer has left the bar, and so stays off the ranking to come.
    player.tap("sportSkillBar");
    EXPECT_TRUE(screen.shows("怒气必杀技"));
    const Rect bar = screen.get("sportSkillBar")->stageBounds();
    player.moveTo(Point(bar.center().x, bar.top() - 40));
    EXPECT_FALSE(screen.shows("怒气必杀技")) << "the rage skill's tooltip stays after the pointer left";
    ASSERT_TRUE(advanceUntil([this] { return screen.has("sportHeroWindow"); }));
    EXPECT_TRUE(screen.has("heroBlocker"));
    EXPECT_TRUE(screen.within("sportHeroWindow").shows("离开战场"));
    EXPECT_TRUE(screen.within("sportHeroWindow").shows("第一战区"));
    EXPECT_TRUE(screen.within("sportHeroWindow").shows(role.name()));
    EXPECT_FALSE(screen.shows("怒气必杀技")) << "the rage skill's tooltip stays over the ranking";
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        screen.shot("battlefield-end-ranking-" + std::to_string(size.width), size);
    }

    player.tap("sportHeroWindow/leaveBattlefield");
    ASSERT_TRUE(advanceUntil([this] { return role.sceneId() != standin::kBattlefieldScene; }));
    settle();
    EXPECT_FALSE(screen.has("sportsList"));
    EXPECT_FALSE(screen.has("scoreboard"));
    EXPECT_FALSE(screen.has("sportSkillBar"));
    EXPECT_FALSE(screen.has("heroBlocker"));
    // Today's battle is over: the way back to the village brings no sign-up for another one.
    advance(2000);
    EXPECT_FALSE(screen.has("sportEnterWindow"));
    EXPECT_GE(role.record.zo2_jingjiScore, 80);

    // The last battle's window at the NPC, with the prize for a place among the first ten.
    bus().dispatchEvent(EventName::SHOW_GYMKHANA_VIEW);
    settle();
    ASSERT_TRUE(screen.has("sportWindow"));
    EXPECT_TRUE(screen.within("lastBattleList").shows(role.name()));
    EXPECT_FALSE(screen.has("sportWindow/notRanked"));
    screen.shot("battlefield-window");
    // The prize boxes' tooltips: 8 packs for the first place, 6 for the second, 4 for the third, 3 down to 1
    // for the fourth to the tenth.
    const int place = battle().playerRank;
    ASSERT_GE(place, 1);
    ASSERT_LE(place, 10);
    constexpr std::array kPacksByPlace{8, 6, 4, 3, 3, 3, 2, 2, 1, 1};
    const int packs = kPacksByPlace.at(static_cast<std::size_t>(place - 1));
    player.tap("sportWindow/prizeGymkBtn");
    EXPECT_TRUE(screen.shows("领取成功"));
    EXPECT_EQ(standin::countItems(role, kBattlePrize), packs) << "at place " << place;
    player.tap("sportWindow/prizeGymkBtn");
    EXPECT_EQ(standin::countItems(role, kBattlePrize), packs) << "claimed twice";
}

// The fighters of the field are of two camps, as their PK groups say: a tap chooses one, the rage skill takes
// half its whole health and blows the rest, and it falls, for a kill of the role and a point of its camp; a
// fighter of the role's own camp is not to be struck. A fallen one stands up again a while later.
TEST_F(BattlefieldRoad, AFighterOfTheOtherCampFallsToRageAndBlowsForAKillOfTheRolesCampAndStandsUpAgain) {
    signUpAndEnter();
    EXPECT_EQ(ownRole().PKgroup(), kOwnCamp);
    EXPECT_EQ(fighterNamed("断魂枪")->playerVo->PKgroup(), kOwnCamp);
    EXPECT_EQ(fighterNamed("铁血狂刀")->playerVo->PKgroup(), kOtherCamp);
    waitForFullRage();
    const Ref<korivan::Player> foe = besideOneStanding(kOtherCamp);
    ASSERT_TRUE(foe);
    const int whole = foe->playerVo->maxHp();
    const std::string ownScore = screen.textOf("scoreboard/_leftTxt");

    pressRage(foe);
    // Half of the whole health, and perhaps a blow of the fight that goes on at rest.
    EXPECT_LE(foe->playerVo->hp(), whole / 2);
    EXPECT_GT(foe->playerVo->hp(), whole / 4) << "the rage skill takes half the whole health";
    screen.shot("battlefield-rage-struck");
    Scene::getInstance().roleAttackPlayerID(foe->playerVo->id);
    ASSERT_TRUE(advanceUntil([&] { return foe->pose() == PoseState::DEAD; }, 20'000));
    advance(500);
    EXPECT_EQ(killsOf(ownRole().id), 1);
    EXPECT_GT(std::stoi(screen.textOf("scoreboard/_leftTxt")), std::stoi(ownScore));
    player.tapText("竞技信息");
    EXPECT_TRUE(screen.within("newsPane").shows("已经将" + foe->playerVo->name() + "击败"));
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        screen.shot("battlefield-foe-fallen-" + std::to_string(size.width), size);
    }
    player.tapText("当前排名");

    const Ref<korivan::Player> ally = besideOneStanding(kOwnCamp);
    ASSERT_TRUE(ally);
    choose(ally);
    Scene::getInstance().roleAttackPlayerID(ally->playerVo->id);
    EXPECT_TRUE(advanceUntil([this] { return screen.shows("战场不可以打同阵营的人"); }, 5000));
    EXPECT_EQ(ally->playerVo->hp(), ally->playerVo->maxHp());

    // Out of the role's sight the bots may strike it down again once it stands.
    const auto standsWhole = [&] {
        const Ref<korivan::Player> again = fighterNamed(foe->playerVo->name());
        return again && again->playerVo->hp() == whole && again->pose() != PoseState::DEAD;
    };
    EXPECT_TRUE(advanceUntil(standsWhole, 12'000)) << foe->playerVo->name() << " stays down";
}

// The rage skill's tooltip tells what the skill does. A tap on the label with a fighter chosen sends the
// skill at it, at once or once the role has walked up, and leaves no tooltip over the field, the pointer
// still resting on the label; a tap without a fighter chosen shows it.
TEST_F(BattlefieldRoad, TheRageBarComesBackFullAfterALoginInsideTheField) {
    signUpAndEnter();
    waitForFullRage();
    restart();
    enterWorld();
    ASSERT_EQ(role.sceneId(), standin::kBattlefieldScene);
    advance(3000);
    ASSERT_TRUE(screen.has("sportSkillBar")) << "the bar stayed away after the login";
    // Full as it was: a press on a chosen foe strikes at once.
    const Ref<korivan::Player> foe = besideOneStanding(kOtherCamp);
    ASSERT_TRUE(foe);
    pressRage(foe);
    EXPECT_FALSE(screen.shows("怒气不足，无法使用技能！"));
}

TEST_F(BattlefieldRoad, TheRageSkillsTooltipGoesAsTheSkillIsUsed) {
    signUpAndEnter();
    waitForFullRage();
    Scene::getInstance().cancelClickTarget();
    player.press("sportSkillBar/_txt").release();
    EXPECT_TRUE(screen.shows("怒气必杀技")) << "with nobody chosen the tap only tells what the skill does";
    player.moveTo({10, StageProxy::height() / 2});
    EXPECT_FALSE(screen.shows("怒气必杀技"));

    const Ref<korivan::Player> near = besideOneStanding(kOtherCamp);
    ASSERT_TRUE(near);
    pressRage(near);
    EXPECT_FALSE(screen.shows("怒气必杀技")) << "the tooltip stays over the field after the skill went";

    waitForFullRage();
    ASSERT_TRUE(advanceUntil([] { return static_cast<bool>(standingOf(kOtherCamp)); }, 20'000));
    const Ref<korivan::Player> far = besideOneStanding(kOtherCamp);
    ASSERT_TRUE(far);
    choose(far);
    constexpr double kFarOff = 6 * 60;
    const Point off = far->position() + Point(-kFarOff, 0);
    SceneManager::getInstance().setRolePos(off);
    role.record.b_x = TileUtil::tileOf(off).x;
    role.record.c_y = TileUtil::tileOf(off).y;
    advance(500);
    Heard<int> uses{bus(), EventName::USE_SPORT_SKILL};
    player.press("sportSkillBar/_txt").release();
    EXPECT_TRUE(uses.all.empty()) << "the role was not to stand within reach";
    EXPECT_FALSE(screen.shows("怒气必杀技"))
        << "the tap that sends the role to the fighter opens the tooltip";
    ASSERT_TRUE(advanceUntil([&] { return !uses.all.empty(); }, 10'000));
    advance(100);
    EXPECT_FALSE(screen.shows("怒气必杀技"))
        << "the tooltip stays over the field after the walk and the skill";
    screen.shot("battlefield-rage-used");
}

// A level-65 role of the tribe 妖 fights in the field of its bracket, 50 to 69, beside fighters of that
// bracket, and the end ranking names each one's own tribe, as its tag does, and its camp.
TEST_F(BattlefieldRoad, TheEndRankingNamesEachOnesTribeAndCampInTheBracketOfTheRolesLevel) {
    role.record.j_level = 65;
    role.record.z0_zhenying = 3;
    signUpAndEnter();
    for (const char* name : {"铁血狂刀", "寒江雪", "断魂枪", "紫陌"}) {
        const Ref<korivan::Player> fighter = fighterNamed(name);
        ASSERT_TRUE(fighter) << name;
        EXPECT_GE(fighter->playerVo->lev(), 50) << name;
        EXPECT_LE(fighter->playerVo->lev(), 69) << name;
    }
    killAFoe();
    killAFoe();
    killAFoe();
    ASSERT_TRUE(advanceUntil([this] { return screen.has("sportHeroWindow"); }));
    EXPECT_EQ(screen.get("sportHeroWindow").as<SportHeroView>()->selectedTab(), 1) << "中级战场(50-69级)";
    const std::map<std::string, std::pair<std::string, std::string>> expected{
        {role.name(), {"妖尊\u00A0", "烈焰"}},
        {"铁血狂刀", {"人皇", "寒冰"}},
        {"寒江雪", {"仙帝", "寒冰"}},
        {"断魂枪", {"妖尊\u00A0", "烈焰"}},
        {"紫陌", {"仙帝", "烈焰"}}};
    ASSERT_EQ(battle().prevList().size(), expected.size());
    for (const PrevVo& row : battle().prevList()) {
        ASSERT_TRUE(expected.contains(row.name)) << row.name;
        EXPECT_EQ(std::pair(row.realm, row.camp), expected.at(row.name)) << row.name;
    }
    screen.shot("battlefield-end-ranking-65");
}

// A battle left half way is not the next one: the role that signs up again and comes into the empty field
// finds every fighter at no kills and both camps at 0.
TEST_F(BattlefieldRoad, TheNextBattleBeginsAtNoKills) {
    signUpAndEnter();
    ASSERT_TRUE(advanceUntil(
        [] {
            return std::ranges::any_of(battle().rankList(),
                                       [](const SportRankEntry& each) { return each.kill > 0; });
        },
        120'000));
    bus().dispatchEvent(EventName::REQUEST_LIVEL_JINGJICHANG);
    ASSERT_TRUE(advanceUntil([this] { return role.sceneId() != standin::kBattlefieldScene; }));
    settle();

    player.tap(screen.get("battlefieldIcon")->localToGlobal({28, 28}));
    signUpAndEnter();
    advance(500);
    for (const SportRankEntry& each : battle().rankList()) {
        EXPECT_EQ(each.kill, 0) << each.name;
    }
    EXPECT_EQ(screen.textOf("scoreboard/_leftTxt"), "0");
    EXPECT_EQ(screen.textOf("scoreboard/_rightTxt"), "0");
}

/// The field on a screen of each size, chosen before the game starts, as a player's window is: a window
/// resized later only magnifies the picture of the first size.
class BattlefieldInSight : public BeforeStandIn, public testing::WithParamInterface<WindowSize> {
public:
    BattlefieldInSight() {
        role.record.j_level = 40;
        role.record.z3_tong = 5000;
        standIn.settings.battlefield = true;
    }
};

// From where the role comes into the field, the fighters that stand and stroll in its sight stand clear of
// the ranking list, the score board with the rage bar, the strip's icons and the rest of the HUD, their names
// too, so that a tap on one chooses it rather than what lies over it; the others stand out of sight.
TEST_P(BattlefieldInSight, TheFightersInSightOfTheArrivalStandClearOfTheHud) {
    deviceWindow.resize(GetParam());
    enterWorld();
    ASSERT_TRUE(advanceUntil([this] { return screen.has("sportEnterWindow"); }));
    player.tap("sportEnterWindow/signUp");
    ASSERT_TRUE(advanceUntil([this] { return screen.shows("战场已经开启，您是否现在进入？"); }));
    player.tapText("进入战场");
    ASSERT_TRUE(advanceUntil([this] { return screen.has("sportsList") && screen.has("sportSkillBar"); }));
    settle();
    const std::string size = std::to_string(GetParam().width);
    screen.shot("battlefield-in-sight-" + size);
    const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
    // A fighter is looked at where it stops, as a walking figure moves on between the pictures that find
    // the cover; and under the HUD where it is found so at two looks running, as a picture of the stretched
    // screen may differ along a figure's edge from one look to the next.
    std::map<std::string, Point> coveredAt;
    std::set<std::string> under;
    for (int second = 0; second < 60; ++second, advance(1000)) {
        for (const auto& [id, fighter] : Scene::getInstance().PlayerDic()) {
            if (id == ownRole().id || !fighter->playerVo || fighter->isMoving() ||
                under.contains(fighter->playerVo->name())) {
                continue;
            }
            const std::string& name = fighter->playerVo->name();
            std::vector<Covering> coverings;
            for (const Ref<DisplayObject>& piece :
                 {Ref<DisplayObject>(fighter->bodyLayer), Ref<DisplayObject>(fighter->nameLayer)}) {
                if (piece->isOnStage() && piece->stageBounds().intersects(stage)) {
                    std::ranges::copy(hudPartsOver(screen, piece), std::back_inserter(coverings));
                }
            }
            const Point place = fighter->position();
            const auto before = coveredAt.find(name);
            if (coverings.empty() || before == coveredAt.end() || before->second != place) {
                coveredAt.erase(name);
                if (!coverings.empty()) {
                    coveredAt.emplace(name, place);
                }
                continue;
            }
            const TilePoint tile = TileUtil::tileOf(place);
            for (const Covering& covering : coverings) {
                ADD_FAILURE() << "at " << second << " s " << name << " at tile (" << tile.x << ", " << tile.y
                              << "): " << describe(covering);
            }
            under.insert(name);
            screen.shot("battlefield-in-sight-" + size + "-under");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BattlefieldInSight,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const testing::TestParamInfo<WindowSize>& size) {
                             return std::to_string(size.param.width);
                         });

} // namespace
} // namespace korivan::test

namespace korivan::test {
namespace {

/// Two players of one guild, 云无涯 and 林月如, side by side in the village.
class BattlefieldFellows : public BattlefieldRoad {
public:
    BattlefieldFellows() : she(addRole({.name = "林月如"})) {
        she.record.j_level = 40;
        she.record.z3_tong = 5000;
        she.record.z0_zhenying = role.record.z0_zhenying;
    }

protected:
    void SetUp() override {
        BattlefieldRoad::SetUp();
        her = &addPlayer(she);
        auto& guilds = standin::guildsOf(standIn);
        const int id = standIn.newId();
        standin::Guild& guild = guilds.guilds[id];
        guild = {.id = id, .name = "青云阁", .realm = role.record.z0_zhenying};
        guild.members = {{.id = role.id(), .duty = 1}, {.id = she.id()}};
        standin::setMembership(role, &guild, 1);
        standin::setMembership(she, &guild, 12);
        for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), her}) {
            each->player.tap("barHandle");
        }
        advance(800);
    }

    static void openTeamWindow(HeadlessClient& client) {
        client.player.within("UI_buttom").tapText("好友");
        client.advance(500);
        client.player.tap("friendWindow/p_1");
        client.advance(500);
    }

    /// He makes a team and she joins it.
    void teamUp() {
        openTeamWindow(*this);
        player.tap("teamListWindow/create");
        ASSERT_TRUE(advanceUntil([this] { return screen.shows("创建队伍成功"); }));
        openTeamWindow(*her);
        her->player.tap("teamListPane/team" + std::to_string(role.id())).tap("teamListWindow/apply");
        ASSERT_TRUE(advanceUntil([this] { return standin::teammatesOf(role).size() == 1; }));
        player.tap("teamListWindow/closeBtn");
        her->player.tap("teamListWindow/closeBtn");
        advance(500);
    }

    static void signUp(HeadlessClient& client) {
        if (!client.screen.has("sportEnterWindow")) {
            client.player.tap(client.screen.get("battlefieldIcon")->localToGlobal({28, 28}));
        }
        ASSERT_TRUE(client.advanceUntil([&client] { return client.screen.has("sportEnterWindow"); }));
        client.player.tap("sportEnterWindow/signUp");
        client.advance(500);
    }

    static void enterFromThePrompt(HeadlessClient& client) {
        ASSERT_TRUE(
            client.advanceUntil([&client] { return client.screen.shows("战场已经开启，您是否现在进入？"); }));
        client.player.tapText("进入战场");
        client.advance(1000);
    }

    standin::Role& she;
    HeadlessClient* her = nullptr;
};

// A team may not sign up for the field, where each fights for the camp it is given: the player is told so at
// the sign-up and, when the team came after the sign-up, at the entry, and keeps the fee. Out of the team,
// two players of one guild go in for the two camps and strike each other, in peace mode as well.
TEST_F(BattlefieldFellows, ATeamIsToldItStaysOutAndTwoOfOneGuildStrikeEachOtherInTheField) {
    signUp(*her);
    EXPECT_TRUE(her->screen.shows("报名成功"));
    teamUp();
    const std::int64_t copper = role.record.z3_tong + role.record.z3a_lockCopper;
    signUp(*this);
    EXPECT_TRUE(screen.shows("组队不能进入战场"));
    EXPECT_EQ(role.record.z3_tong + role.record.z3a_lockCopper, copper);
    screen.shot("battlefield-team-refused");
    player.tapText("确定");
    enterFromThePrompt(*her);
    EXPECT_TRUE(her->screen.shows("组队不能进入战场"));
    EXPECT_NE(she.sceneId(), standin::kBattlefieldScene);
    her->screen.shot("battlefield-team-refused-entry");
    her->player.tapText("确定");

    openTeamWindow(*her);
    her->player.tap("teamListWindow/leave").tapText("是");
    ASSERT_TRUE(advanceUntil([this] { return !standin::isInTeam(she); }));
    her->player.tap("teamListWindow/closeBtn");
    her->advance(500);
    her->player.tap(her->screen.get("battlefieldIcon")->localToGlobal({28, 28}));
    ASSERT_TRUE(advanceUntil([this] { return she.sceneId() == standin::kBattlefieldScene; }));
    openTeamWindow(*this);
    player.tap("teamListWindow/leave").tapText("是");
    ASSERT_TRUE(advanceUntil([this] { return !standin::isInTeam(role); }));
    player.tap("teamListWindow/closeBtn");
    advance(500);
    signUp(*this);
    EXPECT_TRUE(screen.shows("报名成功"));
    enterFromThePrompt(*this);
    ASSERT_TRUE(advanceUntil([this] { return role.sceneId() == standin::kBattlefieldScene; }));
    settle();
    EXPECT_EQ(role.record.zb_pkMode, 1) << "both in peace mode";
    EXPECT_EQ(she.record.zb_pkMode, 1);
    EXPECT_NE(role.pkGroup, she.pkGroup);

    const Point beside = TileUtil::centreOf({she.record.b_x, she.record.c_y}) + Point(kBeside, 0);
    SceneManager::getInstance().setRolePos(beside);
    role.record.b_x = TileUtil::tileOf(beside).x;
    role.record.c_y = TileUtil::tileOf(beside).y;
    advance(1500);
    const int whole = she.record.e_hp;
    Scene::getInstance().roleAttackPlayerID(she.id());
    EXPECT_TRUE(advanceUntil([this, whole] { return she.record.e_hp < whole; }, 5000));
}

} // namespace
} // namespace korivan::test
