/*
 * Covers three visual effects of the game view: the pointer that guides the player to a target,
 * loot icons flying to the bottom panel, and the grey look of a disabled object. Positions and
 * colours are compared as exact values, so a change to an offset, an anchor or a duration shows up
 * here.
 */
#include "game/guide/TaskArrowStatic.hpp"
#include "game/shell/LockStage.hpp"
#include "game/shell/effects/DrawUtil.hpp"
#include "game/shell/effects/LootItemEffectHelper.hpp"
#include "game/shell/effects/looks.hpp"
#include "harness/GameViewTest.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "ui/LayerManager.hpp"
#include "ui/icons/icons.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan::test {
namespace {

class ShellEffects : public GameViewTest {
public:
    ShellEffects() {
        target->move(300, 200);
        LayerManager::uiLayer()->addChild(target);
    }

    Ref<Sprite> target = DrawUtil::maskSprite(80, 40, 0xFF0000);
};

TEST_F(ShellEffects, TheOnePointerMovesRoundItsTargetAndBlocksNoTap) {
    // One place for each direction from 0 to 3, around a target of 80 by 40 at (300, 200). Each
    // call must move the existing pointer, since a second one would be left behind on screen.
    const std::vector<Point> places{{495, 289}, {180, 175}, {287, 348}, {400, 80}};
    for (int direction = 0; direction < 4; ++direction) {
        LockStage::lockDisplay(target, 1, true, direction);
        ASSERT_EQ(screen.findAll("guidePointer").size(), 1U);
        EXPECT_EQ(screen.get("guidePointer")->position(), places.at(static_cast<std::size_t>(direction)));
    }
    advance(500);
    LockStage::lockDisplay(target, 1, true, LockStage::kRight);
    screen.shot("guide-pointer");
    EXPECT_TRUE(player.canReach(target));

    const auto window = make<PopContainer>();
    window->setSize(400, 300);
    for (const bool isOpen : {true, false}) {
        window->setIsPop(isOpen);
        // The pointer follows the window only as frames pass: it is gone while the window is open
        // and returns once it closes.
        advanceFrames();
        EXPECT_EQ(screen.has("guidePointer"), !isOpen);
    }

    // A missing target leaves the pointer's holder in place, whereas a 0 as second argument takes
    // it away.
    LockStage::lockDisplay(nullptr);
    EXPECT_TRUE(TaskArrowStatic::getInstance().arrowHolder());
    LockStage::lockDisplay(target, 0);
    EXPECT_FALSE(TaskArrowStatic::getInstance().arrowHolder());
    LockStage::lockDisplay(target, 1, true, LockStage::kLeft, 1, "点这里");
    EXPECT_TRUE(screen.shows("点这里"));
    LockStage::delLock();
    EXPECT_FALSE(screen.has("guidePointer") || TaskArrowStatic::getInstance().checkArrow());
}

TEST_F(ShellEffects, LootFansOutAndFliesToTheBottomPanel) {
    struct Panel : Object, ILootDestinations {
        Point buttonStripPosition() const override { return {200, 400}; }
        Point smallPicturePosition() const override { return {0, 10}; }
    };
    Instances::provide<ILootDestinations>(make<Panel>());
    // The panel's strip is at (200, 400). Move type 0 ends 130 right of it and 40 below, at (330,
    // 440), and type 2 ends 40 right and 40 below, at (240, 440).
    const std::vector<Point> destinations{{330, 440}, {300, 128}, {240, 440}};
    for (int moveType = 0; moveType < 3; ++moveType) {
        LootItemEffectHelper::addItem({11, 12, 13}, 400, 240, false, moveType);
        // Holding the flight keeps it readable after it has left the stage, when its final
        // position is compared.
        const auto flight = screen.get<Sprite>("lootFlight");
        EXPECT_EQ(screen.get<IItemIcon>()->itemId(), 11) << "the first is on top";
        EXPECT_EQ(flight->getChildAt(0)->position(), Point(-20, -20));
        advance(2100);
        EXPECT_EQ(flight->position(), destinations.at(static_cast<std::size_t>(moveType)));
        EXPECT_FALSE(flight->isOnStage());
    }
}

TEST_F(ShellEffects, TheDullLookGreysAndGoesAgain) {
    ColorEffect::addDull(target);
    // The point lies within the target. Pure red becomes a grey with three equal parts of 0x54 =
    // 84, about a third of 255.
    EXPECT_EQ(screen.colorAt({320, 220}), 0x545454U);
    ColorEffect::removeDull(target);
    EXPECT_EQ(screen.colorAt({320, 220}), 0xFF0000U);
}

} // namespace
} // namespace korivan::test
