/// Bus events of dating.
#pragma once

#include "base/Event.hpp"

#include <string>

namespace korivan {

struct DateInvitation {
    int type = 0;
    std::string name{};
};

struct DateAcceptance {
    int type = 0;
    int id = 0;
    int typeCost = 0;
};

struct DateGift {
    int id = 0;
    int type = 0;
};

struct DateEvaluation {
    int id = 0;
    int evaluate = 0;
    int rose = 0;
};

namespace EventName {
/// The page to open; a quest link asks for "have_date".
inline constexpr Event<std::string> LOVE_HAVE_DATE{"love_have_date"};
/// The kind of refresh.
inline constexpr Event<int> LOVE_REFRESH_LOVER{"love_refresh_lover"};
/// These two carry the page to open: "find_favor" and "given_lover".
inline constexpr Event<std::string> LOVE_OPEN_FIND_FAVOR_VIEW{"love_open_find_favor_view"};
inline constexpr Event<std::string> LOVE_OPEN_GIVEN_LOVER_VIEW{"love_open_given_lover_view"};
inline constexpr Event<DateInvitation> LOVE_SEND_DATE_INVITE{"love_send_date_invite"};
inline constexpr Event<DateAcceptance> LOVE_ACCEPT_INVITE{"love_accept_invite"};
/// The partner's id.
inline constexpr Event<int> LOVE_GIVE_UP_INVITE{"love_give_up_invite"};
inline constexpr Event<DateGift> LOVE_SEND_GIFT{"love_send_gift"};
inline constexpr Event<DateEvaluation> LOVE_SEND_EVALUATE{"love_send_evaluate"};
/// The text of the chosen answer.
inline constexpr Event<std::string> LOVE_SEND_ANSWER{"love_send_answer"};
inline constexpr Event<> LOVE_SHOW_SHOP{"love_show_shop"};
/// The card's id.
inline constexpr Event<int> LOVE_SHOP_BUY_TITLE{"love_shop_buy_title"};
inline constexpr Event<> LOVE_DISPOSE_BEEVALUATE{"love_dispose_beevaluate"};
inline constexpr Event<> LOVE_DISPOSE_EVALUATE{"love_dispose_evaluate"};
/// The id of the player whose roses are answered with a kiss.
inline constexpr Event<int> KISS_BACK{"kiss_back"};
} // namespace EventName

} // namespace korivan
