/*
 * Puts the ingot balance on a bare stage and checks that it starts at 0 and follows the role
 * record without being redrawn by hand.
 */
#include "game/role/view/CurrentGoldTxt.hpp"

#include "display/Stage.hpp"
#include "game/role/RoleManager.hpp"
#include "harness/ClientTest.hpp"

namespace korivan::test {
namespace {

using IngotBalance = ClientTest;

TEST_F(IngotBalance, FollowsTheRoleRecord) {
    screen.stage().add<CurrentGoldTxt>();
    EXPECT_TRUE(screen.showsExactly("0"));
    RoleManager::getInstance().roleInfo->setGlod(1280);
    EXPECT_TRUE(screen.showsExactly("1280"));
}

} // namespace
} // namespace korivan::test
