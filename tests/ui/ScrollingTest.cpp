/*
 * Drives the scrolling widgets with simulated taps, drags and wheel turns and checks where the
 * content's y ends up. Content is built from rows of known height, so each expected offset follows
 * from content height minus the 200-high viewport. Tests that involve springing back or gliding
 * advance the clock before they read the resting position.
 */
#include "harness/GameViewTest.hpp"
#include "harness/Heard.hpp"
#include "ui/LayerManager.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomScroller.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/UIScrollerView.hpp"
#include "ui/services.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

// Logs the calls in order, so a test can compare the whole sequence and not just the final state.
class DropPanels : public Object, public IDropPanels {
public:
    void setMousechild(bool on) override { calls.push_back(on); }
    std::vector<bool> calls;
};

class Scrolling : public GameViewTest {
public:
    // At the default height the content is count * 50 tall: rows(4) exactly fills a 200-high view
    // and rows(5) overflows it by 50.
    static Ref<ScrollPaneContent> rows(int count, double height = 50) {
        auto content = make<ScrollPaneContent>();
        for (int index = 0; index < count; ++index) {
            const auto row = make<Sprite>();
            row->graphics().fillRect({0, 0, 180, height});
            content->addRow(row);
        }
        return content;
    }
    static Ref<CustomScroller> scroller(double x, const Ref<Sprite>& content) {
        auto made = place<CustomScroller>(layer(), x, 100);
        made->setTarget(content, 200, 200);
        return made;
    }
    static Sprite& layer() { return *LayerManager::windowLayer(); }
};

TEST_F(Scrolling, ThePanesBarShowsOnceTheContentOverflowsAndMovesIt) {
    const auto pane = place<CustomVScrollPane>(layer(), 100, 100, 200, 200, 3);
    const auto bar = pane->verticalScrollBar();
    pane->setContent(rows(4));
    pane->update();
    EXPECT_FALSE(bar->visible());

    pane->setContent(rows(6));
    pane->update();
    EXPECT_EQ(layer().height(), 200) << "what is out of sight takes no room";
    player.tap("downArrow").wheel({150, 150}, -1);
    EXPECT_EQ(pane->content()->y(), -16);
    // The drag asks for more than there is: 300 of content in a 200 view stops at -100.
    player.dragBy("thumb", {0, 200});
    EXPECT_EQ(pane->content()->y(), -100);

    // Shrinking the declared height takes effect through update(), which brings the offset back to
    // 0. The bar stays visible although nothing is left to scroll.
    pane->content()->setHeight(10);
    pane->update();
    EXPECT_EQ(pane->content()->y(), 0);
    EXPECT_EQ(bar->maxScrollPosition(), 0);
    EXPECT_TRUE(bar->visible());
}

TEST_F(Scrolling, APaneArmedBeforeItIsShownFollowsADragWhichIsNoTap) {
    const auto pane = make<CustomVScrollPane>(200, 200, 3);
    pane->addedStageWheelEventListener();
    layer().addChild(pane);
    player.drag({50, 150}, {50, 50}); // Nothing in it yet.

    pane->setContent(rows(1, 600));
    pane->update();
    Heard taps(*pane->content()->getChildAt(0), MouseEvent::CLICK);
    // The offset follows the finger's net travel, 140 - 150 = -10, not the path it took. Since the
    // press became a drag, its release must not click the row.
    player.press({50, 150}).moveTo({50, 130}).moveTo({50, 140}).release();
    EXPECT_EQ(pane->content()->y(), -10);
    // x = 300 is outside the 200-wide pane, so the wheel does nothing, and the tap supplies the
    // single click counted below.
    player.wheel({300, 50}, -1).tap({50, 50});
    EXPECT_EQ(pane->content()->y(), -10);
    EXPECT_EQ(taps.count(), 1);

    pane->destroy();
    // Nothing is asserted after this: input arriving after destroy() just has to pass without
    // failing.
    player.drag({50, 150}, {50, 50}).wheel({50, 50}, -1);
}

TEST_F(Scrolling, TheDeclaredSizeCountsChildrenAndNeverGoesBelowZero) {
    const auto content = rows(3);
    // This sprite was never a child, so removing it must not reduce the declared size.
    content->removeChild(make<Sprite>());
    EXPECT_EQ(content->height(), 150);
    content->setHeight(20);
    content->removeChild(content->getChildAt(0));
    // Height would be 20 - 50 = -30 and is held at 0. Widths are summed as well: 3 * 180 - 180 =
    // 360.
    EXPECT_EQ(Point(content->width(), content->height()), Point(360, 0));
}

TEST_F(Scrolling, ContentFollowsTheFingerBeyondItsEndsAndSpringsBack) {
    struct Case {
        int rows;
        double pull, rest;
    };
    // Content no taller than the view returns to 0. Five rows are 250 tall, so they rest at 200 -
    // 250 = -50, while 20 rows can stay at -150.
    for (const Case& c : {Case{2, -60, 0}, Case{4, 60, 0}, Case{5, -150, -50}, Case{20, -150, -150}}) {
        const auto content = rows(c.rows);
        const auto view = scroller(100, content);
        player.press({150, 200}).moveTo({150, 200 + c.pull});
        // While the finger is down the content stays out of range; the spring starts with the
        // release.
        advance(1000);
        EXPECT_EQ(content->y(), c.pull);
        player.release();
        advance(2000);
        EXPECT_EQ(content->y(), c.rest);
        view->dispose();
        EXPECT_EQ(content->numChildren(), 0);
    }
}

TEST_F(Scrolling, TwoScrollersGlideAtOnce) {
    const auto left = rows(40);
    const auto right = rows(40);
    const std::vector views{scroller(0, left), scroller(300, right)};
    // The right scroller is pressed while the left one is still gliding, so motion state shared
    // between them would make the two offsets differ.
    player.press({50, 280}).moveTo({50, 120}).release().press({350, 280}).moveTo({350, 120}).release();
    advance(2000);
    EXPECT_LT(left->y(), -300);
    EXPECT_EQ(right->y(), left->y());
    EXPECT_FALSE(views[0]->moving());
}

TEST_F(Scrolling, AScrollerViewRunsWithItsOwnerAndMutesTheDropPanels) {
    const auto panels = make<DropPanels>();
    Instances::provide<IDropPanels>(panels);
    const auto owner = make<Sprite>();
    const auto view = owner->add<UIScrollerView>(200, 200);
    view->initScroller(owner);
    view->setContent(rows(2));
    layer().addChild(owner);
    player.swipe({50, 50}, {0, 100});
    EXPECT_GT(view->content()->y(), 0);
    advance(2000);
    EXPECT_EQ(view->content()->y(), 0);
    EXPECT_THAT(panels->calls, ElementsAre(false, true));

    // Destroying the view in mid-press must still turn the drop panels back on, or they would stay
    // mute.
    player.press({50, 50});
    view->destroy();
    player.moveTo({50, 90}).release().tap({50, 50});
    advanceFrames(2);
    EXPECT_TRUE(panels->calls.back());
}

} // namespace
} // namespace korivan::test
