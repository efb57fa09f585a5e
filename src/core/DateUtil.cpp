/*
 * Formats moments and spans of time as text. Moments go through `localTimeOf`, which turns
 * milliseconds into local calendar fields, and then through the shared date and clock pieces. Text
 * that already consists of digits is cut by position instead. Spans go through `durationOf`, which
 * splits seconds into hours, minutes and seconds and does not go below zero.
 */
#include "core/DateUtil.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "core/Tools.hpp"
#include "platform/Clock.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr double kMillisecondsPerSecond = 1000;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;

struct Duration {
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

/// A countdown that has run out stays at zero.
Duration durationOf(double seconds) {
    // 3723 seconds make 62 minutes, so the result is 1 hour, 2 minutes and 3 seconds. The hours
    // are not cut at 24, so a caller can still take the days out of them.
    const std::int64_t total = std::max<std::int64_t>(number::toInt64(seconds), 0);
    const std::int64_t minutes = total / kSecondsPerMinute;
    return {minutes / kMinutesPerHour, minutes % kMinutesPerHour, total % kSecondsPerMinute};
}

LocalTime localTimeOf(double milliseconds) {
    return Clock::getInstance().toLocal(number::toInt64(milliseconds));
}

std::string paddedDate(const LocalTime& time) {
    return fmt::format("{}-{:02}-{:02}", time.year, time.month, time.day);
}

std::string clockText(const LocalTime& time) {
    return fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second);
}

} // namespace

namespace DateUtil {

std::string millisecondToStr(double milliseconds) {
    const LocalTime time = localTimeOf(milliseconds);
    return fmt::format("{}-{}-{} {}", time.year, time.month, time.day, clockText(time));
}

std::string millisecondToStr2(double milliseconds) {
    const LocalTime time = localTimeOf(milliseconds);
    return fmt::format("{} {}", paddedDate(time), clockText(time));
}

std::string secondToStr(double seconds) {
    // The product is a double: 1330837200 seconds become 1330837200000 milliseconds, far beyond a
    // 32-bit `int`.
    return paddedDate(localTimeOf(seconds * kMillisecondsPerSecond));
}

std::string transDate(std::string_view milliseconds) {
    return paddedDate(localTimeOf(number::parse(milliseconds)));
}

std::string transTime(const LocalTime& time) {
    return fmt::format("{} {:02}:{:02}", paddedDate(time), time.hour, time.minute);
}

std::string millisecondToCnStr(double milliseconds) {
    const LocalTime time = localTimeOf(milliseconds);
    return fmt::format("{}年{}月{}日 {}", time.year, time.month, time.day, clockText(time));
}

std::string millisecondToCnWeekStr(double milliseconds) {
    const LocalTime time = localTimeOf(milliseconds);
    return fmt::format("{}年{}月{}日 星期{} {}", time.year, time.month, time.day,
                       Tools::toCNWeek(time.weekday), clockText(time));
}

std::string millisecondToMDStr(double milliseconds) {
    const LocalTime time = localTimeOf(milliseconds);
    return fmt::format("{}月{}日 {}", time.month, time.day, clockText(time));
}

// Cuts the digits by position and parses nothing, so leading zeros stay as given and the values
// are not checked.
std::string transTimeByString(std::string_view digits) {
    const auto field = [&](int start, int count) { return text::substr(digits, start, count); };
    return fmt::format("{}-{}-{} {}:{}", field(0, 4), field(4, 2), field(6, 2), field(8, 2), field(10, 2));
}

LocalTime stringToDate(std::string_view digits) {
    const auto field = [&](int start, int count) {
        return number::parseInt(text::substr(digits, start, count));
    };
    // The trip to a moment and back fills in the weekday, which the digits do not give.
    const Clock& clock = Clock::getInstance();
    return clock.toLocal(clock.fromLocal({.year = field(0, 4),
                                          .month = field(4, 2),
                                          .day = field(6, 2),
                                          .hour = field(8, 2),
                                          .minute = field(10, 2),
                                          .second = field(12, 2)}));
}

std::string getNowDateString() {
    return clockText(Clock::getInstance().localTime());
}

int getCurrSecTime() {
    return Clock::getInstance().localTime().second;
}

double getLocalSecTime() {
    return static_cast<double>(Clock::getInstance().wallTime());
}

double getLongTime(double a, double b, double c) {
    return a + c - b;
}

std::string formatTime(std::int64_t number) {
    // The width is a minimum: 7 gives "07", and 123 stays "123".
    return fmt::format("{:02}", std::max<std::int64_t>(number, 0));
}

std::string secondToDayStr(double seconds) {
    // 93600 seconds are 26 hours and read as 1 day and 2 hours; minutes left over are dropped.
    const std::int64_t hours = durationOf(seconds).hours;
    return StringTool::changeTxt("{0}天{1}小时", hours / kHoursPerDay, hours % kHoursPerDay);
}

std::string getBiaoString(double seconds, int mode) {
    if (mode == 1) {
        return TimerUtil::formToTimeString(seconds);
    }
    const Duration left = durationOf(seconds);
    // 3723 seconds show as "02:03" here and as "01:02:03" in mode 1.
    return fmt::format("{:02}:{:02}", left.minutes, left.seconds);
}

// Without `full`, zero gives an empty text, since no part is added. 3605000 milliseconds are 1
// hour, 0 minutes and 5 seconds and read as "60分5秒"; at 3660000 the hour is named, as in "1小时1分".
std::string getBiaoCNString(double milliseconds, bool full) {
    Duration left = durationOf(milliseconds / kMillisecondsPerSecond);
    if (left.hours == 1 && left.minutes == 0) {
        // The first hour reads as 60 minutes until it is a minute over.
        left = {0, kMinutesPerHour, left.seconds};
    }
    std::string result;
    if (left.hours != 0) {
        result += fmt::format("{}小时", left.hours);
    }
    // Zero minutes are still written between hours and seconds, so 7205 seconds give "2小时0分5秒",
    // while 7200 give just "2小时".
    if (full || left.minutes != 0 || (left.hours != 0 && left.seconds != 0)) {
        result += fmt::format("{}分", left.minutes);
    }
    if (full || left.seconds != 0) {
        result += fmt::format("{}秒", left.seconds);
    }
    return result;
}

} // namespace DateUtil

std::string TimerUtil::formToTimeString(double seconds, std::string_view first, std::string_view second) {
    const Duration left = durationOf(seconds);
    // The hours keep growing past a day: with the default separators, 90000 seconds give
    // "25:00:00".
    return fmt::format("{:02}{}{:02}{}{:02}", left.hours, first, left.minutes, second, left.seconds);
}

} // namespace korivan
