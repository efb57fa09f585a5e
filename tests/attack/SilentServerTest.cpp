// A server that stops answering, and a peer that begins a frame it never ends: the client gives the
// connection up after three heartbeats without a word, and the player takes the road of a cut connection back
// in.
#include "core/GameDispatcher.hpp"
#include "game/autofight/events.hpp"
#include "game/autofight/records.hpp"
#include "game/dialog/DialogueTypeConst.hpp"
#include "game/dialog/events.hpp"
#include "game/dialog/records.hpp"
#include "game/session/GameManager.hpp"
#include "harness/InWorld.hpp"
#include "harness/sceneActors.hpp"
#include "harness/startUp.hpp"
#include "net/CustomSingleSocket.hpp"
#include "net/CustomSocket.hpp"
#include "net/ReplyDispatcher.hpp"
#include "platform/Input.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/Loading.hpp"

namespace korivan::test {
namespace {

constexpr int kSilenceLimit = CustomSingleSocket::kSilenceLimitMs;
constexpr const char* kLost = "少侠您的网络不稳定";

class SilentServer : public BeforeWorld {
protected:
    /// Long enough for several heartbeats, each answered.
    void expectToStayWhileAnswered() {
        advance(5 * kSilenceLimit);
        EXPECT_TRUE(CustomSocket::getInstance().connected());
        EXPECT_FALSE(screen.shows(kLost));
    }

    void expectTheWayBackIn() {
        server.speakAgain();
        server.clear();
        player.tapText("重新连接");
        answerLineList();
        answerLogin();
        answerSceneEntry();
        EXPECT_TRUE(GameManager::getInstance().isInWorld());
        EXPECT_TRUE(CustomSocket::getInstance().connected());
        expectToStayWhileAnswered();
    }
};

TEST_F(SilentServer, AServerThatStopsAnsweringInTheWorldIsNoticedAfterThreeHeartbeats) {
    enterWorld();
    expectToStayWhileAnswered();

    server.fallSilent();
    advance(kSilenceLimit - 1000);
    EXPECT_TRUE(CustomSocket::getInstance().connected())
        << "given up before three heartbeats went unanswered";
    EXPECT_FALSE(screen.shows(kLost));
    advance(1000);
    EXPECT_FALSE(CustomSocket::getInstance().connected());
    EXPECT_TRUE(screen.shows(kLost));
    screen.shot("silent-server");
    expectTheWayBackIn();
}

TEST_F(SilentServer, AFrameThatIsAnnouncedAndNeverEndsIsASilence) {
    enterWorld();
    // Sixteen mebibytes of scene contents announced and a few bytes sent; the answers to the heartbeats then
    // vanish into the frame.
    server.pushRaw(Bytes{0x01, 0x00, 0x00, 0x00, 0x2E, 0xE2, 1, 2, 3});
    advance(kSilenceLimit);
    EXPECT_TRUE(screen.shows(kLost));
    expectTheWayBackIn();
}

TEST_F(SilentServer, AServerSilentFromTheStartIsTriedAgainAndThenNamed) {
    server.fallSilent();
    startClient();
    server.expect(60000);
    advance(kSilenceLimit - 1000);
    EXPECT_FALSE(screen.has<Alert>());
    // The first try and four more, each given up after the silence and followed by a pause of two seconds.
    advance(5 * (kSilenceLimit + 2000));
    EXPECT_EQ(network.attempts(), 5);
    EXPECT_TRUE(screen.shows(kLost));
    expectTheWayBackIn();
}

TEST_F(SilentServer, AnActionWithoutAWindowOfItsOwnShowsThatTheGameWaitsForTheSilentServer) {
    constexpr int kNpc = 77;
    contents.d_npcList.push_back(npcAt(kNpc, {13, 22}));
    enterWorld();
    // A quick answer shows no wait.
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, kNpc);
    advance(100);
    server.expect<CCMD32000>().reply(SCMD32000{kNpc, {}, {{{{DialogueTypeConst::NPC, "少侠有何贵干"}}}}});
    advance(ReplyDispatcher::kSilenceShownMs);
    EXPECT_FALSE(screen.has<Loading>());
    player.key(KeyCode::ESCAPE);

    server.fallSilent();
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, kNpc);
    advance(ReplyDispatcher::kSilenceShownMs - 100);
    EXPECT_FALSE(screen.has<Loading>());
    advance(100);
    ASSERT_TRUE(screen.shows("正在等待服务器响应")) << screen.outline();
    screen.shot("silent-server-waiting");

    // A request with a wait of its own keeps it until its answer.
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_HANG);
    EXPECT_TRUE(screen.has<Loading>());

    server.speakAgain();
    server.expect<CCMD32000>().reply(SCMD32000{kNpc, {}, {{{{DialogueTypeConst::NPC, "少侠有何贵干"}}}}});
    EXPECT_TRUE(screen.shows("少侠有何贵干")) << "the tap is lost";
    EXPECT_TRUE(screen.has<Loading>()) << "the auto-fight settings are not waited for";
    server.expect(26002).reply(SCMD26002{});
    EXPECT_FALSE(screen.has<Loading>());
    player.key(KeyCode::ESCAPE);

    // Given up, the connection takes the wait away with it.
    server.fallSilent();
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, kNpc);
    advance(kSilenceLimit);
    EXPECT_FALSE(screen.has<Loading>());
    EXPECT_TRUE(screen.shows(kLost));
}

} // namespace
} // namespace korivan::test
