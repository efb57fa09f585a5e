/// The guild war as other features of the stand-in see it.
#pragma once

#include "standin/Role.hpp"

namespace korivan::standin {

/// The NPCs whose merit shop sells for the guild war's merit, and the catalogue's tag of its prices.
inline constexpr int kGuildWarEnvoy = 21400;
inline constexpr int kGuildWarFieldEnvoy = 21401;
inline constexpr const char* kGuildWarPriceTag = "gx";
inline constexpr int kGuildWarGoods[] = {23001, 20102, 28401};

inline bool isGuildWarShop(int shop) {
    return shop == kGuildWarEnvoy || shop == kGuildWarFieldEnvoy;
}

/// The role's personal merit, which the merit shop takes.
int& guildWarMerit(Role& role);

} // namespace korivan::standin
