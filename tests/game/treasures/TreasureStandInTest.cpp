/*
 * Plays the treasure from the first orb to the first skill against a standin world that keeps its
 * own record of the role. Events and taps go in on the client's side, time is advanced so that
 * requests and replies can pass, and the result is read both from the world's record and from the
 * client's model and screen. What a role owns is set before it enters the world, or given later
 * through the standin functions. Outcomes that depend on luck are repeated within a fixed number
 * of tries.
 */
#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/bag/useFromBag.hpp"
#include "game/dialog/events.hpp"
#include "game/guide/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/EquipNotification.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "game/treasures/events.hpp"
#include "harness/Heard.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"
#include "ui/windows/PopManage.hpp"

#include <algorithm>
#include <array>

namespace korivan::test {
namespace {

constexpr int kGrocer = 20207;
constexpr int kFirstTreasure = 32000;

// The world is not entered automatically, so a test can still change the role's record and has to
// call enterWorld() itself.
class TreasureStandInTest : public BeforeStandIn {
protected:
    // Above the level 60 that the first raise of the potential wants, so that level never stands
    // in the way here.
    TreasureStandInTest() { role.record.j_level = 65; }
};

TEST_F(TreasureStandInTest, ARoleWithoutATreasureIsToldSoAndItsRaisesAreRefused) {
    enterWorld();
    advance(500);
    EXPECT_FALSE(SubweaponModel::getInstance().subweaponVO);
    // Created after entering, so the answer to the start-up request is not counted.
    Heard answers(bus(), EventName::SUBWEAPON_INFO_BACK);
    bus().dispatchEvent(EventName::SUBWEAPON_GETINFO, {.id = ownRole().id, .pos = kPosPlayerView});
    advance(300);
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.all[0].pos, kPosPlayerView);
    EXPECT_FALSE(answers.all[0].subweaponVO);

    bus().dispatchEvent(EventName::SUBWEAPON_UPCOLOR, {.isAuto = 0});
    advance(300);
    EXPECT_TRUE(screen.shows("法宝不存在"));
    // The message has to be gone before the next raise; otherwise its second appearance would
    // prove nothing.
    advance(5000);
    EXPECT_FALSE(screen.shows("法宝不存在"));
    bus().dispatchEvent(EventName::SUBWEAPON_UPSTEP, {});
    advance(300);
    EXPECT_TRUE(screen.shows("法宝不存在"));
}

/// The character window sends a role without a treasure to 丁香 in the south of the city; once the orb has
/// made it, she sells no second one, which could neither be used nor sold back.
TEST_F(TreasureStandInTest, TheGrocerInTheSouthOfTheCitySellsTheOrbThatMakesTheFirstTreasure) {
    role.record.a_mapId = 300;
    role.record.b_x = 16;
    role.record.c_y = 33;
    // Enough for two orbs at 50,000 each. The second purchase, with 60,000 left, is therefore not
    // refused for lack of money.
    role.record.z3_tong = 110'000;
    enterWorld();
    const auto& npcs = standin::zoneOf(role).plan.npcs;
    const auto grocer = std::ranges::find(npcs, kGrocer, &NPCNode::b_typeId);
    // Fatal, because the iterator is dereferenced right after it.
    ASSERT_NE(grocer, npcs.end());
    EXPECT_EQ(grocer->c_name, "丁香");
    EXPECT_GT(grocer->e_y, 50) << "the south of the city";

    advance(600);
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kGrocer);
    settle();
    player.within("dialogView").tapText("铜币购买");
    settle();
    ASSERT_TRUE(screen.has("shopWindow"));
    player.within("shopWindow/goods").tap("混元珠");
    EXPECT_TRUE(screen.within("shopWindow/buyTotal").shows("50000"));
    player.within("shopWindow").tap("buy");
    player.tapText("是");
    settle();
    EXPECT_EQ(standin::countItems(role, kFirstTreasure), 1);
    EXPECT_EQ(role.record.z3_tong, 60'000);
    screen.shot("treasure-grocer", {800, 480});

    // Looked up after the purchase, since the bag entry and its id exist only from then on.
    const SampleItem orb{.id = GoodsListManage::getInstance().getGoodsByType(kFirstTreasure)->id};
    bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    settle();
    player.tapItem(orb).tapText("使用道具");
    settle();
    ASSERT_TRUE(SubweaponModel::getInstance().subweaponVO);
    EXPECT_EQ(SubweaponModel::getInstance().subweaponVO->subWeaponName, "天枢剑");
    EXPECT_TRUE(screen.has("subweaponPage"));

    // Closes the bag and the treasure page, so the second visit starts from a clear screen.
    PopManage::getInstance().removeAllContainer();
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kGrocer);
    settle();
    player.within("dialogView").tapText("铜币购买");
    settle();
    player.within("shopWindow/goods").tap("混元珠");
    player.within("shopWindow").tap("buy");
    player.tapText("是");
    settle();
    EXPECT_TRUE(screen.shows("购买物品失败"));
    // The first orb was used up and no second one came, and the copper below is unchanged: a
    // failed purchase takes nothing.
    EXPECT_EQ(standin::countItems(role, kFirstTreasure), 0);
    EXPECT_EQ(role.record.z3_tong, 60'000);
}

/// The treasure preview gives an orb and offers to use it; a role that has its treasure from the grocer's orb
/// already keeps the second one.
TEST_F(TreasureStandInTest, TheTreasurePreviewsOrbIsKeptByARoleThatHasItsTreasure) {
    constexpr int kTreasurePreview = 13;
    // Given before entering, so the orb is in the bag from the start and can be used without a
    // purchase.
    standin::giveItems(role, kFirstTreasure);
    enterWorld();
    advance(600);
    useFromBag(*GoodsListManage::getInstance().getGoodsByType(kFirstTreasure));
    advance(500);
    ASSERT_TRUE(SubweaponModel::getInstance().subweaponVO);
    // Clears the windows that making the treasure opened, before the preview makes its own offer.
    PopManage::getInstance().removeAllContainer();

    bus().dispatchEvent(EventName::TASK_LOCK_GUIDER_SEND_LEVEL_DONE, kTreasurePreview);
    advance(1000);
    // The first orb has been used, so this one comes from the preview.
    ASSERT_EQ(standin::countItems(role, kFirstTreasure), 1);
    ASSERT_TRUE(screen.has<EquipNotification>());
    EXPECT_TRUE(screen.shows("恭喜您获得了法宝天枢剑"));
    screen.shot("treasure-preview-offer", {800, 480});
    player.within(screen.get<EquipNotification>()).tapText("立即使用");
    advance(300);
    EXPECT_TRUE(screen.shows("物品使用超过允许的次数了"));
    // A refused use must not consume the orb. The world's count and the client's are compared
    // separately, as the client could have removed it too early.
    EXPECT_EQ(standin::countItems(role, kFirstTreasure), 1);
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(kFirstTreasure), 1);
    EXPECT_EQ(SubweaponModel::getInstance().subweaponVO->subWeaponName, "天枢剑");
}

