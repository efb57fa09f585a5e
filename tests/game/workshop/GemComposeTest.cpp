// Composing gems in the gem window, against a scripted server and against the stand-in.

#include "core/GameDispatcher.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BaseBuild.hpp"
#include "game/workshop/view/StoneBuildView.hpp"
#include "game/workshop/view/StoneCompose.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan::test {
namespace {

// Template ids. The gem ids grow by 10 with each level, so level 5 of the attack gem is 21303 + 4
// * 10 = 21343. The charms differ by the band of gem levels they serve.
constexpr int kAttackGem1 = 21303;
constexpr int kAttackGem2 = 21313;
constexpr int kAttackGem5 = 21343;
constexpr int kHealthGem1 = 21300;
constexpr int kSmallCharm = 20100;
constexpr int kMiddleCharm = 20101;

GameDispatcher& bus() {
    return GameDispatcher::getInstance();
}

// From one gem on, the rate is 25 * (gems - 1 + charm), where the charm counts as 1: three gems
// with a charm give 25 * 3 = 75. Without gems it is 0, even with a charm.
TEST(GemComposeRulesTest, TheRateGrowsWithEachGemAndTheCharm) {
    const std::tuple<int, bool, int> cases[] = {{0, true, 0},   {1, false, 0},  {1, true, 25},
                                                {2, false, 25}, {3, false, 50}, {4, false, 75},
                                                {2, true, 50},  {3, true, 75},  {4, true, 100}};
    for (const auto& [gems, charm, rate] : cases) {
        EXPECT_EQ(StoneCompose::rateOf(gems, charm), rate) << gems << charm;
    }
    // The pairs stand at the edges of the bands: levels 1 to 3 take the first charm, 4 and 5 the
    // second, and from 6 on the third.
    const std::pair<int, int> charms[] = {{1, kSmallCharm},  {3, kSmallCharm}, {4, kMiddleCharm},
                                          {5, kMiddleCharm}, {6, 20102},       {9, 20102}};
    for (const auto& [level, charm] : charms) {
        EXPECT_EQ(StoneCompose::charmForLevel(level), charm) << level;
    }
}

class GemComposeWithStandIn : public BeforeStandIn {
protected:
    // The inventory is settled before enterWorld. Clearing the attack gems first leaves exactly
    // four gems and one charm, which a full composition uses up, so the test can expect counts of
    // 0 afterwards.
    void SetUp() override {
        role.record.j_level = 45;
        role.record.z3_tong = 20000;
        // Without the attack gems that a new role brings.
        standin::takeItems(role, kAttackGem1, standin::countItems(role, kAttackGem1));
        standin::giveItems(role, kAttackGem1, 4);
        standin::giveItems(role, kSmallCharm, 1);
        enterWorld();
    }
    // Looks in the backpack alone and returns the stack's id, which names its cell among the
    // candidates. It throws if there is none, so a faulty set-up ends the test here and not at a
    // tap on a missing cell.
    int firstStackOf(int typeId) {
        for (standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == typeId) {
                return stack->id;
            }
        }
        throw std::runtime_error("no such stack");
    }
};

TEST_F(GemComposeWithStandIn, FourGemsAndTheirCharmMakeAGemOfTheNextLevel) {
    player.tap("UI_people");
    advance(400);
    player.tap("__btn_buildView");
    advance(300);
    player.tap("buildWindow/p_1");
    advance(300);
    player.tap("candidates/" + std::to_string(firstStackOf(kAttackGem1)));
    // A single gem without a charm is worth 25 * (1 - 1) = 0.
    EXPECT_TRUE(screen.showsExactly("0%"));
    // 匹配 fills the free slots from the bag: three more gems and the charm, which makes 25 * (4 - 1
    // + 1) = 100.
    player.tapText("匹配");
    for (const char* slot : {"stone1", "stone2", "stone3", "stone4", "luckycharm"}) {
        EXPECT_TRUE(screen.has(std::string("composePanel/") + slot)) << slot;
    }
    EXPECT_TRUE(screen.showsExactly("100%"));
    EXPECT_TRUE(screen.showsExactly("5,000"));
    screen.shot("workshop-gem-compose", {800, 480});
    screen.shot("workshop-gem-compose-large", {1920, 1080});

    player.tapText("合成");
    advance(500);
    EXPECT_TRUE(screen.shows("宝石成功合成"));
    EXPECT_EQ(standin::countItems(role, kAttackGem1), 0);
    EXPECT_EQ(standin::countItems(role, kSmallCharm), 0);
    EXPECT_EQ(standin::countItems(role, kAttackGem2), 1);
    // Success empties the panel, so the next gem starts from nothing.
    EXPECT_FALSE(screen.has("composePanel/stone1"));

    // No gem of the third level exists, so two of the second have no rule to follow.
    standin::giveItems(role, kAttackGem2, 1);
    advance(300);
    player.tap("candidates/" + std::to_string(firstStackOf(kAttackGem2)));
    player.tapText("匹配").tapText("合成");
    advance(500);
    EXPECT_TRUE(screen.shows("合成规则不存在"));
    // A refused order costs nothing: the gem just made and the one given are both still there, and
    // they stay in the panel.
    EXPECT_EQ(standin::countItems(role, kAttackGem2), 2);
    EXPECT_TRUE(screen.has("composePanel/stone2"));

    player.tapText("购买道具");
    advance(300);
    // The role has neither of these two items left, so their names must come from the goods on
    // sale and not from the bag.
    EXPECT_TRUE(screen.within("materials").shows("一级攻击宝石"));
    EXPECT_TRUE(screen.within("materials").shows("初级合成符"));
}

