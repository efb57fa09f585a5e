// Cultivating the worn weapon with the role's spirit power, one level or as far as it goes, against the
// stand-in.

#include "core/GameDispatcher.hpp"
#include "game/role/RoleManager.hpp"
#include "game/workshop/events.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

namespace korivan::test {
namespace {

constexpr int kWornSword = 17001;

// Sets the role's level, its spirit power and the sword's cultivation before entering the world,
// then drives the window. Between them these three numbers decide which rule stops a raise: too
// little spirit power, the weapon's own cap or the role's level.
class CultivationWithStandIn : public BeforeStandIn {
protected:
    void start(int level, int spirit, int cultivation = 0) {
        role.record.j_level = level;
        sword().cultivation = cultivation;
        // The record keeps spirit power as text, hence the conversion.
        role.record.z5_lingli = std::to_string(spirit);
        enterWorld();
    }
    // Looks through all stacks and not just the backpack, because the sword is worn.
    standin::ItemStack& sword() {
        for (standin::ItemStack& stack : role.state<standin::Inventory>().stacks) {
            if (stack.typeId == kWornSword) {
                return stack;
            }
        }
        throw std::runtime_error("no sword");
    }
    void open() {
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_EQUIPUPGRADE, std::nullopt);
        advance(500);
    }
    std::string window() const { return "equipUpgradeWindow"; }
    /// The window's outcomes stand where they hide none of its texts.
    void expectTheNoticeClearOfTheFigures() {
        // Needs a notice on the screen, so it is called only after a press has brought an outcome.
        // Bounds are compared in stage coordinates, as the texts may have different parents.
        const Rect notice = screen.get(window() + "/notice")->stageBounds();
        for (const char* figure : {"weaponName", "weaponLevel", "userLingli", "weaponLingli",
                                   "weaponDescription", "upgradeOne", "upgradeAll"}) {
            EXPECT_FALSE(notice.intersects(screen.get(window() + "/" + figure)->stageBounds())) << figure;
        }
    }
};

TEST_F(CultivationWithStandIn, SpiritPowerRaisesTheWornWeaponOneLevelAndThenAsFarAsItGoes) {
    // Each level costs 100 more than the one before: 100 takes the sword to level 1 and leaves 900
    // of the 1000.
    start(30, 1000);
    open();
    ASSERT_TRUE(screen.has(window()));
    EXPECT_TRUE(screen.within(window() + "/weaponName").shows("青木大剑"));
    EXPECT_TRUE(screen.within(window() + "/weaponLevel").shows("Lv 0"));
    EXPECT_TRUE(screen.within(window() + "/userLingli").shows("1000"));
    EXPECT_TRUE(screen.within(window() + "/weaponLingli").shows("100"));
    EXPECT_TRUE(screen.within(window() + "/weaponDescription").shows("下一修炼等级"));
    EXPECT_TRUE(screen.has(window() + "/guideArrow"));
    screen.shot("workshop-cultivate", {800, 480});
    screen.shot("workshop-cultivate-large", {1920, 1080});

    player.tapText("提升等级");
    advance(500);
    EXPECT_TRUE(screen.within(window() + "/notice").shows("成功"));
    expectTheNoticeClearOfTheFigures();
    screen.shot("workshop-cultivate-success", {800, 480});
    screen.shot("workshop-cultivate-success-large", {1920, 1080});
    EXPECT_EQ(sword().cultivation, 1);
    EXPECT_TRUE(screen.within(window() + "/weaponLevel").shows("Lv 1"));
    EXPECT_TRUE(screen.within(window() + "/userLingli").shows("900"));

    // 200, 300 and 400 take the last 900.
    player.tapText("升至最高");
    advance(500);
    EXPECT_EQ(sword().cultivation, 4);
    EXPECT_EQ(RoleManager::getInstance().roleInfo->lingli(), 0);
    // The arrow is there while a raise can be had and goes once the spirit power is used up.
    EXPECT_FALSE(screen.has(window() + "/guideArrow"));
    player.tapText("提升等级");
    EXPECT_TRUE(screen.within(window() + "/notice").shows("灵力不足！"));
    expectTheNoticeClearOfTheFigures();
    EXPECT_EQ(sword().cultivation, 4);
}

TEST_F(CultivationWithStandIn, AWeaponAtItsRankCapIsRefusedWithoutSendingAndShowsNoNextLevel) {
    // Cultivation 10 is well below the role's level 30 and 5000 spirit power is plenty, so only
    // the weapon's own cap can be the reason.
    start(30, 5000, 10);
    open();
    EXPECT_TRUE(screen.shows("已到达最大修炼等级！"));
    EXPECT_FALSE(screen.within(window() + "/weaponDescription").shows("下一修炼等级"));
    player.tapText("升至最高");
    advance(300);
    // Spirit power on the server is untouched after the press.
    EXPECT_EQ(standin::spiritOf(role), 5000);
}

TEST_F(CultivationWithStandIn, ALevelAtTheRolesOwnIsRefusedBeforeSending) {
    // Cultivation equals the role's level of 3, so the next level would pass it.
    start(3, 5000, 3);
    open();
    EXPECT_TRUE(screen.shows("不能高于人物等级！"));
    EXPECT_FALSE(screen.has(window() + "/guideArrow"));
    player.tapText("提升等级");
    advance(300);
    EXPECT_EQ(sword().cultivation, 3);
}

TEST_F(CultivationWithStandIn, TheServersRefusalIsToldAndItsSpiritPowerShown) {
    // Cultivation 4 is below the role's level 5, so the window sends the order and the refusal has
    // to come from the server.
    start(5, 5000, 4);
    open();
    // Changed after the window opened and without telling the client. The window can show 4321
    // only if it takes the figure from the refusal; it is also more than the 500 that the next
    // level costs, so shortage is not the reason.
    role.record.z5_lingli = "4321";
    player.tapText("提升等级");
    advance(500);
    EXPECT_TRUE(screen.shows("达到最大修炼等级."));
    EXPECT_TRUE(screen.within(window() + "/userLingli").shows("4321"));
    EXPECT_EQ(sword().cultivation, 4);
}

} // namespace
} // namespace korivan::test
