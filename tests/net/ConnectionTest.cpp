/*
 * Drives the client's command socket against a scripted server and checks the bytes sent, the
 * replies heard and the connection's state. The fixture plugs one witness object in as listener,
 * wait pop-up and session identity, so each test pushes frames or moves the clock and then reads
 * what the witness wrote down. Frames in the hex strings are a four-byte big-endian length that
 * counts itself, a two-byte command and the body. Connection 1 is the main one; 2 and 3 are the
 * side connections that exist only after connectSides.
 */
#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "core/events.hpp"
#include "display/Stage.hpp"
#include "harness/ConnectedTest.hpp"
#include "harness/hex.hpp"
#include "net/CommandMap.hpp"
#include "net/CustomSingleSocket.hpp"
#include "net/CustomSocket.hpp"
#include "net/ISessionIdentity.hpp"
#include "net/IWaitPopUp.hpp"
#include "net/ReplyRegistration.hpp"
#include "net/records.hpp"

#include <limits>

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Score {
    int a_points = 0;
};
KORIVAN_RECORD(Score, a_points);

struct Names {
    std::vector<std::string> a_names;
};
KORIVAN_RECORD(Names, a_names);

// In the hex frames below, 65001 is FDE9 and 65002 is FDEA, so changing either number means
// rewriting those strings too.
constexpr int kScore = 65001;
constexpr int kWithoutRecord = 65002;
// Ties the command to its record; 65002 deliberately gets no such line, because several tests need
// a command without a layout. The literal has to stay equal to kScore.
KORIVAN_REPLY(65001, Score);

/// Stands for everything above the network, and writes down what reaches it.
struct Witness : Object, IWaitPopUp, ISessionIdentity {
    void onScore(const Score& score) { heard.push_back(std::to_string(score.a_points)); }
    // Taking a pointer lets this handler run for a reply that carries no record, where it receives
    // null; onScore, which takes a reference, is skipped then.
    void onMaybeScore(const Score* score) { heard.emplace_back(score != nullptr ? "record" : "none"); }
    void onArrival() { heard.emplace_back("arrived"); }
    void onError(const SocketError& error) { errors.push_back(error.code); }

    void openWaitPopUp(bool withShield, std::string_view text) override {
        // Even a pop-up without text leaves a prefix and a colon here, so an empty popUp can only
        // mean that none is open.
        popUp = fmt::format("{}:{}", withShield ? "shielded" : "plain", text);
    }
    void closeWaitPopUp() override { popUp.clear(); }
    int sessionServerID() const override { return 7; }
    int sessionRoleId() const override { return roleId; }
    bool isSessionInWorld() const override { return inWorld; }

    std::vector<std::string> heard;
    std::vector<int> errors;
    std::string popUp;
    // A non-zero role makes the socket treat the player as already logged in; the retry test sets
    // 0 to get the login behaviour.
    int roleId = 42;
    bool inWorld = false;
};

// The constructor already adds one onScore listener for kScore, so each test starts with it in
// first place. A test that adds onScore again therefore has two registrations.
class Connection : public ConnectedTest {
public:
    Connection() {
        Instances::provide<IWaitPopUp>(witness);
        Instances::provide<ISessionIdentity>(witness);
        socket.addEventListener(CustomSocket::ERROR, witness, &Witness::onError);
        socket.addCmdListener(kScore, witness, &Witness::onScore);
    }

    // Reading also empties the list, so each check covers only what arrived since the previous
    // one.
    std::vector<std::string> heard() const { return std::exchange(witness->heard, {}); }

    CustomSocket& socket = CustomSocket::getInstance();
    ConfigManager& config = ConfigManager::getInstance();
    Ref<Witness> witness = make<Witness>();
};

// The first length is 13: four bytes of length, two of command, then a body of 2 + 4 + 1 bytes. A
// request without a record is just the six-byte header.
TEST_F(Connection, ARequestGoesOutAsLengthCommandAndBody) {
    TcpPeer& peer = server.peer();
    socket.sendMessage(10008, CCMD10008{7, 5000, 2});
    socket.sendMessage(60000);
    EXPECT_EQ(peer.takeReceived(), hex("0000000D 2718 0007 00001388 02  00000006 EA60"));
}

