// Inlaying gems into the holes of equipment from the gem window, against a scripted server and the stand-in.

#include "core/GameDispatcher.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/records.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTooltip.hpp"
#include "game/role/EquipmentVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/events.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BaseBuild.hpp"
#include "game/workshop/view/MosaicStone.hpp"
#include "game/workshop/view/StoneBuildView.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "net/send.hpp"
#include "standin/AppFiles.hpp"
#include "standin/features/inventory.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan::test {
namespace {

// Template ids. The inlay charms are a series of their own, so kSmallCharm is 20200 here and not
// the 20100 of the charm for composing.
constexpr int kAttackGem1 = 21303;
constexpr int kAttackGem5 = 21343;
constexpr int kSmallCharm = 20200;
constexpr int kMiddleCharm = 20201;
constexpr int kBelt = 11902;
constexpr int kGoldSword = 11045;

GameDispatcher& bus() {
    return GameDispatcher::getInstance();
}

// The fee depends on the gems already in the piece: 10000 for the first, 30000 for the second,
// 50000 for the third. With three in place there is nothing left to pay for, hence 0.
TEST(GemInlayRulesTest, TheFeeFollowsTheGemsAndTheCharmTheGemsLevel) {
    const std::pair<int, int> fees[] = {{0, 10000}, {1, 30000}, {2, 50000}, {3, 0}};
    for (const auto& [gems, fee] : fees) {
        EXPECT_EQ(MosaicStone::checkCost(gems), fee) << gems;
    }
    // The levels stand at the edges of the bands: 1 to 3, 4 and 5, and from 6 on.
    const std::pair<int, int> charms[] = {{1, kSmallCharm},  {3, kSmallCharm}, {4, kMiddleCharm},
                                          {5, kMiddleCharm}, {6, 20202},       {8, 20202}};
    for (const auto& [level, charm] : charms) {
        EXPECT_EQ(MosaicStone::charmForLevel(level), charm) << level;
    }
}

class GemInlayWithStandIn : public BeforeStandIn {
protected:
    // All this happens before enterWorld, and the sword must be given before piece() can find it
    // to open two holes. The two gems and three charms are just enough for one full inlay and a
    // second try without charms.
    void SetUp() override {
        role.record.j_level = 45;
        role.record.z3_tong = 100000;
        role.record.z3a_lockCopper = 0;
        // Without the attack gems that a new role brings.
        standin::takeItems(role, kAttackGem1, standin::countItems(role, kAttackGem1));
        standin::giveItems(role, SampleGoods::kIronSword);
        standin::giveItems(role, kAttackGem1, 2);
        standin::giveItems(role, kSmallCharm, 3);
        piece().holds = 2;
        enterWorld();
    }
    // Picks the last iron sword in the backpack, so that the one given in SetUp is meant even if
    // the role already carried another.
    standin::ItemStack& piece() { return stackOf(SampleGoods::kIronSword, true); }
    // Returns the first match by default. With last set, each further match replaces the one
    // before, so the final one wins. It throws if nothing matches, and the reference is therefore
    // valid to use without a check.
    standin::ItemStack& stackOf(int typeId, bool last = false) {
        standin::ItemStack* found = nullptr;
        for (standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == typeId && (found == nullptr || last)) {
                found = stack;
            }
        }
        if (found == nullptr) {
            throw std::runtime_error("no such stack");
        }
        return *found;
    }
};

