#include "game/crossserver/crossServerHop.hpp"
#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/leagueScenes.hpp"
#include "game/crossserver/records.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/hud/view/ButtomView.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/GameManager.hpp"
#include "game/session/events.hpp"
#include "harness/Heard.hpp"
#include "harness/WithStandIn.hpp"
#include "net/CustomSocket.hpp"
#include "net/Frame.hpp"
#include "standin/features/crossServer.hpp"

namespace korivan::test {
namespace {

/// Commands that nothing in the client listens to, for a reply whose handler the test writes.
constexpr int kHopNow = 45990;
// Travels behind kHopNow in the same buffer, so a count of its handler's calls tells whether
// anything of that read was handled after the hop.
constexpr int kAfterTheHop = 45991;

class CrossServerHopTest : public WithStandIn {
protected:
    int eventPort() const { return standIn.settings.eventPort; }
    int homePort() const { return standIn.settings.port; }

    // A port without a peer counts as closed, so a connection never made and one already dropped
    // give the same answer.
    bool isOpenAt(int port) const {
        const Ref<TcpPeer> peer = network.peerAt(port);
        return peer && peer->isOpen();
    }

    /// In the world on that server, with both side connections.
    void expectInWorldAt(int port, standin::Site site) {
        EXPECT_TRUE(GameManager::getInstance().isInWorld());
        EXPECT_TRUE(role.isOnline());
        EXPECT_EQ(standin::siteOf(role), site);
        EXPECT_EQ(CustomSocket::getInstance().connectTimes, 2);
        // The side connections lie 100 and 200 below the main port: for a main port of 9000 the
        // loop checks 9000, 8900 and 8800.
        for (const int sidePort : {port, port - 100, port - 200}) {
            EXPECT_TRUE(isOpenAt(sidePort)) << sidePort;
        }
    }

    Heard<NoPayload> gameStarts{bus(), EventName::GAME_START};
};

TEST_F(CrossServerHopTest, AHopInsideAReplyGoesToTheEventServerDroppingTheRestOfThatReadAndComesHome) {
    // Discards any start heard before the test body, so that the 1 and the 2 counted below belong
    // to the hops alone.
    gameStarts.take();
    int laterReplies = 0;
    CustomSocket& socket = CustomSocket::getInstance();
    const Ref<Object> receiver = make<Object>();
    socket.addCmdListener(kHopNow, receiver, [this] { hopToServer(standIn.settings.host, eventPort()); });
    socket.addCmdListener(kAfterTheHop, receiver, [&laterReplies] { ++laterReplies; });

    // Both frames go out in a single send. The first one's handler hops while the second is still
    // waiting in the same read, which is the case where a reply of the old server could reach a
    // client that has already moved.
    Bytes read = encodeFrame(kHopNow, {});
    const Bytes later = encodeFrame(kAfterTheHop, {});
    read.insert(read.end(), later.begin(), later.end());
    network.peerAt(homePort())->send(read);
    settle();

    EXPECT_EQ(laterReplies, 0);
    expectInWorldAt(eventPort(), standin::Site::kEvent);
    // All three home connections have to be gone, not just the main one, or the client would still
    // hear the server it left.
    for (const int port : {homePort(), homePort() - 100, homePort() - 200}) {
        EXPECT_FALSE(isOpenAt(port)) << port;
    }
    EXPECT_EQ(gameStarts.count(), 1);
    EXPECT_EQ(ownRole().name(), role.name());
    // Down after a hop in either direction, whereas a refused entry leaves it up.
    EXPECT_FALSE(ServerGymkManager::getInstance().isInitOnce);

    hopToServer(standIn.settings.host, homePort());
    settle();
    expectInWorldAt(homePort(), standin::Site::kHome);
    EXPECT_EQ(gameStarts.count(), 2);
    EXPECT_FALSE(ServerGymkManager::getInstance().isInitOnce);
}

TEST_F(CrossServerHopTest, TheHopLeavesTheFullScreenModeAndKeepsTheOrdinaryOne) {
    // Taken once and read after both hops, so the view has to live through them.
    ButtomView& hud = *ButtomController::getInstance().myButtomView;
    hopToServer(standIn.settings.host, eventPort());
    settle();
    EXPECT_FALSE(hud._isInFullscreen);

    // The first hop started in the ordinary mode and this one starts after the zoom handler has
    // run; both must end outside full screen.
    hud.zoomHandler();
    hopToServer(standIn.settings.host, homePort());
    settle();
    EXPECT_FALSE(hud._isInFullscreen);
    expectInWorldAt(homePort(), standin::Site::kHome);
}

TEST_F(CrossServerHopTest, AnEventServerWithTwoLinesAsksForOneBeforeTheLogin) {
    // Has to be set before the hop, because the choice of a line comes ahead of the login.
    standIn.settings.eventLines = 2;
    hopToServer(standIn.settings.host, eventPort());
    settle();
    // Nobody picks a line here, so the login stays halfway: the role is offline and the state
    // remains kLoggingIn.
    EXPECT_FALSE(role.isOnline());
    EXPECT_EQ(GameManager::getInstance().gameState, GameManager::kLoggingIn);
    screen.shot("crossserver-lines");
    EXPECT_TRUE(screen.shows("2线"));
}

TEST_F(CrossServerHopTest, TheStandInsLeagueEntryAndWayHomeGiveTheOtherAddress) {
    // Empty until a reply arrives, which keeps "no answer" apart from an answer full of defaults.
    // A later reply overwrites an earlier one.
    std::optional<SCMD45008> entry;
    std::optional<SCMD45022> home;
    const Ref<Object> receiver = make<Object>();
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(45008, receiver, [&entry](const SCMD45008& reply) { entry = reply; });
    socket.addCmdListener(45022, receiver, [&home](const SCMD45022& reply) { home = reply; });
    socket.sendMessage(45008);
    settle();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->a_result.value, 3) << "a player who never signed up stays at home";
    EXPECT_EQ(standin::siteOf(role), standin::Site::kHome);

