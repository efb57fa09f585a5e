/*
 * Plays the server's side of a start-up, from the web login to the role standing in its first
 * scene. `enterWorld` runs the steps in the order in which the client asks for them; each `expect`
 * relies on the step before having brought the client to that request. Tests then use `enterScene`
 * and `pushRole` to move and refresh the role.
 */
#include "harness/InWorld.hpp"

#include "game/map/MapFile.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/session/records.hpp"
#include "game/sync/records.hpp"
#include "harness/startUp.hpp"
#include "platform/Clock.hpp"
#include "standin/Role.hpp"

namespace korivan::test {
namespace {

constexpr int kRoleId = 1001;
constexpr int kLevel = 30;

} // namespace

BeforeWorld::BeforeWorld() : role(standin::firstRecordOf(kRoleId, {})) {
    role.j_level = kLevel;
}

void BeforeWorld::enterWorld() {
    server.ignore(10006);
    server.ignore(10030);
    startClient();
    answerLineList();
    answerLogin();
    answerSceneEntry();
    // Saved first, as `clear` empties the server's list.
    startUpRequests = server.commands();
    server.clear();
}

void BeforeWorld::startClient() {
    logInOnTheWeb(*this, {.host = ScriptedServer::kHost, .port = ScriptedServer::kPort});
    startAfterLogin(*this);
    finishLoading(*this);
}

void BeforeWorld::answerLineList() {
    server.expect(60000).reply(SCMD60000{
        {{.a_id = 1, .b_ip = ScriptedServer::kHost, .c_port = ScriptedServer::kPort, .d_state = 1}}});
}

void BeforeWorld::answerLogin() {
    // Milliseconds to seconds: 1,715,738,400,000 becomes 1,715,738,400, which still fits an `int`.
    const int now = static_cast<int>(Clock::getInstance().wallTime() / 1000);
    server.expect<CCMD10000>().reply(SCMD10000{SCMD10000::kLoggedIn, now, {{.a_roleId = role.d_id}}});
    server.expect<CCMD10004>().reply(SCMD10004{.a_state = 1});
    server.expect(12080).reply(worldGraph);
    server.expect<CCMD13001>().reply(role);
}

void BeforeWorld::answerSceneEntry() {
    server.expect<CCMD12005>();
    enterScene(role.a_mapId, {role.b_x, role.c_y});
    finishEntering(*this);
}

void BeforeWorld::enterScene(int sceneId, TilePoint tile) {
    // This waits for command 12002, so the `expect` after it finds the request.
    loadScene(sceneId, tile);
    server.expect(12002).reply(contents);
}

void BeforeWorld::loadScene(int sceneId, TilePoint tile) {
    server.push(12005,
                SCMD12005{sceneId, tile.x, tile.y, "桃源村", MapFile::folderIdOf(baseSceneId(sceneId))});
    if (!advanceUntil([this] { return server.count(12002) > 0; })) {
        screen.fail("the scene's contents are not asked for");
    }
}

void BeforeWorld::pushRole(int cause) {
    // A copy, so the cause sent does not stay in `role`.
    SCMD13001 record = role;
    record.zo1_cause = cause;
    server.push(13001, record);
}

} // namespace korivan::test
