/// Bus events of the arena.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"

namespace korivan {

class ArenaChallengerItem;
struct ChallengerIArenaInfoVO;

namespace ArenaEvent {

/// Asks for the arena's entrance window and shows it.
inline constexpr Event<> SHOW_UI_ARENA_VIEW{"show_ui_arena_view"};
/// The lobby's "领取奖励": the claim prompt of the ranking gift.
inline constexpr Event<> GET_ARENA_GIFT{"get_arena_gift"};
/// The answer to a challenge: 1 in person, 2 by the system.
inline constexpr Event<int> CHOSED_BATTLE_WAY{"chosed_battle_way"};
inline constexpr Event<> SHOW_UI_ARENA_RANKING{"show_ui_ranking"};
inline constexpr Event<> SHOW_UI_ARENARULEVIEW{"show_ui_arenaRuleView"};
/// The lobby's auto-defend box, as it now stands.
inline constexpr Event<bool> CHOSED_AUTOFIGHTING{"chosed_autofighting"};
/// Challenges that opponent.
inline constexpr Event<ChallengerIArenaInfoVO> CHOSED_CHALLENGER{"chosed_challenger"};
/// A card has been picked; the row marks it.
inline constexpr Event<Ref<ArenaChallengerItem>> CHOSED_CHALLENFER_ITEM{"chosed_challenger_item"};
/// The price of the cool-down's end, asked before it is bought.
inline constexpr Event<> CHANGE_CDTIME{"change_CDTime"};
/// The price of one more challenge, asked before it is bought.
inline constexpr Event<> CHANGE_REMAINDER_NUM{"change_remainder_num"};
/// Leaves the arena, from the lobby, the duel or its result.
inline constexpr Event<> EXIT_ARENA{"exit_arena"};
/// From the result back to the lobby, and out of the arena scene.
inline constexpr Event<> EXIT_FIGHTING_FROM_ARENA{"exit_fighting_from_arena"};

} // namespace ArenaEvent
} // namespace korivan
