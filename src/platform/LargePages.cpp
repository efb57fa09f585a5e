#include "platform/LargePages.hpp"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/mman.h>
#include <unistd.h>

namespace korivan {
namespace {

constexpr const char* kSettings = "GLIBC_TUNABLES";
constexpr std::string_view kLargePages = "glibc.malloc.hugetlb";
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

std::optional<std::string> settingsWithLargePages(std::string_view pageMode, const char* settings) {
    // Under "always" every page is large already, and under "never" asking gets nothing.
    if (pageMode.find("[madvise]") == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view current = settings != nullptr ? settings : "";
    // Whoever set the setting either way had a reason.
    if (current.find(kLargePages) != std::string_view::npos) {
        return std::nullopt;
    }
    std::string wanted(current);
    if (!wanted.empty()) {
        wanted += ':';
    }
    wanted += kLargePages;
    wanted += "=1";
    return wanted;
}

void restartWithLargePages(char** argv) {
#if defined(__linux__) && defined(__GLIBC__)
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string pageMode{std::istreambuf_iterator<char>(file), {}};
    const char* const settings = std::getenv(kSettings);
    const std::optional<std::string> wanted = settingsWithLargePages(pageMode, settings);
    if (!wanted) {
        return;
    }
    const std::optional<std::string> before = settings != nullptr ? std::optional(settings) : std::nullopt;
    if (setenv(kSettings, wanted->c_str(), 1) != 0) {
        return;
    }
    execv("/proc/self/exe", argv);
    // Still here: the program goes on with small pages, and leaves the setting as it found it.
    if (before) {
        setenv(kSettings, before->c_str(), 1);
    } else {
        unsetenv(kSettings);
    }
#else
    static_cast<void>(argv);
#endif
}

} // namespace korivan
