/// The faction battlefield as other features of the stand-in see it.
#pragma once

namespace korivan::standin {

inline constexpr int kBattlefieldScene = 610;
/// The shop of battlefield points, and the catalogue's tag of its prices.
inline constexpr int kBattlefieldShop = 10219;
inline constexpr const char* kBattlefieldPriceTag = "jjjf";

} // namespace korivan::standin
