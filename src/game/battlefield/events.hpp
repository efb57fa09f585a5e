/// Bus events of the faction battlefield.
#pragma once

#include "base/Event.hpp"

namespace korivan {

// SportHeroView fills this with its tab index and zone number, both counted from 0: zone 3 under
// the second tab goes out as level 1, area 3. A change of tab asks for area 0.
struct HeroRankZone {
    int level = 0;
    int area = 0;
};

struct HeroRankPage {
    int selectedIndex = 0;
    int page = 0;
    int currentPage = 0;
};

struct SportShopOpening {
    int type = 0;
    int subType = 0;
};

// SportShopItem builds this when its button is pressed, with num read from the cell's counter at
// that moment; the two shop fields are SportShopView's constants.
struct SportPurchase {
    int typeId = 0;
    int num = 0;
    int shopId = 0;
    int shopTypeId = 0;
};

namespace EventName {
inline constexpr Event<> SHOW_GYMKHANA_VIEW{"show_gymkhana_view"};
inline constexpr Event<> JINGJICHANG_BAOMING{"jingjichang_baoming"};
inline constexpr Event<> REQUEST_ENTER_JINGJICHANG{"request_enter_jingjichang"};
inline constexpr Event<> REQUEST_LIVEL_JINGJICHANG{"request_level_jingjichang"};
inline constexpr Event<> ENTER_TNTO_JINGJICHANG{"enter_into_jingjichang"};
inline constexpr Event<> LEVEL_JINGJICHANG{"level_jingjichang"};
// SportHeroView::onClose sends this once the window is cleared and its blocker removed, provided
// the leave button was up.
inline constexpr Event<> SPORT_LEAVE_AREA{"sport_leave_area"};
inline constexpr Event<HeroRankZone> SELECT_HERO_RANK_PREV{"select_hero_rank_prev"};
inline constexpr Event<HeroRankPage> SELECT_HERO_RANK_TOTAL{"select_hero_rank_total"};
inline constexpr Event<SportShopOpening> SHOW_UI_SPORT_SHOP{"show_ui_sport_shop"};
inline constexpr Event<SportPurchase> SPORT_BUY{"sport_buy"};
inline constexpr Event<> PRESS_SPORT_SKILL{"press_sport_skill"};
/// The target's id.
inline constexpr Event<int> USE_SPORT_SKILL{"use_sport_skill"};
} // namespace EventName

} // namespace korivan
