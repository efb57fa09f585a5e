/*
 * Sets a device size through StageProxy, then reads back the logical stage and the sizes that
 * AssetManagement derives from it. StageProxy holds that size as shared state, so setScreen has to
 * precede the reads, and the loading screen writes to it when it refits. The last tests cover
 * symbol lookup by name and the filters of disabled objects.
 */
#include "display/Bitmap.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "harness/GameViewTest.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/DisplayObjectManager.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/windows/PopContainer.hpp"
#include "ui/windows/ResLoading.hpp"

#include <cmath>

namespace korivan::test {
namespace {

using ScreenFit = ClientTest;

TEST_F(ScreenFit, EachDeviceGetsItsLogicalStageAndScale) {
    EXPECT_EQ(Point(StageProxy::width(), StageProxy::height()), Point(1000, 580));
    struct Case {
        WindowSize device;
        Point logical;
        double newScale;
        int width62, height225, width150;
        double windowWidth;
    };
    // Ratios are taken against 800 x 480: for 1280 x 720 they are 1.6 and 1.5, so 62 becomes 99.2,
    // cut to 99, and 225 becomes 337.5, cut to 337. A portrait device is turned to landscape
    // first. 1024 x 600 reports 1.25 yet leaves sizes unscaled.
    for (const Case& c : {Case{{800, 480}, {800, 480}, 1, 62, 225, 150, 600},
                          Case{{1280, 720}, {1280, 720}, 1.5, 99, 337, 225, 900},
                          Case{{720, 1280}, {1280, 720}, 1.5, 99, 337, 225, 900},
                          Case{{960, 540}, {960, 540}, 1.125, 74, 253, 168, 675},
                          Case{{1024, 600}, {1024, 600}, 1.25, 62, 225, 150, 600},
                          Case{{1449, 720}, {1449, 720}, 1.5, 112, 337, 225, 900},
                          Case{{1450, 900}, {800, 480}, 1, 62, 225, 150, 600},
                          Case{{1920, 1080}, {800, 480}, 1, 62, 225, 150, 600}}) {
        SCOPED_TRACE(c.device.width);
        StageProxy::setScreen(c.device.width, c.device.height);
        EXPECT_EQ(Point(StageProxy::width(), StageProxy::height()), c.logical);
        EXPECT_DOUBLE_EQ(AssetManagement::getNewScale(), c.newScale);
        EXPECT_EQ(AssetManagement::getWidth(62), c.width62);
        EXPECT_EQ(AssetManagement::getHeight(225), c.height225);
        // SHOW_ALL takes the smaller ratio: on 960 x 540 that is 1.125, giving 168, not the 180 of
        // the width ratio 1.2.
        EXPECT_EQ(AssetManagement::getWidth(150, 1, false, AssetManagement::SHOW_ALL), c.width150);
        const auto box = make<Sprite>();
        box->graphics().fillRect({0, 0, 600, 400});
        EXPECT_DOUBLE_EQ(AssetManagement::scaleDisPlay(box)->width(), c.windowWidth);
    }
}

TEST_F(ScreenFit, FactorsForceAndModes) {
    StageProxy::setScreen(800, 480);
    // The factor does not pull the scale below 1 here, while on 1280 x 720 it counts: 1.5 * 0.9 =
    // 1.35.
    EXPECT_EQ(AssetManagement::getNewScale(0.9), 1);
    StageProxy::setScreen(1024, 600);
    // The third argument forces the scaling that this size otherwise skips: 100 * 1.28 = 128.
    EXPECT_EQ(AssetManagement::getWidth(100, 1, true), 128);
    EXPECT_EQ(AssetManagement::getNewSize(100, 100).height, 125);
    StageProxy::setScreen(1280, 720);
    EXPECT_DOUBLE_EQ(AssetManagement::getNewScale(0.9), 1.35);
    EXPECT_DOUBLE_EQ(AssetManagement::getNewScale(1, AssetManagement::NO_SCALE), 1.6);
    // NaN compares unequal even to itself, hence isnan instead of an equality check.
    EXPECT_TRUE(std::isnan(AssetManagement::getNewScale(1, AssetManagement::EXACT_FIT)));
    // The fraction goes before scaling: -62 * 1.6 = -99.2 gives -99, where -62.9 * 1.6 would give
    // -100.
    EXPECT_EQ(AssetManagement::getWidth(-62.9), -99);
}

TEST_F(ScreenFit, TheLoadingScreenFillsTheStageAndShowsTheCurrentFile) {
    showGameView(*this, {1280, 720});
    // Width 1 is a marker: it survives the event while the loading screen is off the stage, and
    // adding the screen to its layer restores 1280.
    StageProxy::setWidth(1);
    ResLoading& loading = ResLoading::getInstance();
    GameDispatcher::getInstance().dispatchEvent(EventName::SCREENSIZE_CHANGE, true);
    EXPECT_FALSE(loading.visible());
    EXPECT_EQ(StageProxy::width(), 1);

    LayerManager::resLoadingLayer()->addChild(&loading);
    EXPECT_EQ(loading.stageBounds(), Rect(0, 0, 1280, 720));
    EXPECT_EQ(StageProxy::width(), 1280);

    struct Case {
        double loaded, total;
        const char* text;
        double bar, runner;
    };
    // A full bar is 378 wide, so 50 of 200 gives 94.5. A total of 0 has to read as 0%, not as a
    // division by zero.
    for (const Case& c :
         {Case{50, 200, "25%", 94.5, -38.5}, Case{0, 0, "0%", 0, -100}, Case{200, 200, "100%", 378, 224}}) {
        loading.setProgressSingle(c.loaded, c.total);
        EXPECT_EQ(screen.get<TextField>("progeressTxt_Single")->text(), c.text);
        EXPECT_DOUBLE_EQ(screen.get("bar_Single")->width(), c.bar);
        EXPECT_DOUBLE_EQ(screen.get("horseMc")->x(), c.runner);
    }
    loading.setProgress(89, 100);
    // A lower value after a higher one must leave lockMax at the highest reached.
    loading.setProgress(10, 100);
    EXPECT_TRUE(screen.shows("人太多很卡？在系统中关闭玩家显示"));
    EXPECT_EQ(loading.lockMax, 89);
}

TEST_F(ScreenFit, AnUndefinedSymbolGivesNothing) {
    EXPECT_FALSE(Reflection::getClass("WindowsBG"));
    EXPECT_FALSE(Reflection::createInstance("WindowsBG"));
    EXPECT_FALSE(Reflection::createBitmapDataInstance("WindowsBG"));
    EXPECT_EQ(Reflection::getClass("grideBg")->createBitmapData()->width(), 40);
    EXPECT_EQ(Reflection::createDisplayObjectBitmap("grideBg")->height(), 40);
    EXPECT_EQ(Reflection::getClassName(*make<Sprite>()), "Sprite");
    EXPECT_EQ(Reflection::getPackageName(*make<Sprite>()), "");
}

TEST_F(ScreenFit, EnablingAnObjectDropsAllOfItsFilters) {
    const auto object = make<Sprite>();
    object->setFilters({GlowFilter{}});
    DisplayObjectManager::setEnbled(object, false);
    EXPECT_FALSE(object->mouseEnabled());
    // Enabling empties the whole filter list, including the glow set before disabling, so a caller
    // has to set its own filters again.
    DisplayObjectManager::setEnbled(object, true);
    EXPECT_TRUE(object->filters().empty() && object->mouseEnabled());
}

} // namespace
} // namespace korivan::test
