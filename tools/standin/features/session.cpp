// Lines, the login, the side connections, the heartbeat and the play-time control.

#include "game/session/records.hpp"
#include "net/records.hpp"
#include "standin/Handlers.hpp"

namespace korivan::standin {
namespace {

// Answers a client from the list of lines through login to entering with a role, and later its
// clock and play-time requests. Handlers registered with onEarly work from the connection of an
// EarlyRequest, while those registered with on receive a Request that carries a role. Both enter
// and registerSide check the account's connection, so a login has to come before them.
constexpr int kTimeCorrection = 10032;
constexpr int kPlayTimeFlag = 10040;
constexpr int kSmoothLine = 1;
constexpr int kPlayersOfALine = 173;
constexpr int kMinorState = 3;
constexpr int kMinorSecondsLeft = 3 * 60 * 60;

void listLines(EarlyRequest& request) {
    const GameServer& server = request.server;
    const Site site = server.siteOf(request.connection);
    const int lines = site == Site::kEvent ? server.settings.eventLines : server.settings.lines;
    SCMD60000 reply;
    for (int line = 1; line <= lines; ++line) {
        reply.a_list.push_back(
            {line, server.settings.host, server.portOf(site), kSmoothLine, kPlayersOfALine * line});
    }
    request.reply(reply);
}

SCMDRoleList entryOf(const Role& role) {
    return {.a_roleId = role.id(),
            .c0_realm = role.record.z0_zhenying,
            .c1_professional = role.record.m_career,
            .d_sex = role.record.i_sex,
            .e_level = role.level(),
            .f_name = role.name()};
}

void logIn(EarlyRequest& request) {
    const auto login = mappingObject<CCMD10000>(request.body);
    GameServer& server = request.server;
    Account* account = server.findAccount(login.a1_id);
    // An unknown account and a wrong ticket get the same default reply, and server.logIn is not
    // reached.
    if (account == nullptr || account->ticket != login.d_pass) {
        request.reply(SCMD10000{});
        return;
    }
    server.logIn(request.connection, *account);
    SCMD10000 reply{.a_state = SCMD10000::kLoggedIn, .b_system_times = server.seconds()};
    for (const Role* role : server.rolesOf(*account, login.a0_serverID)) {
        reply.c_roles.push_back(entryOf(*role));
    }
    request.reply(reply);
    // This tests whether the setting is present, not its value, so a state of 0 is still sent. It
    // follows the login reply.
    if (const std::optional<int> state = server.settings.playTimeState) {
        server.send(request.connection, kPlayTimeFlag, SCMD10040{.a_resultId = *state});
    }
}

void enter(EarlyRequest& request) {
    Role* role = request.server.findRole(mappingObject<CCMD10004>(request.body).a1_roleId);
    // The null test must come first, as findRole may yield no role. A role of an account on
    // another connection is refused like an unknown one.
    const bool isOwn = role != nullptr && role->account.connection == request.connection;
    request.reply(SCMD10004{.a_state = isOwn ? 1 : 0});
    if (isOwn) {
        request.server.enter(*role);
    }
}

void registerSide(EarlyRequest& request) {
    const auto side = mappingObject<CCMD10008>(request.body);
    Account* account = request.server.findAccount(side.b_accid);
    // A connection of 0 counts as not logged in.
    const bool isLoggedIn = account != nullptr && account->connection != 0;
    if (isLoggedIn) {
        request.server.attach(request.connection, *account);
    }
    // The socket number goes back on refusal too, so the client can match the answer to its side
    // connection.
    request.reply(SCMD10008{.a_resultCode = isLoggedIn ? 1 : 0, .b_socketSN = side.c_socketSN});
}

void correctClock(Request& request) {
    // The answer to 10006 goes out under its own number, 10032.
    request.role.push(kTimeCorrection, SCMD10032{.a_system_times = request.server.seconds()});
}

const Feature kSession("session", [](Handlers& handlers) {
    handlers.onEarly(60000, listLines);
    handlers.onEarly(10000, logIn);
    handlers.onEarly(10004, enter);
    handlers.onEarly(10008, registerSide);
    handlers.on(10006, correctClock);
    handlers.ignore(10030);
    handlers.ignore(10031);

    handlers.on<CCMD29000>([](Request& request, const CCMD29000& check) {
        request.reply(SCMD29000{.a_result = check.a_result});
    });
    // Each request gets the same pair, 3 and 10800 seconds; nothing counts down here.
    handlers.on(29002, [](Request& request) { request.reply(SCMD29002{kMinorState, kMinorSecondsLeft}); });
    handlers.ignore(29003);
});

} // namespace
} // namespace korivan::standin
