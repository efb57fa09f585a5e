#include "game/items/GoodsListManage.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/GameManager.hpp"
#include "game/session/MainController.hpp"
#include "harness/WithStandIn.hpp"
#include "net/CustomSocket.hpp"
#include "standin/features/role.hpp"

namespace korivan::test {
namespace {

TEST_F(WithStandIn, TheClientEntersWithItsRoleItsDataAndBothSideConnections) {
    EXPECT_TRUE(GameManager::getInstance().isInWorld());
    EXPECT_EQ(ownRole().name(), role.name());
    EXPECT_EQ(CustomSocket::getInstance().connectTimes, 2);
    // Must stop the test when it fails, since the next line reads the first entry of the
    // catalogue.
    ASSERT_FALSE(standIn.files.catalogue().empty());
    EXPECT_TRUE(GoodsListManage::getInstance().getBasicGood(standIn.files.catalogue().begin()->first));

    advance(45'000);
    EXPECT_NEAR(MainController::getInstance().loginTime(), standIn.seconds(), 1);
}

TEST_F(WithStandIn, EachPlayerHearsOnlyWhatIsMeantForThem) {
    standin::Role& otherRole = addRole({.name = "林月如", .sex = 2});
    HeadlessClient& other = addPlayer(otherRole);
    EXPECT_EQ(standIn.rolesIn(role.sceneId()).size(), 2U);

    // Granting exactly the experience limit lifts the other role from level 1 to 2. The lambda
    // runs once inside each client, and the own role must still read level 1.
    standin::grantExperience(otherRole, otherRole.record.l_exp_lim);
    settle();
    const auto level = [] { return ownRole().lev(); };
    EXPECT_EQ(other.run(level), 2);
    EXPECT_EQ(level(), 1);
}

TEST_F(WithStandIn, ASecondLoginOfTheAccountEndsTheFirst) {
    addPlayer(role);
    EXPECT_TRUE(screen.shows("您的账号在别处登录!"));
    // The role counts as online because the second login now holds it.
    EXPECT_TRUE(role.isOnline());
}

TEST_F(WithStandIn, TheReconnectButtonBringsThePlayerBack) {
    standIn.drop(role.account.connection);
    settle();
    EXPECT_FALSE(role.isOnline());
    player.tapText("重新连接");
    EXPECT_TRUE(role.isOnline());
    EXPECT_EQ(CustomSocket::getInstance().connectTimes, 2);
}

} // namespace
} // namespace korivan::test
