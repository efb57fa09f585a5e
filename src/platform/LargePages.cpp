#include "platform/LargePages.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace korivan {
namespace {

constexpr const char* kSettings = "GLIBC_TUNABLES";
constexpr std::string_view kLargePages = "glibc.malloc.hugetlb";

} // namespace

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
