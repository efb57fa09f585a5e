/// Bus events of the cross-server championship.
#pragma once

#include "base/Event.hpp"

namespace korivan {

struct ChampionshipPairing;
struct ChampionshipPrizes;
struct SCMD45001;
struct SCMD45007;
struct SCMD45010;
struct SCMD45011;
struct SCMD45012;
struct SCMD45013;
struct SCMD45015;
struct SCMD45018;
struct SCMD45019;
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

// The league's windows.
inline constexpr Event<> OPEN_REGIST_VIEW{"open_regist_view"};
inline constexpr Event<> OTHER_SCREEN{"other_screen"};
inline constexpr Event<> CLOSE_RELIVE{"close_relive"};

// Raised on `ServerGymkManager` with the reply that brought the change.
inline constexpr Event<SCMD45001> HISTORY_CHANGE{"history_change"};
inline constexpr Event<SCMD45007> CHECK_TEAMDATA{"check_teamdata"};
inline constexpr Event<SCMD45010> MACTHTEAM_CHANGE{"macthTeam_change"};
/// Only for a list that is not empty.
inline constexpr Event<SCMD45011> AGANIST_CHANGE{"aganist_change"};
inline constexpr Event<SCMD45012> INTEGRAL_CHANGE{"integral_change"};
inline constexpr Event<SCMD45013> REGIST_TYPE{"regist_type"};
inline constexpr Event<SCMD45015> FIGHTING_CHANGE{"fighting_change"};
inline constexpr Event<SCMD45018> RESULT_CHANGE{"result_change"};
inline constexpr Event<SCMD45019> OTHERRESULT_CHANGE{"otherResult_change"};

// Named, but nothing raises or hears them.
inline constexpr Event<> REGISTINFO_UPDATA{"registInfo_updata"};
inline constexpr Event<> CHATBAR_CHANGE{"chatbar_change"};
inline constexpr Event<> PHARMACY_UPDATE{"pharmacy_update"};
} // namespace GymkEvent

} // namespace korivan
