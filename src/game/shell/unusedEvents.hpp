/// The names of the shared event table that nothing raises or hears. One that gains a use moves to the
/// `events.hpp` of its feature and takes a payload there.
#pragma once

#include "base/Event.hpp"

namespace korivan {

namespace EventName {
// Declares event constants that pair a C++ name with a text name and carry no payload: the empty
// brackets of Event leave a handler no type to receive, while CLOSE on PopNotification names one.
// Being inline and constexpr, a constant can sit in a header that many sources include without
// breaking the one-definition rule. Nothing runs here and no order has to be kept. The text often
// cannot be derived from the constant's name, so look for both before moving or renaming one.
inline constexpr Event<> SHOW_UI_NEW_SQUAD{"showUINEWSquad"};
inline constexpr Event<> SHOW_UI_CHATROOM{"showUIChatRoom"};
inline constexpr Event<> SHOW_UI_HORSES{"showUIHorses"};
inline constexpr Event<> SHOW_UI_TREASURE{"showUITreasure"};
// The text puts UI ahead of Build and the constant puts it after, so a search for one spelling
// does not lead to the other.
inline constexpr Event<> SHOW_BUILD_UI_DIRECT{"showUIBuildDirect"};
// The text lacks the showUI prefix that its neighbours carry, so a filter on that prefix passes
// over it.
inline constexpr Event<> SHOW_UI_DIGGOODVIEW{"digGoodView"};
inline constexpr Event<> SHOW_UI_GAMETARGET{"showUIGameTarget"};
inline constexpr Event<> SEND_TO_EQUIPSTRENGTHEN{"SendtoEquipstrengthen"};
inline constexpr Event<> WELFARE_CLEAN_LOGIN_DAYCOUNT{"welfare_clean_login_daycount"};
inline constexpr Event<> WELFARE_GET_RANDOMREWARDS{"welfare_get_randomRewards"};
inline constexpr Event<> WELFARE_GET_OFFLINEREWARDS{"welfare_get_offLineRewards"};
// The constant says REFLESH and the text says reflash. The two are independent: renaming the
// constant leaves the text as it is.
inline constexpr Event<> WELFARE_REFLESH_OFFLINEREWARDS{"welfare_reflash_offLineRewards"};
inline constexpr Event<> WELFARE_SHOW_BT{"welfare_show_bt"};
inline constexpr Event<> FRIEND_DEL_STRANGER{"friend_del_stranger"};
inline constexpr Event<> FRIEND_DEL_GROUP{"friend_del_group"};
inline constexpr Event<> FRIEND_ADD_GROUP{"friend_add_group"};
inline constexpr Event<> FRIEND_CHECK_INFO{"friend_check_info"};
inline constexpr Event<> FRIEND_PRIVATE_CHAT_MINIMUM{"friend_private_chat_minimum"};
inline constexpr Event<> TREE_ITEM_EVT{"tree_item_evt"};
inline constexpr Event<> RESET_ITEM_Y{"reset_item_y"};
inline constexpr Event<> FRIEND_ALL_FLASH_STOP_ENDGLOW_FRIEND_BUTTON{
    "friend_all_flash_stop_endglow_friend_button"};
inline constexpr Event<> FRIEND_STRANGER_MINIMUM_ALL_STOP_FLASH{"friend_stranger_minimum_all_stop_flash"};
inline constexpr Event<> MENTORING_HAS_REPORT_GRADE{"mentoring_has_report_grade"};
inline constexpr Event<> MENTORING_HAS_ADD_MASTER{"mentoring_has_add_master"};
inline constexpr Event<> GUILD_BLESSING_SHOW_MEMBER{"guildBlessingShowMember"};
inline constexpr Event<> GUILD_RISE_GUILD_VIEW{"riseGuildView"};
// The text does not mention the guild, so a search of the texts for that word finds the neighbours
// but not this one.
inline constexpr Event<> GUILD_CLOSE_GUILD_CHECK_VIEW{"closeCheckView"};
inline constexpr Event<> GUILD_CLOSE_GUILD_CREATE_VIEW{"closeGuildCreateView"};
inline constexpr Event<> GUILD_UNION_SEARCH{"guildUnionSearch"};
inline constexpr Event<> AUCTION_RISE_OPERATION_VIEW{"riseAuctionOperationView"};
inline constexpr Event<> AUCTION_SEARCH_ITEM{"auctionSearch"};
inline constexpr Event<> AUCTION_CANCEL{"auctionCancel"};
inline constexpr Event<> AUCTION_BUY_IT{"auctionBuyIt"};
inline constexpr Event<> AUCTION_SELL_IT{"auctionSellIt"};
inline constexpr Event<> AUCTION_POST_ITEM{"auctionPostItem"};
inline constexpr Event<> AUCTION_POST_GOLD{"auctionPostGold"};
inline constexpr Event<> AUCTION_PUT_IN{"auctionPutInSolt"};
inline constexpr Event<> AUCTION_PULL_OUT{"auctionPullOut"};
inline constexpr Event<> AUCTION_CALCULATE_ITEM_COST{"auctionCalculateItemCost"};
inline constexpr Event<> AUCTION_CALCULATE_GOLD_COST{"auctionCalculateGoldCost"};
// The text starts with acution, so a search for the auction prefix misses it.
inline constexpr Event<> AUCTION_PUTIN_ITEM_FROM_PACK{"acutionPutinItemFromPack"};
inline constexpr Event<> AUCTION_CHANGE_INPUT_TEXT{"auctionChangeInputText"};
inline constexpr Event<> AUCTION_HAS_CHOOSE_GOODS{"auctionHasChooseGoods"};
inline constexpr Event<> AUCTION_REQUEST_GOODS{"auctionRequestGoods"};
// Constant and text share no word here; only this line ties them together.
inline constexpr Event<> PRESENTS_QUERY{"system_gift_search"};
inline constexpr Event<> SEAL_RISE_ITEMS_VIEW{"sealRiseItemsView"};
inline constexpr Event<> SWITCH_DIG_STATE{"switchDigState"};
inline constexpr Event<> CONTINUE_DIG{"continueDig"};
inline constexpr Event<> RUNTRADE_REFRESH_COLOR{"runtradeRefreshColor"};
// This text and the next are in capitals and equal their constants letter for letter, unlike the
// camel-case and underscored texts around them.
inline constexpr Event<> BATTLEGROUND_STOP_TAKE{"BATTLEGROUND_STOP_TAKE"};
inline constexpr Event<> BATTLEGROUND_STOP_OCCUPY{"BATTLEGROUND_STOP_OCCUPY"};
inline constexpr Event<> LOVE_ADD_NOTIFY{"love_add_notify"};
inline constexpr Event<> TARGET_GET_REWARD{"target_get_reward"};
inline constexpr Event<> LOGIN_REWARDS_GET_TYPEID{"login_rewards_get_typeId"};
inline constexpr Event<> GET_ALL_SUBWEAPON{"getAllSubweapon"};
inline constexpr Event<> SUBWEAPON_FAMILIAR_CHANGE{"subweaponFamiliarChange"};
inline constexpr Event<> GUOQING_PAGE_CHANGE{"guoqing_page_change"};
inline constexpr Event<> GUOQING_LINGQU_GIFT{"guoqing_lingqu_gift"};
// The text has goumai where the constant has BUY.
inline constexpr Event<> GUOQING_BUY{"guoqing_goumai"};
// The text ends in shizhuang, a word the constant leaves out. It is a sibling of the bianshen
// event below, not a general form of it.
inline constexpr Event<> GUOQING_DUIHUAN{"guoqing_duihuan_shizhuang"};
inline constexpr Event<> GUOQING_DUIHUAN_BIANSHEN{"guoqing_duihuan_bianshen"};
inline constexpr Event<> OVER_DOUBLE_CULTIVATION{"over_double_cultivation"};
inline constexpr Event<> END_GUESSING{"end_guessing"};
// From here to the end of the list the texts write serGymkSingle in mixed case, which a
// case-sensitive search has to match.
inline constexpr Event<> SHOW_MYSCORE_SERGYMKSINGLE{"show_myscore_serGymkSingle"};
inline constexpr Event<> SHOW_OVER_SERGYMKSINGLE{"show_over_serGymkSingle"};
inline constexpr Event<> LEAVE_SERGYMKSINGLE{"leave_serGymkSingle"};
inline constexpr Event<> BET_CHANGE_SERGYMKSINGLE{"bet_change_serGymkSingle"};
inline constexpr Event<> FIGHT_CHANGE_SERGYMKSINGLE{"fight_change_serGymkSingle"};
inline constexpr Event<> MYSCORE_CHANGE_SERGYMKSINGLE{"myscore_change_serGymkSingle"};
inline constexpr Event<> OVER_CHANGE_SERGYMKSINGLE{"over_change_serGymkSingle"};
} // namespace EventName

} // namespace korivan
