/// What Escape does to what is open: it closes the front-most thing, as its close button would.
#pragma once

namespace korivan {

/// Closes an open drop-down list first; else presses the close button of the front-most `Closable` on
/// screen, window or not, or lets one that shows none close itself. False when nothing closed.
bool closeTopWindow();

} // namespace korivan