/// The learning window sends the player to the demon tower's merit for its books.
TEST_F(TreasureStandInTest, TheSkillBooksAreBoughtForTheDemonTowersMerit) {
    constexpr int kFirstBook = 32038;
    role.record.a_mapId = 300;
    role.record.b_x = 12;
    role.record.c_y = 36;
    // An orb is used first because learning needs a treasure to act on.
    standin::giveItems(role, kFirstTreasure);
    enterWorld();
    advance(600);
    useFromBag(*GoodsListManage::getInstance().getGoodsByType(kFirstTreasure));
    advance(500);
    PopManage::getInstance().removeAllContainer();
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, 21100);
    settle();
    player.within("dialogView").tapText("功勋兑换");
    settle();
    // Fatal, as the purchase below taps inside this entry.
    ASSERT_TRUE(screen.has("demonTowerShopWindow/星芒击空·一重"));
    player.within("demonTowerShopWindow/星芒击空·一重").tap("buy");
    settle();
    EXPECT_EQ(standin::countItems(role, kFirstBook), 1);
    EXPECT_EQ(screen.textOf("demonTowerShopWindow/points"), "900");
    PopManage::getInstance().removeAllContainer();

    useFromBag(*GoodsListManage::getInstance().getGoodsByType(kFirstBook));
    settle();
    ASSERT_TRUE(screen.has("learnSwSkillWindow"));
    player.tap("learnSwSkillWindow/learnButton");
    advance(300);
    // The window opens for any treasure, but the first level of this skill wants grade 4.
    EXPECT_TRUE(screen.shows("熟练等级不足")) << "a grade 1 treasure";
    // The book stays in the bag after the refusal and can be used once the grade is reached.
    EXPECT_EQ(standin::countItems(role, kFirstBook), 1);
}

/// Veterans of the treasure's level each buy the orb, fill the familiarity with stones and break the
/// bottleneck three times, every try for the material that it buys on the spot, and so learn the first
/// treasure skill. Luck is the server's to draw: the savings must carry unlucky veterans there too.
class VeteransTreasure : public BeforeStandIn {
protected:
    // Set in the constructor, before the test adds its roles, so that they are created at this
    // level.
    VeteransTreasure() { standIn.settings.veteranLevel = 65; }

