// What lies over and under an NPC dialog on each kind of screen: the bottom bar, toasts, the strip and hints.
#include "harness/WithStandIn.hpp"
#include "standin/features/role.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/Message.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

// Each test runs once per window size and starts with the dialog already open.
class DialogOverHud : public BeforeStandIn, public testing::WithParamInterface<WindowSize> {
protected:
    // The size is set before the world is entered, so the scene is entered at that size. A dialog
    // that never opens is a fatal failure here, and the test body is then skipped.
    void SetUp() override {
        deviceWindow.resize(GetParam());
        enterWorld();
        advance(1000);
        player.tap("taskBtn");
        ASSERT_TRUE(advanceUntil([&] { return screen.has("dialogView"); }));
        advance(1200);
    }

    // Only the width tells the screens apart, so two sizes of equal width would share their shot
    // names.
    std::string shotName(std::string_view what) const {
        return fmt::format("dialog-{}-{}", GetParam().width, what);
    }

    /// Whether any object that shows the text stands on a layer above the windows.
    bool liesAboveWindows(std::string_view text) const {
        // Climbs from each match to its ancestor directly under the parent of the window layer,
        // then compares child indexes there, where a higher index is drawn later and so on top. A
        // match outside that parent ends as null and is passed over. Text that is not shown at all
        // also gives false.
        const Ref<DisplayObject> windows = LayerManager::windowLayer();
        const Ref<DisplayObjectContainer> view = windows->parent();
        for (const Ref<DisplayObject>& shown : screen.findByText(text)) {
            Ref<DisplayObject> layer = shown;
            while (layer && layer->parent() != view) {
                layer = layer->parent();
            }
            if (layer && view->getChildIndex(layer) > view->getChildIndex(windows)) {
                return true;
            }
        }
        return false;
    }
};

TEST_P(DialogOverHud, TheWholeDialogShowsAndTakesTapsWhileTheBottomBarIsRaised) {
    player.tap("barHandle");
    advance(1000);
    screen.shot(shotName("raised"));
    const Rect box = screen.get("dialogView")->stageBounds();
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.bottom(), StageProxy::height());
    player.within("dialogView").tap("0");
    advance(500);
    screen.shot(shotName("quest"));
    // Either control will do, since the tapped row may lead to a quest page or to a plain answer.
    EXPECT_TRUE(player.canReach("questButton") || player.canReach("answerStrip"));
    player.within("dialogView").tap(screen.has("questButton") ? "questButton" : "answerStrip");
}

TEST_P(DialogOverHud, LevelTipsStandBeneathTheDialogAndToastsBeside) {
    EXPECT_FALSE(liesAboveWindows("欢迎来到桃源村"));
    // Grants just what is missing to the limit: a role with 40 of 100 would get 60.
    standin::grantExperience(role, role.record.l_exp_lim - role.record.k_exp);
    advance(500);
    // Checked first, because the next check would also pass if the tip were absent.
    EXPECT_TRUE(screen.shows("新手礼包")) << "the tip of level 2 is shown";
    EXPECT_FALSE(liesAboveWindows("新手礼包"));
    Message::show("背包已满");
    Message::display("<font color='#ffff00'>系统公告：今晚八点开启帮派战</font>");
    advance(3000);
    screen.shot(shotName("notices"));
    EXPECT_TRUE(screen.within("dialogView").shows("可接"));
}

INSTANTIATE_TEST_SUITE_P(Screens, DialogOverHud,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const auto& info) {
                             // Gives names such as 800x480, since googletest allows only letters,
                             // digits and underscores in them.
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace korivan::test
