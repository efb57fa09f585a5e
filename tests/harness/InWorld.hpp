/// The fixtures of feature tests: the whole client, taken into the world by a scripted server.
#pragma once

#include "game/map/TilePoint.hpp"
#include "game/map/records.hpp"
#include "game/role/records.hpp"
#include "game/sync/records.hpp"
#include "harness/ClientTest.hpp"
#include "harness/ScriptedServer.hpp"

namespace korivan::test {

/// Nothing has started. The test adjusts `role`, or answers start-up requests with `server.on`, and then
/// calls `enterWorld`.
class BeforeWorld : public ClientTest {
public:
    BeforeWorld();

    /// Runs the real start with the sample data files and plays the server's side of it, step by step as
    /// below. Afterwards every controller exists, no request is waiting, and heartbeats are ignored.
    void enterWorld();

    /// Starts the client, which loads its data and asks for the lines.
    void startClient();
    /// Lists one line, on which the client then logs in.
    void answerLineList();
    /// Answers the login, the enter request, the world graph and the role record.
    void answerLogin();
    /// Answers the request for the last scene, and waits until that is on screen.
    void answerSceneEntry();

    /// Takes the role to a scene as the server does, and fills it with `contents`. The sample world has the
    /// maps 101, 102, 300 and 920; an id above 10000 is an instance.
    void enterScene(int sceneId, TilePoint tile);
    /// The first half of that: the client has the map and is asking for the contents.
    void loadScene(int sceneId, TilePoint tile);

    /// Sends `role` again, after the test has changed it.
    void pushRole(int cause = RoleRecordCause::kFirstRefresh);

    ScriptedServer server{*this};
    /// A male 烈阳 of level 30, with money, on open ground at (12, 22) of scene 101.
    SCMD13001 role;
    SCMD12080 worldGraph;
    /// Nobody is there at first; `harness/sceneActors.hpp` has records to add.
    SCMD12002 contents;
    /// The commands that nobody had answered when `enterWorld` cleared them away.
    std::vector<int> startUpRequests;
};

/// Each test begins in the world. The constructor of a derived fixture may still adjust `role`.
class InWorld : public BeforeWorld {
protected:
    void SetUp() override { enterWorld(); }
};

} // namespace korivan::test
