#include "platform/LargePages.hpp"

#include <cstdint>
#include <sys/mman.h>

namespace korivan {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20U;
constexpr std::size_t kSmallPage = 4096;

std::size_t roundedUp(std::size_t bytes, std::size_t page) {
    return (bytes + page - 1) / page * page;
}

/// Whole large pages where that wastes at most a quarter of the block, since a large page once touched is
/// all resident; otherwise small pages after the last large one.
std::size_t mappedSize(std::size_t bytes) {
    const std::size_t whole = roundedUp(bytes, kLargePage);
    return whole - bytes <= bytes / 4 ? whole : roundedUp(bytes, kSmallPage);
}

} // namespace

void* takeLargeBlock(std::size_t bytes) {
#if defined(__linux__)
    if (bytes < kLargePage) {
        return nullptr;
    }
    const std::size_t size = mappedSize(bytes);
    // Mapped a large page longer, then cut to start on a large page's edge.
    void* const mapped =
        mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        return nullptr;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = roundedUp(start, kLargePage);
    if (aligned > start) {
        munmap(mapped, aligned - start);
    }
    munmap(reinterpret_cast<void*>(aligned + size), start + kLargePage - aligned);
    void* const block = reinterpret_cast<void*>(aligned);
    madvise(block, size, MADV_HUGEPAGE);
    return block;
#else
    static_cast<void>(bytes);
    return nullptr;
#endif
}

void giveLargeBlock(void* block, std::size_t bytes) {
#if defined(__linux__)
    munmap(block, mappedSize(bytes));
#else
    static_cast<void>(block);
    static_cast<void>(bytes);
#endif
}

} // namespace korivan
