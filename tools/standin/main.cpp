// korivan-standin: the web API and the game server of the sample world, on loopback, until it is interrupted.

#include "standin/LoopbackHost.hpp"

#include "standin/web/WebApi.hpp"
#include "standin/web/WebServer.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <string>

namespace {

using namespace korivan::standin;

// The help text of `--web-port` spells out this number as well, so the two have to change
// together.
constexpr int kDefaultWebPort = 8080;

/// Blocks the ending signals in this thread and in all that it starts, so that only `sigwait` takes them.
sigset_t holdBackEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// Runs both servers until an ending signal arrives. The three printed lines name the ports really
// in use, so a caller that asked for port 0 learns from them where to connect.
void serve(const ServerSettings& settings, int webPort, int serverCount) {
    // This has to come before anything that starts a thread, because a thread inherits the mask of
    // the one that creates it. A thread with SIGINT or SIGTERM open could receive it, and the
    // process would then end at once, without the steps after `sigwait`.
    const sigset_t endingSignals = holdBackEndingSignals();
    LoopbackHost host(settings);
    fmt::print("game-port {}\n", host.port());
    fmt::print("event-port {}\n", host.eventPort());
    WebServer web(webPort);
    // The API takes the address from the bound socket, not from `webPort`: with `--web-port 0`
    // only `web` knows the port that the server list has to name. That is why `web` is made first,
    // though it takes no requests until `serve`.
    WebApi api({.webHost = web.host(), .serverCount = serverCount});
    // The responder runs on the web server's threads, several at a time perhaps. Passing the work
    // through `host.call` brings it to the game server's thread, so `api` and the game state need
    // no locks here. `response` is captured by reference and read right after, which relies on
    // `call` coming back only when the function has run.
    web.serve([&](const korivan::HttpRequest& request) {
        korivan::HttpResponse response;
        host.call([&](GameServer& server) { response = api.handle(server, request); });
        return response;
    });
    fmt::print("web-api {}\n", web.baseUrl());
    // Standard output is buffered in blocks when it goes to a pipe or a file. The flush makes the
    // three lines visible to a waiting program, and it comes after `serve`, so whoever reads them
    // can send requests at once.
    std::fflush(stdout);

    int signal = 0;
    // Takes the pending signal instead of letting it end the process, so the function goes on to
    // an orderly end and the destructors run.
    sigwait(&endingSignals, &signal);
    // `api` is declared after `web` and so is destroyed before it. Stopping here ends the requests
    // while everything the responder refers to still exists.
    web.stop();
    // The list belongs to the game server, so it too is read through `call`. With nothing
    // unanswered no line is printed.
    host.call([](const GameServer& server) {
        if (!server.unhandled.empty()) {
            fmt::print("unanswered {}\n", fmt::join(server.unhandled, " "));
        }
    });
}

} // namespace

