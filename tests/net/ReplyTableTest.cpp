/*
 * Checks the command tables of the whole client, not of records made up for a test: which reply
 * record belongs to a command, which commands have a wait entry and which replies are compressed.
 * CommandMap answers these questions, and the bodies made from each registered layout are decoded
 * into the objects it hands out. The last test uses the connected server of the fixture to see
 * that registration and reconnecting follow the state of the role.
 */
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "harness/ConnectedTest.hpp"
#include "harness/extremeBodies.hpp"
#include "net/CommandMap.hpp"
#include "net/CustomSocket.hpp"
#include "net/records.hpp"

#include <string>

namespace korivan::test {
namespace {

using WholeClientNetwork = ConnectedTest;

TEST_F(WholeClientNetwork, EveryRegisteredReplyReadsTheExtremeBodiesOfItsRecord) {
    const CommandMap& commands = CommandMap::getInstance();
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(commands.replies().empty());
    for (const auto& [command, layout] : commands.replies()) {
        for (const ExtremeBody& body : extremeBodies(*layout)) {
            // The same route from command to layout to new object is taken for each reply, so a
            // newly registered command is covered without a change here.
            EXPECT_NO_THROW(mappingObject(*layout, commands.getCMDObject(command).get(), body.bytes))
                << command << ": " << body.description;
        }
    }
}

TEST_F(WholeClientNetwork, CommandsThatShareARecordGetAFreshOneEach) {
    const CommandMap& commands = CommandMap::getInstance();
    // Several commands may lead to one layout, as 11010, 11050 and 11090 do to SCMD11010, so the
    // name of a record does not tell its command.
    const std::pair<int, std::string_view> shared[] = {
        {11010, "SCMD11010"}, {11050, "SCMD11010"}, {11090, "SCMD11010"}, {11011, "SCMD11011"},
        {11091, "SCMD11011"}, {12081, "SCMD12081"}, {12082, "SCMD12081"}, {13013, "SCMD13013"},
        {13014, "SCMD13013"}, {20001, "SCMD20001"}, {20002, "SCMD20001"}, {20003, "SCMD20001"},
        {20104, "SCMD20001"}, {12021, "SCMD12021"}, {18000, "SCMD18000"}};
    for (const auto& [command, name] : shared) {
        // Stops here on a missing layout, as the next line reads through the pointer.
        ASSERT_NE(commands.replyLayout(command), nullptr) << command;
        EXPECT_EQ(commands.replyLayout(command)->name(), name) << command;
    }
    // Both commands use SCMD20001. If they were given one object, decoding the second reply would
    // overwrite the first.
    const AnyRecord first = commands.getCMDObject(20104);
    const AnyRecord second = commands.getCMDObject(20002);
    EXPECT_NE(first.get(), second.get());
    // The inequality above would also hold with a null first object.
    EXPECT_NE(first.get(), nullptr);
}

TEST_F(WholeClientNetwork, TheWaitAndCompressionTablesAreTheProtocols) {
    // A command without a reply record gives null and does not throw.
    EXPECT_EQ(CommandMap::getInstance().getCMDObject(11000), nullptr);
    for (const int unlisted : {11000, 32000, 10006, 60000}) {
        EXPECT_FALSE(CommandMap::getWaitCMDObject(unlisted)) << unlisted;
    }
    EXPECT_EQ(CommandMap::getWaitCMDObject(10002).text, "获取角色");
    EXPECT_EQ(CommandMap::getWaitCMDObject(10003).text, "正在创建角色");
    // Being shielded does not depend on a text: 10002 and 10003 have one, the other four have
    // none.
    for (const int shielded : {10002, 10003, 12005, 15020, 26002, 42000}) {
        EXPECT_EQ(CommandMap::getWaitCMDObject(shielded).kind, WaitEntry::Kind::Shielded) << shielded;
    }
    for (const int command : {12005, 15020, 26002, 42000}) {
        EXPECT_TRUE(CommandMap::getWaitCMDObject(command).text.empty()) << command;
    }
    // Goes through the whole range, so a command marked by mistake is found too. ASSERT stops at
    // the first, which spares thousands of messages.
    for (int command = 10000; command < 61000; ++command) {
        const bool isCompressed =
            command == 12002 || command == 15010 || command == 15017 || command == 30000;
        ASSERT_EQ(CommandMap::isNeedUnCompress(command), isCompressed) << command;
    }
}

TEST_F(WholeClientNetwork, TheConnectionsKnowTheOwnRoleAndServer) {
    // Set before the side connections open, because the registration frame carries the server
    // number.
    RoleManager::getInstance().serverID = 7;
    // With an id set, the role counts as being in the world, and the lost connection below stays
    // down even after time has passed.
    ownRole().id = 42;
    server.connectSides();
    EXPECT_EQ(server.expect<CCMD10008>().a_serverID, 7);

    server.peer().close();
    advance(5000);
    EXPECT_FALSE(CustomSocket::getInstance().connected()) << "a player in the world is not retried";
}

} // namespace
} // namespace korivan::test
