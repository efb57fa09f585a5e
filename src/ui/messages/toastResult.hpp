/// Tells the player the outcome of a request.
#pragma once

#include "core/CodeText.hpp"

namespace korivan {

/// Shows a text as a toast; an empty one shows nothing.
void toast(std::string_view text);
/// Shows the table's text for that code as a toast. A code without a text shows nothing.
void toastResult(std::span<const CodeText> table, int code);

} // namespace korivan
