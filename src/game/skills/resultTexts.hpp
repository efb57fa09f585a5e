/// What the player is told about the replies of the skill commands.
#pragma once

#include <string>
#include <string_view>

namespace korivan::SkillResults {

/// What learning a skill, or raising it from `oldLevel`, has cost in one currency.
std::string cost(std::string_view skillName, int oldLevel, std::string_view currency, int amount);
std::string saving(int copper);
/// Empty for an unknown code.
std::string spouseTeleport(int code, int secondsLeft);

} // namespace korivan::SkillResults
