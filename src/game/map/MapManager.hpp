/// The world graph and the state of the running walk across scenes.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "game/map/FindScenePath.hpp"
#include "game/map/FindVo.hpp"

#include <deque>
#include <optional>

namespace korivan {

class MapManager : public EventDispatcher, public Single<MapManager> {
public:
    /// A walk starts or resumes.
    static constexpr Event<> INIT{"init"};
    static constexpr Event<> CANCEL{"cancel"};

    /// Replaces the world graph.
    void buildPathMap(const SceneLinks& graph);

    /// Starts a walk if the graph has a route; `findVo` is left alone either way.
    bool findPath(int from, int to);
    /// The scenes still to enter, the next one first; empty when there are none. Whoever walks
    /// to the next scene takes it off the list.
    std::deque<int>& getPath() { return route_; }

    /// The walk's final target, which is set before the search.
    const std::optional<FindVo>& findVo() const { return findVo_; }
    void setFindVo(const std::optional<FindVo>& target) { findVo_ = target; }

    bool isAutoFindPath() const { return isAutoFindPath_; }
    void cancelAutoPath();
    void contiueAutoPath();

private:
    std::optional<FindScenePath> pathMap_;
    std::deque<int> route_;
    std::optional<FindVo> findVo_;
    bool isAutoFindPath_ = false;
};

} // namespace korivan
