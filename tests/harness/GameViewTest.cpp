/*
 * Sizes the device window, then the stage proxy, and only then puts the game view on the stage and
 * gives pop-ups the top layer.
 */
#include "harness/GameViewTest.hpp"

#include "display/Stage.hpp"
#include "game/shell/GameView.hpp"
#include "ui/ComponentManager.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/windows/PopUpManager.hpp"

namespace korivan::test {

void showGameView(HeadlessClient& client, WindowSize device) {
    // Within `run` every singleton below is this client's own.
    client.run([&] {
        client.deviceWindow.resize(device);
        StageProxy::setScreen(device.width, device.height);
        StageProxy::useDevicePixels();
        Stage& stage = Stage::getInstance();
        stage.add<GameView>();
        StageProxy::registed(&stage);
        PopUpManager::setLayer(LayerManager::topLayer());
        ComponentManager::init();
    });
}

} // namespace korivan::test
