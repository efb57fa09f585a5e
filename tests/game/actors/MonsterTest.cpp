/*
 * Follows a monster from its first appearance through walking, fighting, dying and being gathered.
 * Tests change the record or call the actor, advance time, and then read frames, texts, bars and
 * the events it sends. Gathering has two effects outside the monster: it reports ids to the
 * ground, which collects them, and it sets a shared flag in SceneCommon that has to be cleared
 * again when it ends. Chance is replaced by queued draws wherever a monster might speak.
 */
#include "display/text/TextField.hpp"
#include "game/actors/ActorsTest.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/records.hpp"
#include "platform/Random.hpp"
#include "ui/widgets/ProgressBar.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

class MonsterTest : public ActorsTest {};

TEST_F(MonsterTest, ItLoadsItsArtWhenShownAndGetsABarWhenHurt) {
    const auto monster = make<Monster>(monsterRecord());
    settle();
    // Creating a monster must cost no request; its art is fetched once it is on the ground.
    EXPECT_TRUE(http.requests("monster/").empty());
    put(monster);
    EXPECT_THAT(artIn(monster), ElementsAre("monster/900"));
    EXPECT_TRUE(screen.showsExactly("山狼(30级)"));
    EXPECT_FALSE(screen.has<ProgressBar>());

    monster->setHp(40);
    monster->monsterVo->setName("★狼王");
    // Changes in the record are seen after the next frames, not at once. 40 of 100 gives a bar at
    // 0.4, and the star at the head of the name brings the other colour.
    advanceFrames();
    EXPECT_EQ(screen.get<ProgressBar>()->progress(), 0.4);
    EXPECT_EQ(screen.get<TextField>()->getTextFormat().color, 0x00F0FFU);
}

TEST_F(MonsterTest, ItWalksAttacksAndIsHitOnItsOwnFrames) {
    // The frame numbers expected below belong to art of this length, so it replaces the general
    // figure.
    http.reply("monster/900", figure(119));
    const auto monster = put(make<Monster>(monsterRecord()));
    const auto body = bodyOf(monster);
    // 60 to the right at speed 120 takes half a second, so the monster has arrived after the 100 +
    // 450 ms waited.
    monster->moveTo({460, 300});
    advance(100);
    monster->toHited();
    // A blow during the walk does not break it off: the frame is still one of 14 to 17. The
    // negative scale comes from walking right.
    EXPECT_TRUE(body->currentFrame() >= 14 && body->currentFrame() <= 17);
    EXPECT_EQ(body->scaleX(), -1);
    advance(450);
    EXPECT_EQ(monster->x(), 460);
    EXPECT_EQ(body->currentFrame(), 3);

    monster->toHited();
    EXPECT_EQ(monster->frameType(), "Ten");
    EXPECT_EQ(body->currentFrame(), 55);
    // An attack takes over at once from the pose of being hit, jumping from frame 55 to 36.
    monster->toAttack();
    EXPECT_EQ(body->currentFrame(), 36);
    // Asked for in the middle of the attack, the move is dropped and not kept for later: x is
    // still 460 when the monster stands again.
    monster->moveTo({0, 0});
    advance(600);
    EXPECT_EQ(monster->pose(), PoseState::STAND);
    EXPECT_EQ(monster->x(), 460);
}

TEST_F(MonsterTest, ItIsThrownBackFadesAndAsksToBeRemoved) {
    const auto monster = put(make<Monster>(monsterRecord()));
    EventLog log;
    log.watch(*monster, Monster::DEAD, Monster::REMOVEDEADBODY);
    // The throw goes against the facing. Up and right ends in an offset of 70 to the left and 70
    // down.
    monster->dirState->setState(DirState::kUpRight);
    monster->setHp(0);
    advance(300);
    monster->say("啊");
    // Leaving and rejoining the ground in the middle of dying must neither start the death again
    // nor stop it; the log shows a single "dead".
    monster->removeFromParent();
    ground->addChildAt(monster, 0);
    // Brings the time since death to about 990 ms, when the body has nearly faded but has not yet
    // asked to be removed.
    advance(690);
    EXPECT_THAT(log.take(), ElementsAre("dead"));
    EXPECT_EQ(monster->bodyLayer->position(), Point(-70, 70));
    EXPECT_LT(monster->bodyLayer->alpha(), 0.05);
    EXPECT_TRUE(screen.texts().empty());
    advance(2000);
    EXPECT_THAT(log.take(), ElementsAre("removeDeadBody"));
}

