/// What the stand-in's NPC services keep that other features need.
#pragma once

#include "standin/Role.hpp"

namespace korivan::standin {

/// `role.state<ReturnPoint>()`: the scene that the role's return stone leads to.
struct ReturnPoint {
    int sceneId = kFirstScene;
};

} // namespace korivan::standin
