/*
 * Brings the game client into a world served from this process, and arranges that world for the
 * benchmarks. The client runs in two ways: inside this process, where the display tree can be
 * searched for the places of buttons, and as a separate program, which is clicked at those places
 * with the mouse. Locating therefore comes before clicking, and both runs share the window size
 * and data folder. The server's state is read and changed inside host_.call(), and companions act
 * by sending the server encoded requests, as a client would.
 */
#include "LiveWorld.hpp"

#include "app/Application.hpp"
#include "base/number.hpp"
#include "display/Stage.hpp"
#include "game/actors/Player.hpp"
#include "game/friends/records.hpp"
#include "game/guild/records.hpp"
#include "game/scene/Scene.hpp"
#include "game/session/GameManager.hpp"
#include "game/sync/view/SceneLoading.hpp"
#include "game/teams/records.hpp"
#include "net/Frame.hpp"
#include "net/RecordCodec.hpp"
#include "platform/Loop.hpp"
#include "standin/features/guild.hpp"
#include "standin/world/World.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/PopContainer.hpp"
#include "ui/windows/ResLoading.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korivan::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

// Allowed separately for each run in this process and for the separate program's entry into the
// world.
constexpr auto kPatience = 60s;
constexpr int kRoleLevel = 30;
constexpr double kKilobytesInMegabyte = 1024;
constexpr const char* kCompanion = "林月如";
constexpr const char* kGuildName = "青云门";
constexpr int kGuildCopper = 100'000;
constexpr const char* kStartLabel = "开始挂机";
/// In frames.
constexpr int kTapPace = 90;

/// Runs the application, and calls `isDone` after each frame has been shown.
void runUntil(const std::vector<std::string>& arguments, const std::function<bool()>& isDone) {
    // The listener below refers to this function's locals, which is fine because run() returns
    // before they go. isDone is asked even on the frame that passes the deadline.
    Application application(LaunchOptions::parse(arguments, ""));
    application.startGame();
    const auto deadline = Stopwatch::now() + kPatience;
    Loop& loop = Loop::getInstance();
    loop.addEventListener(Loop::RENDER, &Stage::getInstance(), [&] {
        if (isDone() || Stopwatch::now() > deadline) {
            loop.quit();
        }
    });
    application.run();
    // An end before the deadline raises nothing here, whatever brought it about, so callers check
    // for themselves that they got what they were after.
    if (Stopwatch::now() > deadline) {
        throw std::runtime_error("the client does not get on");
    }
}

// Searches depth first, testing an object before its children, and gives the first match in child
// order or an empty reference. A hidden object cuts off its whole branch, so a match is one whose
// ancestors are shown too.
template <class Test>
Ref<DisplayObject> findShown(const Ref<DisplayObject>& object, const Test& matches) {
    if (!object->isShown()) {
        return {};
    }
    if (matches(object)) {
        return object;
    }
    if (const auto container = object.as<DisplayObjectContainer>()) {
        for (const Ref<DisplayObject>& child : container->children()) {
            if (Ref<DisplayObject> found = findShown(child, matches)) {
                return found;
            }
        }
    }
    return {};
}

/// Its middle in the window, once it is shown.
std::optional<Point> serverButton() {
    Stage& stage = Stage::getInstance();
    const auto button = findShown(&stage, [](const auto& object) { return object->name() == "__enterBtn"; });
    if (!button) {
        return std::nullopt;
    }
    const Rect bounds = button->stageBounds();
    // The result is in window coordinates, because both the simulated pointer and the real mouse
    // are aimed at the window, not the stage.
    return stage.stageToWindow({(bounds.left() + bounds.right()) / 2, (bounds.top() + bounds.bottom()) / 2});
}

bool isSceneInView() {
    const auto isLoadingScreen = [](const Ref<DisplayObject>& object) {
        return object.as<ResLoading>() || object.as<SceneLoading>();
    };
    // The order matters: the manager is asked about the world only once it exists, and the scene
    // only once the client is in the world. A scene still behind a loading screen does not count.
    return GameManager::existing() != nullptr && GameManager::getInstance().isInWorld() &&
           Scene::getInstance().role() && !findShown(&Stage::getInstance(), isLoadingScreen);
}

/// Its middle in the window.
Point middleOf(const Ref<DisplayObject>& object) {
    const Rect bounds = object->stageBounds();
    return Stage::getInstance().stageToWindow(
        {(bounds.left() + bounds.right()) / 2, (bounds.top() + bounds.bottom()) / 2});
}

