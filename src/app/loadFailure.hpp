/// Tells the player which file the start is stuck on.
#pragma once

#include "base/Callback.hpp"

#include <string_view>

namespace korivan {

/// The alert's one button calls `retry`.
void showLoadFailure(std::string_view file, const Callback<>& retry);

} // namespace korivan
