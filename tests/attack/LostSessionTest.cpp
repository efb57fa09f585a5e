// The server loses the session while the player is in the world, as when it is restarted: the reconnect's
// login is refused, and its "刷新" starts the game again at the server list, with nothing of the old world
// left, from where the player enters their role once more.
#include "core/ConfigManager.hpp"
#include "game/login/LoginFixture.hpp"
#include "game/login/channel/PlatformManager.hpp"
#include "game/login/view/CreateRole.hpp"
#include "game/login/view/LoginBoard.hpp"
#include "game/session/GameManager.hpp"
#include "game/session/IMain.hpp"
#include "game/session/MainController.hpp"
#include "harness/startUp.hpp"
#include "net/CustomSocket.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan::test {
namespace {

constexpr const char* kOwnServer = "n_3";

class LostSession : public LoginFixture {
protected:
    void enterAsANewPlayer() {
        start("lumora");
        player.tap("__enterBtn");
        ASSERT_TRUE(advanceUntil([this] { return screen.has<CreateRole>(); }));
        player.tap("__role22").fill("__nameInput", "慕容雪").tap("__intobtn");
        finishLoading(*this);
        finishEntering(*this);
    }

    /// The server forgets every ticket that it handed out, and every connection breaks.
    void loseTheSession() {
        const int account = ConfigManager::getInstance().parameters["accid"].toInt();
        standIn.findAccount(account)->ticket = "forgotten";
        for (const Ref<TcpPeer>& peer : network.peers()) {
            if (peer->isOpen()) {
                peer->close();
            }
        }
        settle();
    }
};

TEST_F(LostSession, TheRefusedLoginLeadsBackToTheServerListAndIntoTheWorld) {
    enterAsANewPlayer();
    const Weak<MainController> oldSession = &MainController::getInstance();
    const Weak<CustomSocket> oldSocket = &CustomSocket::getInstance();

    loseTheSession();
    ASSERT_TRUE(screen.shows("少侠您的网络不稳定"));
    player.tapText("重新连接");
    ASSERT_TRUE(advanceUntil([this] { return screen.shows("登录失败，请刷新重试"); })) << screen.outline();
    screen.shot("session-refused");
    player.tapText("确定");

    EXPECT_FALSE(oldSession) << "the old session is still alive";
    EXPECT_FALSE(oldSocket) << "the old connections are still alive";
    ASSERT_TRUE(advanceUntil([this] { return screen.has(kOwnServer); })) << screen.outline();
    EXPECT_FALSE(GameManager::getInstance().isInWorld());
    EXPECT_FALSE(screen.has<Alert>());
    screen.shot("session-refreshed");

    player.tap("__enterBtn");
    finishLoading(*this);
    finishEntering(*this);
    EXPECT_FALSE(screen.has<CreateRole>()) << "the role is not found again";
    EXPECT_TRUE(GameManager::getInstance().isInWorld());
    EXPECT_TRUE(CustomSocket::getInstance().connected());
}

TEST_F(LostSession, TheAccountFormIsSentAgainWithWhatTheDeviceRemembers) {
    start("");
    logInAs("wanderer", "secret7");
    ASSERT_TRUE(advanceUntil([this] { return player.canReach("__enterBtn"); }));
    const std::size_t steps = http.requests("http://api.test/user/login.php").size();
    Instances::require<IMain>().refresh();
    settle();
    ASSERT_TRUE(advanceUntil([this] { return player.canReach("__enterBtn"); })) << screen.outline();
    const std::vector<HttpRequest> sent = http.requests("http://api.test/user/login.php");
    ASSERT_EQ(sent.size(), steps + 1);
    EXPECT_EQ(url::encodeForm(sent.back().fields), "username=wanderer&step=1&pwd=secret7");
}

} // namespace
} // namespace korivan::test
