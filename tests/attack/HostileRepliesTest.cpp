// A server that sends every reply it knows in every shape: empty, cut short, random and well-formed with
// extreme values, to a client in the world with each of its windows open in turn. The list of replies is the
// registry's, so a new feature's replies are attacked as soon as they are registered.
#include "game/role/RoleManager.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/records.hpp"
#include "harness/InWorld.hpp"
#include "harness/extremeBodies.hpp"
#include "harness/ground.hpp"
#include "harness/windowOpenings.hpp"
#include "net/CommandMap.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopContainer.hpp"

#include <fmt/format.h>

#include <random>

namespace korivan::test {
namespace {

constexpr std::uint32_t kSeed = 20'240'515;
constexpr int kRandomBodies = 3;
constexpr std::size_t kLongestRandomBody = 300;

class HostileServer : public InWorld, public testing::WithParamInterface<WindowOpening> {
protected:
    void closeWindows() {
        for (const Ref<Alert>& alert : screen.findAll<Alert>()) {
            alert->close();
        }
        for (const Ref<PopContainer>& window : screen.findAll<PopContainer>()) {
            window->setIsPop(false);
        }
        advance(1000);
    }

    /// The ids that the client knows, so that handlers get past their look-ups.
    std::vector<int> knownIds() const { return {role.d_id, 7, 50, 101, 102, 300, 920, 10001, 17001}; }

    /// A body that is not a record at all. The client may refuse it, but only by dropping the frame.
    void pushMalformed(int command, const Bytes& body) {
        server.pushBody(command, body);
        advance(40);
        static_cast<void>(takeFailures());
    }

    /// A well-formed record: no handler may fail on it, whatever its values.
    void pushWellFormed(int command, const Bytes& body, const std::string& what) {
        server.pushBody(command, body);
        advance(40);
        const std::vector<std::string> failures = takeFailures();
        EXPECT_TRUE(failures.empty())
            << "reply " << command << ", " << what << ": " << fmt::format("{}", fmt::join(failures, "; "));
    }

    void assault(std::mt19937& random) {
        const std::vector<int> ids = knownIds();
        for (const auto& [command, layout] : CommandMap::getInstance().replies()) {
            pushMalformed(command, {});
            for (int index = 0; index < kRandomBodies; ++index) {
                Bytes noise(std::uniform_int_distribution<std::size_t>(1, kLongestRandomBody)(random));
                for (auto& byte : noise) {
                    byte = static_cast<std::uint8_t>(random());
                }
                pushMalformed(command, noise);
            }
            for (const ExtremeBody& body : extremeBodies(*layout)) {
                if (body.description.starts_with("cut ")) {
                    pushMalformed(command, body.bytes);
                } else {
                    pushWellFormed(command, body.bytes, body.description);
                }
            }
            pushWellFormed(command, mixedBody(*layout, random(), ids), "mixed values");
        }
    }

    /// Puts the role back on its feet in a fresh scene, and asks it to walk a few tiles.
    void expectToWalk() {
        closeWindows();
        role.e_hp = role.f_hp_lim;
        pushRole();
        enterScene(101, {12, 22});
        advance(3000);
        static_cast<void>(takeFailures());
        server.clear();
        const std::optional<Point> ground = openGround(screen);
        ASSERT_TRUE(ground) << "nothing of the ground can be tapped:\n" << screen.outline();
        player.tap(*ground);
        advance(2000);
        EXPECT_GT(server.count(12001), 0) << "the role no longer walks:\n" << screen.outline();
        server.clear();
    }
};

TEST_P(HostileServer, EveryReplyInEveryShapeLeavesTheClientWalking) {
    std::mt19937 random(kSeed);
    GetParam().open();
    advance(1000);
    assault(random);
    expectToWalk();
}

INSTANTIATE_TEST_SUITE_P(WithOpen, HostileServer, testing::ValuesIn(everyWindowOpening()),
                         [](const testing::TestParamInfo<WindowOpening>& window) {
                             return std::string(window.param.name);
                         });

} // namespace
} // namespace korivan::test
