/*
 * Works out each axis on its own: a focus that follows or centres the role, then a shift that
 * brings the role into `roleRoom`, then a clamp to the map. Nothing is stored, so the caller
 * passes the previous focus back in.
 */
#include "game/map/SceneCamera.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

double followAxis(double role, std::optional<double> focus, double map, double screen) {
    constexpr int kScroll = SceneCamera::scrollValue;
    const double half = std::trunc(screen / 2);
    const double halfBand = screen / (2 * kScroll);
    if (role + halfBand < half) {
        return 0;
    }
    if (role - halfBand > map - half) {
        return map - screen;
    }
    if (!focus) {
        return role - half;
    }
    if (std::abs(role - (*focus + half)) < halfBand) {
        return *focus;
    }
    // Past the band, the focus moves until the role stands on the edge it crossed. On a 960 screen
    // with focus 400, a role at 1000 is 600 in, so the edge is 7/12 of the screen and the focus
    // becomes 1000 - 560 = 440.
    const int bandEdge = role - *focus < half ? kScroll - 1 : kScroll + 1;
    return std::trunc(role - screen * bandEdge / (2 * kScroll));
}

double centreAxis(double role, double map, double screen) {
    const double half = std::trunc(screen / 2);
    if (role < half) {
        return 0;
    }
    return role > map - half ? map - screen : role - half;
}

/// Keeps the role between `low` and `high` on the screen, where the two leave room between them.
double keepAxis(double role, double focus, double low, double high) {
    // Rounding the limits inwards keeps the role inside at either whole-pixel limit; when they
    // cross, the focus stays as it was.
    const double least = std::ceil(role - high);
    const double most = std::floor(role - low);
    return least <= most ? std::clamp(focus, least, most) : focus;
}

} // namespace

Point SceneCamera::keepInRoom(Point role, Point focus) const {
    if (!roleRoom) {
        return focus;
    }
    const Point kept{keepAxis(role.x, focus.x, roleRoom->x, roleRoom->right()),
                     keepAxis(role.y, focus.y, roleRoom->y, roleRoom->bottom())};
    // The order of the clamps decides where a small map stands: x ends with the 0 limit, y with
    // the bottom one, so a height of 500 on a 640 screen gives -140.
    return {std::max(std::min(kept.x, mapWidth - screenWidth), 0.0),
            std::min(std::max(kept.y, 0.0), mapHeight - screenHeight)};
}

Point SceneCamera::keepInRoom(Point role, Point focus, double lowerBy) const {
    if (!roleRoom || lowerBy <= 0) {
        return keepInRoom(role, focus);
    }
    SceneCamera lowered = *this;
    // Capping the drop keeps the room's height from going negative.
    const double drop = std::min(lowerBy, roleRoom->height);
    lowered.roleRoom = Rect{roleRoom->x, roleRoom->y + drop, roleRoom->width, roleRoom->height - drop};
    return lowered.keepInRoom(role, focus);
}

Point SceneCamera::follow(Point role, std::optional<Point> focus) const {
    const double x =
        followAxis(role.x, focus ? std::optional(focus->x) : std::nullopt, mapWidth, screenWidth);
    const double y =
        followAxis(role.y, focus ? std::optional(focus->y) : std::nullopt, mapHeight, screenHeight);
    return keepInRoom(role, {std::max(std::min(x, mapWidth - screenWidth), 0.0),
                             std::min(std::max(y, 0.0), mapHeight - screenHeight)});
}

Point SceneCamera::centre(Point role) const {
    return keepInRoom(
        role, {centreAxis(role.x, mapWidth, screenWidth), centreAxis(role.y, mapHeight, screenHeight)});
}

} // namespace korivan
