/// Large memory pages for the pixels of new surfaces.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korivan {

/// A window that opens for the first time draws megabytes of new surfaces, and the system hands out fresh
/// memory one small page at a time: at 1920 x 1080 a third of such a frame went into page faults. Where the
/// system gives large pages only to those who ask for them, the C library asks only if told so before the
/// program starts. So this starts the program once more with that told, as the first thing that it does, and
/// returns where that is not needed, not possible, or fails.
void restartWithLargePages(char** argv);

/// Zeroed memory for a block of at least 2 MB, on pages of 2 MB where the system has them: the first touch of
/// such a page costs a fraction of what as many small pages cost. Null for a smaller block, or where the
/// memory cannot be had; the caller then allocates as it would have.
void* takeLargeBlock(std::size_t bytes);
/// Gives back what `takeLargeBlock` gave for as many bytes.
void giveLargeBlock(void* block, std::size_t bytes);

/// What the C library's settings should become, given the system's mode for large pages as it reads it
/// ("always [madvise] never") and the settings as they are; nothing where they should stay.
std::optional<std::string> settingsWithLargePages(std::string_view pageMode, const char* settings);

} // namespace korivan
