/// The own role's flight: arming it, asking for it, and taking off when the server agrees.
#pragma once

#include "base/geometry.hpp"
#include "game/scene/SceneParts.hpp"

namespace korivan {

class RoleFlight final : public SceneJob {
public:
    using SceneJob::SceneJob;

    /// A swipe, or any tap while flight is armed, asks for a flight. False when the release means something
    /// else.
    bool tryFlight(Point tap, bool isSwipe);
    void takeOff(Point landing);

protected:
    void init() override;

private:
    void arm();
    static void disarm();
};

} // namespace korivan
