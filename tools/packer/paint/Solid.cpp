/*
 * Finds where a line meets a solid, with the normal and colour there. It works in the solid's own
 * space, where a ball has a radius of 1 and a box reaches from -1 to 1. passageOf reduces the
 * crossings to the nearest and the farthest, and meet takes the first of these that is not
 * see-through. Distances may be negative, as the line runs both ways from its start.
 */
#include "packer/paint/Solid.hpp"

#include <limits>

namespace korivan::packer {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr float kTiny = 1e-9F;

struct Crossing {
    float distance = kFar;
    Vector normal;
};

/// Where a line enters and leaves a convex body.
struct Passage {
    Crossing entry;
    Crossing exit{-kFar, {}};

    // Crossings may come in any order, and a single one becomes both entry and exit.
    void add(float distance, Vector normal) {
        if (distance < entry.distance) {
            entry = {distance, normal};
        }
        if (distance > exit.distance) {
            exit = {distance, normal};
        }
    }
};

template <typename Visit>
void forRoots(float a, float halfB, float c, Visit visit) {
    // Solves a * t * t + 2 * halfB * t + c = 0. An a close to zero is skipped, as it would be the
    // divisor.
    if (const float square = halfB * halfB - a * c; square >= 0 && std::abs(a) > kTiny) {
        const float root = std::sqrt(square);
        visit((-halfB - root) / a);
        visit((-halfB + root) / a);
    }
}

void crossCone(Passage& passage, float taper, Vector from, Vector along) {
    // With a taper of 0.5 the slope is -0.25, and the radius falls from 1 at y = -1 to 0.5 at y =
    // 1. The quadratic describes an endless cone, so roots beyond that height are dropped.
    const float slope = (taper - 1) / 2;
    const auto radiusAt = [&](float y) { return 1 + slope * (y + 1); };
    const float radius = radiusAt(from.y);
    const float widening = slope * along.y;
    forRoots(along.x * along.x + along.z * along.z - widening * widening,
             from.x * along.x + from.z * along.z - radius * widening,
             from.x * from.x + from.z * from.z - radius * radius, [&](float distance) {
                 if (const Vector point = from + along * distance; std::abs(point.y) <= 1) {
                     // kTiny keeps the normal from being zero at a pointed tip.
                     passage.add(distance, {point.x, -slope * radiusAt(point.y) + kTiny, point.z});
                 }
             });
    for (const float end : {-1.F, 1.F}) {
        // A line parallel to the ends divides by zero; the infinity or NaN that follows fails the
        // test below.
        const float distance = (end - from.y) / along.y;
        const Vector point = from + along * distance;
        if (point.x * point.x + point.z * point.z <= radiusAt(end) * radiusAt(end)) {
            passage.add(distance, {0, end, 0});
        }
    }
}

/// The square at that offset along the axis.
void crossSquare(Passage& passage, Vector axis, float offset, Vector from, Vector along) {
    // Slightly more than 1, so that rounding does not open gaps along the edges of a box.
    constexpr float kReach = 1.001F;
    const float distance = (offset - from.dot(axis)) / along.dot(axis);
    const Vector point = from + along * distance;
    if (std::abs(point.x) <= kReach && std::abs(point.y) <= kReach && std::abs(point.z) <= kReach) {
        passage.add(distance, axis);
    }
}

Passage passageOf(const Solid& solid, Vector from, Vector along) {
    Passage passage;
    switch (solid.shape) {
    case Solid::Shape::Ball:
        forRoots(along.dot(along), from.dot(along), from.dot(from) - 1,
                 [&](float distance) { passage.add(distance, from + along * distance); });
        break;
    case Solid::Shape::Cone: crossCone(passage, solid.taper, from, along); break;
    case Solid::Shape::Card: crossSquare(passage, {0, 0, 1}, 0, from, along); break;
    case Solid::Shape::Box:
        for (const Vector axis : {Vector{1, 0, 0}, Vector{0, 1, 0}, Vector{0, 0, 1}}) {
            crossSquare(passage, axis, -1, from, along);
            crossSquare(passage, axis, 1, from, along);
        }
        break;
    }
    return passage;
}

std::uint32_t pixelAt(const Raster& picture, Vector point) {
    const auto index = [](float place, int size) {
        // For 64 pixels, 0 gives index 32, while 1 would give 64 and is clamped to 63.
        return std::clamp(static_cast<int>((place + 1) / 2 * static_cast<float>(size)), 0, size - 1);
    };
    return picture.pixels[index(-point.y, picture.height) * picture.width + index(point.x, picture.width)];
}

} // namespace

std::optional<SurfacePoint> meet(const Solid& solid, const Raster* face, Vector from, Vector along) {
    const Passage passage = passageOf(solid, from, along);
    if (passage.entry.distance == kFar) {
        return std::nullopt;
    }
    const bool isCard = solid.shape == Solid::Shape::Card;
    // Where the entry falls on an opening, the line goes on to the exit, so the far inner wall
    // shows.
    for (const Crossing& crossing : {passage.entry, passage.exit}) {
        const Vector point = from + along * crossing.distance;
        const bool isFront = isCard || point.z > 0;
        const std::uint32_t paint = isFront && face != nullptr ? pixelAt(*face, point) : 0;
        if ((isCard && opacityOf(paint) < 0.5F) ||
            (isFront && solid.opening && opacityOf(pixelAt(*solid.opening, point)) > 0.5F)) {
            continue;
        }
        const Colour colour = mix(solid.colour, solid.tip, (point.y + 1) / 2);
        // The normal is turned against the line, so the sign that a crossing was given does not
        // matter and an inner wall is lit as one facing the viewer.
        return SurfacePoint{crossing.distance, crossing.normal * (crossing.normal.dot(along) > 0 ? -1 : 1),
                            mix(colour, Colour::ofPixel(paint), isCard ? 1 : opacityOf(paint))};
    }
    return std::nullopt;
}

} // namespace korivan::packer
