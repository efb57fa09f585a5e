/// The order of the scene's work in one frame, and how often each piece of it runs.
#pragma once

#include "game/scene/SceneParts.hpp"

#include <cstdint>
#include <optional>

namespace korivan {

/// The intervals differ so that passes seldom meet in one frame, and of the three heavy ones (the depth sort,
/// the players and the followers) only the first that is due runs.
class SceneStepper final : public SceneJob {
public:
    using SceneJob::SceneJob;

    void step();
    double cultivationAngle() const { return cultivationAngle_; }

private:
    bool isDue(int interval) const { return frame_ % interval == 0; }
    /// Whether a heavy pass is due and the frame has had none yet.
    bool takeHeavyTurn(int interval);
    void keepKeyboardFocus();
    void tickHalfSecond();
    void stepActors();
    void cullObjects();

    std::int64_t frame_ = 0;
    bool hadHeavyPass_ = false;
    std::optional<std::int64_t> lastTickAt_;
    double cultivationAngle_ = 0;
};

} // namespace korivan
