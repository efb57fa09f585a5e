/*
 * Puts containers, scroll bars and title windows through simulated frames and player input, then
 * reads back their geometry and events. Components that must receive input are first attached to
 * the window layer or opened as a pop-up. Container changes take effect on a later update, so the
 * container tests let frames pass or call updateNow before they measure.
 */
#include "harness/GameViewTest.hpp"
#include "harness/Heard.hpp"
#include "ui/LayerManager.hpp"
#include "ui/framework/ScrollBar.hpp"
#include "ui/framework/SkinManager.hpp"
#include "ui/framework/TitleWindow.hpp"
#include "ui/windows/PopUpManager.hpp"

namespace korivan::test {
namespace {

using namespace framework;
using ComponentFramework = GameViewTest;

class CountingLayout : public EmptyLayout {
public:
    void layout() override { ++runs; }
    int runs = 0;
};

Ref<Sprite> box(double width, double height) {
    auto made = make<Sprite>();
    made->graphics().fillRect({0, 0, width, height});
    return made;
}

TEST_F(ComponentFramework, ManyChangesInAFrameCostOneLayout) {
    const auto container = make<Container>();
    const auto layout = make<CountingLayout>();
    container->setLayout(layout);
    Heard drawn(*container, Component::DRAW);
    container->draw();
    container->setSize(10, 10);
    container->setScaleMode("none");
    advanceFrames(3);
    container->updateNow();
    EXPECT_EQ(layout->runs, 3);
    EXPECT_EQ(drawn.count(), 1);
    EXPECT_THROW(SkinManager::getSkin("noSuchSkin"), std::invalid_argument);
}

TEST_F(ComponentFramework, AContainerShowsTheBarsItNeeds) {
    const auto container = make<Container>(200, 200);
    container->setContentPosition(10, 10, 10, 10);
    container->setShowScrollBar(true);
    container->add(box(300, 150));
    LayerManager::windowLayer()->addChild(container);
    const auto across = screen.get<framework::ScrollBar>();
    // The bar fills the width between the margins, 200 - 10 - 10 = 180, and its top is at 200 - 10
    // - 16 = 174. A child 300 wide then leaves 300 - 180 = 120 to scroll.
    EXPECT_EQ(across->stageBounds(), Rect(10, 174, 180, 16));
    EXPECT_EQ(across->maxScrollPosition(), 120);
    player.tap("__downBtn");
    EXPECT_EQ(container->content()->x(), -10);

    container->add(box(10, 400), 0);
    container->updateNow();
    EXPECT_EQ(across->height(), 164);
    // Each bar takes 16 from the other's room, so 164 of the 400 stay visible and the 999 is held
    // to 400 - 164 = 236.
    container->setVScrollPosition(999);
    EXPECT_EQ(container->content()->y(), -236);
    container->remove(0);
    container->updateNow();
    EXPECT_EQ(container->content()->y(), 0);
}

TEST_F(ComponentFramework, TheScrollBarStepsDragsAndGlides) {
    const auto bar = LayerManager::windowLayer()->add<framework::ScrollBar>();
    bar->setHeight(232);
    Heard scrolls(*bar, framework::ScrollEvent::SCROLL);
    bar->setScrollPosition(95);
    // Setting the same position again still sends an event, with a delta of 0.
    bar->setScrollPosition(95);
    EXPECT_EQ(scrolls.last().delta, 0);
    player.tap("__downBtn");
    EXPECT_EQ(bar->scrollPosition(), 100);
    // The middle of the 232-high bar is 116, hence half of the range.
    player.drag("__dragBar", {8, 116});
    EXPECT_EQ(bar->scrollPosition(), 50);
    player.hold({8, 44}, 3000);
    EXPECT_NEAR(bar->scrollPosition(), 10, 0.1);
    bar->setMaxScrollPosition(30);
    EXPECT_DOUBLE_EQ(screen.get("__dragBar")->height(), 140);
}

TEST_F(ComponentFramework, ATitleWindowFitsItsContentIsDraggedAndCloses) {
    const auto window = PopUpManager::createPopUp<TitleWindow>();
    window->setTitle("标题");
    window->add(box(300, 100));
    window->setAutoSize(true);
    advanceFrames(2);
    // The frame adds 20 to the content's width and 50 to its height.
    EXPECT_EQ(Point(window->width(), window->height()), Point(320, 150));
    player.dragBy({350, 150}, {-20, 30});
    EXPECT_LT(Point::distance(window->position(), {280, 170}), 0.001);
    player.tap("__closeBtn");
    EXPECT_FALSE(window->parent());
}

} // namespace
} // namespace korivan::test
