#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/records.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/skills/SkillManager.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/skills.hpp"

namespace korivan::test {
namespace {

/// 烈阳's 金乌护体, learned from its book from level 15.
constexpr int kGuardBook = 25003;
constexpr int kBookLevel = 15;

class BooksAndMountsTest : public WithStandIn {
protected:
    /// Gives the role an item of that template and shows it in the open bag.
    SampleItem give(int typeId) {
        EXPECT_TRUE(standin::giveItems(role, typeId));
        advance(500);
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
        advance(500);
        for (const standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == typeId) {
                return {.id = stack->id, .typeId = typeId, .cell = stack->cell};
            }
        }
        return {};
    }
    void raiseTo(int level) {
        while (role.level() < level) {
            standin::growOneLevel(role.record);
        }
        standin::addCultivation(role, 1000);
        standin::giveCopper(role, 10000);
        standin::sendRecord(role);
        advance(500);
    }
    static int learnedLevel(int skillId) {
        const Ref<SkillVo> skill = SkillManager::getInstance().getSkill(skillId);
        return skill ? skill->level() : -1;
    }
};

TEST_F(BooksAndMountsTest, ASkillBookUsedFromTheBagTeachesItsSkill) {
    raiseTo(kBookLevel);
    const SampleItem book = give(kGuardBook);
    ASSERT_NE(book.id, 0);
    player.tapItem(book).tapText("使用道具");
    advance(500);
    EXPECT_FALSE(screen.shows("物品不可直接使用"));
    EXPECT_EQ(learnedLevel(kGuardBook), 1);
    EXPECT_EQ(standin::countItems(role, kGuardBook), 0);
    EXPECT_FALSE(GoodsListManage::getInstance().getGoods(book.id));
}

TEST_F(BooksAndMountsTest, ABookTheRoleCannotYetReadStaysInTheBag) {
    const SampleItem book = give(kGuardBook);
    player.tapItem(book).tapText("使用道具");
    advance(500);
    EXPECT_TRUE(screen.shows("技巧学习条件不足"));
    EXPECT_EQ(learnedLevel(kGuardBook), 0);
    EXPECT_EQ(standin::countItems(role, kGuardBook), 1);
}

TEST_F(BooksAndMountsTest, ARiddenMountLeavesTheBagAndIsComparedOnlyOnceRidden) {
    const SampleItem horse = give(SampleGoods::kHorse);
    player.tapItem(horse);
    EXPECT_FALSE(screen.has("secondBg"));
    player.tapText("使用坐骑");
    advance(300);
    player.tapText("是");
    advance(500);
    EXPECT_EQ(ownRole().horseId, horse.id);
    EXPECT_FALSE(GoodsListManage::getInstance().getGoods(horse.id));
    EXPECT_EQ(standin::countItems(role, SampleGoods::kHorse), 0);
    // The character window shows the ridden mount by its details, which stay.
    EXPECT_TRUE(GoodsListManage::getInstance().getDynamic(horse.id));
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_FIGURE, FigureOpening::Open);
    advance(500);
    screen.shot("character_mount");

    const SampleItem second = give(SampleGoods::kHorse);
    player.tapItem(second);
    EXPECT_TRUE(screen.has("secondBg"));
    screen.shot("bag_mount_compared");
}

TEST_F(BooksAndMountsTest, AMountInTheBagIsComparedWithNothingWhileTheRoleGoesOnFoot) {
    // The weapon fusion keeps its preview's details under item id 0, which no ridden mount has.
    SCMD15000 preview{.a_id = 0, .b_typeID = SampleGoods::kIronSword};
    GoodsListManage::getInstance().changeDynamic(preview);
    const SampleItem horse = give(SampleGoods::kHorse);
    ASSERT_EQ(ownRole().horseId, 0);
    player.tapItem(horse);
    advance(300);
    EXPECT_TRUE(screen.shows("枣红马"));
    EXPECT_FALSE(screen.has("secondBg"));
    EXPECT_FALSE(screen.shows("寒铁大剑"));
}

} // namespace
} // namespace korivan::test
