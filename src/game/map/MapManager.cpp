/*
 * Turns a route from the world graph into the running walk's state, and announces its start,
 * resumption or cancelling.
 */
#include "game/map/MapManager.hpp"

namespace korivan {

void MapManager::buildPathMap(const SceneLinks& graph) {
    pathMap_.emplace(graph);
}

bool MapManager::findPath(int from, int to) {
    const auto scenes = pathMap_ ? pathMap_->find(from, to) : std::nullopt;
    if (!scenes) {
        route_.clear();
        isAutoFindPath_ = false;
        return false;
    }
    // The first scene found is dropped, as the list holds what is still to enter: {3, 5, 9} leaves
    // {5, 9}.
    route_.assign(scenes->begin() + 1, scenes->end());
    contiueAutoPath();
    return true;
}

void MapManager::cancelAutoPath() {
    findVo_.reset();
    isAutoFindPath_ = false;
    route_.clear();
    dispatchEvent(CANCEL);
}

void MapManager::contiueAutoPath() {
    isAutoFindPath_ = true;
    dispatchEvent(INIT);
}

} // namespace korivan
