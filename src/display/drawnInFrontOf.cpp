/*
 * Collects one object and its ancestors, climbs from the other to the first container they share,
 * and compares the places of the two branches among its children.
 */
#include "display/drawnInFrontOf.hpp"

#include "display/DisplayObjectContainer.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

namespace korivan {

bool drawnInFrontOf(const DisplayObject& object, const DisplayObject& other) {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* at = &object; at != nullptr; at = at->parent().get()) {
        chain.push_back(at);
    }
    const DisplayObject* below = &other;
    for (const DisplayObject* at = other.parent().get(); at != nullptr; below = at, at = at->parent().get()) {
        const auto shared = std::ranges::find(chain, at);
        if (shared == chain.end()) {
            continue;
        }
        // Here the shared container is `object` itself, which holds `other`. Past this check
        // `std::prev` stays within the chain.
        if (shared == chain.begin()) {
            return false;
        }
        const auto* parent = dynamic_cast<const DisplayObjectContainer*>(at);
        if (parent == nullptr) {
            return false;
        }
        const DisplayObject* const mine = *std::prev(shared);
        const std::vector<Ref<DisplayObject>>& children = parent->children();
        const auto indexOf = [&children](const DisplayObject* child) {
            return std::ranges::find_if(
                       children, [child](const Ref<DisplayObject>& each) { return each.get() == child; }) -
                   children.begin();
        };
        // When `other` holds `object`, or both are the same, the two branches are one and equal
        // places give false.
        return indexOf(mine) > indexOf(below);
    }
    return false;
}

} // namespace korivan