TEST_F(Connection, FramesMayBeSplitAtAnyByte) {
    const Bytes stream = hex("0000000A FDE9 00000001  00000006 FDEA  0000000B FDE9 00000002 FF");
    // Tries each pair of cut points in the 27-byte stream, including equal ones and both ends, so
    // empty chunks occur as well. The middle frame has no listener and the last has one byte more
    // than its record needs; neither may disturb the result.
    for (std::size_t first = 0; first <= stream.size(); ++first) {
        for (std::size_t second = first; second <= stream.size(); ++second) {
            server.pushRaw(ByteView(stream).first(first));
            server.pushRaw(ByteView(stream).subspan(first, second - first));
            server.pushRaw(ByteView(stream).subspan(second));
            ASSERT_THAT(heard(), ElementsAre("1", "2")) << first << " " << second;
        }
    }
}

// Listeners run in the order they were added. With a bodiless kScore reply onScore drops out while
// the other two still run, and a body on a command without a layout does not stop a handler that
// takes no argument.
TEST_F(Connection, AReplyWithoutARecordSkipsHandlersThatNeedOne) {
    socket.addCmdListener(kScore, witness, &Witness::onMaybeScore);
    socket.addCmdListener(kScore, witness, &Witness::onArrival);
    socket.addCmdListener(kWithoutRecord, witness, &Witness::onArrival);
    server.push(kScore, Score{5});
    EXPECT_THAT(heard(), ElementsAre("5", "record", "arrived"));
    server.push(kScore);
    EXPECT_THAT(heard(), ElementsAre("none", "arrived"));
    server.pushBody(kWithoutRecord, hex("0102"));
    EXPECT_THAT(heard(), ElementsAre("arrived"));
}

// The check happens on registration, not when a reply arrives: the first listener expects another
// record than the command's, the second expects one where the command has none.
TEST_F(Connection, AListenerForTheWrongRecordIsRefused) {
    EXPECT_THROW(socket.addCmdListener(kScore, witness, [](const Names&) {}), std::logic_error);
    EXPECT_THROW(socket.addCmdListener(kWithoutRecord, witness, &Witness::onScore), std::logic_error);
}

TEST_F(Connection, AListenerAddedTwiceRunsTwiceAndLeavesAtOnce) {
    socket.addCmdListener(kScore, witness, &Witness::onScore);
    server.push(kScore, Score{1});
    // One removal takes out both the constructor's registration and the one added above, so the
    // score of 2 is not heard.
    socket.removeCmdListener(kScore, witness, &Witness::onScore);
    server.push(kScore, Score{2});
    EXPECT_THAT(heard(), ElementsAre("1", "1"));
}

TEST_F(Connection, AListenerThatRemovesItselfCostsTheNextOneNothing) {
    // Declared before the listener because the lambda captures it by reference and reads it only
    // when a reply runs it, by which time the handle has been assigned.
    ListenerHandle once;
    once = socket.addCmdListener(kWithoutRecord, witness, [&] {
        witness->heard.emplace_back("once");
        socket.removeCmdListener(kWithoutRecord, once);
    });
    socket.addCmdListener(kWithoutRecord, witness, &Witness::onArrival);
    server.push(kWithoutRecord);
    server.push(kWithoutRecord);
    EXPECT_THAT(heard(), ElementsAre("once", "arrived", "arrived"));
}

TEST_F(Connection, TheFourLongRepliesArriveCompressed) {
    for (const int command : {12002, 15010, 15017, 30000}) {
        // The layout must be set before the listener is added, since addCmdListener throws when a
        // handler's record does not match the command's.
        CommandMap::getInstance().setReplyLayout(command, layoutOf<Score>());
        socket.addCmdListener(command, witness, &Witness::onScore);
        // Length 18 is the 6-byte header plus 12 bytes of zlib data. That data inflates to
        // 0000002A, which is 42, and ends in the Adler-32 checksum of those four bytes: 002B is 1
        // + 42, and 002E is 1 + 1 + 1 + 43.
        server.pushRaw(hex(fmt::format("00000012 {:04X} 789C 636060D00200 002E002B", command)));
        EXPECT_THAT(heard(), ElementsAre("42")) << command;
    }
}

