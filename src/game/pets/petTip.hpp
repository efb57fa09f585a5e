/// The tooltip of any player's pet.
#pragma once

#include <cstdint>
#include <string>

namespace korivan {

struct SCMD41023;

std::uint32_t getPetNameColor(int quality);
std::string getPetTip(const SCMD41023& pet);

} // namespace korivan
