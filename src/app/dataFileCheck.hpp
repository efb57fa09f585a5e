/// Reads the data files of the app folder once before the player creates a role or enters, so that a
/// damaged one is named before anything is asked of the server.
#pragma once

#include <optional>
#include <string>

namespace korivan {

/// The URL of the first data file of the assets configuration that lies in the app folder and is missing or
/// cannot be read as what its name says; none when all can. Downloaded files are checked as they come.
std::optional<std::string> firstDamagedDataFile();

} // namespace korivan
