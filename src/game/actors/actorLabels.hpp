/// The texts that actors carry, outlined so that they read on any ground.
#pragma once

#include "display/text/TextField.hpp"

namespace korivan {

/// The yellow of the names of monsters and NPCs.
inline constexpr std::uint32_t kCreatureNameColor = 0xEDDA36;
inline constexpr double kActorNameSize = 18;
/// Longer than any name of the game: what a server made longer is cut short rather than running across the
/// screen.
inline constexpr int kLongestActorName = 16;

/// A field that fits itself to its text and takes no pointer input.
Ref<TextField> makeActorLabel(const TextFormat& format);

} // namespace korivan
