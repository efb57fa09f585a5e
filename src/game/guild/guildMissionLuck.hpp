/// The five luck grades of the guild blessing: a member's luck of the day and a mission's colour.
#pragma once

#include <string>

namespace korivan::GuildMissionLuck {

inline constexpr int kLowest = 1;
inline constexpr int kHighest = 5;

/// The luck name in its colour, as "<font color='#00ff33'>小有运道</font>"; "" for no grade.
std::string GetLuckName(int grade);
/// "#00ff33"; "" for no grade. Other features take these as a five-step quality colour.
std::string GetColor(int grade);
/// The chance of a mission's bonus item, in the grade's colour; "" for no grade.
std::string GetRateName(int grade);
/// The star picture of a grade; "" for no grade.
std::string starPicture(int grade);

} // namespace korivan::GuildMissionLuck