    // Lifts the role above the level 50 that the sign-up's refusal text names, so 45002 can
    // succeed and the second 45008 gets kAccepted in place of 3.
    role.record.j_level = 55;
    socket.sendMessage(45002);
    settle();
    // Each reply moves the client, which drops whatever else that connection still had to say.
    socket.sendMessage(45008);
    settle();
    socket.sendMessage(45022);
    settle();

    ASSERT_TRUE(entry && home);
    EXPECT_EQ(entry->a_result.value, SCMD45008::kAccepted);
    EXPECT_EQ(entry->c_port.value, eventPort());
    EXPECT_EQ(home->b_port.value, homePort());
    // Both servers share one host, so the two addresses differ in the port alone.
    EXPECT_EQ(home->a_ip, entry->b_ip);
}

TEST_F(CrossServerHopTest, TheShieldHoldsInTheLeagueAndWhereverTheChampionshipHasThePlayer) {
    ServerGymkManager& league = ServerGymkManager::getInstance();
    SerGymkSingleManager& championship = SerGymkSingleManager::getInstance();
    EXPECT_FALSE(league.shielded());
    // Either manager is enough to raise the shield. With the league left, the championship
    // decides: kRestArea gives true, kOutside false. With the championship outside, kInLeague
    // alone gives true again.
    league.state = ServerGymkManager::kLeftLeague;
    championship.state = SerGymkSingleManager::kRestArea;
    EXPECT_TRUE(league.shielded());
    championship.state = SerGymkSingleManager::kOutside;
    EXPECT_FALSE(league.shielded());
    league.state = ServerGymkManager::kInLeague;
    EXPECT_TRUE(league.shielded());
}

TEST_F(CrossServerHopTest, TheDataFileListsItsPlatformsAndASecondParseAppendsThemAgain) {
    ServerGymkManager& league = ServerGymkManager::getInstance();
    // An assertion rather than an expectation, since the lines below index into the list.
    ASSERT_EQ(league.list.size(), 4U);
    std::vector<std::size_t> servers;
    for (const auto& platform : league.list) {
        servers.push_back(platform.serArr.size());
    }
    EXPECT_EQ(servers, (std::vector<std::size_t>{3, 1, 4, 1}));
    EXPECT_EQ(league.list[0].name, "telmark");
    EXPECT_EQ(league.list[0].serArr[0].joinServer, "1-4");

    // One platform has a name but no items, the other an item but no name, and that item carries
    // only a server attribute. Missing attributes must read as empty strings.
    const Xml document =
        Xml::parse(R"(<data><platform name="x"/><platform><item server="7"/></platform></data>)");
    // Parsing does not clear the list first: the 4 platforms stay at 0 to 3 and the two new ones
    // land at 4 and 5.
    league.parseXml(document);
    ASSERT_EQ(league.list.size(), 6U);
    EXPECT_TRUE(league.list[4].serArr.empty());
    EXPECT_EQ(league.list[5].name, "");
    EXPECT_EQ(league.list[5].serArr[0].joinServer, "");
}

TEST_F(CrossServerHopTest, LeagueScenesRaiseTheShieldAndTheFirstOtherSceneSaysSoBeforeLiftingIt) {
    ServerGymkManager& league = ServerGymkManager::getInstance();
    Heard<int> entries{bus(), GymkEvent::ENTER_SERGYMK};
    // Records the state at the moment of the event. Finding kInLeague in it proves that listeners
    // hear of the leaving while the shield is still up.
    std::vector<int> statesAtLeaving;
    const Ref<Object> ear = make<Object>();
    bus().addWeakEventListener(GymkEvent::LEAVE_SERGYMK, ear,
                               [&] { statesAtLeaving.push_back(league.state); });

    for (const int sceneId : {20760, kLeagueRestArea, kLeagueBattleField}) {
        followLeagueScenes(sceneId);
    }
    // Every league scene raises the event again, even when coming from another one. Scene 20760 is
    // announced as 0 like the rest area, the battlefield as 1.
    EXPECT_EQ(entries.all, (std::vector<int>{0, 0, 1}));
    EXPECT_TRUE(statesAtLeaving.empty());
    EXPECT_TRUE(league.shielded());

    // Scene 101 ends the league; 102 finds it already left and must not announce it twice, hence
    // the single recorded state.
    followLeagueScenes(101);
    followLeagueScenes(102);
    EXPECT_EQ(statesAtLeaving, (std::vector<int>{ServerGymkManager::kInLeague}));
    EXPECT_EQ(league.state, ServerGymkManager::kLeftLeague);
    EXPECT_FALSE(league.shielded());
}

// An unknown code comes back unchanged. The match is case-sensitive: "pelto" is renamed but
// "PELTO" is not, while "telmark" is known in both spellings.
TEST(ChangePlatName, NamesOnlyTheCodesItKnowsAsTheyAreSpelt) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"telmark", "Telmark"}, {"TELMARK", "Telmark"}, {"pelto", "Peltor"},
        {"PELTO", "PELTO"},     {"cadrelo", "台湾"},    {"morthavel", "香港"},
        {"TRENQAL", "Dorvin"},  {"KVB", "新马"},        {"", ""},
    };
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(ServerGymkManager::changePlatName(code), name) << code;
    }
}

} // namespace
} // namespace korivan::test
