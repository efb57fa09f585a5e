/*
 * Stacks the sprites of the scene view and, on demand, covers those below `dullGray` with a still
 * grey picture that stays until it is removed or taken again.
 */
#include "game/scene/world/SceneLayers.hpp"

#include "base/number.hpp"
#include "display/Bitmap.hpp"
#include "display/BitmapData.hpp"
#include "game/actors/LiveThing.hpp"
#include "game/shell/effects/looks.hpp"
#include "ui/StageProxy.hpp"

namespace korivan {
namespace {

/// The camera may rest a little off its focus, and a quake shakes it.
constexpr int kSnapshotMargin = 50;

} // namespace

// Members are initialised in the order the header declares them, whatever this list says, so
// moving a field there moves its layer in the stack.
SceneLayers::SceneLayers(Sprite& scene)
    : background(scene.add<Sprite>()),
      ground(scene.add<ElementLayer>()),
      elements(scene.add<ElementLayer>()),
      npcNames(scene.add<Sprite>()),
      dullGray(scene.add<Sprite>()),
      mouse(scene.add<Sprite>()) {
    background->setTouchable(false);
    npcNames->setTouchable(false);
    mouse->setTouchable(false);
    removeGreySnapshot();
    scene.addEventListener(LiveThing::CHANGE_POSITION, elements, &ElementLayer::markDepthChanged);
}

void SceneLayers::showGreySnapshot(Point focus) {
    // The old picture goes first: `dullGray`'s parent is what gets drawn, so it would end up in
    // the new one.
    removeGreySnapshot();
    const Point corner = focus - Point(kSnapshotMargin, kSnapshotMargin);
    const auto pixels = make<BitmapData>(number::toInt(StageProxy::width()) + 2 * kSnapshotMargin,
                                         number::toInt(StageProxy::height()) + 2 * kSnapshotMargin, true, 0);
    // With the focus at (300, 200) the corner is (250, 150): that focus lands at (50, 50) in the
    // bitmap, and moving the picture to the corner lays it back over the same spot.
    pixels->draw(*dullGray->parent(), Matrix::translation(-corner.x, -corner.y));
    const auto picture = dullGray->add<Bitmap>(pixels);
    picture->move(corner);
    ColorEffect::addDull(picture);
    dullGray->setVisible(true);
}

void SceneLayers::removeGreySnapshot() {
    dullGray->setVisible(false);
    dullGray->removeChildren();
}

} // namespace korivan