// For the application running in this process; the separate program is reached through
// clickTheWindow.
void tap(Point place) {
    Stage::getInstance().onPointer({.kind = PointerInput::Kind::Press, .position = place});
    Stage::getInstance().onPointer({.kind = PointerInput::Kind::Release, .position = place});
}

/// The role who logged in.
standin::Role& player(standin::GameServer& server) {
    // The role is known by the default name of a new role, the same name that answer() looks for
    // before it creates one.
    standin::Role* role = server.findRole(standin::NewRole().name);
    if (role == nullptr) {
        throw std::runtime_error("nobody has logged in");
    }
    return *role;
}

/// A connection that says nothing back, on which the server takes requests for the account's role.
standin::ConnectionId sideConnection(standin::GameServer& server, standin::Account& account) {
    const standin::ConnectionId connection =
        server.accept({.write = [](ByteView) {}, .close = [] {}, .site = standin::Site::kHome});
    server.attach(connection, account);
    return connection;
}

// The request is framed and received like one from a socket, so it takes the server's usual path.
// The connection lasts for this one request. Call it inside host_.call(), where the server may be
// used.
template <class Record>
void sendAs(standin::GameServer& server, standin::Role& role, int command, const Record& record) {
    const standin::ConnectionId connection = sideConnection(server, role.account);
    server.receive(connection, encodeFrame(command, packageData(record)));
    server.drop(connection);
}

void clickTheWindow(Point place) {
    // The anchored pattern matches the exact title only, and %1 makes the position relative to the
    // window found, so it does not matter where the window stands on the screen. Coordinates are
    // rounded to whole pixels.
    const std::string command =
        fmt::format("xdotool search --onlyvisible --name '^Korivan$' mousemove --window %1 {:.0f} {:.0f} "
                    "click 1 2>/dev/null",
                    place.x, place.y);
    // It fails for as long as there is no window.
    std::ignore = std::system(command.c_str());
}

} // namespace

ClientProcess::ClientProcess(std::vector<std::string> arguments) {
    // The program is looked for beside the benchmark's own executable, whatever the working
    // directory.
    std::string program = (fs::canonical("/proc/self/exe").parent_path() / "korivan").string();
    std::vector<char*> words{program.data()};
    for (std::string& argument : arguments) {
        words.push_back(argument.data());
    }
    // The argument list must end with a null pointer. Its words point into `program` and
    // `arguments`, which both outlive the spawn call.
    words.push_back(nullptr);
    // posix_spawn reports failure through its return value. Throwing from the constructor also
    // means that the destructor does not run, so it never signals an id that was not set.
    if (posix_spawn(&id_, program.c_str(), nullptr, nullptr, words.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + program);
    }
}

// Waits after asking the program to end, so that it is gone and reaped before another run uses the
// same data folder.
ClientProcess::~ClientProcess() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
}

// The total since the process began; callers subtract two readings to get the use over a stretch
// of time.
Seconds ClientProcess::processorTime() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the client has ended");
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double ClientProcess::megabytes(const std::string& field) const {
    std::ifstream status(fmt::format("/proc/{}/status", id_));
    // Reads word by word until the field's name with its colon, then takes the next word, a count
    // of kilobytes: "VmRSS: 153600 kB" gives 150. If the field never turns up, the loop runs out
    // and the function throws.
    for (std::string word; status >> word;) {
        if (word == field + ":" && status >> word) {
            return number::parseInt(word) / kKilobytesInMegabyte;
        }
    }
    throw std::runtime_error("the client has ended");
}

// Port 0 lets the system pick a free one. web_ is declared before api_, so its host can already be
// asked for when api_ is built.
LiveWorld::LiveWorld(WindowSize window, int crowd)
    : window_(window),
      host_({.appFolder = test::appFolder(), .port = 0, .crowd = crowd}),
      api_({.webHost = web_.host(), .serverCount = 1}) {
    // Clients are stopped while connections may be open. Writing to a closed socket would
    // otherwise end the whole benchmark process by its default signal action.
    std::signal(SIGPIPE, SIG_IGN);
    // Comes last, since a request may arrive at once and answer() needs both host_ and api_.
    web_.serve([this](const HttpRequest& request) { return answer(request); });
}

LiveWorld::~LiveWorld() {
    // The handler uses this object, and api_ would be destroyed before web_, so serving has to
    // stop before the members go.
    web_.stop();
}

