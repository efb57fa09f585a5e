/// Where the links of chat text lead, but for players' names.
#pragma once

#include "base/geometry.hpp"

#include <string>
#include <vector>

namespace korivan {

/// `fields` are the pieces of the target between its commas. Their number decides first, then the first of
/// them; an unknown link does nothing. A tooltip opens at `touch`.
void followChatLink(const std::vector<std::string>& fields, Point touch);

} // namespace korivan
