/// Finds the stage point at which a player can press on what they aim at.
#pragma once

#include "harness/Player.hpp"

namespace korivan::test {

struct AimResult {
    std::optional<Point> point;
    /// Why there is no point.
    std::string obstacle;
};

AimResult takeAim(const Screen& screen, const Aim& aim);

} // namespace korivan::test
