/*
 * Checks the picture helpers by reading single pixels of their results, and the clean-up helper by
 * counting children and listeners. The pictures come from one flag of two colours, so the colour
 * at a spot tells which part of the source landed there.
 */
#include "core/displayTools.hpp"
#include "core/GCUtil.hpp"
#include "display/Bitmap.hpp"
#include "display/Sprite.hpp"
#include "harness/ClientTest.hpp"

namespace korivan::test {
namespace {

using DisplayTools = ClientTest;

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

/// 20 x 10: red on the left, blue on the right.
Ref<Bitmap> flag() {
    const auto pixels = make<BitmapData>(20, 10, true, kRed);
    pixels->fillRect({10, 0, 10, 10}, kBlue);
    return make<Bitmap>(pixels);
}

std::uint32_t pixelOf(const Ref<Bitmap>& picture, int x, int y) {
    return picture->bitmapData()->getPixel32(x, y);
}

TEST_F(DisplayTools, PicturesAreCutGreyedTiledAndCentred) {
    // The cut starts at column 15 of 20, so only five blue columns exist; column 5 of the result
    // lies past the source and stays transparent.
    const auto icon = Tools::getCopyIcon(flag(), {15, 0, 10, 10});
    EXPECT_EQ(pixelOf(icon, 4, 9), kBlue);
    EXPECT_EQ(pixelOf(icon, 5, 9), 0U);

    const std::uint32_t grey = pixelOf(Tools::grayFilter(flag()), 2, 2);
    // Either rounding of the grey level is accepted.
    EXPECT_THAT(grey, testing::AnyOf(0xFF4E4E4EU, 0xFF4F4F4FU));

    const auto tiled = Tools::getTileImage(flag(), 40, 15);
    EXPECT_EQ(pixelOf(tiled, 1, 14), kRed);
    EXPECT_EQ(pixelOf(tiled, 2, 14), kBlue);
    EXPECT_EQ(pixelOf(tiled, 32, 14), kWhite);

    // Half the difference of the sizes: (20 - 40) / 2 is -10, and (10 - 15) / 2 is -2.5, which
    // ends as -3.
    EXPECT_EQ(Tools::getSpriteCenterPosition(tiled, flag()), Point(-10, -3));
    EXPECT_EQ(Tools::cloneDisplayObject(nullptr), nullptr);
}

TEST_F(DisplayTools, CleanUpEmptiesInPlaceOrDetachesAndUnhooks) {
    constexpr Event<> kPoke{"poke"};
    const auto parent = make<Sprite>();
    const auto panel = make<Sprite>();
    parent->addChild(panel);
    panel->addChild(flag());
    const ListenerHandle handle = panel->addEventListener(kPoke, parent, [] {});

    // With false the panel loses its children but keeps its place in the parent; with true it is
    // detached as well, and the listener named by event and handle is removed.
    GCUtil::SpriteGC(panel, false);
    EXPECT_EQ(panel->numChildren(), 0);
    EXPECT_EQ(parent->numChildren(), 1);

    GCUtil::SpriteGC(panel, true, kPoke, handle);
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_FALSE(panel->hasEventListener(kPoke));
}

} // namespace
} // namespace korivan::test
