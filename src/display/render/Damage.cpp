/*
 * Compares the paint marks of two frames and gives the boxes to paint again. `damageBetween` walks
 * the new marks in painting order and matches them to unchanged old ones; old marks passed over
 * and new marks without a match go through `include`, which merges boxes.
 */
#include "display/render/Damage.hpp"

#include "display/DisplayObject.hpp"

#include <unordered_map>

namespace korivan {
namespace {

/// Each box costs a walk through the tree, which takes about as long as painting this many pixels.
constexpr std::int64_t kPixelsPerWalk = 20'000;
constexpr std::size_t kMostBoxes = 16;

bool looksAlike(const PaintMark& one, const PaintMark& other) {
    return one.revision == other.revision && one.box == other.box && one.matrix == other.matrix &&
           one.alpha == other.alpha && one.mask == other.mask && one.maskRevision == other.maskRevision &&
           one.maskMatrix == other.maskMatrix;
}

PixelBox around(const PixelBox& one, const PixelBox& other) {
    return {std::min(one.left, other.left), std::min(one.top, other.top), std::max(one.right, other.right),
            std::max(one.bottom, other.bottom)};
}

/// Joins the box with those that are cheaper to paint with it than apart.
void include(std::vector<PixelBox>& boxes, PixelBox box) {
    // Two boxes of 100 by 100 side by side join up to a gap of 200: 40,000 pixels together,
    // against 20,000 apart and 20,000 for the walk.
    const auto isNear = [&box](const PixelBox& other) {
        return around(box, other).area() <= box.area() + other.area() + kPixelsPerWalk;
    };
    // The search starts again after each join, as the grown box may now be near others.
    for (auto near = std::ranges::find_if(boxes, isNear); near != boxes.end();
         near = std::ranges::find_if(boxes, isNear)) {
        box = around(box, *near);
        boxes.erase(near);
    }
    boxes.push_back(box);
}

} // namespace

std::vector<PixelBox> damageBetween(const std::vector<PaintMark>& before, const std::vector<PaintMark>& now,
                                    const PixelBox& window) {
    std::unordered_map<const DisplayObject*, std::size_t> placeBefore(before.size());
    for (std::size_t place = 0; place < before.size(); ++place) {
        placeBefore.emplace(before[place].object.get(), place);
    }

    std::vector<PixelBox> boxes;
    // The first old mark that is neither matched nor dropped yet.
    std::size_t next = 0;
    const auto dropUpTo = [&](std::size_t place) {
        for (; next < place; ++next) {
            include(boxes, before[next].box);
        }
    };
    for (const PaintMark& mark : now) {
        const auto old = placeBefore.find(mark.object.get());
        // A match must not lie behind `next`. When A, B, C becomes C, A, B, matching C drops A and
        // B, which are then painted anew in their new order.
        if (old != placeBefore.end() && old->second >= next && looksAlike(before[old->second], mark)) {
            dropUpTo(old->second);
            ++next;
        } else {
            include(boxes, mark.box);
        }
    }
    dropUpTo(before.size());

    std::int64_t cost = 0;
    for (const PixelBox& box : boxes) {
        cost += box.area();
    }
    return boxes.size() > kMostBoxes || cost > window.area() ? std::vector{window} : boxes;
}

} // namespace korivan
