#include "game/pets/PetModel.hpp"
#include "game/pets/events.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/pets.hpp"

#include "core/GameDispatcher.hpp"

namespace korivan::test {
namespace {

constexpr int kZixun = 24600;
constexpr int kTalentBook = 24800;
constexpr int kManual = 24020;
constexpr int kCriticalBook = 34215;
constexpr int kFightBooks = 12;

class PetSkillsTest : public BeforeStandIn {
protected:
    PetSkillsTest() {
        role.record.z1_jin = 1000;
        role.record.z3_tong = 100'000;
        standin::givePet(role, kZixun).f_level = 20;
        standin::idleSkills(role).push_back(SCMDSkillItem{
            .a_id = 24200, .b_skillLevel = 1, .c_skillLadder = 2, .d_exp = 30, .e_nextExp = 100});
    }

    void openPage(const char* button) {
        player.key('P');
        advance(500);
        player.tapText(button);
        advance(500);
    }

    // Looks the pet up in the server's list at each call, so a check after a tap reads the record
    // as it is then. It needs at least one pet in the list.
    SCMDPet& serverPet() { return standin::ownPets(role).front(); }
};

TEST_F(PetSkillsTest, AnIdleSkillIsDevouredAfterThePreviewIsConfirmed) {
    enterWorld();
    openPage("技巧");
    ASSERT_TRUE(screen.has("upgradePage"));
    screen.shot("pets-skills");
    player.drag("AbruptionSkillIcon_1", "MainPetSkillIcon_1");
    advance(500);
    EXPECT_TRUE(screen.shows("吞噬后主技巧获得230点技巧经验"));
    player.tapText("是");
    advance(1000);
    EXPECT_TRUE(screen.shows("成功"));
    EXPECT_TRUE(standin::idleSkills(role).empty());
    EXPECT_EQ(serverPet().s_skillArray.front().b_skillLevel, 2);

    // The 230 points carried the skill to level 2, and what is left over does not pay for a
    // further level.
    player.tap("MainPetSkillIcon_1").tap("raiseSkill");
    advance(500);
    EXPECT_TRUE(screen.shows("经验槽经验值不够此技巧升级 "));
}

TEST_F(PetSkillsTest, TheTalentBookDrawsASkillThatIsTakenOrDrawnAgain) {
    standin::giveItems(role, kTalentBook, 2);
    enterWorld();
    // The event opens the egg window directly, without passing through the pet window.
    GameDispatcher::getInstance().dispatchEvent(EventName::PET_OPEN_SKILL_EXPEGG);
    advance(500);
    ASSERT_TRUE(screen.has("skillEggWindow"));
    EXPECT_TRUE(screen.within("skillEggWindow").shows("今日免费刷新剩余次数:6"));
    screen.shot("pets-egg");
    player.tap("refreshEggSkill");
    advance(1000);
    EXPECT_TRUE(screen.within("skillEggWindow").shows("今日免费刷新剩余次数:5"));
    player.tap("takeEggSkill");
    advance(1000);
    EXPECT_TRUE(screen.shows("成功"));
    // Two books were given and one is used up by taking the skill; the refresh before it took one
    // of the free turns, 6 down to 5.
    EXPECT_EQ(standin::countItems(role, kTalentBook), 1);

    player.tap("openBatchBuy");
    advance(500);
    ASSERT_TRUE(screen.has("petBatchBuyWindow"));
    // The batch window still shows 6 after a free refresh was spent in the egg window, so the two
    // counts are separate.
    EXPECT_TRUE(screen.within("petBatchBuyWindow").shows("今日免费刷新剩余次数:6"));
    screen.shot("pets-batch-buy");
    player.tap("batchBuyBtn");
    advance(1000);
    EXPECT_TRUE(screen.shows("购买成功"));
    EXPECT_EQ(role.record.z1_jin, 1000 - 60);
}

TEST_F(PetSkillsTest, AManualDrawsAFightSkillThatThePetLearnsFromItsBook) {
    standin::giveItems(role, kManual, 1);
    enterWorld();
    openPage("战斗技巧");
    ASSERT_TRUE(screen.has("combatPage"));
    EXPECT_TRUE(screen.shows("女神战斗宝典：1"));
    player.tap("useManual");
    advance(500);
    ASSERT_TRUE(screen.has("petManualWindow"));
    EXPECT_TRUE(screen.has("freeDraw"));
    screen.shot("pets-manual");
    player.tap("freeDraw");
    advance(500);
    EXPECT_TRUE(screen.shows("刷新成功"));
    EXPECT_FALSE(screen.within("petManualWindow").has("freeDraw"));

    player.tap("batchDraw");
    advance(1000);
    ASSERT_TRUE(screen.has("petBatchRefreshWindow"));
    screen.shot("pets-batch-refresh");
    player.within("refreshCell5").tap("takeSkill");
    player.tapText("确定");
    advance(1000);
    EXPECT_FALSE(screen.has("petBatchRefreshWindow"));
    EXPECT_EQ(standin::countItems(role, kManual), 0);
    ASSERT_EQ(role.state<standin::Inventory>().in(kFightBooks).size(), 1U);

    // Whichever book was drawn is turned into a known one, so that the skill learnt from it can be
    // checked by its id.
    for (standin::ItemStack* book : role.state<standin::Inventory>().in(kFightBooks)) {
        book->typeId = kCriticalBook;
    }
    // The book was changed in the server's record alone, so the page is left and opened again
    // before the book is used.
    player.tapText("技巧");
    player.tapText("战斗技巧");
    advance(500);
    player.tap("fightBook1").tap("studyFightSkill");
    advance(1000);
    EXPECT_TRUE(screen.shows("技巧学习成功"));
    ASSERT_EQ(serverPet().y2_fightSkillArray.size(), 1U);
    EXPECT_EQ(serverPet().y2_fightSkillArray.front().a_fightSkillId, 24215);
    screen.shot("pets-fight-skills");

    player.tap("fightSkill1").tap("sealFightSkill");
    player.tapText("确定");
    advance(500);
    EXPECT_TRUE(screen.shows("亲，没有相应等级封印石哦"));
}

TEST_F(PetSkillsTest, TheCatalogueAndTheQuickPurchaseOpenFromTheFightSkillPage) {
    enterWorld();
    openPage("战斗技巧");
    player.tap("skillCatalogue");
    advance(500);
    ASSERT_TRUE(screen.has("fightSkillCatalogue"));
    EXPECT_TRUE(screen.shows("会心一击"));
    EXPECT_TRUE(screen.shows("初级"));
    // The grade is chosen per entry: the first entry's text must change, hence the check within
    // that entry.
    player.within("catalogueEntry1").tap("gradeIcon4");
    EXPECT_TRUE(screen.within("catalogueEntry1").shows("顶级"));
    screen.shot("pets-catalogue");
    player.tap("fightSkillCatalogue/closeBtn");

    player.tap("quickBuyManual");
    advance(300);
    ASSERT_TRUE(screen.has("petQuickBuyWindow"));
    screen.shot("pets-quick-buy");
    player.tap("quickBuyOk");
    EXPECT_TRUE(screen.shows("确定购买 1个 女神战斗宝典，共消费30元宝"));
}

} // namespace
} // namespace korivan::test
