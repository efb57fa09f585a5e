/*
 * Turns a luck grade into display text: each getter looks its row up through one range check and
 * returns an empty string when there is none, so callers may pass unchecked numbers.
 */
#include "game/guild/guildMissionLuck.hpp"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace korivan::GuildMissionLuck {
namespace {

struct Grade {
    std::string_view luckName;
    std::string_view color;
    std::string_view rateName;
    std::string_view star;
};

// Rows run in grade order from kLowest. Raising kHighest without adding a row still compiles and
// leaves empty strings.
constexpr std::array<Grade, kHighest> kGrades{{
    {"运气平平", "#ffffff", "较低", "whiteStar"},
    {"小有运道", "#00ff33", "低", "greenStar"},
    {"吉星高照", "#00FFFF", "中", "bluStar"},
    {"至尊宝", "#e8ef38", "高", "yellowStar"},
    {"双倍卡", "#8800FF", "很高", "purpleStar"},
}};

const Grade* gradeOf(int grade) {
    // Grade 2 reads index 1, the green row; 0 and 6 give null.
    return grade >= kLowest && grade <= kHighest ? &kGrades[grade - kLowest] : nullptr;
}

std::string inColor(const Grade* grade, std::string_view words) {
    return grade == nullptr ? "" : fmt::format("<font color='{}'>{}</font>", grade->color, words);
}

} // namespace

std::string GetLuckName(int grade) {
    const Grade* const known = gradeOf(grade);
    // The null test must come first, because the argument already dereferences the row.
    return known == nullptr ? "" : inColor(known, known->luckName);
}

std::string GetColor(int grade) {
    const Grade* const known = gradeOf(grade);
    return known == nullptr ? "" : std::string(known->color);
}

std::string GetRateName(int grade) {
    const Grade* const known = gradeOf(grade);
    return known == nullptr ? "" : inColor(known, known->rateName);
}

std::string starPicture(int grade) {
    const Grade* const known = gradeOf(grade);
    return known == nullptr ? "" : std::string(known->star);
}

} // namespace korivan::GuildMissionLuck