/// A role as the sample world makes it, with the health gems that every new role gets.
class NewcomerGemCompose : public BeforeStandIn {
protected:
    // The gold in z1_jin pays for the charm that auto-buy adds, 15 of the 100.
    void SetUp() override {
        role.record.j_level = 20;
        role.record.z3_tong = 20000;
        role.record.z1_jin = 100;
        enterWorld();
    }
};

TEST_F(NewcomerGemCompose, TheFirstHealthGemsComposeIntoOneOfTheSecondLevel) {
    constexpr int kHealthGem2 = 21310;
    // A precondition: four of the five gems go into the composition, and the last check expects
    // one to be left.
    ASSERT_EQ(standin::countItems(role, kHealthGem1), 5);
    bus().dispatchEvent(EventName::SHOW_UI_STONEBUILD, StoneBuildView::kCompose);
    advance(300);
    player.tapText("材料不足时自动购买");
    player.tapText("一级气血宝石");
    player.tapText("匹配");
    // The role was given no charm. Four gems make 75%, and the charm that auto-buy promises adds
    // the other 25.
    EXPECT_TRUE(screen.showsExactly("100%"));
    EXPECT_TRUE(screen.showsExactly("5,000"));
    player.tapText("合成");
    // The charm that the auto-buy stands in for is bought at the price asked.
    EXPECT_TRUE(screen.shows("确定购买 1个 初级合成符，共消费15元宝"));
    // Read after the question has appeared but before it is answered, so the difference below is
    // the price of the charm alone.
    const int gold = role.record.z1_jin;
    player.tapText("是");
    advance(500);
    EXPECT_EQ(role.record.z1_jin, gold - 15);
    EXPECT_FALSE(screen.shows("合成规则不存在"));
    EXPECT_TRUE(screen.shows("宝石成功合成"));
    EXPECT_EQ(standin::countItems(role, kHealthGem1), 1);
    EXPECT_EQ(standin::countItems(role, kHealthGem2), 1);
}

class GemComposeTest : public InWorld {
protected:
    // The role's level must be set before InWorld::SetUp enters the world. The bag is stocked
    // before the window opens, and the final clear drops the requests made on the way, so a test
    // meets just its own.
    void SetUp() override {
        role.j_level = 45;
        InWorld::SetUp();
        stockBag(server, {gems, boundGem, otherGems, highGems, smallCharm, middleCharm});
        bus().dispatchEvent(EventName::SHOW_UI_STONEBUILD, StoneBuildView::kCompose);
        server.clear();
    }
    void tapGem(const SampleItem& item) { player.tap("candidates/" + std::to_string(item.id)); }
    void tapCharm(const SampleItem& item) { player.tap("materials/" + std::to_string(item.id)); }
    // Looks the button up in the panel now shown, so the gem window must be open. Fetching it anew
    // at each call avoids keeping a button of a replaced panel.
    static CustomButton& composeButton() {
        return *BuildController::getInstance().existingStoneBuildView()->shownPanel()->child<CustomButton>(
            "btnSynthesis");
    }

    const SampleItem gems{.id = 701, .typeId = kAttackGem1, .count = 5};
    // The same template as the stack above but bound, and therefore a stack of its own. Together
    // they make six gems of one kind.
    const SampleItem boundGem{.id = 702, .typeId = kAttackGem1, .count = 1, .bind = 2};
    const SampleItem otherGems{.id = 703, .typeId = kHealthGem1, .count = 2};
    const SampleItem highGems{.id = 704, .typeId = kAttackGem5, .count = 3};
    const SampleItem smallCharm{.id = 705, .typeId = kSmallCharm, .count = 2};
    const SampleItem middleCharm{.id = 706, .typeId = kMiddleCharm, .count = 1};
};

