/*
 * Keeps two times in milliseconds: a steady one counted from construction, which `Loop` uses for
 * delays and frames, and the calendar time. Once `frozen_` is set, both come from it, as does the
 * offset from UTC. Conversions to and from local time go through `utcOffsetAt`, so they follow the
 * frozen zone too.
 */
#include "platform/Clock.hpp"

#include <chrono>
#include <ctime>

namespace korivan {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecond = 1000;
constexpr int kTmFirstYear = 1900;

template <class DeviceClock>
std::int64_t read() {
    return chrono::duration_cast<chrono::milliseconds>(DeviceClock::now().time_since_epoch()).count();
}

// Rounds down, also before 1970: -1 ms belongs to second -1, which leaves `toLocal` a millisecond
// part of 999 rather than -1.
std::time_t wholeSeconds(std::int64_t milliseconds) {
    return chrono::floor<chrono::seconds>(chrono::milliseconds(milliseconds)).count();
}

} // namespace

Clock::Clock() : startedAt_(read<chrono::steady_clock>()) {}

std::int64_t Clock::now() const {
    return frozen_ ? frozen_->now : read<chrono::steady_clock>() - startedAt_;
}

std::int64_t Clock::wallTime() const {
    return frozen_ ? frozen_->wallTime : read<chrono::system_clock>();
}

std::int64_t Clock::utcOffsetAt(std::int64_t wallTime) const {
    if (frozen_) {
        return kSecond * 60 * frozen_->utcOffsetMinutes;
    }
    const std::time_t seconds = wholeSeconds(wallTime);
    std::tm parts{};
    return localtime_r(&seconds, &parts) != nullptr ? parts.tm_gmtoff * kSecond : 0;
}

LocalTime Clock::toLocal(std::int64_t wallTime) const {
    const std::int64_t local = wallTime + utcOffsetAt(wallTime);
    const std::time_t seconds = wholeSeconds(local);
    std::tm parts{};
    // The offset is already added, so the UTC conversion splits the fields without applying the
    // device's zone again.
    gmtime_r(&seconds, &parts);
    return {.year = parts.tm_year + kTmFirstYear,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec,
            .millisecond = static_cast<int>(local - seconds * kSecond),
            .weekday = parts.tm_wday};
}

std::int64_t Clock::fromLocal(const LocalTime& time) const {
    std::tm parts{};
    parts.tm_year = time.year - kTmFirstYear;
    parts.tm_mon = time.month - 1;
    parts.tm_mday = time.day;
    parts.tm_hour = time.hour;
    parts.tm_min = time.minute;
    parts.tm_sec = time.second;
    const std::int64_t local = timegm(&parts) * kSecond + time.millisecond;
    // The offset depends on the answer, so a first guess finds which offset holds on that day.
    return local - utcOffsetAt(local - utcOffsetAt(local));
}

void Clock::freeze(std::int64_t wallTime, int utcOffsetMinutes) {
    // Freezing again keeps `now`, so only the calendar and zone jump and pending delays stay as
    // far off as they were.
    frozen_ =
        Frozen{.now = frozen_ ? frozen_->now : 0, .wallTime = wallTime, .utcOffsetMinutes = utcOffsetMinutes};
}

void Clock::advance(std::int64_t milliseconds) {
    // Throws `std::bad_optional_access` unless `freeze` was called before.
    Frozen& frozen = frozen_.value();
    frozen.now += milliseconds;
    frozen.wallTime += milliseconds;
}

} // namespace korivan