TEST_F(GemInlayWithStandIn, AGemGoesIntoTheFirstEmptyHoleAndASecondOfItsKindIsRefused) {
    player.tap("UI_people");
    advance(400);
    player.tap("__btn_buildView");
    advance(300);
    player.tap("buildWindow/p_1");
    advance(300);
    // The spaced 镶 嵌 is the tab; 镶嵌 without the space, tapped further down, is the button.
    player.tapText("镶 嵌").tapText("背包");
    advance(300);
    player.tap("candidates/" + std::to_string(piece().id));
    advance(300);
    // Two of the three holes are open, so just the third shows as closed.
    EXPECT_TRUE(screen.has("mosaicPanel/closed3"));
    EXPECT_TRUE(screen.showsExactly("10,000"));
    player.tap("materials/" + std::to_string(stackOf(kAttackGem1).id));
    // The number in the name is the slot: 0 to 2 hold the gems, 3 the piece and 4 to 6 the charms.
    // One tap on the gem fills its hole and the charm slots with it.
    EXPECT_TRUE(screen.has("mosaicPanel/buildgoodImage0"));
    EXPECT_TRUE(screen.has("mosaicPanel/buildgoodImage4"));
    EXPECT_TRUE(screen.has("mosaicPanel/buildgoodImage6"));
    EXPECT_TRUE(screen.showsExactly("100%"));
    screen.shot("workshop-gem-inlay", {800, 480});
    screen.shot("workshop-gem-inlay-large", {1920, 1080});

    player.tapText("镶嵌");
    advance(500);
    EXPECT_TRUE(screen.shows("成功！"));
    EXPECT_EQ(piece().gems[0], kAttackGem1);
    // The three charms are used up along with the gem.
    EXPECT_EQ(standin::countItems(role, kSmallCharm), 0);
    EXPECT_TRUE(screen.has("mosaicPanel/hold1"));
    // The piece stays placed with one gem inside, so the fee moves on to that of the second.
    EXPECT_TRUE(screen.showsExactly("30,000"));

    player.tap("materials/" + std::to_string(stackOf(kAttackGem1).id));
    // Placing a second gem of the same kind is allowed and goes to the next open hole. The refusal
    // comes when the button is tapped.
    EXPECT_TRUE(screen.has("mosaicPanel/buildgoodImage1"));
    player.tapText("镶嵌");
    advance(500);
    EXPECT_TRUE(screen.shows("不能镶嵌同类型的宝石！"));
    EXPECT_EQ(piece().gems[1], 0);
    // The refused inlay costs nothing: the gem is still in the bag and still in its slot.
    EXPECT_EQ(standin::countItems(role, kAttackGem1), 1);
    EXPECT_TRUE(screen.has("mosaicPanel/buildgoodImage1"));
}

/// A role as the sample world makes it: the weapon it wears, and the gems that every new role gets.
class NewcomerGemInlay : public BeforeStandIn {
protected:
    // The gold in z1_jin covers the three charms that auto-buy will want, 45 of the 100. The hole
    // has to be open before the role enters the world.
    void SetUp() override {
        role.record.j_level = 20;
        role.record.z3_tong = 20000;
        role.record.z1_jin = 100;
        weapon().holds = 1;
        enterWorld();
    }
    // Takes the first worn stack, which for this new role is the weapon. It must not be called
    // while nothing is worn.
    standin::ItemStack& weapon() { return *role.state<standin::Inventory>().in(BagId::kWorn).front(); }
};

TEST_F(NewcomerGemInlay, TheWornWeaponTakesAnAttackGemOfTheFirstLevel) {
    bus().dispatchEvent(EventName::SHOW_UI_STONEBUILD, StoneBuildView::kInlay);
    advance(300);
    player.tapText("身上");
    advance(300);
    player.tap("candidates/" + std::to_string(weapon().id));
    advance(300);
    player.tapText("材料不足时自动购买");
    player.tapText("一级攻击宝石");
    // Neither refusal may appear: the gem suits a weapon, and the weapon's level is high enough
    // for a gem of level 1.
    EXPECT_FALSE(screen.shows("此类宝石不能镶嵌在当前装备上。"));
    EXPECT_FALSE(screen.shows("装备等级低于宝石的最低镶嵌等级。"));
    EXPECT_TRUE(screen.has("mosaicPanel/buildgoodImage0"));
    player.tapText("镶嵌");
    // A charm for each free charm slot, at the price asked.
    EXPECT_TRUE(screen.shows("确定购买 3个 初级镶嵌符，共消费45元宝"));
    // Read between the question and its answer, so the difference is the price of the charms, 3 *
    // 15 = 45.
    const int gold = role.record.z1_jin;
    player.tapText("是");
    advance(500);
    EXPECT_EQ(role.record.z1_jin, gold - 45);
    EXPECT_TRUE(screen.shows("成功！"));
    EXPECT_EQ(weapon().gems[0], kAttackGem1);
    // The weapon stays placed with its gem in the hole, and the fee of a second gem.
    EXPECT_TRUE(screen.has("mosaicPanel/hold1"));
    EXPECT_TRUE(screen.showsExactly("30,000"));
    screen.shot("workshop-gem-inlaid-worn");

    // The weapon's tooltip lists the gem in its hole, from the details that the server sends.
    GoodsListManage& store = GoodsListManage::getInstance();
    // Asks the server for the weapon's details again, since the tooltip is built from them. The
    // wait lets the answer arrive before the store is read.
    BagController::getInstance().getGoodsInfo(weapon().id, true);
    advance(300);
    const Ref<GoodsDynamic> detail = store.getDynamic(weapon().id);
    ASSERT_TRUE(detail);
    const std::string tip = GoodsTooltip::getGoodsProp(store.getBasicGood(weapon().typeId).get(), *detail,
                                                       GoodsListManage::FIGUREPANEL);
    EXPECT_NE(tip.find("孔数：1 / 3\n●一级攻击宝石  攻击  +"), std::string::npos) << tip;
    // The filled mark stands for a hole with a gem. The one open hole is taken, so no mark of an
    // empty hole may follow, and the two closed holes are not listed as empty ones.
    EXPECT_EQ(tip.find("○"), std::string::npos) << tip;
}

