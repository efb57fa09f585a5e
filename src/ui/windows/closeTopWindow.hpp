/// What Escape does to what is open: it closes the front-most thing, as its close button would.
#pragma once

namespace korivan {

/// Presses the close button of the front-most `Closable` on screen, window or not. False when none shows one.
bool closeTopWindow();

} // namespace korivan
