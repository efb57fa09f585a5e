/// The rename window in its mount form, which the mount window opens.
#pragma once

#include <optional>

namespace korivan {

/// Toggles the window for that mount; with none, hides it.
void showMountRenameWindow(std::optional<int> mountId);

} // namespace korivan
