/*
 * Checks the things that stand on a map beside players and monsters: villagers, portals, drops,
 * decorations, treasures, strongholds, lotuses and statues. Each test puts one or two of them on
 * the ground, gives a command or moves the pointer, and reads the art, texts or position that
 * result. Countdowns are driven by advancing time and are started twice or cancelled to show what
 * a repeated call does. Pictures are 60 x 30 and figures are the plain blocks of the base fixture,
 * so bounds and hits can be worked out.
 */
#include "display/Bitmap.hpp"
#include "display/MovieClip.hpp"
#include "game/actors/ActorsTest.hpp"
#include "game/actors/BattlegroundDropableElement.hpp"
#include "game/actors/BattlegroundFlagReceiver.hpp"
#include "game/actors/DungenoLord.hpp"
#include "game/actors/ElementSprite.hpp"
#include "game/actors/Exit.hpp"
#include "game/actors/HotSpringLotus.hpp"
#include "game/actors/Item.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/NPCChat.hpp"
#include "game/actors/Treasure.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

class MapElementsTest : public ActorsTest {
public:
    Ref<NPC> putNpc(int resId) {
        const auto record = make<NPCVo>();
        record->name = "村长";
        record->resId = resId;
        return put(make<NPC>(record));
    }
};

// A mark gives way to a higher state: 20 yields to 60, but 40 leaves the mark of 60 standing.
// State 1 takes the mark away, and after that 40 can show its own.
TEST_F(MapElementsTest, ALowerQuestMarkNeverReplacesAHigherOne) {
    const auto npc = putNpc(1);
    const std::pair<int, std::string> steps[]{
        {20, "_dialog_unfinished_task_mc"}, {60, "_dialog_complete_task_mc"},
        {40, "_dialog_complete_task_mc"},   {1, ""},
        {40, "_dialog_can_task_mc"},
    };
    for (const auto& [state, symbol] : steps) {
        npc->setTaskState(state);
        // Three children belong to the villager itself and the mark is the fourth, so the count
        // also shows that an old mark was replaced and not covered.
        EXPECT_EQ(npc->numChildren(), symbol.empty() ? 3 : 4);
        EXPECT_TRUE(symbol.empty() || screen.has(symbol)) << state;
    }
    const auto mark = screen.get<MovieClip>("_dialog_can_task_mc");
    EXPECT_EQ(mark->position(), Point(-52, -210));
    advance(360);
    EXPECT_EQ(mark->currentFrame(), 4);
}

TEST_F(MapElementsTest, AnNpcSpeaksUntilSixSecondsAfterItsLastLine) {
    const auto npc = putNpc(21027);
    EXPECT_THAT(artIn(npc), ElementsAre("npc/21027", "npc/christmasTree"));
    npc->say("一");
    advance(5000);
    // Spoken at 5000 ms, this line starts the six seconds anew: the bubble goes at 11000 ms and
    // not at 6000.
    npc->say("二");
    advance(5999);
    EXPECT_TRUE(screen.showsExactly("二"));
    advance(1);
    EXPECT_FALSE(screen.has<NPCChat>());
}

TEST_F(MapElementsTest, APortalLeavesOutTheEndOfItsArt) {
    // Seven frames, so that the two left out at the end can be told from the five that play.
    http.reply("exit", figure(7));
    const auto portal = put(make<Exit>(make<ExitVo>()));
    std::set<int> frames;
    // Twenty looks 50 ms apart cover a second of play; the set drops repeats, so it ends up as the
    // frames seen at all.
    for (int i = 0; i < 20; ++i) {
        advance(50);
        frames.insert(screen.get<ArtClip>()->currentFrame());
    }
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 4, 5));
    // The block covers x 380 to 420 and y 220 to 300, so this point is inside. isHit asks the same
    // about the pointer, which therefore has to be moved first.
    EXPECT_TRUE(portal->hitTest({400, 250}));
    player.moveTo(Point{400, 250});
    EXPECT_TRUE(portal->isHit());
}

