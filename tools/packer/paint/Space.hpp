/// Points and placements in the space of a figure: x to the right, y up, z towards its front.
#pragma once

#include <cmath>

namespace korivan::packer {

struct Vector {
    float x = 0;
    float y = 0;
    float z = 0;

    Vector operator+(Vector other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector operator-(Vector other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vector operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    float dot(Vector other) const { return x * other.x + y * other.y + z * other.z; }
    Vector cross(Vector other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    float length() const { return std::sqrt(dot(*this)); }
    Vector unit() const { return *this * (1 / length()); }
};

/// Where a thing's own axes and origin lie.
struct Placement {
    Vector right{1, 0, 0};
    Vector up{0, 1, 0};
    Vector front{0, 0, 1};
    Vector origin;

    static Placement moving(Vector offset) { return {.origin = offset}; }
    static Placement scaling(Vector size) { return {{size.x, 0, 0}, {0, size.y, 0}, {0, 0, size.z}, {}}; }
    /// Degrees round z, then x, then y.
    static Placement turning(Vector degrees);

    Vector direction(Vector own) const { return right * own.x + up * own.y + front * own.z; }
    Vector point(Vector own) const { return direction(own) + origin; }
    /// The placement of something that lies at `inner` within this.
    Placement operator*(const Placement& inner) const {
        return {direction(inner.right), direction(inner.up), direction(inner.front), point(inner.origin)};
    }
    float volume() const { return right.dot(up.cross(front)); }
    Placement inverse() const;
};

} // namespace korivan::packer
