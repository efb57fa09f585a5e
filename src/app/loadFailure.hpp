/// Tells the player which file the start is stuck on.
#pragma once

#include "base/Callback.hpp"

#include <string_view>

namespace korivan {

/// A file of the app folder is named with its path, and the player is offered to quit, since no retry can
/// mend it. For a downloaded file the alert's one button calls `retry`.
void showLoadFailure(std::string_view file, const Callback<>& retry);

} // namespace korivan
