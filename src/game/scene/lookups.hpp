/// Small searches and measures that the parts of the scene view share.
#pragma once

#include "base/Ref.hpp"
#include "game/map/TileUtil.hpp"

#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

namespace korivan {

/// What a table holds under a key, or an empty reference.
template <class Key, class Element>
Ref<Element> heldUnder(const std::map<Key, Ref<Element>>& table, const std::type_identity_t<Key>& key) {
    const auto found = table.find(key);
    return found != table.end() ? found->second : nullptr;
}

/// Takes what a table holds under a key out of it; empty when there was nothing.
template <class Key, class Element>
Ref<Element> takeFrom(std::map<Key, Ref<Element>>& table, const std::type_identity_t<Key>& key) {
    auto entry = table.extract(key);
    return entry ? std::move(entry.mapped()) : nullptr;
}

/// A copy to walk while the table may change.
template <class Key, class Element>
std::vector<Ref<Element>> allOf(const std::map<Key, Ref<Element>>& table) {
    std::vector<Ref<Element>> elements;
    elements.reserve(table.size());
    for (const auto& [key, element] : table) {
        elements.push_back(element);
    }
    return elements;
}

/// The element closest to a point among those that `qualifies`; of equally close ones the first.
template <class Key, class Element, class Predicate>
Ref<Element> nearestTo(Point point, const std::map<Key, Ref<Element>>& table, Predicate qualifies) {
    Ref<Element> nearest;
    double least = std::numeric_limits<double>::infinity();
    for (const auto& [key, element] : table) {
        const double distance = Point::distance(point, element->position());
        if (distance < least && qualifies(*element)) {
            least = distance;
            nearest = element;
        }
    }
    return nearest;
}

template <class Key, class Element>
Ref<Element> nearestTo(Point point, const std::map<Key, Ref<Element>>& table) {
    return nearestTo(point, table, [](const Element&) { return true; });
}

/// Whether the tiles of two pixels are at most `tiles` apart on each axis.
inline bool isWithinTiles(Point a, Point b, int tiles) {
    const TilePoint first = TileUtil::tileOf(a);
    const TilePoint second = TileUtil::tileOf(b);
    return std::abs(first.x - second.x) <= tiles && std::abs(first.y - second.y) <= tiles;
}

/// Whether two pixels are at most that many tile widths and tile heights apart.
inline bool isWithinTileSizes(Point a, Point b, int tiles) {
    return std::abs(a.x - b.x) <= tiles * TileUtil::tileWidth &&
           std::abs(a.y - b.y) <= tiles * TileUtil::tileHeight;
}

} // namespace korivan
