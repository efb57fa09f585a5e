// Each connection, closed or broken while the server holds each request of the road into the world, and once
// in the world; and the server falling silent at each of those points. Until the scene is asked for, the data
// files are still loading. The same again on the road to a cross-server contest's event server, at its own
// address, once the player is in the world at home. The player is told where they must act, and goes on from
// there into a scene in which the role walks.
#include "core/GameDispatcher.hpp"
#include "game/autofight/events.hpp"
#include "game/autofight/records.hpp"
#include "game/crossserver/crossServerHop.hpp"
#include "game/hud/records.hpp"
#include "game/map/MapFile.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/session/GameManager.hpp"
#include "game/session/records.hpp"
#include "harness/InWorld.hpp"
#include "harness/MemoryNetwork.hpp"
#include "harness/ground.hpp"
#include "harness/startUp.hpp"
#include "net/CustomSingleSocket.hpp"
#include "net/CustomSocket.hpp"
#include "net/SocketLineSwitch.hpp"
#include "platform/Clock.hpp"
#include "ui/windows/Loading.hpp"
#include "ui/windows/ResLoading.hpp"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace korivan::test {
namespace {

using SocketLineSwitch::kChatConnection;
using SocketLineSwitch::kMainConnection;
using SocketLineSwitch::kSceneConnection;

/// Not a request: the cut comes once the first scene is on screen.
constexpr int kInTheWorld = 0;
/// In the world, while the contents of the next scene are asked for.
constexpr int kChangingScene = -1;
constexpr int kNextScene = 102;
/// In the world, while a request that shields the screen until its answer is out.
constexpr int kShielded = -2;
constexpr int kAutoFightSettings = 26002;

/// The event server's address, which the hop takes.
constexpr const char* kEventHost = "event.test";
constexpr int kEventPort = 9777;

/// A silence is the whole server's: no request is answered and no heartbeat.
enum class Cut { Closed, Broken, Silent };

struct Case {
    int stage;
    bool isLoading;
    int connection;
    Cut cut;
    /// Whether an alert asks the player to reconnect, rather than the client finding its way alone.
    bool isTold;
    /// On the way to the event server, from the world at home.
    bool isHop = false;
};

std::string nameOf(const Case& row) {
    const std::string stage = row.stage == kInTheWorld      ? "InTheWorld"
                              : row.stage == kChangingScene ? "ChangingScene"
                              : row.stage == kShielded      ? "Shielded"
                                                            : fmt::format("At{}", row.stage);
    const std::string cut = row.cut == Cut::Closed ? "Closed" : row.cut == Cut::Broken ? "Broken" : "Silent";
    if (row.cut == Cut::Silent) {
        return fmt::format("{}{}_{}", row.isHop ? "Hop_" : "", stage, cut);
    }
    return fmt::format("{}{}_{}_{}", row.isHop ? "Hop_" : "", stage,
                       row.connection == kMainConnection    ? "Main"
                       : row.connection == kSceneConnection ? "Scene"
                                                            : "Chat",
                       cut);
}

void PrintTo(const Case& row, std::ostream* out) {
    *out << nameOf(row);
}

/// The requests of the road, in the order in which they come. The side connections open at the answer to
/// 10004.
constexpr int kRoad[] = {60000, 10000, 10004,       12080,          13001,    34000,
                         12005, 12002, kInTheWorld, kChangingScene, kShielded};
/// The requests of the road to the event server.
constexpr int kHopRoad[] = {60000, 10000, 10004, 12005, 12002, kInTheWorld};
/// Until the role is known, a lost main connection is tried again by itself.
constexpr int kFirstWithRole = 10004;
constexpr int kFirstWithSides = 12080;
/// The settings and the scene are asked for once the data are loaded; until then they still load behind the
/// cut.
constexpr int kFirstAfterLoading = 34000;

std::vector<Case> everyCut() {
    std::vector<Case> cases;
    bool hasRole = false;
    bool hasSides = false;
    bool isLoading = true;
    for (const int stage : kRoad) {
        hasRole = hasRole || stage == kFirstWithRole;
        hasSides = hasSides || stage == kFirstWithSides;
        isLoading = isLoading && stage != kFirstAfterLoading;
        for (const Cut cut : {Cut::Closed, Cut::Broken}) {
            cases.push_back({stage, isLoading, kMainConnection, cut, hasRole});
            if (hasSides) {
                cases.push_back({stage, isLoading, kSceneConnection, cut, false});
                cases.push_back({stage, isLoading, kChatConnection, cut, false});
            }
        }
        if (stage != kChangingScene && stage != kShielded) {
            cases.push_back({stage, isLoading, kMainConnection, Cut::Silent, hasRole});
        }
    }
    // Every connection of the session is new on the way to the event server, and the data stay loaded. The
    // client knows the role all the way, and tells the player once the login has been asked for; a silence
    // even before.
    for (const int stage : kHopRoad) {
        const bool isLoggingIn = stage != 60000;
        hasSides = stage != 60000 && stage != 10000 && stage != 10004;
        for (const Cut cut : {Cut::Closed, Cut::Broken}) {
            cases.push_back({stage, false, kMainConnection, cut, isLoggingIn, true});
            if (hasSides) {
                cases.push_back({stage, false, kSceneConnection, cut, false, true});
                cases.push_back({stage, false, kChatConnection, cut, false, true});
            }
        }
        cases.push_back({stage, false, kMainConnection, Cut::Silent, true, true});
    }
    return cases;
}

class CutConnection : public BeforeWorld, public testing::WithParamInterface<Case> {
protected:
    using Answer = std::function<void(const SeenRequest&)>;