HttpResponse LiveWorld::answer(const HttpRequest& request) {
    HttpResponse response;
    host_.call([&](standin::GameServer& server) {
        const auto guest = std::ranges::find(request.fields, "uin", &FormFields::value_type::first);
        // The first request that carries a "uin" creates the role, on the account "u_" plus that
        // value; later ones find it by name and leave it alone. This happens before the request is
        // handled, so the reply is made with the role in place.
        if (guest != request.fields.end() && server.findRole(standin::NewRole().name) == nullptr) {
            server.createRole(server.account("u_" + guest->second)).record.j_level = kRoleLevel;
        }
        response = api_.handle(server, request);
    });
    return response;
}

std::vector<std::string> LiveWorld::arguments() const {
    // The same list serves both ways of running the client. A button located in one run stands at
    // the same place in the next only if the window size agrees.
    return {"--app-dir=" + test::appFolder().string(), "--data-dir=" + dataFolder_.path().string(),
            "--web-api=" + web_.baseUrl(), fmt::format("--window={}x{}", window_.width, window_.height)};
}

bool LiveWorld::isSomeoneInTheWorld() {
    bool isOnline = false;
    host_.call([&](standin::GameServer& server) { isOnline = !server.onlineRoles().empty(); });
    return isOnline;
}

Point LiveWorld::locateServerButton() const {
    std::optional<Point> place;
    runUntil(arguments(), [&] {
        place = serverButton();
        return place.has_value();
    });
    // Throws if the run ended before the button was seen.
    return place.value();
}

std::unique_ptr<ClientProcess> LiveWorld::startClient() {
    const Point button = locateServerButton();
    auto client = std::make_unique<ClientProcess>(arguments());
    const auto deadline = Stopwatch::now() + kPatience;
    // Clicks are repeated every two seconds because the window, or the button in it, may not be
    // there yet. The server's list of online roles, not the click, tells when entry has succeeded.
    // On giving up, `client` ends the process as it goes out of scope.
    while (!isSomeoneInTheWorld()) {
        if (Stopwatch::now() > deadline) {
            throw std::runtime_error("the client does not enter the world");
        }
        clickTheWindow(button);
        std::this_thread::sleep_for(2s);
    }
    return client;
}

LiveWorld::AutoFightButtons LiveWorld::locateAutoFightButtons() {
    AutoFightButtons buttons;
    bool hasEntered = false;
    bool hasFound = false;
    int framesInView = 0;
    runUntil(arguments(), [&] {
        // The server button is tapped once; from then on each frame goes to the steps below.
        if (!hasEntered) {
            if (const std::optional<Point> button = serverButton()) {
                tap(*button);
                hasEntered = true;
            }
            return false;
        }
        if (!isSceneInView()) {
            return false;
        }
        Stage& stage = Stage::getInstance();
        // Looked for on every frame in view, ahead of the pacing below, so the search ends as soon
        // as the auto-fight window shows its start button.
        if (const auto button = findShown(&stage, [](const Ref<DisplayObject>& object) {
                const auto custom = object.as<CustomButton>();
                return custom && custom->label() == kStartLabel;
            })) {
            buttons.start = middleOf(button);
            hasFound = true;
            return true;
        }
        // Until the HUD has settled, and again while no window has come. The windows that the game opens by
        // itself on entering, such as the daily hub for a role of level 30, are closed first.
        if (++framesInView % kTapPace != 0) {
            return false;
        }
        // One action every 90 frames in view. With two windows open, frame 90 closes the first,
        // frame 180 the second, and frame 270 taps the HUD button. The places are kept in the
        // order of closing, which is the order in which they must be clicked later. A window
        // without a close button is passed over in favour of the HUD.
        if (const auto window =
                findShown(&stage, [](const auto& object) { return object.template as<PopContainer>(); })
                    .template as<PopContainer>();
            window && window->closeBtn) {
            buttons.closes.push_back(middleOf(window->closeBtn));
            tap(buttons.closes.back());
        } else if (const auto button = findShown(
                       &stage, [](const auto& object) { return object->name() == "UI_pkAutoBtn"; })) {
            buttons.hud = middleOf(button);
            tap(buttons.hud);
        }
        return false;
    });
    if (!hasFound) {
        throw std::runtime_error("the auto-fight window does not open");
    }
    return buttons;
}

