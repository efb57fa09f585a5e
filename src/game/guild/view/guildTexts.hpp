/// How the guild windows write a level, a day, a realm and a player's VIP status.
#pragma once

#include "base/Ref.hpp"
#include "game/shell/tips/TipHelps.hpp"

#include <cstdint>
#include <string>

namespace korivan {

class DisplayObjectContainer;
class MovieClip;

namespace guildText {

inline constexpr std::uint32_t kOnline = 0xFFFFFF;
inline constexpr std::uint32_t kOffline = 0x666666;
inline constexpr std::uint32_t kHover = 0xFFFF00;

/// "Lv.7"
std::string level(int level);
/// The local day of a time in seconds since 1970, as 2014-03-07.
std::string day(int seconds);
/// The colour of a realm's name in the guild lists.
std::uint32_t realmColor(int realm);

} // namespace guildText

/// The VIP mark left of a player's name: its first frame and no tooltip for none, the VIP label as its
/// tooltip otherwise. A type beyond the last label is still a VIP and shows the last one.
class VipMark {
public:
    /// The mark is made the first time a VIP player is shown.
    void show(DisplayObjectContainer& row, double x, double y, int vipType);

private:
    Ref<MovieClip> mark_;
    Ref<TipHelps> tip_;
    int tipFor_ = -1;
};

} // namespace korivan
