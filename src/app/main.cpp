#include "app/Application.hpp"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

/// Pictures of more than this many bytes get pages of their own, which go back to the system when they are
/// freed. Otherwise the allocator raises the bar past every large block that is freed, and the surfaces of
/// figures, layers and tiles that come and go leave holes in the heap that it cannot hand back: some 9 MB in
/// a crowd at 1920 x 1080, at no measurable cost in time.
constexpr int kOwnPagesFrom = 128 * 1024;

void keepLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

} // namespace

int main(int argc, char** argv) {
    keepLargeBlocksApart();
    // A peer that hangs up is an error for its connection, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const auto options = korivan::LaunchOptions::parse({argv + 1, argv + argc}, KORIVAN_VERSION);
        if (options.answer) {
            fmt::print("{}", *options.answer);
        } else {
            korivan::Application application(options);
            application.startGame();
            application.run();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "korivan: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