    CutConnection() {
        const int now = static_cast<int>(Clock::getInstance().wallTime() / 1000);
        answers_ = {
            {60000,
             [this](const SeenRequest& request) {
                 request.reply(
                     SCMD60000{{{.a_id = 1, .b_ip = lineHost_, .c_port = linePort_, .d_state = 1}}});
             }},
            {10000,
             [this, now](const SeenRequest& request) {
                 request.reply(SCMD10000{SCMD10000::kLoggedIn, now, {{.a_roleId = role.d_id}}});
             }},
            {10004, [](const SeenRequest& request) { request.reply(SCMD10004{.a_state = 1}); }},
            {12080, [this](const SeenRequest& request) { request.reply(worldGraph); }},
            {13001, [this](const SeenRequest& request) { request.reply(role); }},
            {34000, [](const SeenRequest& request) { request.reply(SCMD34000{}); }},
            {12005,
             [this](const SeenRequest& request) {
                 request.reply(SCMD12005{role.a_mapId, role.b_x, role.c_y, "桃源村",
                                         MapFile::folderIdOf(baseSceneId(role.a_mapId))});
             }},
            {12002, [this](const SeenRequest& request) { request.reply(contents); }},
            {kAutoFightSettings, [](const SeenRequest& request) { request.reply(SCMD26002{}); }},
        };
        for (const int quiet : {10006, 10008, 10030}) {
            server.ignore(quiet);
        }
        server.on(10031, [this](const SeenRequest& /*request*/) { ++sidesReportedLost_; });
    }

    /// Every request of the road is answered as it comes, but the first with the command `holding_`, which
    /// waits in `held_`.
    void answerAll() {
        for (const auto& [command, answer] : answers_) {
            server.on(command, [this, command](const SeenRequest& request) {
                if (command == holding_) {
                    holding_ = 0;
                    held_.emplace(request);
                } else {
                    answers_.at(command)(request);
                }
            });
        }
    }

    void cut(int connection, Cut how) {
        if (how == Cut::Silent) {
            server.fallSilent();
            advance(CustomSingleSocket::kSilenceLimitMs + 1000);
            server.speakAgain();
            return;
        }
        TcpPeer& peer = server.peer(connection);
        if (how == Cut::Closed) {
            peer.close();
        } else {
            peer.failWithIoError();
        }
        settle();
    }

    /// In the world at home, the session moves to the event server; the lines that it lists are there.
    void hop() {
        lineHost_ = kEventHost;
        linePort_ = kEventPort;
        hopToServer(kEventHost, kEventPort);
        settle();
    }

