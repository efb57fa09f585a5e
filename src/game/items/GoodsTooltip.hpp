/// Builds the markup of item tooltips. Windows reach it through the item store, which finds the records.
#pragma once

#include <string>
#include <string_view>

namespace korivan {

class GoodsBasic;
class GoodsDynamic;

namespace GoodsTooltip {

/// The tooltip canvas cuts a text here and shows the rest in a box of its own.
inline constexpr std::string_view kSuitMarker = "套装信息";

/// What stands in for a tooltip until the item's detail arrives.
std::string loadingText(std::string_view name, std::string_view color = "#ff9900");
/// The tooltip of a concrete item at one of the store's locations. `basic` is null for an unknown template.
std::string getGoodsProp(const GoodsBasic* basic, const GoodsDynamic& detail, std::string_view location);
/// The tooltip of a template. `indent` leaves room for the picture of equipment.
std::string getGoodsBasicStr(const GoodsBasic& basic, bool indent, bool bound);

} // namespace GoodsTooltip
} // namespace korivan
