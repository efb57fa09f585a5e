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
/// Named in the shared event table, but raised and heard by nothing.
inline constexpr Event<> REFRESHI_GAME{"refreshi_game"};
inline constexpr Event<> ENTHRALLMENT_CLICK{"enthrallmentClick"};
inline constexpr Event<> ENTHRALLMENT_POST_ID{"enthrallmentPostId"};
inline constexpr Event<> ENTHRALLMENT_RISE_FORM{"enthrallmentRiseForm"};
inline constexpr Event<> ENTHRALLMENT_RISE_NOTIFY{"enthrallmentRiseNotify"};
inline constexpr Event<> VOICE_SOUND{"voice_sound"};
} // namespace EventName

} // namespace korivan
