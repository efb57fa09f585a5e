/// A client without a device: its own registry, stand-ins for every service, and time that is stepped.
#pragma once

#include "harness/MemoryNetwork.hpp"
#include "harness/Player.hpp"
#include "harness/ScriptedHttp.hpp"
#include "harness/devices.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korivan::test {

/// Where every test's calendar starts: Wednesday 15 May 2024, 10:00:00 at UTC+8.
inline constexpr std::int64_t kStartTime = 1'715'738'400'000;
inline constexpr int kUtcOffsetMinutes = 8 * 60;

class HeadlessClient {
    struct World;
    struct Parts;
    // First, because the public references below lead into them.
    std::shared_ptr<World> world_;
    std::unique_ptr<Parts> parts_;

public:
    /// Shares the network and the passing of time with `neighbour`, if there is one.
    explicit HeadlessClient(HeadlessClient* neighbour = nullptr);
    HeadlessClient(const HeadlessClient&) = delete;
    HeadlessClient& operator=(const HeadlessClient&) = delete;
    /// Fails the test for contained failures that nobody took, and for symbols that nobody has drawn.
    virtual ~HeadlessClient();

    MemoryNetwork& network;
    ScriptedHttp& http;
    MemoryStore& store;
    MemoryKeyring& keyring;
    RecordingAudio& audio;
    MemoryClipboard& clipboard;
    RecordingInputMethod& inputMethod;
    RecordingCursor& cursor;
    RecordingBrowser& browser;
    FixedNetworkInfo& networkInfo;
    HeadlessWindow& deviceWindow;
    Screen screen{*this};
    Player player{screen};

    /// Runs all that needs no time: data on the wire, HTTP answers, delays of 0.
    void settle();
    /// Lets time pass. Every frame, timer and delay fires at its own moment.
    void advance(std::int64_t milliseconds);
    void advanceFrames(int count = 1);
    /// Lets time pass until the condition holds, and says whether it came to.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, std::int64_t limit = 30'000);

    /// Ends the program and starts it afresh. The stand-ins keep what they hold. The game asks for the same
    /// itself, and is started afresh at the next settling.
    virtual void restart();

    /// The contained failures so far, for a test that provokes one.
    std::vector<std::string> takeFailures();

    Instances& instances();
    /// Runs code in which `getInstance()` means this client.
    template <class Work>
    decltype(auto) run(Work&& work) {
        const Instances::Scope scope(instances());
        return work();
    }

private:
    void start(std::int64_t wallTime);
    void relaunchIfAsked();
    void stop();
    /// Moves on to the next moment at which something is due, at most `limit` away. Returns how far.
    std::int64_t advanceToNext(std::int64_t limit);
};

} // namespace korivan::test
