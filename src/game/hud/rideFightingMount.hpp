/// Mounts the fighting mount, or the mount item of the bag when none is out, as the shortcut bar's ride
/// action does.
#pragma once

namespace korivan {

void rideFightingMount();

} // namespace korivan
