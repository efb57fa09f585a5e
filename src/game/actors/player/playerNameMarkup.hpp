/// The text of the label over a player's head.
#pragma once

#include <string>

namespace korivan {

class PlayerBaseVo;

/// The camp, the name, the VIP tag and the guild; or, for another player in the battlefield, only the side.
std::string playerNameMarkup(const PlayerBaseVo& player, bool isOwnRole);

} // namespace korivan