// The server counts an inlaid gem into the role's attributes for as long as the piece is worn.
TEST_F(NewcomerGemInlay, AGemInTheWornWeaponAddsToTheAttackOfTheCharacterWindow) {
    // The values before the gem, with the weapon worn. The later checks are all relative to these,
    // so they don't depend on the sample role's figures.
    const int lowest = role.record.o1_minAttack;
    const int highest = role.record.o0_maxAttack;
    const int worth = RoleManager::getInstance().roleInfo->fightingValue;
    bus().dispatchEvent(EventName::SHOW_UI_STONEBUILD, StoneBuildView::kInlay);
    advance(300);
    player.tapText("身上");
    advance(300);
    player.tap("candidates/" + std::to_string(weapon().id));
    advance(300);
    player.tapText("材料不足时自动购买");
    player.tapText("一级攻击宝石");
    player.tapText("镶嵌").tapText("是");
    advance(500);
    ASSERT_EQ(weapon().gems[0], kAttackGem1);
    // The gem raises the lower and the upper end of the attack alike, by 10 each.
    EXPECT_EQ(role.record.o1_minAttack, lowest + 10);
    EXPECT_EQ(role.record.o0_maxAttack, highest + 10);
    // The ten points of attack count in 战力 as the weapon's own do.
    EXPECT_EQ(RoleManager::getInstance().roleInfo->fightingValue, worth + 100);
    // Closes the gem window first, so that the text searched for below comes from the character
    // window.
    PopManage::getInstance().removeAllContainer();
    bus().dispatchEvent(EventName::SHOW_UI_FIGURE, FigureOpening::Open);
    settle();
    player.tapText("属性");
    settle();
    EXPECT_TRUE(screen.showsExactly(fmt::format("{}-{}", lowest + 10, highest + 10)));
    screen.shot("gem-attack-in-character-window");

    // Taken off, the weapon takes its gem's attack along; put on again, it brings it back.
    const int weaponId = weapon().id;
    const int weaponAttack = standIn.files.goods(weapon().typeId)->max_attack;
    send(15031, CCMD15031{.a_id = weaponId});
    settle();
    // The starting value had the weapon's own attack in it but not the gem's. Falling below it by
    // exactly the weapon's attack shows that the gem's ten points went as well.
    EXPECT_EQ(role.record.o0_maxAttack, highest - weaponAttack);
    EXPECT_LT(RoleManager::getInstance().roleInfo->fightingValue, worth);
    send(15030, CCMD15030{.a_id = weaponId});
    settle();
    // Wearing the same stack again restores both shares, which shows that the gem stayed in the
    // piece.
    EXPECT_EQ(role.record.o0_maxAttack, highest + 10);
    EXPECT_EQ(RoleManager::getInstance().roleInfo->fightingValue, worth + 100);
}

/// A veteran of the sample world, of the level `scripts/play` gives it, with a hole punched in the worn
/// weapon.
class VeteranGemInlay : public BeforeStandIn, public testing::WithParamInterface<int> {
protected:
    // The comma expression sets the level before addRole makes the role, and the order matters
    // because the role is created with that setting. It stands in the initializer since a
    // reference has to be bound there.
    VeteranGemInlay() : veteran((standIn.settings.veteranLevel = GetParam(), addRole({.name = "老手"}))) {}
    // Asks for the weapon's own place, as a veteran may wear other pieces too and the first worn
    // stack need not be the weapon.
    standin::ItemStack& weapon() {
        return *veteran.state<standin::Inventory>().at(BagId::kWorn, EquipmentVo::kWeapon);
    }
    standin::Role& veteran;
};

