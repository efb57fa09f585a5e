// Wearing a suit's pieces together, against the stand-in: the bonus in the character window and the tooltip.
#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/EquipmentVo.hpp"
#include "game/role/events.hpp"
#include "game/role/view/EquipItem.hpp"
#include "game/role/view/EquipmentPanel.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"

#include <gmock/gmock.h>

namespace korivan::test {
namespace {

// Equips pieces through the windows as a player would, then compares the role's record on the
// server side with the texts the client shows.
class SuitPlayTest : public BeforeStandIn {
protected:
    /// The belt and the boots that the previews 第一件套装 and 第二件套装 give a role of this career.
    int belt() const { return 10902 + 1000 * role.record.m_career; }
    // For career 1 this gives belt 11902 and boots 11904.
    int boots() const { return belt() + 2; }
    // The piece must already be in the client's bag list, since its id is read straight from the
    // result. Settling first lets the bag open before the tap, and settling again lets the answer
    // arrive before the record is read.
    void wear(int typeId) {
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
        settle();
        player.tapItem({.id = GoodsListManage::getInstance().getGoodsByType(typeId)->id}).tapText("穿上装备");
        settle();
    }
    // The tooltip needs the id of the very piece that is worn, so it is looked up among the worn
    // pieces on the server side. If none has this type, the id stays 0.
    std::string wornTip(int typeId) {
        int id = 0;
        for (const standin::ItemStack* piece : role.state<standin::Inventory>().in(BagId::kWorn)) {
            id = piece->typeId == typeId ? piece->id : id;
        }
        return GoodsListManage::getInstance().getEquipProp(id, typeId, GoodsListManage::FIGUREPANEL);
    }
};

TEST_F(SuitPlayTest, ThePreviewsBeltAndBootsWornTogetherAddTheirSuitsBonus) {
    // Level and items are set before entering, so the client receives them with its first data.
    role.record.j_level = 32;
    standin::giveItems(role, belt());
    standin::giveItems(role, boots());
    enterWorld();
    // The baselines are read after entering and before anything is worn; later figures are
    // differences from them.
    const int health = role.record.f_hp_lim;
    const int defence = role.record.p_avoid;

    wear(belt());
    // The belt alone brings 240 health. Its tooltip already lists the two-piece effect, but in
    // grey because one of two pieces is worn.
    EXPECT_EQ(role.record.f_hp_lim, health + 240);
    EXPECT_THAT(wornTip(belt()), testing::HasSubstr("套装属性：1/2"));
    EXPECT_THAT(wornTip(belt()), testing::HasSubstr("<font color='#999999'>2件效果：气血+300</font>"));

    wear(boots());
    // The extra 300 is the suit's health. Defence grows by 18 for each piece and by 20 for the
    // suit.
    EXPECT_EQ(role.record.f_hp_lim, health + 240 + 300);
    EXPECT_EQ(role.record.p_avoid, defence + 18 + 18 + 20);
    const std::string tip = wornTip(boots());
    EXPECT_THAT(tip, testing::HasSubstr("宝装   <font color='#F8EF38'>套装属性：2/2</font>"));
    EXPECT_THAT(tip, testing::HasSubstr("<font color='#F8EF38'>2件效果：气血+300</font>"));
    EXPECT_THAT(tip, testing::HasSubstr("<font color='#F8EF38'>2件效果：防御+20</font>"));

    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_FIGURE, FigureOpening::Open);
    settle();
    screen.shot("role-suit-complete");
    player.tapText("属性");
    settle();
    // Full health is the baseline plus 240 and 300. Current health is taken from the record, as it
    // need not have risen with the limit.
    EXPECT_TRUE(screen.within("OverFigure")
                    .shows(std::to_string(role.record.e_hp) + "/" + std::to_string(health + 540)));
    screen.shot("role-suit-attributes");
    // Back to the equipment page, where the belt can be tapped.
    player.tapText("装备");
    settle();

    // One piece taken off takes the bonus with it.
    player.tap(screen.get<EquipmentPanel>()->itemAt(EquipmentVo::kBelt)).tap("unLoad");
    settle();
    // Both the belt's 240 and the suit's 300 are gone, which also shows that the boots give no
    // health. The 18 defence left over is theirs.
    EXPECT_EQ(role.record.f_hp_lim, health);
    EXPECT_EQ(role.record.p_avoid, defence + 18);
}

TEST_F(SuitPlayTest, ThePiecesSpeedCountsWhileWorn) {
    role.record.j_level = 32;
    standin::giveItems(role, boots());
    enterWorld();
    // With the boots alone no suit is complete, so the whole difference in speed comes from this
    // piece.
    const int speed = role.record.z6_speed;

    wear(boots());
    EXPECT_EQ(role.record.z6_speed, speed + 8) << "速度 +8";
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_FIGURE, FigureOpening::Open);
    settle();
    player.tapText("属性");
    settle();
    // The page must show the total speed, not the bonus of 8.
    EXPECT_TRUE(screen.within("OverFigure").shows(std::to_string(speed + 8)));
    player.tapText("装备");
    settle();

    player.tap(screen.get<EquipmentPanel>()->itemAt(EquipmentVo::kShoes)).tap("unLoad");
    settle();
    // An exact return to the baseline shows that the bonus is taken off once and leaves nothing
    // behind.
    EXPECT_EQ(role.record.z6_speed, speed);
}

} // namespace
} // namespace korivan::test
