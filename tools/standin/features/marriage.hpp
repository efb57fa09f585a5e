// What the stand-in's other features may read of the wedding's scenes.
#pragma once

namespace korivan::standin {

/// The banquet hall and the bridal chamber.
inline constexpr int kWeddingHall = 215;
inline constexpr int kBridalChamber = 216;

} // namespace korivan::standin
