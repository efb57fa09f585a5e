/// Bus events of the session: entering the world, the choice of line and the play-time limit.
#pragma once

#include "base/Event.hpp"

#include <string>

namespace korivan {

struct IdentityForm {
    std::string name{};
    std::string id{};
};

namespace EventName {
/// Raised at the first scene entry after each login, before that entry's INTOSCENE.
inline constexpr Event<> GAME_START{"gameStart"};
/// Empties the local resource cache.
inline constexpr Event<> CLEAN_FLASH_CACHE{"cleanFlashCache"};
inline constexpr Event<> SHOW_UI_LINE{"showUILine"};
inline constexpr Event<IdentityForm> ENTHRALLMENT_POST_TO_7305{"enthrallmentPostTo7305"};
} // namespace EventName

} // namespace korivan