TEST_F(MonsterTest, DisposingOfAllCancelsWhatWasPending) {
    const auto dying = put(make<Monster>(monsterRecord()));
    const auto herb = put(make<Monster>(monsterRecord(6, 2)));
    Heard removals(*dying, Monster::REMOVEDEADBODY);
    dying->setHp(0);
    herb->setCollectBar(true);
    herb->collect(1);
    advanceFrames();
    // Two things are pending here, the fading body and a gathering of two seconds. The three
    // seconds below outlast the gathering, so an empty list shows that it was cancelled.
    Monster::disposeAll();
    // A late blow on a disposed monster has to be harmless.
    dying->toHited();
    advance(3000);
    EXPECT_EQ(ground->numChildren(), 0);
    EXPECT_EQ(removals.count(), 0);
    EXPECT_TRUE(ground->collected.empty());
    EXPECT_FALSE(SceneCommon::getInstance().isPluck);
}

TEST_F(MonsterTest, GatheringCountsDownAndStartsAfreshAfterAStop) {
    const auto herb = put(make<Monster>(monsterRecord(6, 3)));
    herb->setCollectBar(true);
    herb->collect(1);
    advance(2000);
    // Repeating the start while the count runs changes nothing: one of three seconds is left, not
    // three.
    herb->collect(1);
    EXPECT_TRUE(screen.showsExactly("采集中...(1)"));
    EXPECT_NEAR(screen.get("bar")->width(), 65, 3);
    EXPECT_TRUE(SceneCommon::getInstance().isPluck);

    // Zero stops the gathering and forgets its progress, so the next start counts from 3 again.
    herb->collect(0);
    EXPECT_FALSE(herb->getIsCollecting());
    herb->collect(1);
    EXPECT_TRUE(screen.showsExactly("采集中...(3)"));
    advance(3000);
    EXPECT_THAT(ground->collected, ElementsAre(50));
    EXPECT_FALSE(herb->getIsCollecting() || SceneCommon::getInstance().isPluck);
}

TEST_F(MonsterTest, AQuestThatNeedsThreeCapturesRunsTheBarThreeTimes) {
    // The 900 in the quest is the type id that monsterRecord gives, which ties this prey to the
    // quest; the count of 3 asks for three runs.
    TaskDataModel::getInstance().setReceivedTaskList(
        {{.a_id = 1, .c2_smallType = 10, .p_task_tip = {{.c_id = 900, .e_count = 3}}}});
    const auto prey = put(make<Monster>(monsterRecord(7, 2)));
    prey->setCollectBar(true);
    prey->collect(1);
    // A run lasts two seconds. At 5000 ms two are over and the third is halfway, with 1 left; it
    // ends at 6000 ms.
    advance(5000);
    EXPECT_TRUE(screen.showsExactly("抓捕中...(1)"));
    advance(5000);
    // Five entries after three runs, so the entries on the ground must not be taken for the number
    // of runs.
    EXPECT_EQ(ground->collected.size(), 5U);
    EXPECT_FALSE(prey->getIsCollecting());
}

TEST_F(MonsterTest, OnlyTheOwnRolesBlowsDrawATaunt) {
    const std::tuple<int, int, std::string> cases[]{
        {900, kOwnId, "求您给我来个华丽丽的技能吧"},
        {900, kOwnId + 1, ""},
        {45001, kOwnId, ""},
        {41107, kOwnId, "…………"},
        {41114, kOwnId, "以前我是世界里最强大的人，直到现在......"},
    };
    for (const auto& [typeId, attacker, line] : cases) {
        const auto monster = put(make<Monster>(monsterRecord()));
        // Changed after the monster is on the ground, so its line is chosen by the type it has
        // when struck.
        monster->monsterVo->typeId = typeId;
        monster->attackId = attacker;
        Random::getInstance().queue({0.96, 0.99});
        monster->toHited();
        advance(20);
        // Monsters of earlier rows stay on the ground, so the search is limited to this one's chat
        // layer. No text joins to the empty string, which stands for silence.
        EXPECT_EQ(text::join(screen.within(monster->chatLayer).texts(), ""), line);
    }
}

TEST_F(MonsterTest, TapsAndSwipesHitItsRectangleUnlessItLiesInAmbush) {
    // The map and the type id together make the ambush, and both are set before the monster is
    // made. Its own attack ends it.
    SceneManager::getInstance().currentId = 21103;
    const auto record = monsterRecord();
    record->typeId = 47909;
    const auto monster = put(make<Monster>(record));
    EXPECT_FALSE(monster->isInteractive());
    monster->toAttack();
    EXPECT_TRUE(monster->isInteractive());

    // The block covers x 380 to 420 and y 220 to 300: (385, 225) is just inside, and y 301 is just
    // below the foot.
    player.moveTo(Point{385, 225});
    EXPECT_TRUE(monster->isHit());
    EXPECT_FALSE(monster->hitTest({400, 301}));
    EXPECT_TRUE(monster->hitLineTest({300, 250}, {500, 250}));
    // A swipe has to cross the block. This one ends at x 390, inside it, and does not count.
    EXPECT_FALSE(monster->hitLineTest({0, 250}, {390, 250}));
}

} // namespace
} // namespace korivan::test
