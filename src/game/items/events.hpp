/// Bus events that show an item outside its bag: links and floating tips.
#pragma once

#include "base/Event.hpp"
#include "base/geometry.hpp"

#include <string>

namespace korivan {

struct ItemLink {
    int id = 0;
    int typeId = 0;
    std::string name{};
    int type = 0;
};

struct ViewGood {
    int goodsID = 0;
    int playerID = 0;
    int type = 0;
    Point sitPoint{};
    /// In place of `goodsID`: a mount soul, and a beast-fight report.
    int soulID = 0;
    int id = 0;
};

struct ViewDoubleGood {
    int typeId = 0;
    Point sitPoint{};
};

namespace EventName {
/// Puts a link into the chat input.
inline constexpr Event<ItemLink> SEND_GOOD{"sendGood"};
inline constexpr Event<ViewGood> VIEW_GOOD{"viewGood"};
inline constexpr Event<ViewDoubleGood> VIEW_DOUBLE_GOOD{"viewDoubleGood"};
inline constexpr Event<ViewGood> VIEW_RANK_GOOD{"view_rank_good"};
/// Raised by the item detail window on itself.
inline constexpr Event<> INFO_GOODS_VIEW_HIDE{"info_goods_view_hide"};
} // namespace EventName

} // namespace korivan
