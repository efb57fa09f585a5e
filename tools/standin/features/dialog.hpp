/// What the stand-in's NPC services keep that other features need.
#pragma once

#include <optional>

namespace korivan::standin {

/// `role.state<ReturnPoint>()`: the scene that the role's return stone has been bound to, if any.
struct ReturnPoint {
    std::optional<int> sceneId{};
};

} // namespace korivan::standin
