/// The titles that a pet earns by its quality and its growth.
#pragma once

#include <cstdint>
#include <string>

namespace korivan::petTitles {

/// Each scale has the bands 1 to 6; band 0 has no title.
int qualityBand(int quality);
int growthBand(int growth);
std::uint32_t getGrowColor(int band);

/// Markup: both titles in their colours, joined by a dot when the pet has both.
std::string getDesignationStr(int quality, int growth);

} // namespace korivan::petTitles
