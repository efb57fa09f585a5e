// The server's calendar: its days begin at midnight in UTC+8, as its players' do.
#pragma once

#include "standin/GameServer.hpp"

#include <chrono>
#include <cstdint>

namespace korivan::standin {

struct CalendarDay {
    int year = 0;
    int month = 0;
    int day = 0;
};

/// The day of a moment in milliseconds since 1970.
inline CalendarDay calendarDayOf(std::int64_t milliseconds) {
    constexpr std::int64_t kZoneMs = std::int64_t{8} * 3600 * 1000;
    const std::chrono::sys_time<std::chrono::milliseconds> moment{
        std::chrono::milliseconds{milliseconds + kZoneMs}};
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(moment)};
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day()))};
}

inline CalendarDay today(const GameServer& server) {
    return calendarDayOf(server.now());
}

} // namespace korivan::standin