TEST_P(VeteranGemInlay, TheWornWeaponTakesAGemTheVeteranHas) {
    weapon().holds = 1;
    // Enters with the veteran in place of the fixture's usual role, after the hole has been
    // opened.
    enterWorld(*this, veteran);
    bus().dispatchEvent(EventName::SHOW_UI_STONEBUILD, StoneBuildView::kInlay);
    advance(300);
    player.tapText("身上");
    advance(300);
    player.tap("candidates/" + std::to_string(weapon().id));
    advance(300);
    player.tapText("一级攻击宝石");
    EXPECT_FALSE(screen.shows("此类宝石不能镶嵌在当前装备上。"));
    EXPECT_TRUE(screen.has("mosaicPanel/buildgoodImage0"));
    // Auto-buy is switched on after the gem is placed here, the other way round from the
    // newcomer's tests, and the inlay must work all the same.
    player.tapText("材料不足时自动购买");
    player.tapText("镶嵌").tapText("是");
    advance(500);
    EXPECT_TRUE(screen.shows("成功！"));
    EXPECT_EQ(weapon().gems[0], kAttackGem1);
    EXPECT_TRUE(screen.has("mosaicPanel/hold1"));
}

// Runs the test once at level 45 and once at level 65.
INSTANTIATE_TEST_SUITE_P(OfBothLevels, VeteranGemInlay, testing::Values(45, 65));

class GemInlayTest : public InWorld {
protected:
    // The details are pushed before the window opens, so the client already knows the swords'
    // holes. Opening sends 15015 and 15014, and the reply to the second gives the holes of the
    // three pieces: one for each sword and three for the belt. The last clear leaves a test with
    // just its own requests.
    void SetUp() override {
        role.j_level = 45;
        InWorld::SetUp();
        stockBag(server, {sword, belt, ironSword, attackGem, highGem, smallCharms, middleCharm});
        server.push(15000, holed(sword, 1));
        server.push(15000, holed(ironSword, 1));
        server.push(15000, holed(belt, 0));
        bus().dispatchEvent(EventName::SHOW_UI_STONEBUILD, StoneBuildView::kInlay);
        server.expect(15015);
        server.expect<CCMD15014>().reply(SCMD15014{{{.a_id = sword.id, .b_holds = 1},
                                                    {.a_id = belt.id, .b_holds = 3},
                                                    {.a_id = ironSword.id, .b_holds = 1}}});
        player.tapText("背包");
        server.clear();
    }
    // Copies the item's usual details and changes nothing but the number of holes.
    static SCMD15000 holed(const SampleItem& item, int holes) {
        SCMD15000 detail = item.detail();
        detail.m_holds = holes;
        return detail;
    }
    // Pieces, gems and charms are all found by stack id under the one panel, so this serves for
    // any of them.
    void tap(const SampleItem& item) { player.tap("mosaicPanel/" + std::to_string(item.id)); }
    // Looks the button up in the panel now shown, so it may be called only while the gem window is
    // open.
    static CustomButton& inlayButton() {
        return *BuildController::getInstance().existingStoneBuildView()->shownPanel()->child<CustomButton>(
            "btnSynthesis");
    }

    const SampleItem sword{.id = 601, .typeId = kGoldSword};
    const SampleItem belt{.id = 602, .typeId = kBelt};
    // Bound, while the swords are not, which is what brings up the question about binding.
    const SampleItem attackGem{.id = 603, .typeId = kAttackGem1, .count = 2, .bind = 2};
    const SampleItem ironSword{.id = 604, .typeId = SampleGoods::kIronSword};
    const SampleItem highGem{.id = 605, .typeId = kAttackGem5};
    // Four charms: one inlay takes three and leaves one over to count.
    const SampleItem smallCharms{.id = 607, .typeId = kSmallCharm, .count = 4};
    const SampleItem middleCharm{.id = 608, .typeId = kMiddleCharm};
};

TEST_F(GemInlayTest, TheGemMustSuitThePieceAndTheCharmsTheGem) {
    tap(belt);
    // A charm is judged by the gem it goes with, so without a gem there is nothing to compare it
    // to.
    tap(middleCharm);
    EXPECT_TRUE(screen.shows("请放入宝石。"));
    tap(attackGem);
    EXPECT_TRUE(screen.shows("此类宝石不能镶嵌在当前装备上。"));
    tap(ironSword);
    // The gem is of the right kind for a sword, but its level 5 asks for a better piece than the
    // iron sword.
    tap(highGem);
    EXPECT_TRUE(screen.shows("装备等级低于宝石的最低镶嵌等级。"));

    tap(sword);
    // The gold sword has one hole, so the second and third show as closed and the first does not.
    EXPECT_TRUE(screen.has("mosaicPanel/closed2"));
    EXPECT_TRUE(screen.has("mosaicPanel/closed3"));
    EXPECT_FALSE(screen.has("mosaicPanel/closed1"));

    // A level-one gem takes three small charms at once.
    tap(attackGem);
    EXPECT_TRUE(screen.showsExactly("100%"));
    for (const int slot : {4, 5, 6}) {
        EXPECT_TRUE(screen.has("mosaicPanel/buildgoodImage" + std::to_string(slot))) << slot;
    }
    // Each charm taken out costs 25 points, so two charms leave 75%.
    player.tap("mosaicPanel/buildgoodImage6");
    EXPECT_TRUE(screen.showsExactly("75%"));

    // Another gem replaces the first, keeps the charms and takes one of its own level.
    tap(highGem);
    EXPECT_TRUE(screen.has("mosaicPanel/buildgoodImage4"));
    EXPECT_TRUE(screen.has("mosaicPanel/buildgoodImage6"));
    // Frees a charm slot, so that the refusal that follows is about the charm's level and not
    // about a lack of room.
    player.tap("mosaicPanel/buildgoodImage4");
    tap(smallCharms);
    EXPECT_TRUE(screen.shows("请放入相应等级的镶嵌符"));
}

