// A frame repaints only what has changed. Whatever happens to the tree, it must equal one painted afresh.
#include "DisplayTest.hpp"

#include "display/text/TextField.hpp"

#include <random>

namespace korivan::test {
namespace {

// Nothing seeds the generator, so it starts from its fixed default and one build repeats the same
// changes in every run; a failing round can be replayed.
class Repaint : public DisplayTest {
protected:
    static std::vector<std::uint32_t> framePixels() {
        root().render();
        return {root().frame().pixels().begin(), root().frame().pixels().end()};
    }

    // Gives 0 to limit - 1. A limit of 0 would divide by zero, so any() needs at least one sprite.
    int below(int limit) { return static_cast<int>(chance_() % static_cast<unsigned>(limit)); }
    Ref<Sprite> any() { return sprites_[below(static_cast<int>(sprites_.size()))]; }

    void addSprite() {
        // The empty check comes first, since any() has nothing to pick from yet. After that about
        // half the sprites nest inside earlier ones.
        DisplayObjectContainer* const parent =
            sprites_.empty() || below(2) == 0 ? static_cast<DisplayObjectContainer*>(&root()) : any().get();
        const int spread = parent == &root() ? 400 : 40;
        sprites_.push_back(box(*parent, Rect(below(spread), below(spread), 30, 20), below(kWhite)));
    }

    void changeSomething() {
        // A sprite taken off the tree stays in sprites_, so later rounds may still change it or
        // give it children. That is why its parent is checked below.
        const Ref<Sprite> sprite = any();
        const std::function<void()> changes[] = {
            [&] { addSprite(); },
            [&] { sprite->move(sprite->x() + 3.4, sprite->y() - 1.7); },
            [&] { sprite->setVisible(!sprite->visible()); },
            [&] { sprite->setAlpha(below(3) / 2.0); },
            [&] { sprite->setScaleX(below(2) == 0 ? -1.3 : 1); },
            [&] { sprite->graphics().fillRect(Rect(below(30), 0, 9, 9), below(kWhite)); },
            [&] { sprite->add<TextField>()->setText("问道"); },
            [&] { sprite->setFilters(below(2) == 0 ? Filters{GlowFilter{}} : Filters{}); },
            [&] { sprite->setScrollRect(Rect(below(20), below(20), 40, 40)); },
            [&] { sprite->setMask(box<Shape>(*sprite, Rect(below(9), 0, 20, 30))); },
            [&] { sprite->mask() ? sprite->mask()->setX(below(20)) : void(); },
            [&] { sprite->parent() ? void(sprite->parent()->addChild(sprite)) : void(); },
            [&] { below(4) == 0 ? sprite->removeFromParent() : void(); },
        };
        changes[below(std::size(changes))]();
    }

private:
    std::minstd_rand chance_;
    std::vector<Ref<Sprite>> sprites_;
};

TEST_F(Repaint, APartlyRepaintedFrameEqualsAWholeOne) {
    root().setWindowSize(1000, 560);
    for (int count = 0; count < 60; ++count) {
        addSprite();
    }
    for (int round = 0; round < 300; ++round) {
        changeSomething();
        changeSomething();
        const std::vector<std::uint32_t> partly = framePixels();
        // Setting the stage's colour is what has to make the next render paint everything. Without
        // it nothing would have changed between the two frames, and they would match trivially.
        root().setColor(kBlack);
        ASSERT_TRUE(partly == framePixels()) << "in round " << round;
    }
}

TEST_F(Repaint, AChangeWithinAMaskedBranchRepaintsOnlyItsPartAndTheMaskRepaintsWhatItReveals) {
    root().setWindowSize(800, 480);
    const auto strip = root().add<Sprite>();
    strip->setMask(box<Shape>(*strip, Rect(0, 0, 600, 200)));
    box(*strip, Rect(0, 0, 600, 200), kBlue);
    const auto icon = box(*strip, Rect(10, 10, 20, 20), kRed);
    root().render();
    // Throws away the boxes of the first, whole painting, so that paintedArea() counts only what
    // later frames paint.
    root().takePaintedBoxes();
    const auto paintedArea = [] {
        std::int64_t area = 0;
        for (const PixelBox& box : root().takePaintedBoxes()) {
            area += box.area();
        }
        return area;
    };

    icon->graphics().clear().fillRect({0, 0, 20, 20}, kGreen);
    root().render();
    // The icon covers 20 * 20 = 400 and the strip 600 * 200 = 120000, so 1600 leaves room for a
    // margin but not for the strip.
    EXPECT_LT(paintedArea(), 40 * 40) << "the icon's box, not the strip's";
    EXPECT_EQ(pixel(15, 15), kGreen);

    // Moved out of what the mask reveals, it needs nothing painted.
    box(*strip, Rect(700, 300, 20, 20), kRed);
    root().render();
    EXPECT_EQ(paintedArea(), 0);

    strip->mask()->setX(100);
    root().render();
    // The mask covered x 0 to 600 and now covers 100 to 700, together 700 wide. Pixel 15 falls out
    // of it; 550 lies in both.
    EXPECT_GE(paintedArea(), 700 * 200) << "where it revealed and where it reveals now";
    EXPECT_EQ(pixel(15, 15), kBlack);
    EXPECT_EQ(pixel(550, 100), kBlue);
}

} // namespace
} // namespace korivan::test
