/// Takes the own role to a scene, an NPC, a kind of monster or a tile, scene by scene, and acts on it there.
#pragma once

#include "core/Controller.hpp"
#include "game/map/FindVo.hpp"
#include "game/map/TilePoint.hpp"

#include <optional>

namespace korivan {

class Scene;

/// It decides where to go; the walking is the scene view's, and the route is kept by `MapManager`.
class AutoWalk : public Controller {
public:
    /// Scenes 100, 110 and 111 stand for wherever the role is; 101, 190 and 191 are copies of one place.
    static int redressFindSceneId(int target, int current);
    static int redressCurrentSceneId(int current);
    static bool checkFindSceneId(int a, int b);

    void start(const FindVo& target);
    /// The step inside the current scene.
    void actOn(int id, int kind, std::optional<TilePoint> tile);
    void continueAfterEntry();

protected:
    void init() override;

private:
    void actOnFinalTarget(const FindVo& target);
    void walkToTile(Scene& scene, int kind, TilePoint tile);
    void endTileWalk();

    /// The walk under way was not started by the player's press or key.
    bool isGuides_ = false;
    /// `PopManage::openings` as the walk set off.
    int windowOpeningsAtStart_ = -1;
};

} // namespace korivan
