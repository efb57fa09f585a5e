/*
 * Tests delays, frames, timers, the calendar and random numbers on a clock that moves only when a
 * test moves it, so expected times are exact. The diary's callbacks append what ran and the time
 * it ran, as in first@10, and advance() runs whatever falls due on the way. One list thus shows
 * both order and moment.
 */
#include "harness/ClientTest.hpp"
#include "platform/Clock.hpp"
#include "platform/Random.hpp"
#include "platform/Timer.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down what happened when.
class Diary : public Object {
public:
    std::vector<std::string> lines;
    Ref<Timer> timer;

    Callback<> note(const std::string& what) {
        return {this,
                [this, what] { lines.push_back(fmt::format("{}@{}", what, Clock::getInstance().now())); }};
    }
};

class LoopTest : public ClientTest {
protected:
    Loop& loop = Loop::getInstance();
    Ref<Diary> diary = make<Diary>();
};

TEST_F(LoopTest, DelaysFireInOrderUnlessCancelledEvenByAnEarlierOneOfTheSameMoment) {
    DelayId doomed = 0;
    loop.delay(30, diary->note("late"));
    loop.delay(10, diary->note("first"));
    // The id is captured by reference because it is assigned only on the next line. The cancel
    // runs at 10, just ahead of the delay it takes away.
    loop.delay(10, {diary, [&] { loop.cancel(doomed); }});
    doomed = loop.delay(10, diary->note("cancelled"));
    loop.delay(10, diary->note("second"));
    // A delay that is not a number counts as 0, yet it still waits for the loop.
    loop.delay(std::nan(""), diary->note("soon"));
    EXPECT_TRUE(diary->lines.empty());

    advance(100);
    EXPECT_THAT(diary->lines, ElementsAre("soon@0", "first@10", "second@10", "late@30"));
}

TEST_F(LoopTest, ADelayAskedForByADelayWaitsForTheNextStep) {
    // If a step also ran the delays added during it, a delay of 0 that renews itself would never
    // let the step end.
    loop.delay(0, {diary, [&] { loop.delay(0, diary->note("inner")); }});
    loop.step();
    EXPECT_TRUE(diary->lines.empty());
    loop.step();
    EXPECT_THAT(diary->lines, ElementsAre("inner@0"));
}

TEST_F(LoopTest, AFailingHandlerStopsNobodyElse) {
    loop.delay(5, {diary, [] { throw std::runtime_error("broken"); }});
    loop.delay(5, diary->note("next"));
    advance(5);
    EXPECT_THAT(diary->lines, ElementsAre("next@5"));
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("broken")));
}

TEST_F(LoopTest, FramesKeepTheirRateAndMissedOnesAreDropped) {
    advance(10'001);
    EXPECT_EQ(loop.frameCount(), 240U);
    loop.setFrameRate(6);
    advance(1000);
    EXPECT_EQ(loop.frameCount(), 246U);
    // Moving the clock alone makes 30 frames overdue at 6 a second; one is counted and the others
    // are dropped.
    Clock::getInstance().advance(5000);
    settle();
    EXPECT_EQ(loop.frameCount(), 247U);
}

TEST_F(LoopTest, RunSleepsUntilSomethingIsDue) {
    std::vector<int> naps;
    loop.delay(50, {&loop, &Loop::quit});
    loop.run([&](int milliseconds) {
        naps.push_back(milliseconds);
        Clock::getInstance().advance(milliseconds);
    });
    // The first frame is due after 1000 / 24 = 41.67 ms, rounded up to 42; the other 8 lead to the
    // quit at 50.
    EXPECT_THAT(naps, ElementsAre(42, 8));
}

TEST_F(LoopTest, ACountedTimerTicksCompletesAndStartsOverAfterAReset) {
    const auto timer = make<Timer>(100, 2);
    timer->onTick(diary->note("tick"));
    timer->start();
    timer->onComplete(diary->note("done"));
    advance(500);
    EXPECT_FALSE(timer->running());

    timer->reset();
    timer->start();
    advance(150);
    // The current wait starts afresh at 650 with the new delay, so the next tick comes at 680 and
    // not at 700.
    timer->setDelay(30);
    advance(500);
    EXPECT_THAT(diary->lines,
                ElementsAre("tick@100", "tick@200", "done@200", "tick@600", "tick@680", "done@680"));
}

TEST_F(LoopTest, ATimerHoldsItsOwnerOnlyWhileItRuns) {
    diary->timer = make<Timer>(100);
    diary->timer->onTick(diary->note("tick"));
    diary->timer->start();
    // With the fixture's own Ref emptied, the running timer is what keeps the diary alive;
    // stopping it must let the diary go.
    const Weak<Diary> owner = std::exchange(diary, nullptr);
    advance(250);
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->lines.size(), 2U);

    owner.get()->timer->stop();
    EXPECT_FALSE(owner);
}

TEST_F(LoopTest, TheCalendarFollowsTheTimeZoneAndCarriesOver) {
    const Clock& clock = Clock::getInstance();
    advance(1500);
    const LocalTime now = clock.localTime();
    EXPECT_THAT(
        (std::vector{now.year, now.month, now.day, now.weekday, now.hour, now.second, now.millisecond}),
        ElementsAre(2024, 5, 15, 3, 10, 1, 500));
    EXPECT_EQ(clock.fromLocal(now), kStartTime + 1500);
    // Day 0 of March is the day before the 1st, and 2024 is a leap year, hence 29.
    EXPECT_EQ(clock.toLocal(clock.fromLocal({.year = 2024, .month = 3, .day = 0})).day, 29);
}

TEST_F(LoopTest, ChanceRepeatsWithItsSeedAndReachesBothEndsOfARange) {
    Random& random = Random::getInstance();
    random.seed(7);
    const double first = random.next();
    random.seed(7);
    EXPECT_EQ(random.next(), first);

    // Queued values are drawn in place of random ones. The range -2 to 3 has six whole numbers,
    // and 0.999999 falls in the last sixth.
    random.queue({0, 0.999999});
    EXPECT_EQ(random.between(-2, 3), -2);
    EXPECT_EQ(random.between(-2, 3), 3);
}

TEST_F(LoopTest, TwoClientsShareTimeAndTheNetworkButNoInstances) {
    HeadlessClient& other = addClient();
    EXPECT_EQ(&Loop::getInstance(), &loop);
    const Ref<TcpSocket> socket = other.run([&] {
        Ref<TcpSocket> made = Instances::require<Tcp>().createSocket();
        // This runs inside the other client, so the delay goes to that client's loop: data at 10
        // plus 20 gives echo@30.
        made->addEventListener(TcpSocket::DATA, diary,
                               [&] { Loop::getInstance().delay(20, diary->note("echo")); });
        made->connect("game.example", 7000);
        return made;
    });
    advance(10);
    const Ref<TcpPeer> peer = network.peerAt(7000);
    peer->onData = [end = peer.get()](ByteView bytes) { end->send(bytes); };
    socket->write(asBytes("hi"));
    advance(30);
    EXPECT_THAT(diary->lines, ElementsAre("echo@30"));
}

} // namespace
} // namespace korivan::test