TEST_F(Connection, ABadBodyBadZlibOrFailingListenerCostsOneFrameOnly) {
    socket.addCmdListener(15010, witness, &Witness::onArrival);
    socket.addCmdListener(kWithoutRecord, witness, [] { throw std::runtime_error("broken"); });
    // In order: a score with two of its four bytes, command 15010 with nothing but a zlib header,
    // the throwing listener, and a good score of 3. Only the last is heard, and only the exception
    // shows up among the failures.
    server.pushRaw(hex("00000008 FDE9 0001  00000008 3AA2 789C  00000006 FDEA  0000000A FDE9 00000003"));
    EXPECT_THAT(heard(), ElementsAre("3"));
    EXPECT_THAT(takeFailures(), ElementsAre(testing::HasSubstr("broken")));
    EXPECT_TRUE(socket.connected());
}

// A frame cannot be shorter than its 6-byte header, and the two huge values cover the signed and
// unsigned extremes. The valid frame behind the bad length must stay unheard, because the position
// of the next frame is no longer known.
TEST_F(Connection, AnImpossibleLengthClosesTheConnection) {
    for (const char* length : {"00000005", "00000000", "FFFFFFFF", "7FFFFFFF"}) {
        server.connect();
        server.pushRaw(hex(fmt::format("{} FDE9  0000000A FDE9 00000001", length)));
        EXPECT_FALSE(socket.connected()) << length;
    }
    EXPECT_THAT(witness->errors, ElementsAre(2, 2, 2, 2));
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Connection, NothingOfAnOldStreamReachesTheNextConnection) {
    // Seven bytes of a ten-byte frame stay pending when the new connection opens; if they
    // survived, they would be joined to the next push and garble it.
    server.pushRaw(hex("0000000A FDE9 00"));
    server.connect();
    // This listener reconnects in the middle of dispatch, so the score of 2 that follows in the
    // same chunk belongs to the old stream and must be dropped, while the 3 pushed afterwards is
    // heard.
    socket.addCmdListener(kWithoutRecord, witness, [&] { socket.start("line.test", 9000); });
    server.pushRaw(hex("0000000A FDE9 00000001  00000006 FDEA  0000000A FDE9 00000002"));
    server.push(kScore, Score{3});
    EXPECT_THAT(heard(), ElementsAre("1", "3"));
    EXPECT_THAT(witness->errors, IsEmpty());
}

TEST_F(Connection, AWaitedRequestShowsThePopUpUntilItsReplyIsHeard) {
    socket.sendMessage(32000);
    EXPECT_EQ(witness->popUp, "");
    socket.sendMessage(10003);
    EXPECT_EQ(witness->popUp, "shielded:正在创建角色");
    socket.sendMessage(12005);
    server.push(kScore, Score{});
    server.push(12005);
    // The reply to 12005 had no listener yet, so the pop-up stays open, now without text because
    // the later request replaced it. Only the second reply, which is heard, closes it.
    EXPECT_EQ(witness->popUp, "shielded:");

    socket.addCmdListener(12005, witness, &Witness::onArrival);
    server.push(12005);
    EXPECT_EQ(witness->popUp, "");
}

// One request has a list of 65536 names, one more than 16 bits can count, and the other is sent
// while closed. Reconnecting afterwards shows that neither was queued for later.
TEST_F(Connection, ARequestThatCannotGoOutIsDroppedWithoutAPopUp) {
    socket.sendMessage(12005, Names{std::vector<std::string>(65536)});
    socket.close();
    socket.sendMessage(12005);
    server.connect();
    server.expectNone();
    EXPECT_EQ(witness->popUp, "");
    EXPECT_THAT(witness->errors, IsEmpty());
}

TEST_F(Connection, TheDebugSwitchTracesAllButTheFrequentReplies) {
    GameDispatcher::getInstance().addEventListener(
        EventName::TEST_MESSAGE, witness,
        [&](const TestMessage& line) { witness->heard.push_back(line.content); });
    // Pushed before the switch is on, so it leaves no trace; of the five commands pushed
    // afterwards only 13002 does.
    server.push(13001);
    config.parameters.set("debug", "1");
    for (const int command : {60000, 12008, 13002, 12011, 60001}) {
        server.push(command);
    }
    EXPECT_THAT(heard(), ElementsAre("r：13002"));
}

