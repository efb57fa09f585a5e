/// Finds what lies under a point. Points are in the coordinates of the object they come with.
#pragma once

#include "display/DisplayObject.hpp"

namespace korivan {

class HitTester {
public:
    /// The object that a press would land on, or null.
    static InteractiveObject* pick(DisplayObject& object, Point point);
    /// Whether the object's content, or that of a visible descendant, lies at the point.
    static bool covers(const DisplayObject& object, Point point);
    /// Appends the objects of the branch whose own content lies at the point, bottom first.
    static void collect(DisplayObject& object, Point point, std::vector<Ref<DisplayObject>>& found);

private:
    struct Hit {
        bool covered = false; ///< Something is there, though it may have left the hit to an ancestor.
        InteractiveObject* target = nullptr;
    };

    static Hit search(DisplayObject& object, Point point);
    /// The parent's point in a child's coordinates; none when the child is hidden, cut off or elsewhere.
    static std::optional<Point> enter(const DisplayObject& child, Point point);
};

} // namespace korivan
