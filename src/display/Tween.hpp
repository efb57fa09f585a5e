/// Moves properties of a display object, or any number, to new values over time.
#pragma once

#include "base/Callback.hpp"
#include "display/Ease.hpp"

#include <memory>
#include <optional>

namespace korivan {

class DisplayObject;

/// Name only what changes, in this order: `{.y = -200, .alpha = 0, .ease = Ease::backOut, .onComplete =
/// {this, ...}}`.
struct TweenSpec {
    /// A property's end value, if it is tweened.
    struct Goal {
        Goal() = default;
        Goal(double end) : value(end) {}
        std::optional<double> value;
    };

    Goal x{};
    Goal y{};
    Goal scaleX{};
    Goal scaleY{};
    Goal width{};
    Goal height{};
    Goal rotation{};
    Goal alpha{};
    double delay = 0; ///< Seconds; the start values are read when it is over.
    Easing ease = Ease::quadOut;
    Callback<> onStart{};
    Callback<> onUpdate{};
    Callback<> onComplete{};
};

/// A handle on a tween, which runs whether or not the handle is kept. A running tween keeps its target and
/// the receivers of its callbacks alive. When it starts it takes its properties away from earlier tweens of
/// the target; one that is left with none is cancelled.
class Tween {
public:
    struct State;

    Tween() = default;

    static Tween to(const Ref<DisplayObject>& target, double seconds, const TweenSpec& spec);
    /// Jumps to the values given and returns to the present ones.
    static Tween from(const Ref<DisplayObject>& target, double seconds, const TweenSpec& spec);
    /// Hands `apply` a number going from `start` to `end`. The properties in `spec` are not used.
    static Tween value(double start, double end, double seconds, const Callback<double>& apply,
                       const TweenSpec& spec = {});
    /// Cancels the tweens of a display object, and the `value` tweens that apply to it.
    static void killTweensOf(const Ref<Object>& target);
    static bool isTweening(const Ref<Object>& target);

    /// Waiting or running.
    bool isActive() const;
    /// Leaves the values where they are, without `onComplete`.
    void cancel();
    /// Jumps to the end and calls `onComplete`.
    void complete();

private:
    explicit Tween(const std::shared_ptr<State>& state) : state_(state) {}

    std::weak_ptr<State> state_;
};

} // namespace korivan
