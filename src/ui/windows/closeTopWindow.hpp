/// What Escape does to the windows: it closes the one in front, as its close button would.
#pragma once

namespace korivan {

/// Presses the close button of the frontmost window on screen. False when no window with one shows.
bool closeTopWindow();

} // namespace korivan
