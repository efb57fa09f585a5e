/// Points and rectangles, with x to the right and y downwards.
#pragma once

namespace korivan {

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double atX, double atY) : x(atX), y(atY) {}

    double length() const;
    static double distance(Point a, Point b) { return (a - b).length(); }

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    // Compares exactly, with no tolerance for rounding.
    constexpr bool operator==(const Point&) const = default;
};

// Holds a corner and a size; right and bottom are computed from them, so changing x moves the
// right edge too.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(double atX, double atY, double wide, double high)
        : x(atX), y(atY), width(wide), height(high) {}

    constexpr double left() const { return x; }
    constexpr double top() const { return y; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    // A zero or negative side makes it empty, and in this negated form so does NaN.
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The left and top edges are inside, the right and bottom edges are not.
    constexpr bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    constexpr bool contains(double atX, double atY) const { return contains(Point(atX, atY)); }
    // Moves every edge outwards and keeps the centre: x 10 and width 20 inflated by 5 give x 5 and
    // width 30. Negative amounts shrink it, possibly until it is empty.
    constexpr Rect inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }
    constexpr Rect translated(double dx, double dy) const { return {x + dx, y + dy, width, height}; }

    // Rectangles that merely touch do not intersect: spans 0 to 10 and 10 to 20 share a width of
    // 0.
    bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle round both; an empty one adds nothing.
    Rect united(const Rect& other) const;

    // Compares the fields, so two empty rectangles at different places are unequal.
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace korivan
