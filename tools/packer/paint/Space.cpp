/*
 * Builds rotations from angles and inverts placements, so that points can be carried into a body's
 * own space and back.
 */
#include "packer/paint/Space.hpp"

#include <numbers>
#include <utility>

namespace korivan::packer {

Placement Placement::turning(Vector degrees) {
    const auto sineAndCosine = [](float angle) {
        const float radians = angle * std::numbers::pi_v<float> / 180;
        return std::pair{std::sin(radians), std::cos(radians)};
    };
    const auto [sinX, cosX] = sineAndCosine(degrees.x);
    const auto [sinY, cosY] = sineAndCosine(degrees.y);
    const auto [sinZ, cosZ] = sineAndCosine(degrees.z);
    return Placement{.right = {cosY, 0, -sinY}, .front = {sinY, 0, cosY}} *
           Placement{.up = {0, cosX, sinX}, .front = {0, -sinX, cosX}} *
           Placement{.right = {cosZ, sinZ, 0}, .up = {-sinZ, cosZ, 0}};
}

Placement Placement::inverse() const {
    // The cross products of the axes, divided by the volume, are the rows of the inverse; the
    // volume must not be 0, as it is after scaling by 0.
    const float scale = 1 / volume();
    const Vector first = up.cross(front) * scale;
    const Vector second = front.cross(right) * scale;
    const Vector third = right.cross(up) * scale;
    Placement result{
        {first.x, second.x, third.x}, {first.y, second.y, third.y}, {first.z, second.z, third.z}, {}};
    // Needs the axes set above: this placement's origin has to map to zero.
    result.origin = result.direction(origin) * -1;
    return result;
}

} // namespace korivan::packer