    /// Plays one veteran's treasure up to the first skill.
    void carryToTheFirstSkill(HeadlessClient& client, standin::Role& veteran) {
        constexpr int kFirstBook = 32038;
        advance(2000);
        standin::giveItems(veteran, kFirstTreasure);
        advance(300);
        // The singletons are reached through client.run() here because several clients live in one
        // test and the lambda has to see this veteran's.
        client.run([] { useFromBag(*GoodsListManage::getInstance().getGoodsByType(kFirstTreasure)); });
        advance(500);
        // Returns 0 while there is no treasure, so a failed use of the orb shows up in the check
        // for grade 1.
        const auto grade = [&client] {
            return client.run([] {
                const auto& treasure = SubweaponModel::getInstance().subweaponVO;
                return treasure ? treasure->familiarLev : 0;
            });
        };
        ASSERT_EQ(grade(), 1);
        // The limit of 300 ends a run of bad luck; the grade is read again before each try.
        for (int tries = 0; tries < 300 && grade() < 4; ++tries) {
            client.run([] {
                const auto& treasure = SubweaponModel::getInstance().subweaponVO;
                // A break is tried only with full familiarity, since it is refused before that.
                // After a successful break the next round looks at the new values and fills up
                // again if needed.
                if (treasure->familiar < treasure->familiarMax) {
                    bus().dispatchEvent(EventName::SUBWEAPON_UPFAMILIAR, {.operaType = 1, .isAuto = 1});
                } else {
                    bus().dispatchEvent(EventName::SUBWEAPON_UPTOP, {.isAuto = 1});
                }
            });
            advance(1200);
            // A fatal failure leaves this helper only; the calling loop goes on with the next
            // veteran.
            ASSERT_FALSE(client.screen.shows("元宝不足")) << "at grade " << grade();
        }
        ASSERT_EQ(grade(), 4);

        client.run([] {
            PopManage::getInstance().removeAllContainer();
            bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, 21100);
        });
        client.settle();
        client.player.within("dialogView").tapText("功勋兑换");
        client.settle();
        client.player.within("demonTowerShopWindow/星芒击空·一重").tap("buy");
        client.settle();
        client.run([] {
            PopManage::getInstance().removeAllContainer();
            // kFirstBook is a constexpr constant, which is why the lambda can use it without
            // capturing it.
            useFromBag(*GoodsListManage::getInstance().getGoodsByType(kFirstBook));
        });
        client.settle();
        client.player.tap("learnSwSkillWindow/learnButton");
        advance(500);
        // Learning uses up the book, unlike the refusal at grade 1.
        EXPECT_EQ(standin::countItems(veteran, kFirstBook), 0);
        const int level = client.run([] {
            const auto& skills = SubweaponModel::getInstance().subweaponVO->skillArr;
            const auto first = std::ranges::find(skills, 90002, &SubWeaponSkill::a_skillId);
            // A skill missing from the list counts as level 0, so the end iterator is not
            // dereferenced.
            return first == skills.end() ? 0 : static_cast<int>(first->b_skillLev);
        });
        EXPECT_EQ(level, 1);
    }
};

TEST_F(VeteransTreasure, TheirSavingsCarryTheTreasureToTheGradeOfTheFirstSkill) {
    constexpr const char* kNames[] = {"老手", "老将", "老道"};
    for (const char* name : kNames) {
        // Names the veteran in failures reported from inside the shared helper.
        SCOPED_TRACE(name);
        standin::Role& veteran = addRole({.name = name});
        carryToTheFirstSkill(addPlayer(veteran), veteran);
    }
}

/// A new treasure: white, potential 1 wanting level 60, grade 1. The server takes what each window quotes.
class TreasureCostsTest : public TreasureStandInTest {
protected:
    // Chosen to cover the tests' costs: the three raises take 93,500 copper together, and one
    // stone wash takes 80,000 of the 100,000 spirit power. With no bound copper at first, costs
    // show up in z3_tong alone.
    TreasureCostsTest() {
        role.record.z1_jin = 500;
        role.record.z3_tong = 200'000;
        role.record.z3a_lockCopper = 0;
        role.record.z5_lingli = "100000";
        standin::giveItems(role, kFirstTreasure);
    }

