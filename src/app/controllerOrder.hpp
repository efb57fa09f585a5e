/// The order in which the feature controllers come to life, which is the order of their listeners.
#pragma once

namespace korivan {

/// Those that exist before the session may ask for the first scene.
void startEarlyControllers();
/// The rest, which still exist before any reply to that request is handled.
void startLateControllers();

} // namespace korivan