    static bool isInTheScene() {
        return CustomSocket::getInstance().connected() && GameManager::getInstance().isInWorld() &&
               GameManager::getInstance().isLoadComplete && !ResLoading::getInstance().isOnStage() &&
               SceneManager::getInstance().currentId > 0;
    }

    /// Lets time pass until the role stands in a scene again, taking up each offer to reconnect.
    void goOn() {
        // Longer than the client waits before it tries again by itself.
        advance(3000);
        for (int second = 0; second < 60 && !isInTheScene(); ++second) {
            if (screen.shows("重新连接")) {
                wasTold_ = true;
                player.tapText("重新连接");
            }
            advance(1000);
        }
        if (!isInTheScene()) {
            screen.fail("the player cannot go on");
        }
    }

    void expectToWalk() {
        server.clear();
        const std::optional<Point> ground = openGround(screen);
        ASSERT_TRUE(ground) << "nothing of the ground can be tapped:\n" << screen.outline();
        player.tap(*ground);
        advance(2000);
        EXPECT_GT(server.count(12001), 0) << "the role no longer walks:\n" << screen.outline();
    }

    std::map<int, Answer> answers_;
    std::string lineHost_ = ScriptedServer::kHost;
    int linePort_ = ScriptedServer::kPort;
    int holding_ = 0;
    std::optional<SeenRequest> held_;
    bool wasTold_ = false;
    int sidesReportedLost_ = 0;
};

TEST_P(CutConnection, ThePlayerIsToldWhereTheyMustActAndGoesOnIntoTheWorld) {
    const Case& row = GetParam();
    answerAll();
    holding_ = row.stage > 0 && !row.isHop ? row.stage : 0;
    if (row.isLoading) {
        http.hold("suit.xml");
    }
    logInOnTheWeb(*this, {.host = ScriptedServer::kHost, .port = ScriptedServer::kPort});
    startAfterLogin(*this);
    if (row.stage <= 0 || row.isHop) {
        finishEntering(*this);
    }
    if (row.isHop) {
        holding_ = row.stage > 0 ? row.stage : 0;
        hop();
        if (row.stage == kInTheWorld) {
            finishEntering(*this);
        }
    }
    if (row.stage == kChangingScene) {
        holding_ = 12002;
        server.push(12005, SCMD12005{kNextScene, 5, 22, "青云岭", MapFile::folderIdOf(kNextScene)});
    }
    if (row.stage == kShielded) {
        holding_ = kAutoFightSettings;
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_HANG);
    }
    if (holding_ != 0) {
        const int command = holding_;
        ASSERT_TRUE(advanceUntil([this] { return held_.has_value(); }))
            << "request " << command << " never comes; waiting are "
            << fmt::format("{}", fmt::join(server.commands(), ", "));
    }

    if (row.stage == kShielded) {
        ASSERT_TRUE(screen.has<Loading>()) << "nothing shields the screen";
    }
    cut(row.connection, row.cut);
    http.release("suit.xml");
    // A request that was heard on a connection that still stands is still answered, late after a silence
    // that the client did not take for a lost connection.
    const bool isHeldStanding = row.cut == Cut::Silent ? CustomSocket::getInstance().connected()
                                                       : row.connection != kMainConnection && held_ &&
                                                             held_->connection() != row.connection;
    if (held_ && isHeldStanding) {
        answers_.at(held_->command())(*held_);
    }

    goOn();
    EXPECT_EQ(wasTold_, row.isTold);
    if (row.connection != kMainConnection && row.cut != Cut::Silent) {
        EXPECT_EQ(sidesReportedLost_, 1) << "the server is not told which connection is lost";
    }
    expectToWalk();
    EXPECT_TRUE(CustomSocket::getInstance().connected());
    EXPECT_TRUE(takeFailures().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryStage, CutConnection, testing::ValuesIn(everyCut()),
                         [](const testing::TestParamInfo<Case>& info) { return nameOf(info.param); });

} // namespace
} // namespace korivan::test
