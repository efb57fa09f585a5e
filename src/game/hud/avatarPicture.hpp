/// The addresses of a role's portraits.
#pragma once

#include <fmt/format.h>

namespace korivan {

/// Round, 56 x 56.
inline std::string avatarPictureUrl(int career, int sex) {
    return fmt::format("assets/icon/avatar/{}{}.png", career, sex);
}

/// The face of the bottom bar's character button.
inline std::string menuAvatarPictureUrl(int career, int sex) {
    return fmt::format("assets/icon/menuAvatar/{}{}_up.png", career, sex);
}

} // namespace korivan
