/*
 * Searches outwards from a fixed tile for a walkable one where a hit test finds the scene itself,
 * and gives that tile's centre in global coordinates.
 */
#include "harness/ground.hpp"

#include "display/HitTester.hpp"
#include "display/Stage.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/scene/Scene.hpp"
#include "harness/Screen.hpp"

namespace korivan::test {

std::optional<Point> openGround(const Screen& screen) {
    Scene& scene = Scene::getInstance();
    const TilePoint centre{12, 22};
    for (int distance = 2; distance <= 8; ++distance) {
        for (int dx = -distance; dx <= distance; ++dx) {
            // Only the two rows at this distance are tried: distance 2 looks at rows 20 and 24,
            // columns 10 to 14.
            for (const int dy : {-distance, distance}) {
                const TilePoint tile{centre.x + dx, centre.y + dy};
                const Point point = scene.localToGlobal(TileUtil::centreOf(tile));
                if (TileValue::kWalkable == SceneManager::getInstance().checkTilePoint(tile) &&
                    HitTester::pick(screen.stage(), point) == &scene) {
                    return point;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace korivan::test
