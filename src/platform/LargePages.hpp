/// Large memory pages for the pixels of large surfaces.
#pragma once

#include <cstddef>

namespace korivan {

/// Zeroed memory for a block of at least 2 MB, on pages of 2 MB where the system has them: the first touch of
/// such a page costs a fraction of what as many small pages cost. Null for a smaller block, or where the
/// memory cannot be had; the caller then allocates as it would have.
void* takeLargeBlock(std::size_t bytes);
/// Gives back what `takeLargeBlock` gave for as many bytes.
void giveLargeBlock(void* block, std::size_t bytes);

} // namespace korivan
