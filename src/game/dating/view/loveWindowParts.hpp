/// Pieces that several dating windows share: the matchmaker link and walk, and a button behind a flower.
#pragma once

#include "base/Callback.hpp"
#include "display/DisplayObjectContainer.hpp"

#include <string>
#include <string_view>

namespace korivan {

/// The payload of the link "红娘".
inline constexpr std::string_view kMatchmakerLink = "matchmaker";

/// The link "红娘" in red and underlined.
std::string matchmakerLink();
/// Walks the role to the matchmaker of "天涯海角": beside her at tile (18, 18), or up to her to talk.
void walkToMatchmaker(bool toHerTile);
/// An art button with the flower picture before it; the button is named after its symbol.
Ref<DisplayObject> placeLoveButton(DisplayObjectContainer& parent, std::string_view symbol, double x,
                                   double y, const Callback<>& onTap);

} // namespace korivan
