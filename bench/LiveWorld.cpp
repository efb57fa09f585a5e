#include "LiveWorld.hpp"

#include "app/Application.hpp"
#include "base/number.hpp"
#include "display/Stage.hpp"
#include "game/actors/Player.hpp"
#include "game/scene/Scene.hpp"
#include "game/session/GameManager.hpp"
#include "game/sync/view/SceneLoading.hpp"
#include "platform/Loop.hpp"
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

constexpr auto kPatience = 60s;
constexpr int kRoleLevel = 30;
constexpr double kKilobytesInMegabyte = 1024;

/// Runs the application, and calls `isDone` after each frame has been shown.
void runUntil(const std::vector<std::string>& arguments, const std::function<bool()>& isDone) {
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
    if (Stopwatch::now() > deadline) {
        throw std::runtime_error("the client does not get on");
    }
}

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
    return stage.stageToWindow({(bounds.left() + bounds.right()) / 2, (bounds.top() + bounds.bottom()) / 2});
}

bool isSceneInView() {
    const auto isLoadingScreen = [](const Ref<DisplayObject>& object) {
        return object.as<ResLoading>() || object.as<SceneLoading>();
    };
    return GameManager::existing() != nullptr && GameManager::getInstance().isInWorld() &&
           Scene::getInstance().role() && !findShown(&Stage::getInstance(), isLoadingScreen);
}

void click(Point place) {
    const std::string command =
        fmt::format("xdotool search --onlyvisible --name '^Korivan$' mousemove --window %1 {:.0f} {:.0f} "
                    "click 1 2>/dev/null",
                    place.x, place.y);
    // It fails for as long as there is no window.
    std::ignore = std::system(command.c_str());
}

} // namespace

ClientProcess::ClientProcess(std::vector<std::string> arguments) {
    std::string program = (fs::canonical("/proc/self/exe").parent_path() / "korivan").string();
    std::vector<char*> words{program.data()};
    for (std::string& argument : arguments) {
        words.push_back(argument.data());
    }
    words.push_back(nullptr);
    if (posix_spawn(&id_, program.c_str(), nullptr, nullptr, words.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + program);
    }
}

ClientProcess::~ClientProcess() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
}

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
    for (std::string word; status >> word;) {
        if (word == field + ":" && status >> word) {
            return number::parseInt(word) / kKilobytesInMegabyte;
        }
    }
    throw std::runtime_error("the client has ended");
}

LiveWorld::LiveWorld(WindowSize window, int crowd)
    : window_(window),
      host_({.appFolder = test::appFolder(), .port = 0, .crowd = crowd}),
      api_({.webHost = web_.host(), .serverCount = 1}) {
    std::signal(SIGPIPE, SIG_IGN);
    web_.serve([this](const HttpRequest& request) { return answer(request); });
}

LiveWorld::~LiveWorld() {
    web_.stop();
}

HttpResponse LiveWorld::answer(const HttpRequest& request) {
    HttpResponse response;
    host_.call([&](standin::GameServer& server) {
        const auto guest = std::ranges::find(request.fields, "uin", &FormFields::value_type::first);
        if (guest != request.fields.end() && server.findRole(standin::NewRole().name) == nullptr) {
            server.createRole(server.account("u_" + guest->second)).record.j_level = kRoleLevel;
        }
        response = api_.handle(server, request);
    });
    return response;
}

std::vector<std::string> LiveWorld::arguments() const {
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
    return place.value();
}

std::unique_ptr<ClientProcess> LiveWorld::startClient() {
    const Point button = locateServerButton();
    auto client = std::make_unique<ClientProcess>(arguments());
    const auto deadline = Stopwatch::now() + kPatience;
    while (!isSomeoneInTheWorld()) {
        if (Stopwatch::now() > deadline) {
            throw std::runtime_error("the client does not enter the world");
        }
        click(button);
        std::this_thread::sleep_for(2s);
    }
    return client;
}

Seconds LiveWorld::timeTheEntry() {
    std::optional<Stopwatch::time_point> tappedAt;
    Seconds taken{};
    runUntil(arguments(), [&] {
        if (tappedAt) {
            taken = Stopwatch::now() - *tappedAt;
            return isSceneInView();
        }
        if (const std::optional<Point> button = serverButton()) {
            tappedAt = Stopwatch::now();
            Stage::getInstance().onPointer({.kind = PointerInput::Kind::Press, .position = *button});
            Stage::getInstance().onPointer({.kind = PointerInput::Kind::Release, .position = *button});
        }
        return false;
    });
    return taken;
}

} // namespace korivan::bench