    void SetUp() override {
        enterWorld();
        advance(500);
        // Announces the use of one orb directly on the bus, without opening the bag or tapping the
        // item.
        bus().dispatchEvent(EventName::PACK_CHANGE,
                            {.UseType = PackUse::kUse,
                             .id = GoodsListManage::getInstance().getGoodsByType(kFirstTreasure)->id,
                             .typeID = kFirstTreasure,
                             .num = 1});
        advance(500);
        // A fatal failure in SetUp() keeps the test body from running, so the tests may
        // dereference the treasure.
        ASSERT_TRUE(SubweaponModel::getInstance().subweaponVO);
    }
};

TEST_F(TreasureCostsTest, EachRaiseTakesTheMaterialAndCopperThatItsWindowQuotes) {
    struct Case {
        const char* raise;
        // A pointer lets one loop dispatch different events that share the same kind of order.
        const Event<TreasureOrder>* event;
        int operaType;
        int material;
        int pieces;
        int copper;
        int spirit;
    };
    const Case cases[] = {
        {"wash with a stone", &EventName::SUBWEAPON_FRESH_PROP, 1, 32016, 1, 2500, 80000},
        {"quality", &EventName::SUBWEAPON_UPCOLOR, 0, 32021, 4, 1000, 0},
        {"potential", &EventName::SUBWEAPON_UPSTEP, 0, 21022, 4, 90000, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.raise);
        // One piece more than the raise needs. Exactly one must remain, so taking too many or too
        // few is noticed.
        standin::giveItems(role, each.material, each.pieces + 1);
        const int copper = role.record.z3_tong;
        const int spirit = standin::spiritOf(role);
        bus().dispatchEvent(*each.event, {.operaType = each.operaType, .isAuto = 0});
        advance(500);
        EXPECT_EQ(standin::countItems(role, each.material), 1);
        EXPECT_EQ(role.record.z3_tong, copper - each.copper);
        EXPECT_EQ(standin::spiritOf(role), spirit - each.spirit);
        // With isAuto 0 and enough material, gold is not touched.
        EXPECT_EQ(role.record.z1_jin, 500);
        EXPECT_FALSE(screen.shows("材料不足"));
        // Removes the spare piece and lets messages fade, so that the next case starts clean.
        standin::takeItems(role, each.material);
        advance(5000);
    }
    // The next wash wants more spirit power than is left.
    bus().dispatchEvent(EventName::SUBWEAPON_FRESH_PROP, {.operaType = 0, .isAuto = 0});
    // The stone wash left 100,000 - 80,000 = 20,000 spirit power, and the other raises took none.
    advance(300);
    EXPECT_TRUE(screen.shows("灵力不足"));
}

// "洗炼法宝，可对人物属性进行加成": the treasure's 全抗 adds to each of the role's five resistances, the
// first one as the treasure is made and each saved wash by its change.
TEST_F(TreasureCostsTest, TheTreasuresAllResistanceAddsToEachOfTheRolesResistances) {
    // Reads the first entry of the saved properties. A washed value appears here only after it has
    // been chosen.
    const auto allResistance = [] {
        return SubweaponModel::getInstance().subweaponVO->Prop1Arr.at(0).b_propValue;
    };
    // Taken from the world's record, so a total shown by the client alone would not pass.
    const auto resistances = [this] {
        const SCMD13001& record = role.record;
        return std::array{record.zj_fengkang, record.zk_huokang, record.zl_shuikang, record.zm0_leikang,
                          record.zm1_tukang};
    };
    ASSERT_EQ(allResistance(), 10);
    EXPECT_EQ(resistances(), (std::array{10, 10, 10, 10, 10})) << "a new role resists nothing of its own";
    // The default would not last for three washes; spirit power is kept as text in the record.
    role.record.z5_lingli = "1000000";
    for (int wash = 0; wash < 3; ++wash) {
        bus().dispatchEvent(EventName::SUBWEAPON_FRESH_PROP, {.operaType = 0, .isAuto = 0});
        advance(500);
        // Operation 2 saves the wash that is pending.
        bus().dispatchEvent(EventName::SUBWEAPON_CHOOSE_PROP, {.operaType = 2});
        advance(500);
        const int now = allResistance();
        // The resistances equal the present value, not a running sum: the old bonus has to be
        // taken off when the new one is added.
        EXPECT_EQ(resistances(), (std::array{now, now, now, now, now}));
        EXPECT_EQ(RoleManager::getInstance().roleInfo->attWind(), now) << "the character window's 风抗";
    }
}

