/*
 * Moves tweens forward by hand and checks the values they reach, how often they complete, and what
 * ends them early. At 100 frames a second a frame lasts 10 ms, which is the precision the checks
 * in mid-flight allow for. The curves themselves are tested apart, without a sprite or a clock.
 */
#include "display/DisplayTest.hpp"

#include "display/Tween.hpp"
#include "platform/Loop.hpp"

namespace korivan::test {
namespace {

class Tweening : public DisplayTest {
protected:
    Tweening() { Loop::getInstance().setFrameRate(100); }

    Ref<Sprite> sprite = box(root(), {0, 0, 10, 10});
    int completions = 0;
    // Declared after the sprite because it is initialised from it.
    Callback<> count{sprite, [this] { ++completions; }};
};

TEST_F(Tweening, StartsFromWhereTheDelayLeavesItAndEndsExactly) {
    const Tween tween = Tween::to(
        sprite, 1, {.x = 200, .width = 30, .delay = 0.5, .ease = Ease::linear, .onComplete = count});
    advance(400);
    // Still within the 500 ms delay, so the tween starts from 100, not 0. At 1000 ms it is half
    // way to 200.
    sprite->setX(100);
    advance(600);
    EXPECT_NEAR(sprite->x(), 150, 1);
    EXPECT_TRUE(tween.isActive());
    advance(2000);
    EXPECT_EQ(sprite->x(), 200);
    EXPECT_EQ(sprite->width(), 30);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::isTweening(sprite));
}

TEST_F(Tweening, ALaterTweenTakesOverOnlyItsOwnProperties) {
    Tween::to(sprite, 2, {.x = 100, .y = 100});
    Tween::to(sprite, 2, {.alpha = 0, .onComplete = count});
    advance(500);
    // Takes x from the first tween, which goes on with y, and alpha from the second, which is left
    // with nothing and so never completes.
    Tween::to(sprite, 0.1, {.x = 7, .alpha = 1});
    advance(2000);
    EXPECT_EQ(sprite->position(), Point(7, 100));
    EXPECT_EQ(sprite->alpha(), 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, IsCancelledOrCompletedEarly) {
    Tween::from(sprite, 1, {.y = 80, .onComplete = count});
    EXPECT_EQ(sprite->y(), 80);
    advance(500);
    Tween::killTweensOf(sprite);
    advance(1000);
    // At half time the default curve is three quarters through, so 80 has come down to 20 and
    // stays there once killed.
    EXPECT_NEAR(sprite->y(), 20, 1);
    EXPECT_EQ(completions, 0);

    double shown = 0;
    Tween counter =
        Tween::value(0, 500, 9, {sprite, [&](double value) { shown = value; }}, {.onComplete = count});
    counter.complete();
    // Completing again must not call onComplete a second time.
    counter.complete();
    EXPECT_EQ(shown, 500);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, HoldsItsTargetAndOutlivesAFailingNeighbour) {
    Tween::to(sprite, 1, {.onUpdate = {sprite, [] { throw std::runtime_error("broken"); }}});
    Weak<Sprite> loose;
    {
        // After this scope only the tween holds the target, which must live until the tween ends
        // at 1000 ms.
        const auto target = make<Sprite>();
        loose = target;
        Tween::to(target, 1, {.x = 5, .onComplete = count});
    }
    advance(500);
    EXPECT_TRUE(loose);
    advance(600);
    EXPECT_FALSE(loose);
    EXPECT_EQ(completions, 1);
    // A single failure, though many frames pass: the failing tween is dropped at its first throw.
    EXPECT_EQ(takeFailures().size(), 1U);
}

TEST(EasingCurves, RunFromNoughtToOneThroughTheirKnownMiddles) {
    // The middles of an in and its out curve add up to 1, and every in-out curve passes 0.5.
    const std::vector<std::pair<Easing, double>> middles{
        {Ease::quadIn, 0.25},       {Ease::quadOut, 0.75},      {Ease::quadInOut, 0.5},
        {Ease::backIn, -0.0877},    {Ease::backOut, 1.0877},    {Ease::backInOut, 0.5},
        {Ease::elasticIn, -0.0156}, {Ease::elasticOut, 1.0156}, {Ease::elasticInOut, 0.5},
        {Ease::bounceIn, 0.2344},   {Ease::bounceOut, 0.7656},  {Ease::bounceInOut, 0.5}};
    for (const auto& [ease, middle] : middles) {
        EXPECT_NEAR(ease(0), 0, 1e-9);
        EXPECT_NEAR(ease(0.5), middle, 1e-4);
        EXPECT_NEAR(ease(1), 1, 1e-9);
    }
}

} // namespace
} // namespace korivan::test
