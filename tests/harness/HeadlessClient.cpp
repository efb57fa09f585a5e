#include "harness/HeadlessClient.hpp"

#include "app/StagePresenter.hpp"
#include "base/failures.hpp"
#include "display/art/SymbolSpace.hpp"
#include "harness/paths.hpp"
#include "platform/AppFolder.hpp"
#include "platform/Clock.hpp"
#include "platform/Loop.hpp"
#include "platform/Random.hpp"
#include "platform/Relaunch.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace korivan::test {
namespace {

/// Work that keeps putting itself off by 0 ms never settles, and must not stop time.
constexpr int kSettleStepLimit = 2000;

class FailureLog : public FailureSink {
public:
    std::vector<std::string> failures;

    void failed(const std::string& description) override { failures.push_back(description); }
};

void reportUndrawnSymbols() {
    if (const SymbolSpace* symbols = SymbolSpace::existing()) {
        for (const std::string& name : symbols->undrawnUsed()) {
            ADD_FAILURE() << "Nobody has drawn the symbol " << name;
        }
    }
}

/// The game's own restart, carried out between two steps of the loop.
class Relauncher : public Relaunch {
public:
    std::function<void()> pending;

    // Only noted here, since restarting at once would destroy the registry whose code is still
    // running.
    void relaunch(std::function<void()> start) override { pending = std::move(start); }
};

} // namespace

struct HeadlessClient::World {
    Ref<MemoryNetwork> network = make<MemoryNetwork>();
    std::vector<HeadlessClient*> clients;
};

struct HeadlessClient::Parts {
    Ref<FailureLog> log = make<FailureLog>();
    Ref<ScriptedHttp> http = make<ScriptedHttp>();
    Ref<MemoryStore> store = make<MemoryStore>();
    Ref<MemoryKeyring> keyring = make<MemoryKeyring>();
    Ref<RecordingAudio> audio = make<RecordingAudio>();
    Ref<MemoryClipboard> clipboard = make<MemoryClipboard>();
    Ref<RecordingInputMethod> inputMethod = make<RecordingInputMethod>();
    Ref<RecordingCursor> cursor = make<RecordingCursor>();
    Ref<RecordingBrowser> browser = make<RecordingBrowser>();
    Ref<FixedNetworkInfo> networkInfo = make<FixedNetworkInfo>();
    Ref<HeadlessWindow> window = make<HeadlessWindow>();
    Ref<Relauncher> relauncher = make<Relauncher>();
    std::optional<Instances> instances;
};

HeadlessClient::HeadlessClient(HeadlessClient* neighbour)
    : world_(neighbour != nullptr ? neighbour->world_ : std::make_shared<World>()),
      parts_(std::make_unique<Parts>()),
      network(*world_->network),
      http(*parts_->http),
      store(*parts_->store),
      keyring(*parts_->keyring),
      audio(*parts_->audio),
      clipboard(*parts_->clipboard),
      inputMethod(*parts_->inputMethod),
      cursor(*parts_->cursor),
      browser(*parts_->browser),
      networkInfo(*parts_->networkInfo),
      deviceWindow(*parts_->window) {
    start(neighbour != nullptr ? neighbour->run([] { return Clock::getInstance().wallTime(); }) : kStartTime);
    world_->clients.push_back(this);
}

HeadlessClient::~HeadlessClient() {
    // Once off the list, this client is no longer stepped or advanced by the others.
    std::erase(world_->clients, this);
    stop();
    // Read after `stop`, so failures during the shutdown count too.
    for (const std::string& failure : takeFailures()) {
        ADD_FAILURE() << "A handler failed: " << failure;
    }
}