TEST_F(GemInlayTest, ABoundGemAsksFirstAndFailureKeepsThePiece) {
    tap(sword);
    tap(attackGem);
    player.tapText("镶嵌");
    EXPECT_TRUE(screen.shows("当前物品未被绑定"));
    player.tapText("否");
    server.expectNone(15065);
    // Answering 否 sends nothing and leaves the button on, so the same inlay can be tried again.
    EXPECT_TRUE(inlayButton().enabled());
    player.tapText("镶嵌").tapText("是");
    const auto order = server.expect<CCMD15065>();
    EXPECT_EQ(order.a_id, sword.id);
    // The gem has a field of its own, and the goods list carries the charms alone: one entry for
    // the stack, with a count of 3.
    EXPECT_EQ(order.b0_stoneId, attackGem.id);
    EXPECT_EQ(order.b1_runeType, 0);
    EXPECT_EQ(int{order.b2_auto}, 0);
    ASSERT_EQ(order.c_goods.size(), 1U);
    EXPECT_EQ(std::pair(order.c_goods[0].a_goodId, int{order.c_goods[0].b_count}),
              std::pair(smallCharms.id, 3));
    // Off until the reply comes, which keeps a second tap from sending the order again.
    EXPECT_FALSE(inlayButton().enabled());

    // State 0 is a failed attempt. The gem and the charms are spent, 2 - 1 = 1 and 4 - 3 = 1, but
    // the piece stays in slot 3, and without a gem the rate falls to 0%.
    order.reply(SCMD15065{.a_state = 0, .b_id = sword.id, .e0_newMoney = 500});
    EXPECT_TRUE(screen.shows("镶嵌失败！"));
    EXPECT_TRUE(screen.has("mosaicPanel/buildgoodImage3"));
    EXPECT_FALSE(screen.has("mosaicPanel/buildgoodImage0"));
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(kAttackGem1), 1);
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(kSmallCharm), 1);
    EXPECT_TRUE(screen.showsExactly("0%"));
}

// Auto-buy buys the charms of the gem's level, never the gem: after a gem the piece refused, 镶嵌 asks for
// one and sends nothing.
TEST_F(GemInlayTest, AutoBuyBuysTheCharmOfTheGemsLevelButAGemMustBePlaced) {
    player.tapText("材料不足时自动购买");
    EXPECT_TRUE(screen.shows("请放入宝石。"));
    tap(belt);
    tap(attackGem);
    EXPECT_TRUE(screen.shows("此类宝石不能镶嵌在当前装备上。"));
    player.tapText("镶嵌");
    EXPECT_TRUE(screen.shows("至少需要一个石头！"));
    // The refused gem was not placed, so the window stops the order before anything goes to the
    // server, and the button stays on.
    server.expectNone(15065);
    EXPECT_TRUE(inlayButton().enabled());

    tap(sword);
    tap(highGem);
    // The bag has one middle charm for three charm slots. The marker shows where auto-buy is to
    // fill in.
    EXPECT_TRUE(screen.has("mosaicPanel/BuildImageAuto2"));
    player.tapText("镶嵌").tapText("是");
    const auto order = server.expect<CCMD15065>();
    EXPECT_EQ(order.b0_stoneId, highGem.id);
    // The charm to buy follows the gem's level 5, so the middle one is ordered although four small
    // ones are in the bag.
    EXPECT_EQ(order.b1_runeType, kMiddleCharm);
    EXPECT_EQ(int{order.b2_auto}, 1);
    // State 1 is success. The scripted server sends nothing besides this reply, and the client
    // must get through it without reporting a missing item.
    order.reply(SCMD15065{.a_state = 1, .b_id = sword.id});
    EXPECT_TRUE(screen.shows("成功！"));
    EXPECT_FALSE(screen.shows("物品不存在！"));
}

} // namespace
} // namespace korivan::test
