#include "game/friends/intimacy.hpp"

#include "base/text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace korivan {
namespace {

struct Grade {
    int leastPoints;
    int experiencePercent;
    /// How many of `kFurtherBonuses` it has.
    int furtherBonuses;
};

constexpr std::array kGrades{
    Grade{1, 100, 0},     Grade{1000, 105, 0},  Grade{4000, 105, 1},
    Grade{9000, 110, 1},  Grade{16000, 110, 2}, Grade{25000, 115, 2},
    Grade{40000, 115, 3}, Grade{65000, 120, 3}, Grade{100000, 120, 4},
};
constexpr std::array kFurtherBonuses{"法力上限+200", "气血上限+300", "全抗+150", "攻击上限+100"};

} // namespace

int intimacyGrade(int points) {
    return static_cast<int>(
        std::ranges::count_if(kGrades, [points](const Grade& grade) { return points >= grade.leastPoints; }));
}

std::string intimacyBonuses(int points) {
    const int number = intimacyGrade(points);
    if (number == 0) {
        return {};
    }
    const Grade& grade = kGrades[number - 1];
    std::vector<std::string> lines{fmt::format("怪物经验{}%", grade.experiencePercent)};
    lines.insert(lines.end(), kFurtherBonuses.begin(), kFurtherBonuses.begin() + grade.furtherBonuses);
    return fmt::format("<font color='#00B050'>{}</font>", text::join(lines, "；\n"));
}

std::string getIntimacyBuff(int points) {
    return intimacyGrade(points) == 0 ? "" : "好友增益效果：\n" + intimacyBonuses(points);
}

} // namespace korivan