TEST_F(Connection, AListedAddressIsDialledByItsHostName) {
    config.addressSubstitutions["192.0.2.1"] = "contest.test";
    socket.start("192.0.2.1", 9000);
    EXPECT_EQ(server.peer().host(), "contest.test");
    EXPECT_EQ(server.peer().port(), 9000);
}

// Each side connection sends its own 10008: server 7 from the witness, account 5000 (1388 in hex)
// from the parameters, then its own number.
TEST_F(Connection, SideConnectionsRegisterThemselvesBeforeTheyAreAnnounced) {
    config.parameters.set("accid", "5000");
    std::vector<int> counts;
    socket.addEventListener(CustomSocket::CONNECT, witness, [&] { counts.push_back(socket.connectTimes); });
    server.connectSides();
    EXPECT_THAT(counts, ElementsAre(1, 2));
    EXPECT_EQ(server.expect(10008).body(), hex("0007 00001388 02"));
    EXPECT_EQ(server.expect(10008).body(), hex("0007 00001388 03"));
    EXPECT_EQ(server.peer(2).port(), ScriptedServer::kPort - 100);
    EXPECT_EQ(server.peer(3).port(), ScriptedServer::kPort - 200);
}

// Side ports lie 100 and 200 below the main one. From the least int plus 50, both subtractions
// would overflow, so the result is held at the least int.
TEST_F(Connection, SidePortsOfAnAddressBelowTheLeastPortStayAtTheLeastNumber) {
    constexpr int kLeast = std::numeric_limits<int>::min();
    socket.start(ScriptedServer::kHost, kLeast + 50);
    server.connectSides();
    EXPECT_EQ(server.peer(2).port(), kLeast);
    EXPECT_EQ(server.peer(3).port(), kLeast);
}

TEST_F(Connection, RequestsAreRoutedByCommandAndRepliesComeFromAnywhere) {
    socket.sendMessage(12005);
    EXPECT_EQ(server.expect(12005).connection(), 1);
    server.connectSides();
    // The pairs sit on both sides of each routing boundary, for example 11999 on connection 3,
    // 12000 on 1 and 12001 on 2. Before the side connections are open, even 12005 goes out on 1.
    const std::map<int, int> routes = {{10999, 1}, {11000, 3}, {11999, 3}, {12000, 1}, {12001, 2},
                                       {12999, 2}, {13000, 1}, {20000, 1}, {20001, 2}, {20999, 2},
                                       {21000, 1}, {30090, 2}, {30091, 1}};
    for (const auto& [command, connection] : routes) {
        socket.sendMessage(command);
        EXPECT_EQ(server.expect(command).connection(), connection) << command;
    }
    server.peer(3).send(hex("0000000A FDE9 00000009"));
    settle();
    EXPECT_THAT(heard(), ElementsAre("9"));
}

TEST_F(Connection, TheHeartbeatGoesToEveryOpenConnection) {
    server.connectSides();
    server.clear();
    socket.sendMessage(10006, Score{77});
    EXPECT_EQ(server.expect(10006).body(), hex("0000004D"));
    for (const int connection : {2, 3}) {
        const auto beat = server.expect<CCMD10030>();
        EXPECT_EQ(beat.connection(), connection);
        EXPECT_EQ(beat.a_socketSN, connection);
    }
    socket.close();
    socket.sendMessage(10006, Score{78});
    // With the main connection closed, 10006 itself is not sent, yet both side connections still
    // get their 10030. The earlier beats are absent because expect took them out.
    EXPECT_THAT(server.commands(), ElementsAre(10030, 10030));
}

