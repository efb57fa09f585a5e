#include "core/GameDispatcher.hpp"
#include "game/shops/events.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

namespace korivan::test {
namespace {

constexpr int kHorn = 28013;
constexpr int kWeaponStone = 21101;

/// A role of level 36 with some ingots, in the city.
class MallTest : public WithStandIn {
protected:
    MallTest() {
        role.record.j_level = 36;
        role.record.z1_jin = 100;
        role.record.z2_yin = 50;
        role.record.a_mapId = 300;
        role.record.b_x = 16;
        role.record.c_y = 33;
    }

    void openMall() {
        advance(600);
        player.tap("UI_people");
        advance(400);
        player.tap("__btn_9_mall");
        settle();
    }
};

TEST_F(MallTest, AHotGoodIsBoughtAfterTheQuestion) {
    const int horns = standin::countItems(role, kHorn);
    openMall();
    ASSERT_TRUE(screen.has("mallWindow"));
    screen.shot("mall-hot", {800, 480});
    player.within("mallWindow/good28013").tap("buy");
    EXPECT_TRUE(screen.shows("确定购买 1个 传音符，共消费5元宝"));
    player.tapText("是");
    settle();
    EXPECT_TRUE(screen.shows("购买成功！"));
    EXPECT_EQ(standin::countItems(role, kHorn), horns + 1);
    EXPECT_EQ(role.record.z1_jin, 95);
    EXPECT_TRUE(screen.within("mallWindow/glod").shows("95"));
}

TEST_F(MallTest, TheCountOfTheStepperIsBoughtAndTooFewIngotsAreRefusedBeforeSending) {
    const int stones = standin::countItems(role, kWeaponStone);
    openMall();
    player.within("mallWindow/good21101").tap("plus").tap("plus");
    player.within("mallWindow/good21101").tap("buy");
    EXPECT_TRUE(screen.shows("确定购买 3个 中级武器灵石，共消费30元宝"));
    player.tapText("是");
    settle();
    EXPECT_EQ(standin::countItems(role, kWeaponStone), stones + 3);

    role.record.z1_jin = 0;
    standin::sendHealthAndMoney(role);
    bus().dispatchEvent(EventName::SHOW_UI_MALL, std::nullopt);
    bus().dispatchEvent(EventName::SHOW_UI_MALL, std::nullopt);
    settle();
    player.within("mallWindow/good21101").tap("buy");
    EXPECT_TRUE(screen.shows("您的元宝不足，请充值后再购买。"));
}

TEST_F(MallTest, BelowLevelThirtyTheMallStaysShut) {
    role.record.j_level = 29;
    standin::sendRecord(role);
    openMall();
    EXPECT_FALSE(screen.has("mallWindow"));
    EXPECT_TRUE(screen.shows("玩家等级达到30级开启商城功能！"));
}

} // namespace
} // namespace korivan::test
