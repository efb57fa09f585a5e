/// A file of the app folder that is missing or cannot be read: no download mends it, so it is named.
#pragma once

#include "base/Ref.hpp"

#include <string>
#include <string_view>

namespace korivan {

class Alert;

/// Whether the URL names a file of the app folder rather than one that is downloaded.
bool isAppFolderFile(std::string_view url);
/// Where the file of such a URL lies on the device.
std::string appFolderPathOf(std::string_view url);
/// Names the file with its path and offers to quit, once a run for each file; later calls pass and give none.
Ref<Alert> showDamagedAppFile(std::string_view url);

} // namespace korivan