void HeadlessClient::start(std::int64_t wallTime) {
    // The new registry becomes the current one, which is why the calls below need no `run`.
    parts_->instances.emplace();
    Instances::provide<FailureSink>(parts_->log);
    Clock::getInstance().freeze(wallTime, kUtcOffsetMinutes);
    // A client is not yet listed on its first start: the first client seeds with 0, a second with
    // 1.
    Random::getInstance().seed(world_->clients.size());
    Loop::getInstance();
    Instances::provide<AppFolder>(make<AppFolder>(appFolder()));
    Instances::provide<Tcp>(&network);
    Instances::provide<Http>(&http);
    Instances::provide<RecordStore>(&store);
    Instances::provide<Keyring>(&keyring);
    Instances::provide<Audio>(&audio);
    Instances::provide<Clipboard>(&clipboard);
    Instances::provide<InputMethod>(&inputMethod);
    Instances::provide<Cursor>(&cursor);
    Instances::provide<Browser>(&browser);
    Instances::provide<NetworkInfo>(&networkInfo);
    Instances::provide<DeviceWindow>(&deviceWindow);
    Instances::provide<Relaunch>(parts_->relauncher);
    StagePresenter::getInstance();
}

void HeadlessClient::stop() {
    run([this] {
        http.cancelAll();
        reportUndrawnSymbols();
    });
    parts_->instances.reset();
}

void HeadlessClient::restart() {
    // Read before `stop`, because the clock goes with the registry.
    const std::int64_t wallTime = run([] { return Clock::getInstance().wallTime(); });
    stop();
    start(wallTime);
}

Instances& HeadlessClient::instances() {
    return parts_->instances.value();
}

std::vector<std::string> HeadlessClient::takeFailures() {
    return std::exchange(parts_->log->failures, {});
}

void HeadlessClient::relaunchIfAsked() {
    // The request is emptied before it is carried out, so it restarts the client once. `restart`
    // is virtual, which lets `ClientTest` end its scope first.
    if (const std::function<void()> start = std::exchange(parts_->relauncher->pending, {})) {
        restart();
        run(start);
    }
}

void HeadlessClient::settle() {
    bool isBusy = true;
    for (int steps = 0; isBusy && steps < kSettleStepLimit; ++steps) {
        for (HeadlessClient* client : world_->clients) {
            client->relaunchIfAsked();
        }
        for (HeadlessClient* client : world_->clients) {
            client->run([] { Loop::getInstance().step(); });
        }
        // `pump` runs in every round; only the idle check below is skipped once something is known
        // to be busy.
        isBusy = network.pump();
        for (HeadlessClient* client : world_->clients) {
            const Loop& loop = client->run(&Loop::getInstance);
            isBusy = isBusy || client->run([&] { return loop.idleTime() == 0 || loop.hasBusyPoller(); });
        }
    }
}

std::int64_t HeadlessClient::advanceToNext(std::int64_t limit) {
    std::int64_t span = limit;
    for (HeadlessClient* client : world_->clients) {
        // The span shrinks to the smallest idle time: with a limit of 100 and idle times of 40 and
        // 16 it becomes 40, then 16. The floor of 1 keeps time moving when a loop is still busy,
        // and needs a limit of at least 1.
        span = std::clamp<std::int64_t>(client->run([] { return Loop::getInstance().idleTime(); }), 1, span);
    }
    for (HeadlessClient* client : world_->clients) {
        client->run([span] { Clock::getInstance().advance(span); });
    }
    settle();
    return span;
}

void HeadlessClient::advance(std::int64_t milliseconds) {
    std::ignore = advanceUntil([] { return false; }, milliseconds);
}

void HeadlessClient::advanceFrames(int count) {
    const Loop& loop = run(&Loop::getInstance);
    const std::uint64_t last = loop.frameCount() + static_cast<std::uint64_t>(count);
    // Each frame is allowed 1000 ms, so a wait for 3 frames ends after 3000 ms even if they never
    // come.
    std::ignore = advanceUntil([&] { return loop.frameCount() >= last; }, std::int64_t{1000} * count);
}

bool HeadlessClient::advanceUntil(const std::function<bool()>& condition, std::int64_t limit) {
    // Settling and the first test come before the limit is looked at, so a limit of 0 still does
    // both.
    settle();
    while (!run(condition)) {
        if (limit <= 0) {
            return false;
        }
        limit -= advanceToNext(limit);
    }
    return true;
}

} // namespace korivan::test