TEST_F(TreasureCostsTest, MissingPiecesAreRefusedOrBoughtForGoldAsTheWindowAsks) {
    constexpr int kQualityStone = 32021;
    // One stone of the four that the raise needs.
    standin::giveItems(role, kQualityStone, 1);
    bus().dispatchEvent(EventName::SUBWEAPON_UPCOLOR, {.isAuto = 0});
    advance(300);
    EXPECT_TRUE(screen.shows("材料不足"));
    // A refused raise takes neither the stone held nor the copper.
    EXPECT_EQ(standin::countItems(role, kQualityStone), 1);
    EXPECT_EQ(role.record.z3_tong, 200'000);
    advance(5000);

    const int price = GoodsListManage::getInstance().getBasicGood(kQualityStone)->price;
    bus().dispatchEvent(EventName::SUBWEAPON_UPCOLOR, {.isAuto = 1});
    advance(300);
    EXPECT_EQ(standin::countItems(role, kQualityStone), 0);
    // The stone in the bag is used first and only the three missing ones are bought. The copper
    // fee of 1,000 is due as well.
    EXPECT_EQ(role.record.z1_jin, 500 - 3 * price);
    EXPECT_EQ(role.record.z3_tong, 199'000);

    // Bound copper counts as the window counts it, and goes first.
    role.record.z3_tong = 0;
    role.record.z3a_lockCopper = 2000;
    // The record was changed directly, so the client has to be told before it can judge the cost.
    standin::sendHealthAndMoney(role);
    standin::giveItems(role, 32027, 2);
    // Changes the client's copy alone. The order then gets as far as the world, whose own record
    // still lacks the familiarity.
    SubweaponModel::getInstance().subweaponVO->familiar = 100;
    bus().dispatchEvent(EventName::SUBWEAPON_UPTOP, {.isAuto = 0});
    advance(300);
    EXPECT_TRUE(screen.shows("熟练度未满")) << "the server's familiarity is what counts";
    EXPECT_EQ(standin::countItems(role, 32027), 2);
    advance(5000);
    // These stones fill the familiarity in the world's record, so the next break gets past that
    // check and fails on the copper instead.
    standin::giveItems(role, 32026, 5);
    bus().dispatchEvent(EventName::SUBWEAPON_UPFAMILIAR, {.operaType = 2, .isAuto = 0});
    advance(300);
    EXPECT_EQ(SubweaponModel::getInstance().subweaponVO->familiar, 100);
    bus().dispatchEvent(EventName::SUBWEAPON_UPTOP, {.isAuto = 0});
    advance(300);
    EXPECT_TRUE(screen.shows("铜币不足")) << "2500 copper, and 2000 bound copper held";
    // Brings the total to exactly 2,500: the 2,000 bound copper and these 500 are both used up,
    // along with the two pieces that survived the earlier refusals.
    role.record.z3_tong = 500;
    standin::sendHealthAndMoney(role);
    bus().dispatchEvent(EventName::SUBWEAPON_UPTOP, {.isAuto = 0});
    advance(300);
    EXPECT_EQ(standin::countItems(role, 32027), 0);
    EXPECT_EQ(role.record.z3a_lockCopper, 0);
    EXPECT_EQ(role.record.z3_tong, 0);
}

TEST_F(TreasureCostsTest, ABreakMakesTheNextGradesAttackTheTreasuresOwn) {
    // Fills the familiarity first, without which no break is tried.
    standin::giveItems(role, 32026, 5);
    bus().dispatchEvent(EventName::SUBWEAPON_UPFAMILIAR, {.operaType = 2, .isAuto = 0});
    advance(300);
    // Two pieces for each break, so 40 cover the 20 attempts allowed below.
    standin::giveItems(role, 32027, 40);
    // A reference to the model's own member, so it still shows the current treasure if a reply
    // puts a new object there.
    const auto& treasure = SubweaponModel::getInstance().subweaponVO;
    // A break can fail by luck, so it is repeated until the grade changes, at most 20 times.
    for (int attempt = 0; attempt < 20 && treasure->familiarLev == 1; ++attempt) {
        bus().dispatchEvent(EventName::SUBWEAPON_UPTOP, {.isAuto = 0});
        advance(1500);
    }
    ASSERT_EQ(treasure->familiarLev, 2);
    EXPECT_EQ(treasure->subWeaponName, "天璇剑");
    // The first pair is the attack of grade 2 itself; fight2 and fightProb2 have moved on to the
    // grade after it.
    EXPECT_EQ(treasure->fight, 180);
    EXPECT_EQ(treasure->fightProb, 6);
    EXPECT_EQ(treasure->fight2, 240);
    EXPECT_EQ(treasure->fightProb2, 7);
}

} // namespace
} // namespace korivan::test
