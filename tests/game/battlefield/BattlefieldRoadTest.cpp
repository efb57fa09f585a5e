#include "core/GameDispatcher.hpp"
#include "game/actors/Player.hpp"
#include "game/battlefield/GymkhanaManager.hpp"
#include "game/battlefield/events.hpp"
#include "game/battlefield/records.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "harness/Heard.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/standInAnswer.hpp"
#include "standin/features/battlefield.hpp"
#include "standin/features/inventory.hpp"

namespace korivan::test {
namespace {

constexpr int kBattlePrize = 31301;
/// Two tiles off, towards the ranking list at the left of the screen.
constexpr double kBeside = -120;

/// A role of level 40 with copper and battlefield points, in the village.
class BattlefieldRoad : public WithStandIn {
public:
    BattlefieldRoad() {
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

    /// Waits for full rage, picks a bot of the other camp and presses the rage label.
    void killWithRage(const std::string& name) {
        ASSERT_TRUE(advanceUntil([this] { return screen.has("sportSkillBar"); }, 20'000));
        advance(9000);
        Ref<korivan::Player> target;
        for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
            if (actor->playerVo && actor->playerVo->name() == name) {
                target = actor;
            }
        }
        ASSERT_TRUE(target) << name;
        // The player steps up to it from the side of the ranking list, so that it stands in sight clear of
        // the HUD's battle panels, whatever part of the field the camera showed.
        SceneManager::getInstance().setRolePos(target->position() + Point(kBeside, 0));
        advance(1500);
        player.tap(target);
        advance(400);
        ASSERT_EQ(Scene::getInstance().clickTarget(), target) << name;
        Heard<int> uses{bus(), EventName::USE_SPORT_SKILL};
        player.press("sportSkillBar/_txt").release();
        ASSERT_TRUE(advanceUntil([&] { return killsOf(ownRole().id) > killsBefore_; }, 20'000)) << name;
        EXPECT_EQ(uses.all, std::vector<int>{target->playerVo->id});
        killsBefore_ = killsOf(ownRole().id);
    }

    static int killsOf(int id) {
        for (const SportRankEntry& entry : battle().rankList()) {
            if (entry.id == id) {
                return entry.kill;
            }
        }
        return 0;
    }

    int killsBefore_ = 0;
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
            if (id == ownRole().id || !actor->playerVo || !figure || !player.canReach(figure)) {
                continue;
            }
            walking += actor->isMoving() ? 1 : 0;
            // Chosen afresh each time, so that a tap that misses cannot pass on the last one's choice.
            Scene::getInstance().cancelClickTarget();
            player.tap(figure);
            advance(100);
            const auto chosen = Scene::getInstance().clickTarget().as<korivan::Player>();
            ASSERT_TRUE(chosen && chosen->playerVo)
                << "a tap on " << actor->playerVo->name() << " chose nobody";
            if (chosen->playerVo->id == ownRole().id) {
                break; // the own role stood over it and took the tap, as it would on any map
            }
            EXPECT_TRUE(chosen == actor || chosen->isHit())
                << "a tap on " << actor->playerVo->name() << " chose " << chosen->playerVo->name();
            EXPECT_EQ(screen.textOf("__phaseName"), chosen->playerVo->name());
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

    killWithRage("铁血狂刀");
    screen.shot("battlefield-hud");
    EXPECT_TRUE(screen.within("sportsList").shows("我"));
    player.tapText("竞技信息");
    EXPECT_TRUE(screen.within("newsPane").shows("技高一筹"));
    screen.shot("battlefield-news");
    player.tapText("当前排名");

    killWithRage("寒江雪");
    killWithRage("紫陌");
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
    player.tap("sportWindow/prizeGymkBtn");
    EXPECT_TRUE(screen.shows("领取成功"));
    EXPECT_EQ(standin::countItems(role, kBattlePrize), 1);
    player.tap("sportWindow/prizeGymkBtn");
    EXPECT_EQ(standin::countItems(role, kBattlePrize), 1);
}

} // namespace
} // namespace korivan::test
