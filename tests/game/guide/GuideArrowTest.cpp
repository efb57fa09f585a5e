/*
 * Checks the novice guide's arrow, text bubble and tips, all reached through the one
 * TaskArrowStatic instance. The fixture puts its own steps into NoviceGuideModel, and the tests
 * then attach guides to plain sprites on the window layer, so that the sprites' child counts show
 * what was added or removed.
 */
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/guide/view/TipFrame.hpp"
#include "harness/GameViewTest.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "ui/LayerManager.hpp"

namespace korivan::test {
namespace {

class GuideArrow : public GameViewTest {
protected:
    // Replaces the whole table of steps with two quests of one step each, so step 0 is the last
    // valid index for both.
    GuideArrow() {
        const NoviceGuideVo step{
            .text = "点击<font color='#00FF00'>这里</font>学习新的技能", .x = 650, .y = 400};
        NoviceGuideModel::getInstance().noviceXmlDic = GuideSteps{{40503, {step}}, {83180, {step}}};
    }

    static TaskArrowStatic& guide() { return TaskArrowStatic::getInstance(); }
    static Ref<Sprite> window() { return LayerManager::windowLayer()->add<Sprite>(); }
};

TEST_F(GuideArrow, IsInOnePlaceAtATimeAndStartsWhenItsArtArrives) {
    const auto first = window();
    const auto second = window();
    guide().addArrowGuider(10, 20, TaskArrowStatic::kPointsUp, first);
    EXPECT_EQ(guide().taskArrow()->rotation(), -90);
    guide().addArrowGuider(30, 40, 5, second);
    // A null holder changes nothing: the arrow stays on `second` with the rotation from the call
    // before, where direction 5 lies outside the four known ones and gave 0.
    guide().addArrowGuider(0, 0, TaskArrowStatic::kPointsLeft, nullptr);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(guide().taskArrow()->rotation(), 0);
    EXPECT_TRUE(advanceUntil([] { return guide().taskArrow()->currentFrame() > 1; }));

    guide().removeArrow();
    EXPECT_FALSE(guide().checkArrow());
    EXPECT_EQ(second->numChildren(), 0);
    for (int direction = 0; direction < 4; ++direction) {
        guide().pointAt({200, 200}, direction, first);
        const Rect covered = guide().taskArrow()->stageBounds();
        // The arrow must touch its target within 2 units while its middle stays more than 20 away,
        // so it points at the spot without covering it.
        EXPECT_TRUE(covered.inflated(2, 2).contains(200, 200)) << direction;
        EXPECT_GT(Point::distance(covered.center(), {200, 200}), 20) << direction;
    }
}

TEST_F(GuideArrow, FollowsTheStepsOfAQuest) {
    const auto holder = window();
    // Quest 1 is not in the table, so no arrow appears.
    guide().addGuider(1, 0, holder);
    EXPECT_FALSE(guide().checkArrow());
    guide().addGuider(40503, 0, holder);
    EXPECT_EQ(guide().taskArrow()->position(), Point(650, 400));
    // Turns of 180 and -180 look the same, hence the absolute value.
    EXPECT_EQ(std::abs(guide().taskArrow()->rotation()), 180);
    // Step 9 does not exist. The arrow keeps its old holder instead of moving to the new window,
    // and its rotation goes back to 0.
    guide().addGuider(40503, 9, window());
    EXPECT_EQ(guide().arrowHolder(), holder);
    EXPECT_EQ(guide().taskArrow()->rotation(), 0);
}

TEST_F(GuideArrow, KeepsOneBubbleAndRemovesTipsByTheirPlainText) {
    const auto holder = window();
    guide().addTextGuider(83180, 0, holder, "left");
    guide().addTextGuider(40503, 0, holder);
    EXPECT_EQ(holder->numChildren(), 2);
    for (int direction = 1; direction <= 8; ++direction) {
        // Lays the tips out in two rows of four: direction 6 gives x = 110 + 1 * 190 = 300 and y =
        // 230.
        const Point at(110 + (direction - 1) % 4 * 190, direction <= 4 ? 90 : 230);
        guide().addTipsGuider("点击<b>任意</b>一名玩家进行挑战", direction, holder, at.x, at.y);
    }
    guide().addTipsGuider("别的提示", 0, holder, 100, 380);
    screen.shot("guide-tips");

    // Tips are matched by text without tags, so one call removes all eight that were added with
    // `<b>`. Once the bubble is gone as well, the tip with the other text is the holder's one
    // remaining child.
    guide().removeTipsGuider("点击任意一名玩家进行挑战");
    guide().removeTextGuider();
    ASSERT_EQ(guide().tipsList().size(), 1U);
    EXPECT_EQ(holder->numChildren(), 1);
}

} // namespace
} // namespace korivan::test