void LiveWorld::bringCompanions() {
    host_.call([&](standin::GameServer& server) {
        standin::Role& own = player(server);
        // Raises the purse to what founding the guild below offers, without lowering a fuller one.
        own.record.z3_tong = std::max(own.record.z3_tong, kGuildCopper);
        standin::Account& account = server.account("companion");
        standin::Role& companion = server.createRole(account, {.name = kCompanion, .career = 2, .sex = 2});
        companion.record.j_level = kRoleLevel;
        // The same map and position as the player's, set before entering so that the companion
        // appears beside them.
        companion.record.a_mapId = own.record.a_mapId;
        companion.record.b_x = own.record.b_x;
        companion.record.c_y = own.record.c_y;
        // Online, on a connection whose client throws away whatever it is told.
        server.logIn(server.accept({.write = [](ByteView) {}, .close = [] {}, .site = standin::Site::kHome}),
                     account);
        server.enter(companion);

        // Each request must precede its answer: the companion asks for friendship, and the player
        // then accepts by the sender's id.
        sendAs(server, companion, 14001,
               CCMD14001{.a_type = CCMD14001::kFromName, .b_id = own.id(), .c_name = own.name()});
        sendAs(server, own, 14002,
               CCMD14002{.a_type = CCMD14001::kFromName, .b_result = 1, .c_senderId = companion.id()});

        sendAs(server, own, 24000, CCMD24000{.b_autoJoin = 1});
        sendAs(server, own, 24006, CCMD24006{.a_id = companion.id(), .b_type = 1});
        sendAs(server, companion, 24008, CCMD24008{.a_id = own.id(), .b_type = 1});
        // Takes the first bot of the player's zone, so the zone must have at least one.
        sendAs(server, own, 24006, CCMD24006{.a_id = standin::zoneOf(own).bots.begin()->first, .b_type = 1});

        sendAs(server, own, 40001, CCMD40001{.a_coin = kGuildCopper, .b_name = kGuildName});
        sendAs(server, own, 40006, CCMD40006{.a_playerName = companion.name()});
    });
    host_.call([&](standin::GameServer& server) {
        standin::Role& companion = *server.findRole(kCompanion);
        // The new guild's id is not known beforehand, so it is found by name before the companion
        // accepts.
        for (const auto& [id, guild] : standin::guildsOf(server).guilds) {
            if (guild.name == kGuildName) {
                sendAs(server, companion, 40007, CCMD40007{.a_guildId = id, .b_confirm = 1});
            }
        }
        const standin::Guild* guild = standin::guildOf(companion);
        // Tested for null first, since two roles without a guild would otherwise compare as equal.
        if (guild == nullptr || guild != standin::guildOf(player(server))) {
            throw std::runtime_error("the companion has not joined the player's guild");
        }
    });
}

void LiveWorld::click(const std::vector<Point>& places) {
    for (const Point place : places) {
        clickTheWindow(place);
        // Gives a window time to close before the next place is clicked, which may have been
        // covered by it.
        std::this_thread::sleep_for(1s);
    }
}

// Repeats the steps by which the places were found, in the same order. The start button exists
// only while its window is open, hence the wait after the HUD click.
void LiveWorld::startAutoFight(const AutoFightButtons& buttons) {
    click(buttons.closes);
    clickTheWindow(buttons.hud);
    std::this_thread::sleep_for(2s);
    clickTheWindow(buttons.start);
}

int LiveWorld::experience() {
    int experience = 0;
    host_.call([&](standin::GameServer& server) { experience = player(server).record.k_exp; });
    return experience;
}

int LiveWorld::level() {
    int level = 0;
    host_.call([&](standin::GameServer& server) { level = player(server).level(); });
    return level;
}

Seconds LiveWorld::timeTheEntry() {
    std::optional<Stopwatch::time_point> tappedAt;
    Seconds taken{};
    runUntil(arguments(), [&] {
        if (tappedAt) {
            // Updated on every frame after the tap and before the scene is looked for, so the last
            // value belongs to the frame that first shows the scene and leaves out the cost of
            // that final search.
            taken = Stopwatch::now() - *tappedAt;
            return isSceneInView();
        }
        if (const std::optional<Point> button = serverButton()) {
            // Read before the press, so the handling of the tap itself is part of the time.
            tappedAt = Stopwatch::now();
            Stage::getInstance().onPointer({.kind = PointerInput::Kind::Press, .position = *button});
            Stage::getInstance().onPointer({.kind = PointerInput::Kind::Release, .position = *button});
        }
        return false;
    });
    return taken;
}

} // namespace korivan::bench
