/// Bus events of the cross-server championship.
#pragma once

#include "base/Event.hpp"

namespace korivan {

struct ChampionshipPairing;
struct ChampionshipPrizes;
struct SCMD45102;
struct SCMD45119;

namespace GymkEvent {
/// On every entry into a league scene: 0 for scene 760, 1 for scene 750.
inline constexpr Event<int> ENTER_SERGYMK{"enter_sergymk"};
inline constexpr Event<> LEAVE_SERGYMK{"leave_sergymk"};
} // namespace GymkEvent

namespace EventName {
inline constexpr Event<> OPEN_VIEW_SERGYMKSINGLE{"open_view_serGymkSingle"};
inline constexpr Event<> CLOSE_VIEW_SERGYMKSINGLE{"close_view_serGymkSingle"};
inline constexpr Event<> ENTER_SERGYMKSINGLE{"enter_serGymkSingle"};
inline constexpr Event<> SHOW_RULE_SERGYMKSINGLE{"show_rule_serGymkSingle"};
inline constexpr Event<> SHOW_PRIZE_SERGYMKSINGLE{"show_prize_serGymkSingle"};
inline constexpr Event<> SHOW_MEDAL_SERGYMKSINGLE{"show_medal_serGymkSingle"};
inline constexpr Event<> SHOW_BATTLEFIELD_SERGYMKSINGLE{"show_battlefield_serGymkSingle"};
inline constexpr Event<ChampionshipPairing> SHOW_BET_SERGYMKSINGLE{"show_bet_serGymkSingle"};
inline constexpr Event<ChampionshipPairing> SHOW_WATCHGAME_SERGYMKSINGLE{"show_watchgame_serGymkSingle"};
inline constexpr Event<ChampionshipPairing> BET_SUCCESS_SERGYMKSINGLE{"bet success_serGymkSingle"};
inline constexpr Event<> REGIST_SUCCESS_SERGYMKSINGLE{"regist success_serGymkSingle"};
inline constexpr Event<SCMD45102> VIEW_CHANGE_SERGYMKSINGLE{"view_change_serGymkSingle"};
inline constexpr Event<ChampionshipPrizes> PRIZE_CHANGE_SERGYMKSINGLE{"prize_change_serGymkSingle"};
inline constexpr Event<SCMD45119> BATTLEFIELD_CHANGE_SERGYMKSINGLE{"battleField_change_serGymkSingle"};
inline constexpr Event<> SHOW_ENTERGLOW_SERGYMKSINGLE{"show_enterGlow_serGymkSingle"};
inline constexpr Event<> HIDE_ENTERGLOW_SERGYMKSINGLE{"hide_enterGlow_serGymkSingle"};
} // namespace EventName

/// Bus events of the cross-server league.
namespace GymkEvent {
/// Opens the league's relive window.
inline constexpr Event<> RELIVE{"relive"};

// What the league's NPCs offer.
inline constexpr Event<> GO_ASSEMBLY{"go_assembly"};
inline constexpr Event<> LEAVE_ASSEMBLY{"leave_assembly"};
inline constexpr Event<> RECEIVE_DRUG{"receive_drug"};
inline constexpr Event<> OPEN_SERVERGYMK_VIEW{"open_servergymk_view"};
inline constexpr Event<> OPEN_PHARMACY_VIEW{"open_pharmacy_view"};
inline constexpr Event<> OPEN_COPPER_VIEW{"open_copper_view"};
inline constexpr Event<> SHOP_VIEW{"shop_view"};
} // namespace GymkEvent

} // namespace korivan
