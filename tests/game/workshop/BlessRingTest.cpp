// Blessing purple rings and removing their blessing in the ring-bless window.

#include "game/workshop/view/BlessRing.hpp"
#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/workshop/BlessRingManager.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BlessView.hpp"
#include "game/workshop/view/ForgetBless.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"

namespace korivan::test {
namespace {

constexpr int kRing30 = 10202;
constexpr int kRing56 = 10221;
constexpr int kRing80 = 10222;
constexpr int kCrystal = 20400;
constexpr int kRemovalCharm = 20401;

GameDispatcher& bus() {
    return GameDispatcher::getInstance();
}

// Levels are positions in the list of a type, counted from 1, and the lv attribute plays no part.
// Type 1 lists lv 3 and then lv 1, so level 1 gives 一 and level 2 gives the entry whose lv is 1.
TEST(BlessSkillTableTest, TheLevelCountsTheEntriesOfASkill) {
    BlessRingManager table;
    table.parseXMLData(
        Xml::parse("<data>"
                   "<type id='1' name='甲'><skill lv='3' info='一'/><skill lv='1' info='二'/></type>"
                   "<type id='2' name='乙'><skill lv='1' info='旧'/></type>"
                   "<type id='2' name='丙'><skill lv='1' info='新'/></type>"
                   "<type name='丁'><skill lv='1' info='无号'/></type>"
                   "</data>"));
    ASSERT_NE(table.getRingSkillVO(1, 1), nullptr);
    EXPECT_EQ(table.getRingSkillVO(1, 1)->info, "一");
    EXPECT_EQ(table.getRingSkillVO(1, 2)->lv, 1);
    // Type 2 is given twice and the later element wins. A type without an id is filed under 0.
    EXPECT_EQ(table.getRingSkillVO(2, 1)->typeStr, "丙");
    EXPECT_EQ(table.getRingSkillVO(0, 1)->info, "无号");
    // Levels below 1, a level past the two entries of type 1, and an unknown type all give null,
    // so callers have to check.
    for (const auto& [typeId, level] : {std::pair{1, 0}, {1, -1}, {1, 3}, {9, 1}}) {
        EXPECT_EQ(table.getRingSkillVO(typeId, level), nullptr) << typeId << " " << level;
    }
}

// needAndCost() takes the ring's present level and returns the crystals needed and the copper
// charged. Level 5 gives a pair of zeros, as there is nothing further to buy.
TEST(BlessCostsTest, NeedsAndCostsRiseWithTheBlessLevel) {
    EXPECT_EQ(BlessRing::needAndCost(0), std::pair(2, 10000));
    EXPECT_EQ(BlessRing::needAndCost(2), std::pair(11, 20000));
    EXPECT_EQ(BlessRing::needAndCost(4), std::pair(22, 30000));
    EXPECT_EQ(BlessRing::needAndCost(5), std::pair(0, 0));
    EXPECT_EQ(ForgetBless::costOf(1), 15000);
    EXPECT_EQ(ForgetBless::costOf(4), 30000);
}

class BlessWithStandIn : public BeforeStandIn {
protected:
    /// Without a bind state, the first stack of the template.
    standin::ItemStack& stackOf(int typeId, std::optional<int> bind = std::nullopt) {
        for (standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
            // The bind state matters where the bag holds a bound and an unbound stack of one type,
            // as with the crystals.
            if (stack->typeId == typeId && (!bind || stack->bind == *bind)) {
                return *stack;
            }
        }
        throw std::runtime_error("no such stack");
    }
    // Names an icon by the id of its stack. The stack has to be in the bag when this is called,
    // even if the test expects the icon to be absent, since stackOf() throws otherwise.
    std::string cell(const std::string& list, int typeId, std::optional<int> bind = std::nullopt) {
        return list + "/" + std::to_string(stackOf(typeId, bind).id);
    }
    // Works as a toggle: called while the window is up, it closes it. Two calls in a row therefore
    // close and reopen it with freshly filled lists.
    void open(std::optional<int> tab = std::nullopt) {
        bus().dispatchEvent(EventName::SHOW_UI_BLESSVIEW, tab);
        advance(300);
    }
    const Ref<BlessView>& window() { return BuildController::getInstance().blessView(); }
    // Free and bound copper together, so the checks do not depend on which of the two pays.
    int copper() { return role.record.z3_tong + role.record.z3a_lockCopper; }
};

TEST_F(BlessWithStandIn, CrystalsFillTheNeedAndTheRingLeavesAtItsCap) {
    role.record.z3_tong = 50000;
    role.record.z3a_lockCopper = 0;
    standin::giveItems(role, kRing56);
    // At level 2 the next blessing needs 11 crystals and 20000 copper. Neither stack below holds
    // 11 alone, so the test has to mix unbound and bound ones.
    stackOf(kRing56).blessLevel = 2;
    stackOf(kRing56).blessSkill = 25601;
    standin::giveItems(role, kCrystal, 7);
    standin::giveItems(role, kCrystal, 9, BindState::kBound);
    enterWorld();
    open();
    ASSERT_TRUE(window()->isPop());
    EXPECT_EQ(window()->tabIndex(), BlessView::kBless);

    // Crystals are refused before a ring is in, since the ring's level decides how many are
    // needed.
    player.tap(cell("materials", kCrystal));
    EXPECT_TRUE(screen.shows("请先放入戒指."));
    player.tap("blessRingPanel/btnSynthesis");
    EXPECT_TRUE(screen.shows("戒指位置不能为空"));

    player.tap(cell("candidates", kRing56));
    EXPECT_TRUE(screen.has("blessRingPanel/buildgoodImage0"));
    EXPECT_TRUE(screen.shows("20000"));
    // Bind state 0 picks the unbound stack, whose 7 crystals fall short of 11.
    player.tap(cell("materials", kCrystal, 0));
    player.tap("blessRingPanel/btnSynthesis");
    EXPECT_TRUE(screen.shows("祈祷水晶不足"));
    // Only the 4 still missing are taken from the bound stack of 9 (7 + 4 = 11), so its icon goes
    // down to 5.
    player.tap(cell("materials", kCrystal, BindState::kBound));
    EXPECT_EQ(window()->blessRing()->luckycharmNum(), 11);
    EXPECT_TRUE(screen.shows("x11"));
    EXPECT_TRUE(screen.within("materials").shows("数量：5"));
    player.tap(cell("materials", kCrystal, BindState::kBound));
    EXPECT_TRUE(screen.shows("祈祷水晶已放满."));
    screen.shot("workshop-bless", {800, 480});

    // Bound crystals among those placed bring up a question about binding. 否 must change nothing
    // and leave the slots filled, as the next press goes ahead without placing anything again.
    player.tap("blessRingPanel/btnSynthesis");
    EXPECT_TRUE(screen.shows("绑定"));
    player.tapText("否");
    advance(300);
    EXPECT_EQ(stackOf(kRing56).blessLevel, 2);
    player.tap("blessRingPanel/btnSynthesis");
    player.tapText("是");
    advance(500);
    EXPECT_TRUE(screen.shows("成功！"));
    EXPECT_EQ(stackOf(kRing56).blessLevel, 3);
    // The ring was unbound and takes on the bind state through the bound crystals.
    EXPECT_EQ(stackOf(kRing56).bind, BindState::kBound);
    // 16 crystals less 11 leaves 5, and 50000 copper less 20000 leaves 30000. Both are checked on
    // the server and again in the client's own records.
    EXPECT_EQ(standin::countItems(role, kCrystal), 5);
    EXPECT_EQ(copper(), 30000);
    EXPECT_EQ(RoleManager::getInstance().roleInfo->copper(), 30000);
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(kCrystal), 5);
    const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(stackOf(kRing56).id);
    ASSERT_TRUE(detail);
    EXPECT_EQ(int{detail->zi1_blessLev}, 3);
    // Level 3 is as far as this ring goes, so it leaves its slot and the crystal need falls back
    // to 0. The next press is then refused for want of a ring.
    EXPECT_FALSE(screen.has("blessRingPanel/buildgoodImage0"));
    EXPECT_EQ(window()->blessRing()->needLuckycharmNum(), 0);
    player.tap("blessRingPanel/btnSynthesis");
    EXPECT_TRUE(screen.shows("戒指位置不能为空"));
}

TEST_F(BlessWithStandIn, ARefusalKeepsWhatIsPlacedAndOnlyBlessableRingsAreOffered) {
    // Less than the 10000 that the first blessing costs, so the first attempt is refused.
    role.record.z3_tong = 5000;
    role.record.z3a_lockCopper = 0;
    standin::giveItems(role, kRing30);
    standin::giveItems(role, kRing80);
    standin::giveItems(role, kCrystal, 3);
    enterWorld();
    open();
    // The ring is in the bag, as cell() would throw otherwise, and yet it is not offered.
    EXPECT_FALSE(screen.has(cell("candidates", kRing80)));
    player.tap(cell("candidates", kRing30));
    EXPECT_TRUE(screen.shows("10000"));
    player.tap(cell("materials", kCrystal));
    // A tap on the stack of 3 places only the 2 that level 0 needs.
    EXPECT_TRUE(screen.shows("x2"));
    player.tap("blessRingPanel/btnSynthesis");
    advance(500);
    EXPECT_TRUE(screen.shows("玩家铜钱不足"));
    // After the refusal the ring, the crystals and everything placed in the window are as before.
    EXPECT_EQ(stackOf(kRing30).blessLevel, 0);
    EXPECT_EQ(standin::countItems(role, kCrystal), 3);
    EXPECT_TRUE(screen.has("blessRingPanel/buildgoodImage0"));
    EXPECT_EQ(window()->blessRing()->luckycharmNum(), 2);

    role.record.z3_tong = 20000;
    player.tap("blessRingPanel/btnSynthesis");
    advance(500);
    EXPECT_TRUE(screen.shows("成功！"));
    EXPECT_EQ(stackOf(kRing30).blessLevel, 1);
    EXPECT_NE(stackOf(kRing30).blessSkill, 0);
    // This ring is at its cap after one level. It is still listed, but tapping it only brings the
    // message.
    player.tap(cell("candidates", kRing30));
    EXPECT_TRUE(screen.shows("戒指已提升到最高级"));

    // The window is up, so this call closes it.
    open();
    EXPECT_FALSE(window()->isPop());
}

TEST_F(BlessWithStandIn, RemovalPlacesItsCharmAndClearsTheBless) {
    role.record.z3_tong = 50000;
    role.record.z3a_lockCopper = 0;
    standin::giveItems(role, kRing56);
    // Only a blessed ring is offered for removal. The second ring, given without a bless, must be
    // missing from the list.
    stackOf(kRing56).blessLevel = 2;
    stackOf(kRing56).blessSkill = 25603;
    standin::giveItems(role, kRing30);
    standin::giveItems(role, kRemovalCharm, 1);
    enterWorld();
    open(BlessView::kRemove);
    EXPECT_EQ(window()->tabIndex(), BlessView::kRemove);
    EXPECT_FALSE(screen.has(cell("candidates", kRing30)));
    player.tap("forgetBlessPanel/btnSynthesis");
    EXPECT_TRUE(screen.shows("戒指位置不能为空"));

    // Tapping the ring places the removal charm too. The price follows the bless level: 20000 at
    // level 2.
    player.tap(cell("candidates", kRing56));
    EXPECT_TRUE(screen.has("forgetBlessPanel/buildgoodImage1"));
    EXPECT_TRUE(screen.shows("20000"));
    screen.shot("workshop-forget-bless", {800, 480});
    // A tap on the charm's slot takes it out again, and the ring alone is not enough. The charm
    // can be put back from the materials.
    player.tap("forgetBlessPanel/buildgoodImage1");
    player.tap("forgetBlessPanel/btnSynthesis");
    EXPECT_TRUE(screen.shows("符咒位置不能为空"));
    player.tap(cell("materials", kRemovalCharm));
    player.tap("forgetBlessPanel/btnSynthesis");
    advance(500);
    EXPECT_TRUE(screen.shows("成功！"));
    // Level and skill have to go together; a skill left on a ring of level 0 would be a
    // half-removed bless.
    EXPECT_EQ(stackOf(kRing56).blessLevel, 0);
    EXPECT_EQ(stackOf(kRing56).blessSkill, 0);
    EXPECT_EQ(standin::countItems(role, kRemovalCharm), 0);
    EXPECT_EQ(copper(), 30000);
    EXPECT_FALSE(screen.has("forgetBlessPanel/buildgoodImage0"));
    // The freed ring stays listed until the lists are filled again.
    EXPECT_TRUE(screen.has(cell("candidates", kRing56)));
    // The first call closes the window and the second opens it on the removal tab with new lists,
    // where the ring, now without a bless, no longer belongs.
    open();
    open(BlessView::kRemove);
    EXPECT_FALSE(screen.has(cell("candidates", kRing56)));
}

} // namespace
} // namespace korivan::test
