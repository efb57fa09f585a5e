#include "game/session/view/ExitShow.hpp"

#include "game/session/leaveGame.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/place.hpp"

namespace korivan {

ExitShow::ExitShow() {
    const auto skin = placeSymbol<Sprite>(*this, "exitS");
    onTap(skin->child("yes"), {this, [] { leaveGame(); }});
    onTap(skin->child("no"), {this, &ExitShow::removeFromParent});
}

void ExitShow::show() {
    LayerManager::topLayer()->addChild(this);
    // The stage has the design's size during the login, and the device's once the game view is built.
    setScale(StageProxy::stageHeight() / AssetManagement::pH);
    move(StageProxy::stageWidth() / 2, StageProxy::stageHeight() / 2);
}

} // namespace korivan
