#include "core/GameDispatcher.hpp"
#include "game/role/ownRole.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "game/treasures/events.hpp"
#include "harness/Heard.hpp"
#include "harness/WithStandIn.hpp"

namespace korivan::test {
namespace {

class TreasureStandInTest : public BeforeStandIn {
protected:
    TreasureStandInTest() { role.record.j_level = 65; }
};

TEST_F(TreasureStandInTest, ARoleWithoutATreasureIsToldSoAndItsRaisesAreRefused) {
    enterWorld();
    advance(500);
    EXPECT_FALSE(SubweaponModel::getInstance().subweaponVO);
    Heard answers(bus(), EventName::SUBWEAPON_INFO_BACK);
    bus().dispatchEvent(EventName::SUBWEAPON_GETINFO, {.id = ownRole().id, .pos = kPosPlayerView});
    advance(300);
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.all[0].pos, kPosPlayerView);
    EXPECT_FALSE(answers.all[0].subweaponVO);

    bus().dispatchEvent(EventName::SUBWEAPON_UPCOLOR, {.isAuto = 0});
    advance(300);
    EXPECT_TRUE(screen.shows("法宝不存在"));
    advance(5000);
    EXPECT_FALSE(screen.shows("法宝不存在"));
    bus().dispatchEvent(EventName::SUBWEAPON_UPSTEP, {});
    advance(300);
    EXPECT_TRUE(screen.shows("法宝不存在"));
}

} // namespace
} // namespace korivan::test
