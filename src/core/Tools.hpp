/// The small helpers of every window: money and number texts, the names of careers, camps and ranks, and
/// two text checks. The helpers that draw are in `displayTools.hpp`.
#pragma once

#include "base/Callback.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korivan::Tools {

/// An amount of copper as ten-thousands, hundreds and units. A part that is 0 is the empty text.
struct Coin {
    std::string n1;
    std::string n2;
    std::string n3;
};

Coin copperToCoin(int amount);
int coinToCopper(std::string_view n1, std::string_view n2, std::string_view n3);
/// "1,234,567".
std::string numberFormat(std::int64_t number);
std::string copperToStr(int amount);
/// Reads what a player typed. A text that has grown too long for an amount loses its last character.
int strToCopper(std::string_view text);
/// 1 for the kinds 0 to 12, else 0.
int getGoodsKind(int kind);

/// The numerals up to ten; the empty text for any other number.
std::string toChinese(int number);
/// 0 is Sunday.
std::string toCNWeek(int weekday);
std::string careerConversion(int career);
std::string campConversion(int camp);
std::string campConversionWithColor(int camp);
/// One coloured character.
std::string campConversionSingle(int camp);
std::string cultivationConversion(int points);
/// The killer title of a PK value.
std::string designationConversion(int pkValue);
/// Growth steps have no names.
inline std::string petGrowStep(int /*step*/, bool /*flag*/ = false) {
    return {};
}

/// Seconds since 1970, in local time and unpadded: "date" gives Y-M-D, "mm-dd hh-MM" gives M-D h:m, and
/// any other format M//w h:m.
std::string timeConversion(double seconds, std::string_view format = "date");
std::string timeConversion(std::string_view seconds, std::string_view format = "date");
/// A duration as "01 : 02 : 03".
std::string timeConvert(int seconds);

/// Whether the text holds a full-width form.
bool checkUnicode(std::string_view text);
/// Whether the text holds the full-width "ｇｍ" in either case, with which a player could pose as staff.
bool checkHanEnNum(std::string_view text);

/// Calls back once after the delay.
void sleep(double milliseconds, const Callback<>& handler);

/// One slot, shared by the whole client, for the thing that is being moved.
void setMovingData(const Ref<Object>& data);
Ref<Object> getMovingData();

template <class T>
void insertArray(std::vector<T>& target, std::vector<T> source) {
    target.insert(target.end(), source.begin(), source.end());
}

} // namespace korivan::Tools