TEST_F(GemComposeTest, GemsOfOneKindAndTheirCharmRaiseTheRateStepByStep) {
    tapGem(gems);
    // With one gem the window refuses by itself. The charm is refused for the same lack of a
    // second gem.
    player.tapText("合成");
    EXPECT_TRUE(screen.shows("至少需要二个石头！"));
    tapCharm(smallCharm);
    EXPECT_TRUE(screen.shows("请先放入至少2颗宝石。"));
    tapGem(gems);
    EXPECT_TRUE(screen.showsExactly("25%"));
    // The middle charm serves levels 4 and 5, so it doesn't fit gems of level 1 and leaves the
    // rate as it was.
    tapCharm(middleCharm);
    EXPECT_TRUE(screen.shows("合成符类型不正确。"));
    tapCharm(smallCharm);
    EXPECT_TRUE(screen.showsExactly("50%"));
    // A third gem joins the two and the charm: 25 * (3 - 1 + 1) = 75. Taking the charm out again
    // leaves 50.
    tapGem(gems);
    EXPECT_TRUE(screen.showsExactly("75%"));
    player.tap("composePanel/luckycharm");
    EXPECT_TRUE(screen.showsExactly("50%"));

    // Another kind starts over with that gem alone.
    tapGem(otherGems);
    EXPECT_TRUE(screen.has("composePanel/stone1"));
    EXPECT_FALSE(screen.has("composePanel/stone2"));
    EXPECT_TRUE(screen.showsExactly("0%"));

    // Taking back the last gem takes back the charm too.
    player.tap("composePanel/stone1");
    EXPECT_FALSE(screen.has("composePanel/stone1"));
    // 匹配 needs a placed gem to know which kind to look for, so on an empty panel it asks for one.
    player.tapText("匹配");
    EXPECT_TRUE(screen.shows("请先放入宝石"));
}

TEST_F(GemComposeTest, MixedBindingAsksFirstAndTheAnswerEmptiesThePanel) {
    tapGem(gems);
    tapGem(boundGem);
    player.tapText("合成");
    EXPECT_TRUE(screen.shows("当前物品未被绑定"));
    player.tapText("否");
    // Answering 否 must send nothing and leave the button usable, or the player couldn't try again.
    server.expectNone(15064);
    EXPECT_TRUE(composeButton().enabled());
    player.tapText("合成").tapText("是");
    const auto order = server.expect<CCMD15064>();
    // Zero in the charm id and the rune type says that no charm is used, placed or bought.
    EXPECT_EQ(order.a_luckycharmId, 0);
    EXPECT_EQ(order.b0_typeId, kAttackGem1);
    EXPECT_EQ(order.b1_runeTypeId, 0);
    EXPECT_EQ(int{order.b2_auto}, 0);
    // One entry for each stack used, in the order of the taps. The two gems share a template but
    // not a stack.
    ASSERT_EQ(order.c_goods.size(), 2U);
    EXPECT_EQ(std::pair(order.c_goods[0].a_goodId, int{order.c_goods[0].b_count}), std::pair(gems.id, 1));
    EXPECT_EQ(std::pair(order.c_goods[1].a_goodId, int{order.c_goods[1].b_count}), std::pair(boundGem.id, 1));
    // The button stays off until the reply arrives, so a second tap can't send the order twice.
    EXPECT_FALSE(composeButton().enabled());

    // State 8 is a refusal: the gems stay in the panel and the order can be sent again.
    order.reply(SCMD15064{.a_state = 8});
    EXPECT_TRUE(screen.shows("玩家铜钱不足"));
    EXPECT_TRUE(composeButton().enabled());
    EXPECT_TRUE(screen.has("composePanel/stone2"));

    player.tapText("合成").tapText("是");
    // State 0 means the attempt was made and failed, so the gems are lost. The client takes them
    // off its own list at once, 6 - 2 = 4 with the bound stack gone, and then asks the server for
    // the bag.
    server.expect<CCMD15064>().reply(SCMD15064{.a_state = 0});
    EXPECT_TRUE(screen.shows("失败"));
    EXPECT_FALSE(screen.has("composePanel/stone1"));
    EXPECT_FALSE(screen.has("candidates/" + std::to_string(boundGem.id)));
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(kAttackGem1), 4);
    server.expect(15010);
}

TEST_F(GemComposeTest, WithAutoBuyTheCharmOfTheGemsLevelIsBought) {
    player.tapText("材料不足时自动购买");
    tapGem(highGems);
    // With auto-buy on, the charm counts from the first gem: 25 * (1 - 1 + 1) = 25. Matching adds
    // the other two gems for 75.
    EXPECT_TRUE(screen.showsExactly("25%"));
    player.tapText("匹配");
    EXPECT_TRUE(screen.has("composePanel/luckycharm"));
    EXPECT_TRUE(screen.showsExactly("75%"));
    // A tap doesn't remove the charm that auto-buy stands in for, so the rate holds.
    player.tap("composePanel/luckycharm");
    EXPECT_TRUE(screen.showsExactly("75%"));
    player.tapText("合成");
    EXPECT_TRUE(screen.shows("确定购买 1个 中级合成符，共消费15元宝"));
    player.tapText("是");
    const auto order = server.expect<CCMD15064>();
    // The order names no charm from the bag, although one of this kind is there. It gives the
    // template to buy and sets the auto flag instead.
    EXPECT_EQ(order.a_luckycharmId, 0);
    EXPECT_EQ(order.b1_runeTypeId, kMiddleCharm);
    EXPECT_EQ(int{order.b2_auto}, 1);
    // The three gems come from one stack, so they make one entry with a count of 3.
    ASSERT_EQ(order.c_goods.size(), 1U);
    EXPECT_EQ(int{order.c_goods[0].b_count}, 3);
}

} // namespace
} // namespace korivan::test
