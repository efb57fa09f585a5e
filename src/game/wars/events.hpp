/// Bus events of the guild war and the city siege.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"

namespace korivan {

class DisplayObject;

namespace EventName {
inline constexpr Event<> SIEGEBATTLE_REWARDS_GET_ALL{"siegebattle_rewards_get_all"};
inline constexpr Event<> SIEGEBATTLE_REWARDS_AUTO_ASSIGN{"siegebattle_rewards_auto_assign"};
inline constexpr Event<> BATTLEGROUND_SIGNUP{"BATTLEGROUND_SIGNUP"};
inline constexpr Event<> BATTLEGROUND_GOING{"BATTLEGROUND_GOING"};
/// The kind of leaving; 0 from an NPC.
inline constexpr Event<int> BATTLEGROUND_LEAVE{"BATTLEGROUND_LEAVE"};
inline constexpr Event<> BATTLEGROUND_REVIEW{"BATTLEGROUND_REVIEW"};
inline constexpr Event<> BATTLEGROUND_DESC{"BATTLEGROUND_DESC"};
inline constexpr Event<> BATTLEGROUND_RANK{"BATTLEGROUND_RANK"};
inline constexpr Event<> BATTLEGROUND_AWARD{"BATTLEGROUND_AWARD"};
/// This and the next three carry the flag or stronghold actor.
inline constexpr Event<Ref<DisplayObject>> BATTLEGROUND_TAKE{"BATTLEGROUND_TAKE"};
inline constexpr Event<Ref<DisplayObject>> BATTLEGROUND_PICKUP{"BATTLEGROUND_PICKUP"};
inline constexpr Event<Ref<DisplayObject>> BATTLEGROUND_TURN_IN{"BATTLEGROUND_TURN_IN"};
inline constexpr Event<Ref<DisplayObject>> BATTLEGROUND_OCCUPY{"BATTLEGROUND_OCCUPY"};
/// 1 white, 2 green, 3 blue.
inline constexpr Event<int> BATTLEGROUND_AUTO_TAKE_FLAG{"BATTLEGROUND_AUTO_TAKE_FLAG"};
/// 1 the advanced stronghold, 2 the public one.
inline constexpr Event<int> BATTLEGROUND_AUTO_TURN_IN{"BATTLEGROUND_AUTO_TURN_IN"};
/// Walk to the dragon tower of the city siege.
inline constexpr Event<> SIEGEBATTLE_FIND_DRAGONTOWER{"siegebattle_find_dragontower"};
/// The own role has died in the city siege.
inline constexpr Event<> SIEGEBATTLE_DEAD{"siegebattle_dead"};
/// The own role has died in the god-evil event.
inline constexpr Event<> GOD_EVIL_RELIVE{"GodEvilFightingRelive"};

// What the city siege's NPCs offer.
inline constexpr Event<> SIEGEBATTLE_SIGNUP{"siegebattle_signup"};
inline constexpr Event<> SIEGEBATTLE_INTO_SCENE{"siegebattle_into_scene"};
inline constexpr Event<> SIEGEBATTLE_DESC{"siegebattle_desc"};
inline constexpr Event<> SIEGEBATTLE_REVIEW{"siegebattle_review"};
inline constexpr Event<> SIEGEBATTLE_RANK_VIEW{"siegebattle_rank_view"};
inline constexpr Event<> SIEGEBATTLE_COLLECT_TAX{"siegebattle_collect_tax"};
inline constexpr Event<> SIEGEBATTLE_EXIT{"siegebattle_exit"};

// The city siege's own windows and HUD.
/// A tap on the siege icon outside the siege: the intro window opens or closes.
inline constexpr Event<> SIEGEBATTLE_SHOW_ENTRANCE{"siegebattle_show_entrance"};
/// The encourage skill, by key A or the skill bar's button.
inline constexpr Event<> SIEGEBATTLE_GUWU_SKILL{"siegebattle_guwu_skill"};
inline constexpr Event<> SIEGEBATTLE_RANK_BANG{"siegebattle_rank_bang"};
inline constexpr Event<> SIEGEBATTLE_RANK_PERSON{"siegebattle_rank_person"};
/// The records tab asked for: 1 guild merit, 2 damage score, 3 personal merit.
inline constexpr Event<int> SIEGEBATTLE_ASK_RECORD{"siegebattle_ask_record"};
/// The records panel has been put up and makes itself visible.
inline constexpr Event<> SIEGEBATTLE_SHOW_RECORDVIEW{"siegebattle_show_recordview"};
} // namespace EventName

} // namespace korivan
