/// The names that the art package format fixes (see docs/art.md).
#pragma once

#include <string>
#include <string_view>

namespace korivan {

inline constexpr std::string_view kArtPackageExtension = ".art";
inline constexpr std::string_view kArtManifestName = "manifest.xml";
/// The package in the app folder that holds the built-in symbols.
inline constexpr std::string_view kBuiltInArt = "main";

/// The URL of the package that the game names by a path without an extension.
inline std::string artPackageUrl(std::string_view path) {
    return std::string(path).append(path.ends_with(kArtPackageExtension) ? "" : kArtPackageExtension);
}

} // namespace korivan
