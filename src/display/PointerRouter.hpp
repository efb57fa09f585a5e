/// Turns the device's presses, releases and moves into events on the objects under the pointer.
#pragma once

#include "display/InteractiveObject.hpp"

#include <limits>
#include <optional>
#include <unordered_map>

namespace korivan {

class PointerRouter {
public:
    explicit PointerRouter(Stage& stage) : stage_(stage) {}

    /// The input's position is in stage coordinates.
    void route(const PointerInput& input);
    /// On each frame: raises over and out for what has moved under, or from under, a mouse that lies still,
    /// and starts the time of the guards set since the last.
    void refresh();

    Point position() const { return input_.position; }
    /// Whether the mouse is over the window, or a finger has touched it.
    bool isOnStage() const { return input_.kind != PointerInput::Kind::Leave; }
    bool isDown() const { return isDown_; }
    CursorShape cursor() const;
    /// For `milliseconds` from the next frame, when the screen first shows it gone, and until then, however
    /// long the work of the moment keeps that frame waiting, a press on the place of `leaving`, which is
    /// about to go, onto what is shown now beneath it or beside it is taken by nobody, and the guard goes
    /// with it. For what the player was reaching for and that took itself away as the finger came down: the
    /// ground, the people and the buttons it uncovers, and its neighbours that close up over its place, were
    /// not aimed at. What stood in front of it already, such as a window over an icon, was what the player
    /// saw there, and so is what comes onto the stage meanwhile, such as a notice, or `leaving` itself coming
    /// back: they take the press. Several things may be guarded at once, as the windows that one close-all
    /// takes away. Without `neighboursCloseUp`, what stands beside it in front of it, as a window over a
    /// window, takes the press.
    void guard(const DisplayObject& leaving, std::int64_t milliseconds, bool neighboursCloseUp = true);
    /// `moved` has just been moved by itself from `area`, a place on the stage, among the others of `row`, as
    /// icons are laid out again when one comes or goes. Once a frame has shown them where they stand now,
    /// and for `milliseconds` from that frame, a press on `area` onto anything else of `row`, which has
    /// closed up or come over that place, or onto what is drawn beneath `row` there, as the world it has
    /// uncovered, is taken by nobody: the finger was on its way to `moved`. Before that frame the player
    /// meets the row as it is. `moved` itself, and whatever stands in front of `row`, take the press, and
    /// any press ends the guard.
    void guardMove(const Rect& area, const DisplayObjectContainer& row, const DisplayObject& moved,
                   std::int64_t milliseconds);
    /// `arriving` has just come onto the stage by itself, or shows what it did not show a moment ago. If the
    /// player pressed within the last `milliseconds`, the finger is still at work on what lay there before:
    /// until as long again, a press onto `arriving` is taken by nobody, and the guard goes with it. A player
    /// who was not touching the screen meets it as it is.
    void guardArrival(DisplayObject& arriving, std::int64_t milliseconds);
    /// When the player last pressed, whatever took the press; long before any clock time until the first.
    std::int64_t lastPressTime() const { return lastPressTime_; }

private:
    struct Tap {
        Weak<InteractiveObject> target;
        Point position;
        std::int64_t time = 0;
    };

    void press(const Ref<InteractiveObject>& target);
    void release(const Ref<InteractiveObject>& target);
    void tap(const Ref<InteractiveObject>& target);
    /// Whether the press comes at once where the last tap closed what it landed on, onto something that was
    /// already there beneath it. What has come since, such as the next dialog, takes its taps as usual.
    bool isSecondTapOnClosed(const Ref<InteractiveObject>& target);
    /// Whether the press falls in a guarded area while it is guarded, onto what was shown when that guard
    /// began. Any press ends the guards.
    bool isGuarded(const Ref<InteractiveObject>& target);
    /// Whether the press lands on something that has just come under a busy finger. Any press ends those
    /// guards.
    bool isOnNewArrival(const Ref<InteractiveObject>& target);
    /// Whether something that the pointer left took itself off the screen for it, as a menu does.
    bool hover(const Ref<InteractiveObject>& target);
    MouseEvent eventFor(const DisplayObject& target, InteractiveObject* related = nullptr) const;

    Stage& stage_;
    PointerInput input_{.kind = PointerInput::Kind::Leave};
    bool isDown_ = false;
    Weak<InteractiveObject> pressed_;
    /// The object under the pointer and its ancestors, as they were when it got there.
    std::vector<Weak<InteractiveObject>> hovered_;
    Tap lastTap_;
    std::optional<Tap> closedBy_;
    /// What lay under the pointer at the press under way, and under the tap that closed what it landed on.
    std::vector<Weak<DisplayObject>> pressedOver_;
    std::vector<Weak<DisplayObject>> uncovered_;
    /// The press went to nobody, and so does its release.
    bool isSwallowed_ = false;
    struct Guard {
        Rect area;
        std::int64_t milliseconds = 0;
        /// None until a frame has shown the screen without what went.
        std::optional<std::int64_t> until;
        /// Everything that could take a press when the guard began.
        std::unordered_map<const InteractiveObject*, Weak<InteractiveObject>> shown;
        /// For a move within a row: the row and what moved. Such a guard holds only from the frame on.
        Weak<const DisplayObject> row;
        Weak<const DisplayObject> moved;
    };
    std::vector<Guard> guards_;
    struct Arrival {
        Weak<DisplayObject> object;
        std::int64_t until = 0;
    };
    std::vector<Arrival> arrivals_;
    std::int64_t lastPressTime_ = std::numeric_limits<std::int64_t>::min() / 2;
};

} // namespace korivan
