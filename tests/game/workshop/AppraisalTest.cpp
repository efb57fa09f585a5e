// Identifying the hidden properties of a piece in the forging window.

#include "core/GameDispatcher.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/EquipAppraisal.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"

namespace korivan::test {
namespace {

constexpr int kGreenStone = 21000;

GameDispatcher& bus() {
    return GameDispatcher::getInstance();
}

// Expected pairs run from a piece's colour to the type id of its stone. Colour 0 maps to 0, which
// means no stone, and colours 3 and 4 share 21002, so the ids do not simply go up with the colour.
TEST(AppraisalStonesTest, TheStoneFollowsTheQualityOfThePiece) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 21000}, {2, 21001}, {3, 21002}, {4, 21002}};
    for (const auto& [colour, stone] : cases) {
        EXPECT_EQ(EquipAppraisal::stoneForColour(colour), stone) << colour;
    }
}

class AppraisalWithStandIn : public BeforeStandIn {
protected:
    void SetUp() override {
        role.record.j_level = 40;
        standin::giveItems(role, SampleGoods::kIronSword);
        // Two stones for two hidden properties: each success uses one of each, so both run out
        // together on the second.
        standin::giveItems(role, kGreenStone, 2);
        // Overwrites whatever properties the gift came with, so that exactly two are hidden.
        // c_isCheck is left unset and counts as 0, which is what hiddenLeft() looks for.
        piece().properties = {{.a_propType = PropertyKind::kRandom, .b_propID = 1, .d_propValue = 30},
                              {.a_propType = PropertyKind::kRandom, .b_propID = 5, .d_propValue = 12}};
        enterWorld();
    }
    standin::ItemStack& piece() {
        for (standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == SampleGoods::kIronSword) {
                return *stack;
            }
        }
        throw std::runtime_error("no sword");
    }
    int hiddenLeft() {
        return static_cast<int>(std::ranges::count_if(
            piece().properties, [](const SCMDPropety& property) { return property.c_isCheck == 0; }));
    }
};

TEST_F(AppraisalWithStandIn, EachSuccessIdentifiesOnePropertyUntilNoneIsLeft) {
    bus().dispatchEvent(EventName::SHOW_UI_BUILD, 2);
    advance(300);
    player.tapText("背包");
    advance(300);
    EXPECT_TRUE(screen.shows("2 项未鉴定"));
    // One tap fills both slots: the matching green stone is in the bag and goes in with the piece.
    player.tap("candidates/" + std::to_string(piece().id));
    EXPECT_TRUE(screen.has("appraisalPanel/buildgoodImage1"));
    screen.shot("workshop-appraisal", {800, 480});
    screen.shot("workshop-appraisal-large", {1920, 1080});
    player.tapText("鉴定");
    advance(500);
    EXPECT_TRUE(screen.shows("成功！"));
    EXPECT_EQ(hiddenLeft(), 1);
    EXPECT_EQ(standin::countItems(role, kGreenStone), 1);
    EXPECT_TRUE(screen.shows("1 项未鉴定"));
    // The piece still has a hidden property and a stone is left, so both slots stay filled and the
    // next tap on 鉴定 needs no new choice.
    EXPECT_TRUE(screen.has("appraisalPanel/buildgoodImage0"));
    EXPECT_TRUE(screen.has("appraisalPanel/buildgoodImage1"));
    // The client's own copy must follow as well. The first property in the list is the one
    // identified first.
    const Ref<GoodsDynamic> detail = GoodsListManage::getInstance().getDynamic(piece().id);
    ASSERT_TRUE(detail);
    EXPECT_EQ(int{detail->zl_propety.at(0).c_isCheck}, 1);

    player.tapText("鉴定");
    advance(500);
    EXPECT_EQ(hiddenLeft(), 0);
    // With nothing left to identify the piece leaves its slot, which is why the third tap asks for
    // a piece instead of a stone.
    EXPECT_FALSE(screen.has("appraisalPanel/buildgoodImage0"));
    EXPECT_EQ(standin::countItems(role, kGreenStone), 0);
    player.tapText("鉴定");
    EXPECT_TRUE(screen.shows("请选择装备！"));
}

