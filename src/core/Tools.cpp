/*
 * Turns numbers into the texts that players read, and some texts back into numbers. Names come
 * from constant tables in two ways: by exact code through `textOfCode`, or by range through
 * `rankOf`, which takes the first row whose bound lies above the value. Coin parts are worked out
 * in doubles and narrowed to int last. The one state kept here is the slot for the thing being
 * moved, which its setter and getter share.
 */
#include "core/Tools.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/CodeText.hpp"
#include "core/DateUtil.hpp"
#include "platform/Clock.hpp"
#include "platform/Loop.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace korivan::Tools {
namespace {

constexpr double kCopperPerFirstPart = 10000;
constexpr double kCopperPerSecondPart = 100;
constexpr int kLastEquipmentKind = 12;

constexpr CodeText kNumerals[] = {{0, "零"}, {1, "一"}, {2, "二"}, {3, "三"}, {4, "四"}, {5, "五"},
                                  {6, "六"}, {7, "七"}, {8, "八"}, {9, "九"}, {10, "十"}};
constexpr CodeText kWeekdays[] = {{0, "日"}, {1, "一"}, {2, "二"}, {3, "三"},
                                  {4, "四"}, {5, "五"}, {6, "六"}};
constexpr CodeText kCareers[] = {{1, "烈阳"}, {2, "苍穹"}, {3, "乾坤"}, {4, "皓月"}, {5, "星辰"}};
// The third name ends in a no-break space, here and in the coloured table, so it does not compare
// equal to its two visible characters alone.
constexpr CodeText kCamps[] = {{1, "人皇"}, {2, "仙帝"}, {3, "妖尊\u00A0"}};
constexpr CodeText kColouredCamps[] = {{1, "<font color='#FFCF00'>人皇</font>"},
                                       {2, "<font color='#990099'>仙帝</font>"},
                                       {3, "<font color='#39FF0B'>妖尊\u00A0</font>"}};
constexpr CodeText kCampInitials[] = {{1, "<font color='#FFCF00'>人</font>"},
                                      {2, "<font color='#990099'>仙</font>"},
                                      {3, "<font color='#39FF0B'>妖</font>"}};

/// The name of the values below a bound.
struct Rank {
    // Exclusive: a value equal to the bound belongs to the next row.
    int below;
    std::string_view name;
};

constexpr Rank kCultivationRanks[] = {{1000, "无"},     {2000, "旋照"},  {4000, "开光"},  {8000, "熔合"},
                                      {15500, "心动"},  {31000, "灵寂"}, {62000, "出窍"}, {120000, "分神"},
                                      {220000, "合体"}, {400000, "渡劫"}};
// The row for 501 serves the single value 500, since 499 already stops at the row before it and
// 501 goes on to the next.
constexpr Rank kKillerTitles[] = {{101, "杯具"},     {500, "悲剧英雄"},  {501, "无"},
                                  {601, "欺凌弱小"}, {2001, "杀人如麻"}, {5001, "杀戮成性"},
                                  {10001, "百人斩"}, {30001, "千人斩"},  {100001, "杀神传说"}};

// The rows must stand in ascending order, because the first match wins. With the cultivation
// table, 999 gives the first name and 1000 the second; from 400000 on no row matches and `beyond`
// is returned.
std::string rankOf(std::span<const Rank> ranks, int value, std::string_view beyond) {
    const auto rank = std::ranges::find_if(ranks, [&](const Rank& row) { return value < row.below; });
    return std::string(rank == ranks.end() ? beyond : rank->name);
}

// The amount may carry a fraction, which belongs to the next smaller part. Flooring drops it, so a
// part below 1 also becomes the empty text.
std::string coinPart(double amount) {
    const int part = number::floor(amount);
    return part == 0 ? std::string() : std::to_string(part);
}

// Holds a counted reference, so the object stays alive until another one, or null, takes its
// place.
struct MovingSlot : Object, Single<MovingSlot> {
    Ref<Object> data;
};

} // namespace

// Each remainder strips the larger parts before the division: 1234567 gives 123, then 4567 / 100 =
// 45 and last 67.
Coin copperToCoin(int amount) {
    return {coinPart(amount / kCopperPerFirstPart),
            coinPart(std::fmod(amount, kCopperPerFirstPart) / kCopperPerSecondPart),
            coinPart(std::fmod(amount, kCopperPerSecondPart))};
}

