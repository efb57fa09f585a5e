/// Turns a press and a release on the map into what the own role does.
#pragma once

#include "base/geometry.hpp"
#include "game/scene/SceneParts.hpp"

#include <cstdint>
#include <optional>

namespace korivan {

class IElement;
struct MouseEvent;

/// In order of precedence a release is a cut across a monster, a flight, a tap on something that stands on
/// the map, a tap on a drop, or a walk.
class MapInput final : public SceneJob {
public:
    using SceneJob::SceneJob;

protected:
    void init() override;

private:
    void onPress(const MouseEvent& event);
    void onRelease(const MouseEvent& event);
    bool isRepeatedTap(Point tap);

    // Each gives true when it has dealt with the release.
    bool cutAcross(Point from, Point to);
    bool tapStanding(Point tap, bool withControl);
    bool actOn(const Ref<IElement>& element, Point tap, bool withControl);
    bool runErrandTo(const Ref<IElement>& element, Point tap);
    bool askToEndCultivation();
    bool tapDrop();

    void tapGround(Point tap);
    bool walkTo(Point tap);
    void takeControl();

    std::optional<Point> press_;
    std::optional<Point> lastTap_;
    std::int64_t tapsBeganAt_ = 0;
};

} // namespace korivan
