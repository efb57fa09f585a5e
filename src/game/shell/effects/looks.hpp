/// One-call looks for any display object: an outline, the grey of what is unavailable, and shared colours.
#pragma once

#include "base/Ref.hpp"

#include <cstdint>

namespace korivan {

class DisplayObject;

namespace TextGlow {
/// Replaces the target's filters by one glow. Colour 0 and blur 2 outline a text in black.
void setTagert(const Ref<DisplayObject>& target, std::uint32_t color = 0xFFFFFF, double blur = 4,
               double strength = 10, int quality = 1);
} // namespace TextGlow

/// Both replace all of the target's filters, and ignore an empty reference.
namespace ColorEffect {
void addDull(const Ref<DisplayObject>& target);
void removeDull(const Ref<DisplayObject>& target);
} // namespace ColorEffect

namespace ColorUtil {
/// Damage numbers over other actors.
inline constexpr std::uint32_t REDCOLOR = 0xFF0000;
inline constexpr std::uint32_t GREENHPCOLOR = 0x00FF00;
/// Damage numbers over the own role.
inline constexpr std::uint32_t YELLOWCOLOR = 0xFFFF00;
inline constexpr std::uint32_t TYPE1 = 0x39FF0B;
inline constexpr std::uint32_t TYPE2 = 0x00F0FF;
} // namespace ColorUtil

} // namespace korivan
