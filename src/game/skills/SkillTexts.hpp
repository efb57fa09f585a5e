/// The pieces of markup from which the tooltips of skills are put together.
#pragma once

#include <string>
#include <string_view>

namespace korivan {

class SkillVo;
struct LevelVo;
struct SkillNeeds;

namespace SkillTexts {

/// The integer part of `total` times a share that was written in decimals: 0.29 of 100 is 29,
/// although the nearest real to that product lies just below.
int wholeShareOf(int total, double share);

/// A value written with a decimal point as a percentage, any other as it stands.
std::string changeNum(std::string_view value);

std::string heading(std::string_view name, std::string_view kind);
std::string unlearned(bool canLearn);
std::string currentLevel(int level);
/// With a red line for each need that the role does not meet.
std::string nextLevel(int level, const SkillNeeds& needs);
std::string highestLevel();
std::string description(std::string_view words);
std::string levelLines(const SkillVo& skill, const LevelVo& row);

/// The whole tooltip of a `SkillAction`; empty for any other id.
std::string actionTip(int id);

} // namespace SkillTexts
} // namespace korivan