TEST_F(Connection, ALostSideConnectionIsReportedAndStaysLost) {
    server.connectSides();
    server.peer(3).failWithIoError();
    const auto report = server.expect<CCMD10031>();
    EXPECT_EQ(report.a_socketSN, 3);
    EXPECT_EQ(report.connection(), 1);
    // 11010 would normally go to connection 3; with that one lost it falls back to the main
    // connection.
    socket.sendMessage(11010);
    EXPECT_EQ(server.expect(11010).connection(), 1);

    socket.closeAll();
    socket.reconnectAll();
    server.connect();
    server.clear();
    server.connectSides();
    // After a full reconnect only connection 2 registers again, so the loss of 3 outlasts closeAll
    // and reconnectAll.
    EXPECT_EQ(server.expect<CCMD10008>().c_socketSN, 2);
    server.expectNone();
    EXPECT_THAT(witness->errors, IsEmpty());
}

// Each retry comes exactly 2000 ms after the loss, which the steps of 1999 and 1 pin down. The
// fifth loss is not retried and reports code 1 instead.
TEST_F(Connection, WhileLoggingInALostConnectionIsRetriedFourTimesARun) {
    witness->roleId = 0;
    socket.start("line.test", 9000);
    for (int retry = 0; retry < 4; ++retry) {
        server.peer().close();
        advance(1999);
        EXPECT_FALSE(socket.connected());
        advance(1);
        EXPECT_EQ(server.peer().host(), ScriptedServer::kHost);
    }
    server.peer().close();
    advance(5000);
    EXPECT_THAT(witness->errors, ElementsAre(1));
    EXPECT_FALSE(socket.connected());
    server.expectNone();
}

// The witness has a role here, so a failure after 10006 is reported at once. After 10000 the same
// player gets four retries, and the error comes only when they are used up.
TEST_F(Connection, WithARoleOnlyAFailureAfterALoginRequestIsRetried) {
    socket.sendMessage(10006, Score{});
    server.peer().failWithSecurityError();
    settle();
    EXPECT_THAT(witness->errors, ElementsAre(3));

    server.connect();
    socket.sendMessage(10000);
    network.refusesAll = true;
    server.peer().close();
    advance(20'000);
    EXPECT_EQ(socket.mainSocket().reconnectTimes, 4);
    EXPECT_THAT(witness->errors, ElementsAre(3, 2));
}

// What a reply to the player's own request brings, the player asked for; what the server sends unasked, or
// answers to a request of the client's own, is not.
TEST_F(Connection, AReplyToARequestThatThePlayersPressSentAnswersThePlayer) {
    constexpr int kNames = 65003;
    std::vector<bool> answering;
    socket.addCmdListener(kScore, witness, [&] {
        answering.push_back(socket.isAnsweringPlayersRequest());
        // What the answer asks for next is asked for the player as well.
        socket.sendMessage(kNames);
    });
    screen.stage().addEventListener(MouseEvent::MOUSE_DOWN, witness.get(),
                                    [this] { socket.sendMessage(kScore, Score{1}); });
    player.tap(Point(10, 10));
    server.expect(kScore);
    server.push(kScore, Score{2});
    server.push(kScore, Score{3});
    socket.sendMessage(kScore, Score{4});
    server.push(kScore, Score{5});
    // The first reply answers the tap's request. The second answers nothing, and the third answers
    // a request sent outside any press.
    EXPECT_THAT(answering, ElementsAre(true, false, false));
    EXPECT_FALSE(socket.isAnsweringPlayersRequest());
    std::vector<bool> answeringNames;
    socket.addCmdListener(kNames, witness,
                          [&] { answeringNames.push_back(socket.isAnsweringPlayersRequest()); });
    server.push(kNames);
    server.push(kNames);
    // The listener asked for kNames three times, but only the first time while answering the
    // player, so the first reply counts as the player's and the second does not.
    EXPECT_THAT(answeringNames, ElementsAre(true, false));
}

// The responder adds one to the score it receives, so sending 1 brings back 2 once the clock has
// moved.
TEST_F(Connection, AResponderAnswersWhileTimePasses) {
    server.on(kScore,
              [](const SeenRequest& request) { request.reply(Score{request.as<Score>().a_points + 1}); });
    socket.sendMessage(kScore, Score{1});
    advance(1);
    EXPECT_THAT(heard(), ElementsAre("2"));
}

} // namespace
} // namespace korivan::test