int main(int argc, char** argv) {
    // Writing to a connection that the other side has closed raises SIGPIPE, which ends the
    // process by default. Ignored, it leaves the write to fail with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        ServerSettings settings;
        int webPort = kDefaultWebPort;
        int serverCount = 1;
        CLI::App parser("A stand-in for the Korivan servers, for development and tests.", "korivan-standin");
        parser.add_option("--app-dir", settings.appFolder, "The packed app folder")
            ->required()
            ->check(CLI::ExistingDirectory);
        // The two checks are joined by "or": 0 passes through the first, though it lies outside
        // the range of the second.
        parser
            .add_option("--port", settings.port, "The game server's port; 0 takes a free one (default: 8777)")
            ->check(CLI::IsMember({0}) | CLI::Range(1224, 32767));
        parser.add_option("--web-port", webPort, "The web API's port; 0 takes a free one (default: 8080)")
            ->check(CLI::Range(0, 65535));
        // The upper limit is the constant that also sizes the table of server names, so each
        // number allowed here has a name.
        parser.add_option("--servers", serverCount, "How many servers the login lists (default: 1)")
            ->check(CLI::Range(1, WebApiSettings::kMostServers));
        parser.add_option("--lines", settings.lines, "How many lines the server lists (default: 1)")
            ->check(CLI::Range(1, 10));
        parser
            .add_option("--event-port", settings.eventPort,
                        "The event server's port; 0, or a game port of 0, takes a free one (default: 9777)")
            ->check(CLI::IsMember({0}) | CLI::Range(1224, 32767));
        parser
            .add_option("--event-lines", settings.eventLines,
                        "How many lines the event server lists (default: 1)")
            ->check(CLI::Range(1, 10));
        parser.add_option("--play-time", settings.playTimeState, "The play-time state of every account")
            ->check(CLI::Range(0, 4));
        parser.add_option("--crowd", settings.crowd, "How many more bots stroll about the first scene")
            ->check(CLI::Range(0, 2000));
        // Set before the parse, since an option that is not given leaves its variable untouched.
        // The same holds for the other switches below that default to true.
        settings.quizzes = true;
        parser.add_option(
            "--quizzes", settings.quizzes,
            "Whether the timed quiz is held, at the hours of the activity table (default: true)");
        parser
            .add_option("--quiz", settings.quizMinutes,
                        "Above 0, a quiz every that many minutes instead, the first soon after an entry, to "
                        "try it sooner (default: 0)")
            ->check(CLI::Range(0, 1440));
        parser
            .add_option(
                "--tower-waves", settings.towerWaves,
                "Above 0, a run of the demon towers ends with that wave instead of the 80th, to try its "
                "end sooner (default: 0)")
            ->check(CLI::Range(0, 80));
        settings.wars = true;
        parser.add_option(
            "--wars", settings.wars,
            "Whether the god-evil event and the city siege are announced at each entry (default: true)");
        settings.battlefield = true;
        parser.add_option("--battlefield", settings.battlefield,
                          "Whether the battlefield's sign-up is told at each login (default: true)");
        settings.leisure = true;
        parser.add_option(
            "--leisure", settings.leisure,
            "Whether the hot spring and the double trade rewards are told at each login (default: true)");
        settings.riddles = true;
        parser.add_option(
            "--riddles", settings.riddles,
            "Whether the lantern riddle that is due is put to each role at its login, from 8:00 to "
            "22:00 (UTC+8) (default: true)");
        // The parser keeps a reference to this list and fills it during the parse. It is divided
        // between two settings afterwards.
        std::vector<int> veteranLevels;
        parser
            .add_option(
                "--veteran", veteranLevels,
                "Above 0, every new role starts at that level, its opening story played through, in the "
                "city with savings; a list such as 55,40 gives the first new roles those levels in turn "
                "and the rest the last (default: 0)")
            ->delimiter(',')
            ->check(CLI::Range(0, 99));
        parser
            .add_option(
                "--camp", settings.veteranCamp,
                "With --veteran, the camp of every new role: 1 人, 2 仙 or 3 妖, so that two of them can "
                "join one guild; 0 lets the server pick one for each (default: 0)")
            ->check(CLI::Range(0, 3));
        parser.add_flag("--seated", settings.veteranSeated,
                        "With --veteran, a new role of 55 and up made once Monday's selection of the "
                        "championship is over won its way on in it, and holds a seat of its class's 32");
        std::string clock;
        parser
            .add_option(
                "--clock", clock,
                "The time of day (HH:MM, UTC+8) that the server's clock shows at its start, today; it runs on "
                "from there, and the timed activities, such as the number guessing from 18:00, keep it. A day "
                "of the week before it (Sun, Mon, Tue, Wed, Thu, Fri or Sat, as in \"Wed,19:10\") moves the "
                "clock on to the first such day from today, for the activities of some days only, such as "
                "the guild's bosses on Mondays, Wednesdays and Fridays, or the championship's rounds from "
                "Tuesday to Saturday (default: the real time)")
            ->check(
                [](const std::string& text) {
                    // A validator answers with an empty string to accept and with a message to
                    // refuse. The time 0 serves only to see whether the text can be read; the real
                    // shift is worked out after the parse.
                    return clockShiftTo(text, 0) ? std::string{}
                                                 : std::string{"not a time of day HH:MM or DAY,HH:MM"};
                },
                "[DAY,]HH:MM");
        // On a bad option, and on `--help` too, this macro prints the message and returns from
        // `main` with the parser's exit code, so nothing below runs.
        CLI11_PARSE(parser, argc, argv);
        if (!clock.empty()) {
            // Milliseconds since the epoch, the unit in which `clockShiftTo` gets the present
            // time.
            const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
            settings.clockShift = clockShiftTo(clock, now).value_or(0);
        }
        if (!veteranLevels.empty()) {
            // The last level is for all later roles, and those before it are for the first ones in
            // turn: 55,40 gives `veteranLevel` 40 and `firstVeteranLevels` {55}. A single 55
            // leaves that list empty.
            settings.veteranLevel = veteranLevels.back();
            settings.firstVeteranLevels.assign(veteranLevels.begin(), veteranLevels.end() - 1);
        }
        serve(settings, webPort, serverCount);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        // Reached when a server cannot start, for example because the web port is taken. The
        // message goes to standard error, apart from the port lines.
        std::fprintf(stderr, "korivan-standin: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
