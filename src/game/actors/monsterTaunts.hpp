/// What a monster may say when the own role hits it.
#pragma once

#include <optional>
#include <string>

namespace korivan {

/// A line drawn at random; none for a type that never taunts.
std::optional<std::string> pickMonsterTaunt(int typeId);

} // namespace korivan
