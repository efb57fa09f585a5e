/// The fixtures of feature tests: the whole client, taken into the world by a scripted server.
#pragma once

#include "game/map/records.hpp"
#include "game/role/records.hpp"
#include "harness/ClientTest.hpp"
#include "harness/ScriptedServer.hpp"

namespace korivan::test {

/// Nothing has started. The test adjusts `role`, or answers start-up requests with `server.on`, and then calls
/// `enterWorld`.
class BeforeWorld : public ClientTest {
public:
    BeforeWorld();

    /// Runs the real start with the sample data files and plays the server's side of it, step by step as below.
    /// Afterwards every controller exists, no request is waiting, and heartbeats are ignored.
    void enterWorld();

    /// Starts the client, which loads its data and asks for the lines.
    void startClient();
    /// Lists one line, on which the client then logs in.
    void answerLineList();
    /// Answers the login, the enter request, the world graph and the role record.
    void answerLogin();
    /// Answers the request for the last scene, and waits until that is on screen.
    void answerSceneEntry();

    /// Sends `role` again, after the test has changed it.
    void pushRole(int cause = RoleRecordCause::kFirstRefresh);

    ScriptedServer server{*this};
    /// A male 烈阳 of level 30, with money.
    SCMD13001 role;
    SCMD12080 worldGraph;
    /// The commands that nobody had answered when `enterWorld` cleared them away.
    std::vector<int> startUpRequests;
};

/// Each test begins in the world. The constructor of a derived fixture may still adjust `role`.
class InWorld : public BeforeWorld {
protected:
    void SetUp() override { enterWorld(); }
};

} // namespace korivan::test
