/// Where a test can tap the ground of the current scene, to have the role walk.
#pragma once

#include "base/geometry.hpp"

#include <optional>

namespace korivan::test {

class Screen;

/// A walkable tile near (12, 22) on which nothing lies but the scene, nearest first.
std::optional<Point> openGround(const Screen& screen);

} // namespace korivan::test
