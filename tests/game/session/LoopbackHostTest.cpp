#include "standin/LoopbackHost.hpp"
#include "core/ConfigManager.hpp"
#include "game/role/ownRole.hpp"
#include "harness/ClientTest.hpp"
#include "harness/paths.hpp"
#include "harness/startUp.hpp"
#include "net/CustomSocket.hpp"
#include "platform/Loop.hpp"
#include "platform/Tcp.hpp"
#include "platform/device/devices.hpp"

#include <chrono>
#include <thread>

namespace korivan::test {
namespace {

class LoopbackHostTest : public ClientTest {
protected:
    /// The sockets are real here, so this waits in real time.
    static bool eventually(const std::function<bool()>& condition) {
        // The limit is generous because it only matters on failure; a condition that holds ends
        // the wait at once.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            // The client makes progress only when its loop is stepped, so sleeping alone would
            // never fulfil the condition.
            Loop::getInstance().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
};

TEST_F(LoopbackHostTest, TheClientLogsInOverRealSocketsAndHearsItsLogOut) {
    // Port 0 lets the system pick a free port, so two hosts can run side by side.
    const standin::LoopbackHost occupant({.appFolder = appFolder(), .port = 0});
    standin::LoopbackHost host({.appFolder = appFolder(), .port = 0});
    EXPECT_NE(host.port(), occupant.port());

    LoginGrant login{.host = "127.0.0.1", .port = host.port()};
    // Fills in the account id and ticket, which must be there before the web login reads them.
    host.call([&](standin::GameServer& server) {
        standin::Account& account = server.account(login.accountName);
        server.createRole(account, {.name = "远游"});
        login.accountId = account.id;
        login.ticket = account.ticket;
    });
    // Has to be in place before the login opens its first connection.
    Instances::provide<Tcp>(device::openTcp());
    logInOnTheWeb(*this, login);
    startAfterLogin(*this);
    ASSERT_TRUE(eventually(
        [] { return ownRole().name() == "远游" && CustomSocket::getInstance().connectTimes == 2; }));

    host.call([&](standin::GameServer& server) { server.kick(server.account(login.accountName), 0); });
    EXPECT_TRUE(eventually([] { return !CustomSocket::getInstance().connected(); }));
}

} // namespace
} // namespace korivan::test
