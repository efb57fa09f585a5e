/// The rules that choose the camera focus: the scene pixel shown at the screen's top-left corner.
#pragma once

#include "base/geometry.hpp"

#include <optional>

namespace korivan {

struct SceneCamera {
    /// The screen is this many times as wide, and as high, as the band in which the role moves freely.
    static constexpr int scrollValue = 6;

    double mapWidth = 0;
    double mapHeight = 0;
    double screenWidth = 0;
    double screenHeight = 0;
    /// Where on the screen the role's feet may stand, so that what stands round them keeps clear of the HUD
    /// over the world: the focus moves on further to keep the role inside, as far as the map allows. None,
    /// or an empty side, leaves the band alone.
    std::optional<Rect> roleRoom;

    /// Moves the focus just far enough to keep the role in the band, without leaving the map. A map
    /// smaller than the screen stands against the left and the bottom edge.
    Point follow(Point role, std::optional<Point> focus) const;

    /// The focus that centres the role, or shows the map's edge when the role is near it.
    Point centre(Point role) const;

    /// A focus, or a scene's offset turned round, moved on as little as keeps the role in its room, and then
    /// kept to the map.
    Point keepInRoom(Point role, Point focus) const;
    /// The same with the room's top edge `lowerBy` further down, as far as its foot.
    Point keepInRoom(Point role, Point focus, double lowerBy) const;
};

} // namespace korivan