TEST_F(MapElementsTest, BossDropsOfUnknownItemsShareOnePicture) {
    const auto record = make<ItemVo>();
    record->goodId = 999999;
    // Neither drop is put on the ground, so their picture is fetched on creation; two drops with
    // the same picture must still make one request.
    const Ref<Item> drops[]{make<Item>(record), make<Item>(record)};
    settle();
    EXPECT_EQ(http.requests("1009.png").size(), 1U);
    for (const auto& drop : drops) {
        EXPECT_EQ(drop->localBounds(), Rect(0, 0, 60, 30));
    }
}

TEST_F(MapElementsTest, ADecorationLoadsOnceAndADroppedFlagHangsFromItsCorner) {
    ElementVo record;
    record.bodyPath = "assets/mapAssets/sceneEffect/fire";
    record.tileX = 2;
    record.tileY = 3;
    const auto fire = ground->add<ElementSprite>(record);
    // A decoration asks for nothing until loadBody, even when it is already on the ground.
    EXPECT_TRUE(artIn(fire).empty());
    fire->loadBody();
    EXPECT_THAT(artIn(fire), ElementsAre("sceneEffect/fire"));
    EXPECT_EQ(fire->position(), Point(120, 90));

    // Bounds that begin at (0, 0) mean the picture reaches right and down from the position, not
    // up from a foot point.
    EXPECT_EQ(put(make<BattlegroundDropableElement>(2))->localBounds(), Rect(0, 0, 60, 30));
}

TEST_F(MapElementsTest, DiggingAndOccupyingCountDownOnce) {
    const auto treasure = put(make<Treasure>());
    const auto stronghold = put(make<BattlegroundFlagReceiver>(1, "公用据点"));
    Heard digs(*treasure, Treasure::COMPLETE);
    treasure->collect();
    stronghold->startCountdown();
    advance(2000);
    // The count began at 5 and has 3 left. A second call must not start it over, or the text would
    // show 5 again.
    treasure->collect();
    EXPECT_TRUE(screen.shows("挖宝中(3)"));
    advance(9000);
    EXPECT_EQ(digs.count(), 1);
    // The treasure's text is gone once it completes, whereas the stronghold's count rests at 0
    // until it is cancelled.
    EXPECT_THAT(screen.texts(), ElementsAre("占领中(0)", "公用据点"));
    EXPECT_THAT(artIn(stronghold), ElementsAre("battleground/f01"));
    stronghold->cancelCountdown();
    EXPECT_FALSE(screen.shows("占领中"));
}

TEST_F(MapElementsTest, ALotusStaysHitWhileItIsGathered) {
    const auto lotus = put(make<HotSpringLotus>(1, 2));
    lotus->setSelect(true);
    // 45 right of and 70 below the lotus's position, which is still within its reach.
    player.moveTo(Point{445, 370});
    EXPECT_TRUE(lotus->isHit());
    lotus->startCountdown();
    player.moveTo(Point{10, 10});
    // The pointer is now far off, so the hit comes from the running countdown alone; cancelling it
    // makes the same pointer miss.
    EXPECT_TRUE(lotus->isHit());
    lotus->cancelCountdown();
    EXPECT_FALSE(lotus->isHit());
}

TEST_F(MapElementsTest, AStatueShowsItsWinnerWithoutReadingMarkup) {
    const auto statue = put(make<DungenoLord>(80, "<u>A", "<i>帮", 2, 3, 1, 41, DungenoLord::kAnimatedPlate));
    // The guid joins the first number, the name and then the sixth, fourth and fifth arguments:
    // 80, "<u>A", 1, 2, 3. The tags stay in it as plain letters.
    EXPECT_EQ(statue->guid(), "80<u>A123");
    EXPECT_TRUE(screen.showsExactly("仙·<u>A[<i>帮]"));
    EXPECT_THAT(artIn(statue), ElementsAre("charm/913", "weapon/suitequip60", "player/1/3"));
    // With 9 and 0 as fourth and fifth arguments there is no figure or glow to choose, and the
    // default art stands in their place.
    EXPECT_THAT(artIn(put(make<DungenoLord>(1, "B", "", 9, 0, 1, 41))), ElementsAre("DefautAsset"));
}

} // namespace
} // namespace korivan::test
