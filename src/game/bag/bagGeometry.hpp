/// Where the backpack's cells lie, on their page and in the bag window.
#pragma once

#include "base/geometry.hpp"

namespace korivan::BagGeometry {

inline constexpr int kColumns = 6;
inline constexpr int kRows = 4;
inline constexpr int kCellsAPage = kColumns * kRows;
inline constexpr double kCellSide = 56;
inline constexpr Point kPitch{61, 60};
/// The first cell within the grid, and the grid within the window.
inline constexpr Point kFirstCell{18, 0};
inline constexpr Point kGridInWindow{1, 76};

/// Cells and pages count from 1.
constexpr int pageOf(int sitGrid) {
    return (sitGrid + kCellsAPage - 1) / kCellsAPage;
}

/// The top left corner of a cell in the grid of its page.
constexpr Point placeOf(int sitGrid) {
    const int index = (sitGrid - 1) % kCellsAPage;
    const int row = index / kColumns;
    return kFirstCell + Point(kPitch.x * (index % kColumns), kPitch.y * row);
}

constexpr Point centreInWindow(int sitGrid) {
    return kGridInWindow + placeOf(sitGrid) + Point(kCellSide / 2, kCellSide / 2);
}

} // namespace korivan::BagGeometry