TEST_F(AppraisalWithStandIn, GreenAndBluePiecesComeWithPropertiesToIdentify) {
    constexpr int kBlueSword = 11014;
    const std::pair<int, int> cases[] = {{SampleGoods::kWoodenSword, 0},
                                         {SampleGoods::kIronSword, 1},
                                         {SampleGoods::kRing, 1},
                                         {kBlueSword, 2}};
    for (const auto& [typeId, hidden] : cases) {
        ASSERT_TRUE(standin::giveItems(role, typeId)) << typeId;
        const standin::ItemStack& given = role.state<standin::Inventory>().stacks.back();
        // Makes sure that the last stack really is the new gift before its properties are counted.
        ASSERT_EQ(given.typeId, typeId);
        // Counts only random properties that are unidentified and carry a value; one with a value
        // of 0 would not do.
        EXPECT_EQ(std::ranges::count_if(given.properties,
                                        [](const SCMDPropety& property) {
                                            return property.a_propType == PropertyKind::kRandom &&
                                                   property.c_isCheck == 0 && property.d_propValue > 0;
                                        }),
                  hidden)
            << typeId;
    }
}

// Here the test itself plays the server: it takes each message the client sends and decides the
// answer, which allows a forced failure and a look at the window while an order is still open.
class AppraisalTest : public InWorld {
protected:
    void SetUp() override {
        role.j_level = 40;
        InWorld::SetUp();
        stockBag(server, {sword, stone});
        bus().dispatchEvent(EventName::SHOW_UI_BUILD, 2);
        // Opening the window sends these two requests. They have to be taken in this order before
        // a test looks for its own order, and the second is answered with two hidden properties
        // for the sword.
        server.expect(15015);
        server.expect<CCMD15014>().reply(SCMD15014{{{.a_id = 901, .e_unCheckNum = 2}}});
    }

    const SampleItem sword{.id = 901, .typeId = SampleGoods::kIronSword};
    // Not the stone that belongs to the sword's colour (that is 21000), so the window does not
    // place it unasked.
    const SampleItem stone{.id = 902, .typeId = 21002, .count = 1};
};

TEST_F(AppraisalTest, AnyIdentifyStoneServesAndAFailureKeepsTheSlots) {
    player.tapText("背包");
    player.tap("candidates/901");
    EXPECT_FALSE(screen.has("appraisalPanel/buildgoodImage1"));
    player.tapText("鉴定");
    EXPECT_TRUE(screen.shows("请选择石头！"));
    player.tap("materials/902");
    player.tapText("鉴定");
    const auto order = server.expect<CCMD15068>();
    EXPECT_EQ(order.a_equipId, 901);
    EXPECT_EQ(order.b_stoneId, 902);
    // The order names the stone type that suits the piece, 21000, although the stone placed is a
    // 21002; b_stoneId tells which stack is really used.
    EXPECT_EQ(order.c_typeId, kGreenStone);
    EXPECT_EQ(int{order.d_isAuto}, 0);
    // The order is still unanswered, so tapping the stone's slot must not take the stone out.
    player.tap("appraisalPanel/buildgoodImage1");
    EXPECT_TRUE(screen.has("appraisalPanel/buildgoodImage1"));
    order.reply(SCMD15068{.a_result = 0, .b_equipId = 901});
    EXPECT_TRUE(screen.shows("失败！"));
    EXPECT_TRUE(screen.has("appraisalPanel/buildgoodImage0"));
    EXPECT_TRUE(screen.has("appraisalPanel/buildgoodImage1"));
    // The count stays at 1 because the scripted answer reports a failure and no change to the bag.
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(21002), 1);
}

} // namespace
} // namespace korivan::test
