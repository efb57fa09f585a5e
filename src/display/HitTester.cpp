/*
 * Walks a branch downwards, turning the point into a child's coordinates before looking at that
 * child. The step is shared by the three searches and drops children that cannot be hit. Picking
 * goes from the top child down and stops at the first taker, while collecting goes from the bottom
 * up.
 */
#include "display/HitTester.hpp"

#include "display/DisplayEffects.hpp"
#include "display/DisplayObjectContainer.hpp"

#include <algorithm>

namespace korivan {

InteractiveObject* HitTester::pick(DisplayObject& object, Point point) {
    return search(object, point).target;
}

HitTester::Hit HitTester::search(DisplayObject& object, Point point) {
    bool covered = false;
    const DisplayObjectContainer* const container = object.asContainer();
    if (container != nullptr && container->mouseChildren()) {
        const auto& children = object.childList();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            const std::optional<Point> local = enter(**child, point);
            const Hit hit = local ? search(**child, *local) : Hit{};
            if (hit.target != nullptr) {
                return hit;
            }
            // A covered child without a target does not end the loop: a lower sibling may still
            // take the press, and failing that this object can.
            covered = covered || hit.covered;
        }
        covered = covered || object.contentContains(point);
    } else {
        covered = covers(object, point);
    }
    InteractiveObject* const interactive = object.asInteractive();
    const bool takesIt = covered && interactive != nullptr && interactive->mouseEnabled();
    return {covered, takesIt ? interactive : nullptr};
}

bool HitTester::covers(const DisplayObject& object, Point point) {
    return object.contentContains(point) ||
           std::ranges::any_of(object.childList(), [point](const auto& child) {
               const std::optional<Point> local = enter(*child, point);
               return local && covers(*child, *local);
           });
}

void HitTester::collect(DisplayObject& object, Point point, std::vector<Ref<DisplayObject>>& found) {
    if (object.contentContains(point)) {
        found.emplace_back(&object);
    }
    for (const auto& child : object.childList()) {
        if (const std::optional<Point> local = enter(*child, point)) {
            collect(*child, *local, found);
        }
    }
}

std::optional<Point> HitTester::enter(const DisplayObject& child, Point point) {
    if (!child.visible_ || child.masked_ != nullptr) {
        return std::nullopt;
    }
    // A matrix without an inverse, as with a scale of zero, leaves nothing to hit.
    const std::optional<Matrix> toChild = child.contentMatrix().inverted();
    if (!toChild || !child.reach().area.contains(toChild->transformPoint(point))) {
        return std::nullopt;
    }
    // The mask is tested in its own coordinates. covers() ignores the mouse flags, so the mask
    // needs only content at the point.
    if (child.effects_ && child.effects_->mask) {
        const std::optional<Matrix> toMask = child.maskMatrix().inverted();
        if (!toMask || !covers(*child.effects_->mask, toMask->transformPoint(point))) {
            return std::nullopt;
        }
    }
    return toChild->transformPoint(point);
}

} // namespace korivan
