/// Bus events of the festivals, presents and gift cards.
#pragma once

#include "base/Event.hpp"

#include <string>
#include <string_view>

namespace korivan {

struct SCMD15092;

/// A wish for the bless board: the dream item's template and the trimmed words.
struct BlessSendWordNode {
    int goodId = 0;
    std::string blessMsg;
};

struct LuckWheelUse {
    int goodId = 0;
    int goodTypeId = 0;
};

struct LuckWheelChoice {
    int chosedType = 0;
    int goodId = 0;
    int goodTypeId = 0;
};

/// The kinds of gift card that the gift-card window `GiftCardView` opens on.
struct GiftCardTypes {
    static constexpr std::string_view GREENHAND_CARD = "greenhandCard";
    static constexpr std::string_view ATIVITY_CARD = "ativityCard";
};

namespace EventName {
/// The kind of card.
inline constexpr Event<std::string> PRESENTS_GIFT_CARD{"presentsGiftCard"};
/// The code as typed.
inline constexpr Event<std::string> PRESENTS_SUBMIT{"presentsSubmit"};
inline constexpr Event<> PRESENTS_DRAW{"system_gift_get"};
inline constexpr Event<> PRESENTS_DURATION_COMPLETED{"presentsDuration"};
/// The kind of gift.
inline constexpr Event<int> LINGQU_KAIFU_GIFT{"lingqu_kaifu_gift"};
inline constexpr Event<> ENTRANCE_RECHARGEBLESS{"entrance_rechargeBless"};
/// The free spin of the recharge blessing.
inline constexpr Event<> START_RECHARGE_WHEEL{"start_recharge_wheel"};
/// A paid spin; the price in gold, which is not sent.
inline constexpr Event<int> TRY_AGAIN_RECHARGE{"try_again_recharge"};
/// The events are over: the event icon leaves the strip.
inline constexpr Event<> DISAPPEAR_ACTIVITY_ICON{"DisappearActivityIcon"};
/// The request type.
inline constexpr Event<int> CHECK_HUODONG_STATE{"check_huodong_state"};
inline constexpr Event<SCMD15092> RESPONSE_HUODONG_STATE{"response_huodong_state"};
/// The kind of gift.
inline constexpr Event<int> GET_HUODONG_GIFT{"get_huodong_gift"};
inline constexpr Event<> USE_ROLLBOOKCARD{"use_rollbookcard"};
/// The player's name.
inline constexpr Event<std::string> CHOSED_PLAYER_IN_ROLLBOOKCARD{"chosed_player_in_rollbookcard"};
/// The card's item id.
inline constexpr Event<int> USE_CHANGECARD{"use_changecard"};
inline constexpr Event<> START_GUESSING{"start_guessing"};
inline constexpr Event<> GET_GUESSINGREWARD{"get_guessingreward"};
inline constexpr Event<> SHOW_BLESS_WORDSBOARD{"show_bless_wordsboard"};
inline constexpr Event<> SHOW_BLESS_GOODBOARD{"show_bless_goodboard"};
inline constexpr Event<> CLOSE_BLESS_GOODBOARD{"close_bless_goodboard"};
/// The template wished for.
inline constexpr Event<int> CHOOSE_BLESS_GOOD{"choose_bless_good"};
inline constexpr Event<BlessSendWordNode> SEND_MY_BLESS{"send_my_bless"};
inline constexpr Event<LuckWheelUse> USE_LUCKWHELL{"use_luckwheel"};
inline constexpr Event<LuckWheelChoice> CHOSE_LUCKWHEEL_TYPE{"chose_luckwheel_type"};
inline constexpr Event<> GET_LUCKWHEEL_GOOD{"get_luckwheel_good"};
} // namespace EventName

} // namespace korivan
