/*
 * Turns intimacy points into a grade, and the grade into the texts and the heart frame shown for
 * it. Every function goes through intimacyGrade(), so the thresholds in the grade table alone
 * decide where a level begins, and grade 0 is handled before a table is indexed.
 */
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

// Must stay in ascending order of points, because a grade is the count of thresholds reached. Each
// entry needs a matching one in kRelations, and furtherBonuses may not exceed the size of
// kFurtherBonuses.
constexpr std::array kGrades{
    Grade{1, 100, 0},     Grade{1000, 105, 0},  Grade{4000, 105, 1},
    Grade{9000, 110, 1},  Grade{16000, 110, 2}, Grade{25000, 115, 2},
    Grade{40000, 115, 3}, Grade{65000, 120, 3}, Grade{100000, 120, 4},
};
/// By grade, from 1.
constexpr std::array kRelations{
    "一面之交",
    "<font color='#00B050'>点头之交</font>",
    "<font color='#00B050'>芝兰之交</font>",
    "<font color='#0070C0'>道义之交</font>",
    "<font color='#0070C0'>八拜之交</font>",
    "<font color='#0070C0'>推心之交</font>",
    "<font color='#FFFF00'>莫逆之交</font>",
    "<font color='#FFFF00'>白首之交</font>",
    "<font color='#FFFF00'>刎颈之交</font>",
};

constexpr std::array kFurtherBonuses{"法力上限+200", "气血上限+300", "全抗+150", "攻击上限+100"};

} // namespace

// With 4000 points the thresholds 1, 1000 and 4000 are met, which gives grade 3. Zero or negative
// points meet none.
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
    // Bonuses are cumulative and taken from the front, so their order in the table matters: grade
    // 3 has one and adds only the first to its 105%.
    lines.insert(lines.end(), kFurtherBonuses.begin(), kFurtherBonuses.begin() + grade.furtherBonuses);
    return fmt::format("<font color='#00B050'>{}</font>", text::join(lines, "；\n"));
}

std::string intimacyRelation(int points) {
    const int grade = intimacyGrade(points);
    return grade == 0 ? "" : kRelations[grade - 1];
}

// Frames start at 1, so frame 1 stands for no grade and grade 9 shows frame 10.
int getIntimacyHeart(int points) {
    return intimacyGrade(points) + 1;
}

std::string getIntimacyInfo(int points) {
    const int grade = intimacyGrade(points);
    if (grade == 0) {
        return {};
    }
    return fmt::format("亲密度：{}\n亲密度等级：{}\n关系：{}\n与TA组队可享有：\n{}", points, grade,
                       kRelations[grade - 1], intimacyBonuses(points));
}

std::string getIntimacyBuff(int points) {
    return intimacyGrade(points) == 0 ? "" : "好友增益效果：\n" + intimacyBonuses(points);
}

} // namespace korivan
