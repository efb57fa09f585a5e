/// What the medals of the cross-server championship amount to: a level, a title and bonuses.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace korivan {

class PlayerBaseVo;
class Sprite;

namespace Medals {

inline constexpr int kPointsALevel = 10;
/// The last lines of every medal tooltip.
inline constexpr std::string_view exStr =
    "<font color='#FFFF00'>使用霸者勋章可以增加霸者\n功勋，勋章从Korivan争霸中获\n得</font>";

/// From 0 to 30.
int levelOf(int total);
/// The band of the title, from 1 to 6: the frame of the medal picture and the colour of its digits.
int bandOf(int total);
/// The tooltip of a total of 10 or more. `spent` is what has gone into each of the four bonuses.
std::string getMedalStr(int total, const std::array<int, 4>& spent, bool withClickHint);

/// What the role has put into each of the four bonuses.
std::array<int, 4> spentOf(const PlayerBaseVo& role);
/// The medals that the role holds and has spent, which make its level and title; 0 to the largest `int`.
int totalOf(const PlayerBaseVo& role);
/// Replaces what `digits` holds with the level's two digits, in the colour of the band.
void showLevelDigits(Sprite& digits, int band, int level);

} // namespace Medals
} // namespace korivan
