/// The transfer prompt, for any feature that offers to carry the player somewhere for a price.
#pragma once

#include "base/Callback.hpp"

#include <string_view>

namespace korivan {

/// One at a time. Its button closes it and then calls `go`; its links walk there for nothing.
void offerTransfer(std::string_view htmlText, const Callback<>& go);

} // namespace korivan
