/*
 * Checks the stack of layers the game view is built from: which of them let a tap through to the
 * world, how hiding and restoring them works, and where the leave button sits. Layers are filled
 * with a full-screen sprite, so a tap is stopped or passed by the layer's own rule and not by a
 * gap in what it shows.
 */
#include "game/shell/GameView.hpp"
#include "game/shell/GameViewManager.hpp"
#include "game/shell/Global.hpp"
#include "harness/GameViewTest.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"

namespace korivan::test {
namespace {

using GameLayers = GameViewTest;

Ref<Sprite> cover(const Ref<Sprite>& layer) {
    auto sprite = layer->add<Sprite>();
    sprite->graphics().fillRect({0, 0, 800, 480});
    return sprite;
}

TEST_F(GameLayers, TapsGoThroughTransparentLayersOnly) {
    const auto view = GameViewManager::getInstance().view();
    EXPECT_EQ(view->numChildren(), 21);
    EXPECT_EQ(view->getChildIndex(LayerManager::windowLayer()), 10);
    const auto world = cover(LayerManager::sceneLayer());
    for (const Layer layer : {Layer::Dialog, Layer::Guide, Layer::Notice, Layer::Tips}) {
        cover(LayerManager::layer(layer));
    }
    EXPECT_TRUE(player.canReach(world));
    cover(LayerManager::uiLayer());
    EXPECT_FALSE(player.canReach(world));
}

TEST_F(GameLayers, OnlyRealLayersAreHiddenAndOneRestoreShowsThem) {
    GameViewManager& manager = GameViewManager::getInstance();
    const auto stranger = cover(LayerManager::uiLayer());
    LayerManager::blackLayer()->setVisible(false);
    // The null entry, the sprite that is no layer and the layer hidden beforehand must all be
    // harmless in this list. The sprite keeps its own visible flag and disappears only because its
    // layer does.
    manager.hideSomeLayers({LayerManager::uiLayer(), nullptr, stranger, LayerManager::blackLayer()});
    EXPECT_TRUE(stranger->visible() && !stranger->isShown());
    manager.recoverLayers();
    EXPECT_TRUE(stranger->isShown() && LayerManager::blackLayer()->visible());
    LayerManager::uiLayer()->setVisible(false);
    // The first restore used up the remembered list, so a second one leaves a layer hidden by
    // other means alone.
    manager.recoverLayers();
    EXPECT_FALSE(stranger->isShown());
    EXPECT_THAT([] { make<GameViewManager>(); },
                testing::ThrowsMessage<std::logic_error>(testing::StrEq("非法创建实例")))
        << "there is one, reached by getInstance()";
}

TEST_F(GameLayers, TheLeaveButtonsPlaceIsWorkedOutOnce) {
    StageProxy::setScreen(1280, 720);
    EXPECT_EQ(Global::leaveFubenBtnPosX(), 780);
    // The position was fixed at the first question, so the smaller screen no longer changes it.
    StageProxy::setScreen(800, 480);
    EXPECT_EQ(Global::leaveFubenBtnPosY(), 90);
}

} // namespace
} // namespace korivan::test
