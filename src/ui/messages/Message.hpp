/// Short texts that show without a window and go by themselves. All of them are markup.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class DisplayObject;

/// What the scrolling strips pass above at the foot of the screen: the chat supplies this with
/// `Instances::provide`. Without it they pass at their own height.
class IStripFloor {
public:
    virtual ~IStripFloor() = default;
    /// The stage height that the strips keep above.
    virtual double stripFloor() const = 0;
};

/// What stands over the chat in front of the scrolling strips, which pass above it as they pass above the
/// chat: the tray supplies this with `Instances::provide`.
class IStripNeighbours {
public:
    virtual ~IStripNeighbours() = default;
    /// The stage areas that the strips keep above where they would meet them.
    virtual std::vector<Rect> stripKeepsAbove() const = 0;
};

/// What the legend lines keep under at the top of the screen: the activity strip supplies this with
/// `Instances::provide`. Without it they stand at their own height.
class ILegendCeiling {
public:
    virtual ~ILegendCeiling() = default;
    /// The stage height down to which the icons across the top of the screen reach.
    virtual double legendCeiling() const = 0;
};

/// What the legend lines stand below rather than cross, where a scene is about some of those in it, as the
/// couple in the wedding's rooms: the wedding supplies this with `Instances::provide`.
class ILegendSpares {
public:
    virtual ~ILegendSpares() = default;
    /// The stage areas, figures and names, that the lines keep off; none in other scenes.
    virtual std::vector<Rect> legendSpares() const = 0;
};

class Message {
public:
    static constexpr std::uint32_t kYellow = 0xFFFF00;
    static constexpr std::uint32_t kRed = 0xD83131;

    Message() = delete;

    /// A toast; three show at most. `designSpace` places it for the 800 x 480 screens of the login.
    static void show(std::string_view text, std::uint32_t color = kYellow, double seconds = 3,
                     bool designSpace = false);
    /// A picture of a window that carries words of its own, as a heading band with its title drawn in: the
    /// toasts keep off it while it shows, as they keep off the window's texts. It counts as long as it lives.
    static void readsAsWords(const Ref<DisplayObject>& picture);
    /// A panel of the HUD that the player reads while it shows, as a contest's board of the bouts: the toasts
    /// keep off its words and buttons as off an open window's. It counts as long as it lives.
    static void isRead(const Ref<DisplayObject>& panel);
    /// A legend line at the top, under the HUD and below the icons across it, unless the player has turned
    /// those off.
    static void play(std::string_view text, std::uint32_t color = kRed, double seconds = 3);
    /// A text that crosses the scrolling strip.
    static void display(std::string_view text, std::uint32_t color = kYellow, double seconds = 30);
    /// Where the scrolling notices of `display` pass, on the stage, whether one shows or not.
    static Rect stripArea();
    /// Up to three lines that cross the blessing strip together, the first lowest.
    static void displayBless(const std::vector<std::string>& texts, std::uint32_t color = kYellow,
                             double seconds = 15);
    /// The one fixed line; `fix` takes it away early.
    static void addfix(std::string_view text, std::uint32_t color = kYellow, double seconds = 15);
    static void fix();
    /// A text that slides up into a window, stays and fades.
    static void reveal(std::string_view text, double secondsIn = 0.5, double secondsHeld = 1,
                       double secondsOut = 0.5);
    /// Raises `EventName::MESSAGE` on the bus, and shows nothing.
    static void systemShow(std::string_view text);
    /// Places what is showing anew, after the screen size has changed.
    static void setXY();
    /// Places the scrolling strips anew, after what they pass above has moved.
    static void placeStrips();
};

} // namespace korivan
