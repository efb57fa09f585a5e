/// What the intimacy between two friends is worth in a team.
#pragma once

#include <string>

namespace korivan {

/// From 1 to 9; 0 without a point.
int intimacyGrade(int points);
/// The bonuses of the points' grade as markup, one a line.
std::string intimacyBonuses(int points);
/// The name of the points' grade as markup, in the grade's colour; empty without a point.
std::string intimacyRelation(int points);
/// The frame of the heart symbol, from 1 to 10.
int getIntimacyHeart(int points);
/// The tooltip of the heart; empty without a point.
std::string getIntimacyInfo(int points);
/// The tooltip of the team bonus; empty without a point.
std::string getIntimacyBuff(int points);

} // namespace korivan
