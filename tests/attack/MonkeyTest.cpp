// Thousands of random taps, drags, holds, wheel turns and keys, all over the screen, with the stand-in
// answering whatever they ask. Nothing may fail, and the client must still be in the world afterwards.
#include "display/Stage.hpp"
#include "game/map/SceneManager.hpp"
#include "harness/WithStandIn.hpp"
#include "net/CustomSocket.hpp"
#include "platform/Input.hpp"
#include "ui/StageProxy.hpp"

#include <fmt/format.h>

#include <array>
#include <random>

namespace korivan::test {
namespace {

constexpr int kActs = 3000;

constexpr std::array kKeys{
    KeyCode::LEFT,   KeyCode::UP,    KeyCode::RIGHT, KeyCode::DOWN,      KeyCode::ENTER,
    KeyCode::ESCAPE, KeyCode::SPACE, KeyCode::TAB,   KeyCode::BACKSPACE, KeyCode::BACKQUOTE,
    int{'1'},        int{'2'},       int{'3'},       int{'4'},           int{'5'},
    int{'6'},        int{'7'},       int{'8'},       int{'C'},           int{'M'},
    int{'Q'},        int{'B'},       int{'K'},       int{'A'},           KeyCode::F1,
};

class Monkey : public WithStandIn, public testing::WithParamInterface<std::uint32_t> {
protected:
    Point anywhere() {
        return {std::uniform_real_distribution<double>(0, StageProxy::width())(random_),
                std::uniform_real_distribution<double>(0, StageProxy::height())(random_)};
    }

    int between(int least, int most) { return std::uniform_int_distribution<int>(least, most)(random_); }

    void act() {
        const int roll = between(0, 99);
        if (roll < 55) {
            player.tap(anywhere());
        } else if (roll < 65) {
            player.drag(anywhere(), anywhere());
        } else if (roll < 70) {
            player.swipe(anywhere(), Point(between(-300, 300), between(-300, 300)));
        } else if (roll < 75) {
            player.hold(anywhere(), between(300, 1500));
        } else if (roll < 80) {
            player.wheel(anywhere(), between(-5, 5));
        } else if (roll < 85) {
            if (Stage::getInstance().windowTextInputArea()) {
                player.type(between(0, 1) == 0 ? "大家好" : "a1[");
            }
        } else {
            player.key(kKeys[static_cast<std::size_t>(between(0, kKeys.size() - 1))]);
        }
    }

    std::mt19937 random_{GetParam()};
};

TEST_P(Monkey, RandomActsBreakNothing) {
    for (int count = 0; count < kActs; ++count) {
        advance(between(10, 400));
        act();
        const std::vector<std::string> failures = takeFailures();
        ASSERT_TRUE(failures.empty())
            << "after act " << count << ": " << fmt::format("{}", fmt::join(failures, "; "));
    }
    advance(5000);
    screen.shot(fmt::format("monkey-{}", GetParam()));
    EXPECT_GT(SceneManager::getInstance().currentId, 0) << "the role has left the world";
    EXPECT_TRUE(CustomSocket::getInstance().connected()) << "the connection has gone";
}

INSTANTIATE_TEST_SUITE_P(Seeded, Monkey, testing::Values(1U, 2U, 3U));

} // namespace
} // namespace korivan::test
