/// The scene's keys: arrows walk, one key cycles through targets, space picks up and A starts the rage skill.
#pragma once

#include "base/geometry.hpp"
#include "game/scene/SceneParts.hpp"

#include <cstdint>
#include <deque>
#include <optional>

namespace korivan {

class LiveThing;
struct KeyboardEvent;

class SceneKeys final : public SceneJob {
public:
    using SceneJob::SceneJob;

    /// While off, only the arrow keys work.
    bool keyBoardEnable = true;

    /// Walks on in the direction of the arrow keys that are held.
    void keycontrolMove();
    void controlMove(Point offset);
    /// The same, but never toward a place that cannot be walked to.
    void controlMove2(Point offset);

protected:
    void init() override;

private:
    void onKeyDown(const KeyboardEvent& event);
    void pickNearestCrystal();
    void lockNextTarget();
    void listTargets(const Player& own);
    void dropDepartedTargets();

    /// What the cycle key has yet to offer, nearest first.
    std::deque<Weak<LiveThing>> nextTargets_;
    std::optional<std::int64_t> listedAt_;
};

} // namespace korivan
