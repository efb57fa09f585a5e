/// The texts of dates, clock times and countdowns. Moments count from 1970 and show in local time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korivan {

struct LocalTime;

/// Milliseconds do not fit an `int`: pass a server time as `seconds * 1000.0`.
namespace DateUtil {

/// "2012-3-4 05:06:07"
std::string millisecondToStr(double milliseconds);
/// "2012-03-04 05:06:07"
std::string millisecondToStr2(double milliseconds);
/// "2012-03-04"
std::string secondToStr(double seconds);
/// "2012-03-04"
std::string transDate(std::string_view milliseconds);
/// "2012-03-04 05:06"
std::string transTime(const LocalTime& time);
/// "2012年3月4日 05:06:07"
std::string millisecondToCnStr(double milliseconds);
/// "2012年3月4日 星期日 05:06:07"
std::string millisecondToCnWeekStr(double milliseconds);
/// "3月4日 05:06:07"
std::string millisecondToMDStr(double milliseconds);
/// "201203040506" becomes "2012-03-04 05:06".
std::string transTimeByString(std::string_view digits);
/// Reads "20120304050607".
LocalTime stringToDate(std::string_view digits);

/// The device's clock as "05:06:07".
std::string getNowDateString();
/// The seconds field of the device's clock.
int getCurrSecTime();
/// The device's clock in milliseconds, despite the name.
double getLocalSecTime();
/// a + c - b.
double getLongTime(double a, double b, double c);
/// At least two digits; a negative number counts as 0.
std::string formatTime(std::int64_t number);

/// "1天2小时"
std::string secondToDayStr(double seconds);
/// Mode 1 gives "01:02:03"; any other gives "02:03", the minutes within the hour.
std::string getBiaoString(double seconds, int mode = 1);
/// "1小时2分3秒", without the parts that are zero unless `full` is set.
std::string getBiaoCNString(double milliseconds, bool full = false);

} // namespace DateUtil

namespace TimerUtil {

/// Hours, minutes and seconds, each of at least two digits, with the separators between them.
std::string formToTimeString(double seconds, std::string_view first = ":", std::string_view second = ":");

} // namespace TimerUtil
} // namespace korivan
