/// The one source of time. It follows the device until it is frozen; then it is stepped by hand.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Instances.hpp"

namespace korivan {

/// A moment on the device's calendar.
struct LocalTime {
    int year = 1970;
    int month = 1; ///< 1 to 12.
    int day = 1;   ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 0; ///< 0 is Sunday.
};

class Clock : public Object, public Single<Clock> {
public:
    Clock();

    /// Milliseconds since the client started; never goes back.
    std::int64_t now() const;
    /// Milliseconds since 1970, as the device's calendar has it.
    std::int64_t wallTime() const;

    LocalTime localTime() const { return toLocal(wallTime()); }
    LocalTime toLocal(std::int64_t wallTime) const;
    /// Ignores `weekday`. A field out of its range carries over: day 0 is the last of the month before.
    std::int64_t fromLocal(const LocalTime& time) const;

    /// Stops following the device, and sets the calendar and the time zone.
    void freeze(std::int64_t wallTime, int utcOffsetMinutes);
    /// Moves a frozen clock on. Nothing fires until the loop steps.
    void advance(std::int64_t milliseconds);

private:
    struct Frozen {
        std::int64_t now = 0;
        std::int64_t wallTime = 0;
        int utcOffsetMinutes = 0;
    };

    std::int64_t utcOffsetAt(std::int64_t wallTime) const;

    std::int64_t startedAt_;
    std::optional<Frozen> frozen_;
};

} // namespace korivan
