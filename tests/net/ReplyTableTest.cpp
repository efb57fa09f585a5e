#include "game/role/RoleManager.hpp"
#include "harness/ConnectedTest.hpp"
#include "harness/extremeBodies.hpp"
#include "net/CommandMap.hpp"
#include "net/CustomSocket.hpp"
#include "net/records.hpp"

namespace korivan::test {
namespace {

using WholeClientNetwork = ConnectedTest;

TEST_F(WholeClientNetwork, EveryRegisteredReplyReadsTheExtremeBodiesOfItsRecord) {
    const CommandMap& commands = CommandMap::getInstance();
    ASSERT_FALSE(commands.replies().empty());
    for (const auto& [command, layout] : commands.replies()) {
        for (const ExtremeBody& body : extremeBodies(*layout)) {
            EXPECT_NO_THROW(mappingObject(*layout, commands.getCMDObject(command).get(), body.bytes))
                << command << ": " << body.description;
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