// The factors are doubles, so large parts do not overflow an int while they are summed; the
// conversion comes once, at the end.
int coinToCopper(std::string_view n1, std::string_view n2, std::string_view n3) {
    return number::toInt(number::parseInt(n1) * kCopperPerFirstPart +
                         number::parseInt(n2) * kCopperPerSecondPart + number::parseInt(n3));
}

std::string numberFormat(std::int64_t number) {
    constexpr std::size_t kGroup = 3;
    std::string digits = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so an inserted comma does not shift the places still to come. The sign
    // is left out of the count: otherwise -123456 would become "-,123,456" instead of "-123,456".
    for (std::size_t end = digits.size(); end > firstDigit + kGroup; end -= kGroup) {
        digits.insert(end - kGroup, 1, ',');
    }
    return digits;
}

std::string copperToStr(int amount) {
    return numberFormat(amount);
}

int strToCopper(std::string_view text) {
    constexpr int kLongestAmount = 10;
    std::string digits = text::replaceAll(text, ",", "");
    const double value = number::parse(digits);
    // The value is compared as a double, before it has to fit an int. 2147483648 has ten digits
    // and is one above the largest int, so it is cut to 214748364, while 2147483647 stays whole.
    if (text::length(digits) >= kLongestAmount && (value > std::numeric_limits<int>::max() || value <= 0)) {
        digits = text::slice(digits, 0, -1);
    }
    return number::parseInt(digits);
}

int getGoodsKind(int kind) {
    return kind >= 0 && kind <= kLastEquipmentKind ? 1 : 0;
}

std::string toChinese(int number) {
    return textOfCode(kNumerals, number);
}

std::string toCNWeek(int weekday) {
    return textOfCode(kWeekdays, weekday);
}

std::string careerConversion(int career) {
    return textOfCode(kCareers, career, "不限");
}

std::string campConversion(int camp) {
    return textOfCode(kCamps, camp, "无阵营");
}

std::string campConversionWithColor(int camp) {
    return textOfCode(kColouredCamps, camp, "无阵营");
}

std::string campConversionSingle(int camp) {
    return textOfCode(kCampInitials, camp, "无");
}

std::string cultivationConversion(int points) {
    return rankOf(kCultivationRanks, points, "大乘");
}

std::string designationConversion(int pkValue) {
    return rankOf(kKillerTitles, pkValue, "无");
}

std::string timeConversion(double seconds, std::string_view format) {
    // The clock takes milliseconds. The fields are printed as plain numbers, so five past nine
    // reads "9:5" and the weekday is a digit.
    const LocalTime time = Clock::getInstance().toLocal(number::toInt64(seconds * 1000));
    if (format == "date") {
        return fmt::format("{}-{}-{}", time.year, time.month, time.day);
    }
    if (format == "mm-dd hh-MM") {
        return fmt::format("{}-{} {}:{}", time.month, time.day, time.hour, time.minute);
    }
    return fmt::format("{}//{} {}:{}", time.month, time.weekday, time.hour, time.minute);
}

std::string timeConversion(std::string_view seconds, std::string_view format) {
    return timeConversion(number::parse(seconds), format);
}

std::string timeConvert(int seconds) {
    return TimerUtil::formToTimeString(seconds, " : ", " : ");
}

bool checkUnicode(std::string_view text) {
    constexpr char16_t kFirstFullWidthForm = 0xFF00;
    // Compares UTF-16 units, not whole characters. A character outside the 16-bit range is stored
    // as two surrogates, which lie between D800 and DFFF, so it does not count.
    return std::ranges::any_of(text::toUtf16(text),
                               [](char16_t unit) { return unit >= kFirstFullWidthForm; });
}

bool checkHanEnNum(std::string_view text) {
    // Folding both capitals first lets one search cover all four mixtures of case. The letters
    // must be adjacent, and the ordinary ASCII "gm" does not match.
    return text::contains(text::replaceAll(text::replaceAll(text, "Ｇ", "ｇ"), "Ｍ", "ｍ"), "ｇｍ");
}

void sleep(double milliseconds, const Callback<>& handler) {
    Loop::getInstance().delay(milliseconds, handler);
}

void setMovingData(const Ref<Object>& data) {
    MovingSlot::getInstance().data = data;
}

// Reading leaves the slot filled; passing null to `setMovingData` empties it.
Ref<Object> getMovingData() {
    return MovingSlot::getInstance().data;
}

} // namespace korivan::Tools
