// korivan-standin: the web API and the game server of the sample world, on loopback, until it is interrupted.

#include "standin/LoopbackHost.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

namespace {

using namespace korivan::standin;

/// Blocks the ending signals in this thread and in all that it starts, so that only `sigwait` takes them.
sigset_t holdBackEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(const ServerSettings& settings) {
    const sigset_t endingSignals = holdBackEndingSignals();
    LoopbackHost host(settings);
    fmt::print("game-port {}\n", host.port());
    // TODO(login): start the web API on a free loopback port (it reaches the server through host.call), print
    // its base
    fmt::print("web-api http://127.0.0.1:{}/\n", 8080);
    std::fflush(stdout);

    int signal = 0;
    sigwait(&endingSignals, &signal);
    host.call([](const GameServer& server) {
        if (!server.unhandled.empty()) {
            fmt::print("unanswered {}\n", fmt::join(server.unhandled, " "));
        }
    });
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    try {
        ServerSettings settings;
        CLI::App parser("A stand-in for the Korivan servers, for development and tests.", "korivan-standin");
        parser.add_option("--app-dir", settings.appFolder, "The packed app folder")
            ->required()
            ->check(CLI::ExistingDirectory);
        parser
            .add_option("--port", settings.port, "The game server's port; 0 takes a free one (default: 8777)")
            ->check(CLI::IsMember({0}) | CLI::Range(1224, 32767));
        parser.add_option("--lines", settings.lines, "How many lines the server lists (default: 1)")
            ->check(CLI::Range(1, 10));
        parser.add_option("--play-time", settings.playTimeState, "The play-time state of every account")
            ->check(CLI::Range(0, 4));
        CLI11_PARSE(parser, argc, argv);
        serve(settings);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "korivan-standin: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
