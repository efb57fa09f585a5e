/*
 * Rounds the angle between two points to one of eight sectors, whose table entry supplies both the
 * facing and the matching grid step.
 */
#include "game/map/MapUtil.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace korivan::MapUtil {
namespace {

struct Sector {
    int facing;
    TilePoint step;
};

/// Counter-clockwise on the screen, starting to the right.
constexpr std::array<Sector, 8> kSectors{{
    {6, {1, 0}},
    {9, {1, -1}},
    {8, {0, -1}},
    {7, {-1, -1}},
    {4, {-1, 0}},
    {1, {-1, 1}},
    {2, {0, 1}},
    {3, {1, 1}},
}};

const Sector& sectorOf(double dx, double dy) {
    constexpr double kSectorAngle = std::numbers::pi / 4;
    const double angle = -std::atan2(dy, dx);
    if (std::isnan(angle)) {
        return kSectors.front();
    }
    // Rounding gives -4 to 4, and adding 8 keeps the index from going negative: a step of (1, 1)
    // gives -1, then 7, which is facing 3.
    const long sector = std::lround(angle / kSectorAngle) + std::ssize(kSectors);
    return kSectors[static_cast<std::size_t>(sector) % kSectors.size()];
}

} // namespace

int judgeDir(double x1, double y1, double x2, double y2) {
    return sectorOf(x2 - x1, y2 - y1).facing;
}

TilePoint getDirXY(double x1, double y1, double x2, double y2) {
    return sectorOf(x2 - x1, y2 - y1).step;
}

} // namespace korivan::MapUtil
