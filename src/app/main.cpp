#include "app/Application.hpp"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>

int main(int argc, char** argv) {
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
        std::fprintf(stderr, "%s\n", korivan::Application::failureLine(failure).c_str());
        return EXIT_FAILURE;
    }
}
