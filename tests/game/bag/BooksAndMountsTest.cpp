#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/hud/buffs.hpp"
#include "game/hud/view/BuffContainer.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/records.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/skills/SkillManager.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/hud.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "standin/features/skills.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <array>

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

// A fate scroll gives one of its quests from level 35, one at a time and three a day.
TEST_F(BooksAndMountsTest, AFateScrollGivesItsQuestOneAtATime) {
    constexpr int kFateScroll = 28351;
    const auto holdsAScrollQuest = [&] {
        return std::ranges::any_of(std::array{80061, 80062, 80063},
                                   [&](int quest) { return standin::hasReceivedQuest(role, quest); });
    };
    raiseTo(34);
    player.tapItem(give(kFateScroll)).tapText("使用道具");
    advance(500);
    EXPECT_TRUE(screen.shows("等级不符合，不能使用该天机卷"));
    EXPECT_EQ(standin::countItems(role, kFateScroll), 1);

    raiseTo(35);
    player.tapItem(give(kFateScroll)).tapText("使用道具");
    advance(500);
    EXPECT_FALSE(screen.shows("物品不可直接使用"));
    EXPECT_TRUE(holdsAScrollQuest());
    EXPECT_EQ(standin::countItems(role, kFateScroll), 1);
    EXPECT_TRUE(screen.shows("去落霞岭杀")) << "the tracker leads to its target";

    player.tapItem(give(kFateScroll)).tapText("使用道具");
    advance(500);
    EXPECT_TRUE(screen.shows("身上已经有天机卷任务"));
    EXPECT_EQ(standin::countItems(role, kFateScroll), 2);
}

// The battlefield's and the wheels' potions heal, and an experience charm burns for an hour, in which a kill
// pays a fifth more.
TEST_F(BooksAndMountsTest, ThePotionsAndCharmsThatThePlayerComesByWorkFromTheBag) {
    constexpr int kStrongSalve = 23005;
    constexpr int kGreatManaPouch = 23107;
    constexpr int kExperienceCharm = 23203;
    raiseTo(30);
    role.record.f_hp_lim = 5000;
    role.record.e_hp = 1000;
    role.record.h_mp_lim = 90000;
    role.record.g_mp = 0;
    standin::sendRecord(role);
    player.tapItem(give(kStrongSalve)).tapText("使用道具");
    advance(500);
    EXPECT_EQ(role.record.e_hp, 2200);
    player.tapItem(give(kGreatManaPouch)).tapText("使用道具");
    advance(500);
    EXPECT_EQ(role.record.g_mp, 60000);
    player.tapItem(give(kExperienceCharm)).tapText("使用道具");
    advance(500);
    EXPECT_FALSE(screen.shows("物品不可直接使用"));
    EXPECT_EQ(standin::countItems(role, kExperienceCharm), 0);
    EXPECT_TRUE(standin::hasGoodsBuff(role, kExperienceCharm));

    auto& mobs = standin::zoneOf(role).mobs;
    const auto wolf =
        std::ranges::find_if(mobs, [](const auto& entry) { return entry.second.kind->experience == 30; });
    ASSERT_NE(wolf, mobs.end());
    const int experience = role.record.k_exp;
    const int level = role.level();
    standin::killMonster(role, wolf->first);
    ASSERT_EQ(role.level(), level);
    EXPECT_EQ(role.record.k_exp, experience + 36) << "a wolf's 30 and a fifth more";

    // The spirit charm raises what a kill gives, and nothing else: a reward pays what it names.
    constexpr int kSpiritCharm = 23303;
    player.tapItem(give(kSpiritCharm)).tapText("使用道具");
    advance(500);
    EXPECT_TRUE(standin::hasGoodsBuff(role, kSpiritCharm));
    const auto next =
        std::ranges::find_if(mobs, [](const auto& entry) { return entry.second.kind->experience == 30; });
    ASSERT_NE(next, mobs.end());
    int spirit = standin::spiritOf(role);
    standin::killMonster(role, next->first);
    EXPECT_EQ(standin::spiritOf(role), spirit + 24) << "a kill's 20 and a fifth more";
    spirit = standin::spiritOf(role);
    standin::addSpirit(role, 100);
    EXPECT_EQ(standin::spiritOf(role), spirit + 100);
}

// A pouch keeps what it holds on the buff bar, with what is left, and makes up out of a fight what the fight
// took.
TEST_F(BooksAndMountsTest, APouchStoresItsHealthOrManaAndMakesUpWhatAFightTook) {
    constexpr int kRedPouch = 23006;
    constexpr int kGreatBluePouch = 23107;
    raiseTo(30);
    role.record.f_hp_lim = role.record.e_hp = 5000;
    role.record.h_mp_lim = role.record.g_mp = 90000;
    standin::sendRecord(role);
    const BuffContainer& bar = BuffContainer::getInstance();
    const int health = bar.getHpBuffValue();

    player.tapItem(give(kGreatBluePouch)).tapText("使用道具");
    advance(500);
    EXPECT_EQ(standin::countItems(role, kGreatBluePouch), 0);
    EXPECT_EQ(role.record.g_mp, 90000);
    EXPECT_EQ(bar.getMpBuffValue(), 60000) << "a full role keeps the pouch's mana for later";
    player.tapItem(give(kRedPouch)).tapText("使用道具");
    advance(500);
    EXPECT_EQ(bar.getHpBuffValue(), health + 50000);
    // The bag has gone by itself under the finger; the player sees that before tapping where it stood.
    advance(500);
    for (const Ref<BuffItem>& icon : screen.findAll<BuffItem>()) {
        if (icon->id == BuffId::kManaPouch) {
            player.tap(icon);
        }
    }
    EXPECT_TRUE(screen.shows("剩余量：60000"));
    screen.shot("bag-pouch-stored");

    standin::strikeRole(role, 2000);
    role.record.g_mp -= 15000;
    const int lost = 5000 - role.record.e_hp;
    ASSERT_GT(lost, 0);
    advance(1000);
    EXPECT_LT(role.record.e_hp, 5000) << "nothing is made up in the fight";
    advance(6000);
    EXPECT_EQ(role.record.e_hp, 5000);
    EXPECT_EQ(role.record.g_mp, 90000);
    EXPECT_EQ(bar.getMpBuffValue(), 45000);
    EXPECT_EQ(bar.getHpBuffValue(), health + 50000 - lost);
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
    // It stays among the player's items, in a cell of the mounts that no page of the bag shows.
    const Ref<GoodsInfo> kept = GoodsListManage::getInstance().getGoods(horse.id);
    ASSERT_TRUE(kept);
    EXPECT_GE(kept->sitGrid, GoodsInfo::kFirstMountCell);
    EXPECT_FALSE(screen.hasItem(horse));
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
