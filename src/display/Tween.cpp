/*
 * Moves numbers over time: properties of display objects, or a value handed to a callback. One
 * runner, driven by the loop's FRAME event, keeps the states; a Tween holds only a weak link to
 * its own. Each step turns the clock into a part of the duration and passes it to seek, which
 * starts the tween on first use, sets the values and runs the callbacks. Stopping a tween only
 * marks its state as over; the runner drops it at the end of a step.
 */
#include "display/Tween.hpp"

#include "base/Instances.hpp"
#include "base/failures.hpp"
#include "display/DisplayObject.hpp"
#include "platform/Clock.hpp"
#include "platform/Loop.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace korivan {
namespace {

// Ties a goal in the spec to its getter and setter. Tracks of the same property are recognised by
// their pointer to one of these.
struct Property {
    TweenSpec::Goal TweenSpec::* goal;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr std::array<Property, 8> kProperties{{
    {&TweenSpec::x, &DisplayObject::x, &DisplayObject::setX},
    {&TweenSpec::y, &DisplayObject::y, &DisplayObject::setY},
    {&TweenSpec::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&TweenSpec::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&TweenSpec::width, &DisplayObject::width, &DisplayObject::setWidth},
    {&TweenSpec::height, &DisplayObject::height, &DisplayObject::setHeight},
    {&TweenSpec::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    {&TweenSpec::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
}};

struct Track {
    const Property* property = nullptr;
    std::optional<double> start;
    double end = 0;
};

} // namespace

struct Tween::State {
    Ref<DisplayObject> target;
    std::vector<Track> tracks;
    Callback<double> apply;
    double startValue = 0;
    double endValue = 0;
    TweenSpec spec;
    double startsAt = 0; ///< Milliseconds, as is the duration.
    double duration = 0;
    bool hasStarted = false;
    bool isOver = false;

    bool worksOn(const Object* object) const {
        // A value tween is found by the receiver of its callback. Null matches nothing, though a
        // value tween has a null target.
        return !isOver && object != nullptr && (target.get() == object || apply.receiver() == object);
    }
};

namespace {

using StatePtr = std::shared_ptr<Tween::State>;

class TweenRunner : public Object, public Single<TweenRunner> {
public:
    const std::vector<StatePtr>& tweens() const { return tweens_; }

    StatePtr add(double seconds, const TweenSpec& spec) {
        auto tween = std::make_shared<Tween::State>();
        tween->spec = spec;
        tween->spec.onStart.retain();
        tween->spec.onUpdate.retain();
        tween->spec.onComplete.retain();
        // Seconds become milliseconds, and negative ones count as 0: a delay of 0.5 starts it 500
        // ms from now.
        tween->startsAt = now() + std::max(0.0, spec.delay) * 1000;
        tween->duration = std::max(0.0, seconds) * 1000;
        return tweens_.emplace_back(tween);
    }

    /// Puts a tween at that part of its time; at 1 it ends.
    void seek(Tween::State& tween, double part) {
        // Marked first, so that a seek from within onStart does not start it again.
        if (!std::exchange(tween.hasStarted, true)) {
            start(tween);
        }
        if (tween.isOver) {
            return;
        }
        const bool ends = part >= 1;
        // Over before the last callbacks run, so a complete() from one of them does nothing.
        tween.isOver = ends;
        // Exactly 1 at the end, whatever the easing would return, so that the values land on their
        // goals.
        const double eased = ends ? 1 : tween.spec.ease(part);
        // A copy, as a setter may set off code that starts another tween, which erases tracks from
        // this one.
        for (const Track& track : std::vector(tween.tracks)) {
            (*tween.target.*
             track.property->set)(std::lerp(track.start.value_or(track.end), track.end, eased));
        }
        tween.apply(std::lerp(tween.startValue, tween.endValue, eased));
        tween.spec.onUpdate();
        if (ends) {
            tween.spec.onComplete();
        }
    }

protected:
    void init() override { Loop::getInstance().addEventListener(Loop::FRAME, this, &TweenRunner::step); }

private:
    static double now() { return static_cast<double>(Clock::getInstance().now()); }

    void step() {
        const double time = now();
        // A copy, as callbacks may add tweens; those wait for the next step.
        const std::vector<StatePtr> running = tweens_;
        for (const StatePtr& tween : running) {
            if (tween->isOver || time < tween->startsAt) {
                continue;
            }
            // Started at 1000 with a duration of 2000, at 1500 it is 0.25 through. A duration of 0
            // ends at once.
            const double part = tween->duration > 0 ? (time - tween->startsAt) / tween->duration : 1;
            if (!contain("tween", [&] { seek(*tween, part); })) {
                tween->isOver = true;
            }
        }
        std::erase_if(tweens_, [](const StatePtr& tween) { return tween->isOver; });
    }

    void start(Tween::State& tween) {
        for (Track& track : tween.tracks) {
            if (!track.start) {
                // Read now and not when the tween was made, so a delayed one sets out from where
                // the object is by then.
                track.start = (*tween.target.*track.property->get)();
            }
            takeOver(tween, track.property);
        }
        tween.spec.onStart();
    }

    void takeOver(const Tween::State& tween, const Property* property) {
        const auto isTaken = [property](const Track& track) { return track.property == property; };
        for (const StatePtr& other : tweens_) {
            const bool competes = other.get() != &tween && other->hasStarted && other->target == tween.target;
            // The later start wins property by property: a tween of x and y that loses x goes on
            // with y, and one left with nothing ends without onComplete.
            if (competes && std::erase_if(other->tracks, isTaken) > 0 && other->tracks.empty()) {
                other->isOver = true;
            }
        }
    }

    std::vector<StatePtr> tweens_;
};

StatePtr addFor(DisplayObject& target, double seconds, const TweenSpec& spec) {
    StatePtr tween = TweenRunner::getInstance().add(seconds, spec);
    tween->target = &target;
    for (const Property& property : kProperties) {
        if (const std::optional<double> end = (spec.*property.goal).value) {
            tween->tracks.push_back({&property, std::nullopt, *end});
        }
    }
    return tween;
}

} // namespace

Tween Tween::to(const Ref<DisplayObject>& target, double seconds, const TweenSpec& spec) {
    return Tween(addFor(*target, seconds, spec));
}

Tween Tween::from(const Ref<DisplayObject>& target, double seconds, const TweenSpec& spec) {
    const StatePtr tween = addFor(*target, seconds, spec);
    for (Track& track : tween->tracks) {
        // The goal becomes the start: with x at 100 and a goal of 0, start is 0 and end 100. All
        // are read before any is set, as a setter may change what another getter returns.
        track.start = std::exchange(track.end, (*target.*track.property->get)());
    }
    for (const Track& track : tween->tracks) {
        (*target.*track.property->set)(track.start.value_or(track.end));
    }
    return Tween(tween);
}

Tween Tween::value(double start, double end, double seconds, const Callback<double>& apply,
                   const TweenSpec& spec) {
    const StatePtr tween = TweenRunner::getInstance().add(seconds, spec);
    tween->apply = apply.retained();
    tween->startValue = start;
    tween->endValue = end;
    return Tween(tween);
}

void Tween::killTweensOf(const Ref<Object>& target) {
    if (const TweenRunner* const runner = TweenRunner::existing()) {
        for (const StatePtr& tween : runner->tweens()) {
            tween->isOver = tween->isOver || tween->worksOn(target.get());
        }
    }
}

bool Tween::isTweening(const Ref<Object>& target) {
    const TweenRunner* const runner = TweenRunner::existing();
    return runner != nullptr && std::ranges::any_of(runner->tweens(), [&](const StatePtr& tween) {
               return tween->worksOn(target.get());
           });
}

bool Tween::isActive() const {
    const StatePtr tween = state_.lock();
    return tween && !tween->isOver;
}

void Tween::cancel() {
    if (const StatePtr tween = state_.lock()) {
        tween->isOver = true;
    }
}

void Tween::complete() {
    if (const StatePtr tween = state_.lock(); tween && !tween->isOver) {
        // A tween still waiting out its delay is started first, so onStart runs before the final
        // values are set.
        TweenRunner::getInstance().seek(*tween, 1);
    }
}

} // namespace korivan
