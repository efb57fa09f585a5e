#include "game/role/RoleManager.hpp"
#include "harness/ConnectedTest.hpp"
#include "net/CommandMap.hpp"
#include "net/CustomSocket.hpp"
#include "net/records.hpp"

namespace korivan::test {
namespace {

using WholeClientNetwork = ConnectedTest;

TEST_F(WholeClientNetwork, EveryReplyIsRegisteredWithTheRecordOfItsOwnNumberOrOneThatItShares) {
    const std::map<int, int> shared = {{11020, 11010}, {11030, 11010}, {11040, 11010}, {11050, 11010},
                                       {11090, 11010}, {11021, 11011}, {11031, 11011}, {11041, 11011},
                                       {11051, 11011}, {11091, 11011}, {12082, 12081}, {13014, 13013},
                                       {20002, 20001}, {20003, 20001}, {20104, 20001}, {42114, 42014}};
    for (const auto& [command, layout] : CommandMap::getInstance().replies()) {
        if (const int named = layout->commandInName()) {
            EXPECT_EQ(named, shared.contains(command) ? shared.at(command) : command) << layout->name();
        }
    }
}

TEST_F(WholeClientNetwork, TheConnectionsKnowTheOwnRoleAndServer) {
    RoleManager::getInstance().serverID = 7;
    RoleManager::getInstance().roleBaseInfo->id = 42;
    server.connectSides();
    EXPECT_EQ(server.expect<CCMD10008>().a_serverID, 7);

    server.peer().close();
    advance(5000);
    EXPECT_FALSE(CustomSocket::getInstance().connected()) << "a player in the world is not retried";
}

} // namespace
} // namespace korivan::test
