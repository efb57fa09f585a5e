/*
 * Drives the client's shared event bus, timers, frame loop, countdown and key tracking with small
 * receivers that each append one letter to a common string. One comparison of that string then
 * shows who was called, how often and in what order. A test registers receivers, moves the clock,
 * the frames or the keys on, and takes the string, which empties it for the next step.
 */
#include "core/Countdown.hpp"
#include "core/GameDispatcher.hpp"
#include "core/KeyController.hpp"
#include "core/RenderManager.hpp"
#include "core/TimerManager.hpp"
#include "display/events.hpp"
#include "harness/ClientTest.hpp"

#include <limits>

namespace korivan::test {
namespace {

/// Signs a shared log each time it is called, then does its one deed.
struct Signer : Object, IRender {
    Signer(std::string& sharedLog, char signature) : log(sharedLog), letter(signature) {}

    void step() override {
        log += letter;
        // The member is emptied before the call, so a deed runs on one step only, even when it
        // throws.
        if (const auto pending = std::exchange(deed, nullptr)) {
            pending();
        }
    }
    Callback<> callback() { return {this, &Signer::step}; }

    std::string& log;
    char letter;
    std::function<void()> deed;
};

class SharedServices : public ClientTest {
public:
    std::string taken() { return std::exchange(log, {}); }

    // Declared before the signers, because their initialisers bind references to it.
    std::string log;
    Ref<Signer> a = make<Signer>(log, 'a');
    Ref<Signer> b = make<Signer>(log, 'b');
    Ref<Signer> c = make<Signer>(log, 'c');
    TimerManager& timers = TimerManager::getInstance();
    RenderManager& renderer = RenderManager::getInstance();
};

TEST_F(SharedServices, TheBusHoldsPlainReceiversButNotWeakOnes) {
    constexpr Event<> kUnnamed{""};
    auto& bus = GameDispatcher::getInstance();
    bus.addEventListener(kUnnamed, a, &Signer::step);
    bus.addEventListener(kUnnamed, a, &Signer::step);
    bus.addWeakEventListener(kUnnamed, b, &Signer::step);
    bus.dispatchEvent(kUnnamed);
    a.reset();
    b.reset();
    bus.dispatchEvent(kUnnamed);
    // The first dispatch writes "ab", so listening twice still means one call; the second writes
    // "a", as the bus alone keeps that receiver alive.
    EXPECT_EQ(taken(), "aba");
}

TEST_F(SharedServices, AFunctionKeepsItsFirstDelayAndJoinsARunningTimer) {
    timers.add(1000, a->callback());
    timers.add(1000, a->callback());
    timers.add(500, a->callback());
    advance(900);
    timers.add(1000, b->callback());
    b.reset();
    advance(100);
    // Had the delay of 500 been taken, there would be two a's. The b asked for at 900 comes at
    // 1000 with the running timer, which also keeps it alive.
    EXPECT_EQ(taken(), "ab");

    timers.remove(a->callback());
    timers.add(400, a->callback());
    advance(1000);
    // From 1000 on, a is due at 1400 and 1800, and b at 2000.
    EXPECT_EQ(taken(), "aab");
}

TEST_F(SharedServices, AnEmptiedTimerStartsAfresh) {
    timers.add(200, a->callback());
    a->deed = [&] { timers.remove(a->callback()); };
    advance(350);
    // Added at 350, b is due at 550; the emptied timer's old beat would have called it at 400.
    timers.add(200, b->callback());
    advance(199);
    EXPECT_EQ(taken(), "a");
    advance(1);
    EXPECT_EQ(taken(), "b");
}

TEST_F(SharedServices, AFunctionRemovedDuringATickIsNotCalledAndAFailureStopsNoOther) {
    for (const Ref<Signer>& signer : {a, b, c}) {
        timers.add(200, signer->callback());
    }
    a->deed = [&] {
        timers.remove(b->callback());
        throw std::runtime_error("broken");
    };
    advance(400);
    // In the first tick a removes b and throws, yet c is still called; the second tick runs
    // without the deed.
    EXPECT_EQ(taken(), "acac");
    EXPECT_EQ(takeFailures().size(), 1U);
}

TEST_F(SharedServices, AFrameStepsObjectsAndThenNamedCallbacksWhileRunning) {
    renderer.addFrame("scroller", b->callback());
    renderer.addFrame("scroller", c->callback());
    renderer.add(a);
    renderer.add(a);
    renderer.start();
    advanceFrames();
    // The name keeps its first callback, b, which comes after the object although it was added
    // earlier.
    EXPECT_EQ(taken(), "ab");

    renderer.stop();
    renderer.add(c);
    advanceFrames();
    EXPECT_EQ(taken(), "");

    renderer.start();
    a->deed = [&] {
        renderer.remove(c);
        renderer.removeFrame("scroller");
    };
    advanceFrames(2);
    EXPECT_EQ(taken(), "aa");
}

TEST_F(SharedServices, ACountdownFromZeroOrBelowEndsAtItsFirstTick) {
    for (const int seconds : {0, -5, std::numeric_limits<int>::min()}) {
        const auto countdown = make<Countdown>();
        int ticks = 0;
        int ends = 0;
        countdown->start(seconds, {countdown, [&ticks](int /*left*/) { ++ticks; }},
                         {countdown, [&ends] { ++ends; }});
        advance(3000);
        EXPECT_EQ(ticks, 0) << seconds;
        EXPECT_EQ(ends, 1) << seconds;
    }
}

TEST_F(SharedServices, HeldKeysAreTrackedWhileEnabled) {
    const auto scene = make<EventDispatcher>();
    const auto key = [&](Event<KeyboardEvent> event, int code) {
        KeyboardEvent press;
        press.keyCode = code;
        scene->dispatchEvent(event, press);
    };
    KeyController& keys = KeyController::getControl();
    keys.addEventListener(KeyController::CHANGE, a, &Signer::step);
    keys.addEventListener(KeyController::KEY_DOWN, b, &Signer::step);
    keys.addEventListener(KeyController::KEY_UP, c, &Signer::step);
    keys.init(scene);
    // A second start on the same scene must not double the letters below.
    keys.init(scene);

    key(KeyboardEvent::KEY_DOWN, CustomKey::LEFT);
    key(KeyboardEvent::KEY_DOWN, CustomKey::LEFT);
    EXPECT_EQ(taken(), "abb");
    keys.enabled = false;
    key(KeyboardEvent::KEY_DOWN, CustomKey::UP);
    keys.enabled = true;
    key(KeyboardEvent::KEY_UP, CustomKey::UP);
    EXPECT_EQ(taken(), "ac");

    keys.stop();
    key(KeyboardEvent::KEY_UP, CustomKey::LEFT);
    // The release after the stop goes unheard, so LEFT still counts as held.
    EXPECT_TRUE(keys.isDown(CustomKey::LEFT));
    EXPECT_EQ(keys.size(), 1);
}

} // namespace
} // namespace korivan::test
