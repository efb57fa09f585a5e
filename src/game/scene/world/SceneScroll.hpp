/// Moves the scene view under the screen: it eases toward the model's focus, and shakes.
#pragma once

#include "base/geometry.hpp"
#include "display/Tween.hpp"
#include "game/scene/SceneParts.hpp"

namespace korivan {

class SceneScroll final : public SceneJob {
public:
    using SceneJob::SceneJob;

    /// One frame of easing. It stops a little short of the focus.
    void step();
    void jumpToFocus();
    /// Ignored while a quake runs.
    void screenQuake();
    /// Back to the scene's origin, at rest.
    void reset();

protected:
    void init() override;

private:
    void shake(Point displacement);

    /// The scene's position without the quake: minus the focus, once the easing is done.
    Point offset_;
    Point displacement_;
    bool isEasing_ = false;
    Tween quake_;
};

} // namespace korivan
