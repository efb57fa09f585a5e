/// The diagnostic log.
#pragma once

namespace korivan {

/// Discards its values: the client keeps no log. The calls mark what a debugger may want to stop at.
template <class... Values>
void debug(const Values&... /*values*/) {}

} // namespace korivan
