// Decomposing equipment in the forging window against the stand-in.

#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/role/EquipmentVo.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/EquipDecompose.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/Role.hpp"
#include "standin/features/inventory.hpp"
#include "ui/icons/MultipleIconSlot.hpp"
#include "ui/icons/icons.hpp"

#include <algorithm>

namespace korivan::test {
namespace {

constexpr int kBlueSword = 11014;
constexpr int kPurpleSword = 19002;
constexpr int kGoldBelt = 11902;
constexpr int kWhiteStone = 21501;

TEST(DecomposeRulesTest, PurpleOrGoldWeaponsAndRingsAreValuableAndGemsAreAskedAbout) {
    // One row gives a piece's subtype, colour and number of gems, with the answers expected from
    // isValuable() and isInlaid().
    struct Case {
        int subtype;
        int colour;
        int gems;
        bool valuable;
        bool inlaid;
    };
    // Colour alone does not make a piece valuable: subtype 21 at colour 3 is not, while 10 and 25
    // are. Nor do gems alone make it inlaid: the row of subtype 22 has one gem and is neither,
    // that of subtype 16 has one and is.
    const Case cases[] = {
        {21, 3, 0, false, false}, {10, 3, 0, true, false},  {25, 3, 0, true, false},
        {18, 4, 0, true, false},  {22, 4, 1, false, false}, {16, 2, 1, false, true},
    };
    for (const Case& each : cases) {
        GoodInfo piece;
        piece.type = 10;
        piece.subtype = each.subtype;
        piece.color = each.colour;
        piece.stoneNum = each.gems;
        EXPECT_EQ(EquipDecompose::isValuable(piece), each.valuable) << each.subtype << "/" << each.colour;
        EXPECT_EQ(EquipDecompose::isInlaid(piece), each.inlaid) << each.subtype << "/" << each.colour;
    }
    // Tokens and packs are told apart by type id, and a token must not pass for a pack.
    EXPECT_TRUE(EquipDecompose::isToken(20304));
    EXPECT_TRUE(EquipDecompose::isPacks(28807));
    EXPECT_FALSE(EquipDecompose::isPacks(20304));
}

// Starts each test with a blue sword, a purple sword and a gold belt in the bag, copper to spare
// and the decomposing page open. Tapping a candidate puts it in the grid, and each change of the
// grid is followed by a wait for the new preview before anything is checked.
class DecomposeWithStandIn : public BeforeStandIn {
protected:
    void SetUp() override {
        role.record.j_level = 40;
        role.record.z3_tong = 100'000;
        // With no bound copper, the whole price shows in the free copper.
        role.record.z3a_lockCopper = 0;
        for (const int typeId : {kBlueSword, kPurpleSword, kGoldBelt}) {
            standin::giveItems(role, typeId);
        }
        enterWorld();
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BUILD, 5);
        advance(300);
    }
    // Returns 0 for a piece that is no longer in the bag, and the tests use this to tell that it
    // was decomposed. Take the id before a piece goes if its icon is still to be tapped.
    int idOf(int typeId) {
        for (standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == typeId) {
                return stack->id;
            }
        }
        return 0;
    }
    // Counts the icons in the row and not the stones: a pile of five is one icon.
    int stones() { return screen.get<Sprite>("decomposePanel/StonesSlot")->numChildren(); }
    std::size_t gridded() { return screen.get<MultipleIconSlot>("decomposePanel/itemsSlot")->items().size(); }
    void tapPiece(int typeId) { player.tap("candidates/" + std::to_string(idOf(typeId))); }
};

TEST_F(DecomposeWithStandIn, APreviewFollowsTheGridAndAValuablePieceIsAskedAbout) {
    tapPiece(kBlueSword);
    advance(300);
    EXPECT_TRUE(screen.showsExactly("2,000"));
    EXPECT_TRUE(screen.showsExactly("100%"));
    EXPECT_GT(stones(), 0);
    tapPiece(kPurpleSword);
    advance(300);
    // The preview covers the whole grid: 2,000 for the blue sword alone, 5,000 with the purple one
    // added.
    EXPECT_TRUE(screen.showsExactly("5,000"));
    screen.shot("workshop-decompose", {800, 480});
    screen.shot("workshop-decompose-large", {1920, 1080});

    // The purple sword brings up the question. 否 leaves bag and grid alone, so the next press asks
    // again without the pieces being placed anew.
    player.tap("decomposePanel/btnSynthesis");
    EXPECT_TRUE(screen.shows("列表中含有贵重物品，是否确定分解？"));
    player.tapText("否");
    advance(300);
    EXPECT_NE(idOf(kPurpleSword), 0);
    player.tap("decomposePanel/btnSynthesis").tapText("是");
    advance(500);
    EXPECT_TRUE(screen.shows("分解成功"));
    EXPECT_EQ(idOf(kPurpleSword), 0);
    EXPECT_EQ(idOf(kBlueSword), 0);
    EXPECT_EQ(standin::countItems(role, kWhiteStone), 2);
    // 100,000 less the 5,000 of the preview: the price charged is the price shown.
    EXPECT_EQ(role.record.z3_tong, 95'000);
    EXPECT_TRUE(screen.showsExactly("0"));
    // The belt was never put in the grid and must survive.
    EXPECT_NE(idOf(kGoldBelt), 0);
}

TEST_F(DecomposeWithStandIn, TheCaptionsOfTheCharmsAndPacksStandBetweenTheRowsOfSlots) {
    constexpr double kSlotSide = 44;
    // The lower edge of the stones' slots in stage coordinates, which lets it be compared with
    // texts and slots that sit elsewhere in the panel.
    const double stonesBottom = screen.get("decomposePanel/StonesSlot")->localToGlobal({0, kSlotSide}).y;
    for (const auto& [caption, slot] :
         {std::pair{"tokensCaption", "TokensSlot"}, {"packsCaption", "PacksSlot"}}) {
        const auto words = screen.get<TextField>(std::string("decomposePanel/") + caption);
        // Measures the first letter and not the text field, whose box may be larger than its
        // words. An empty caption makes value() throw, which fails the test too.
        const Rect letter = words->getCharBoundaries(0).value();
        EXPECT_GE(words->localToGlobal({letter.x, letter.y}).y, stonesBottom) << caption;
        EXPECT_LE(words->localToGlobal({letter.x, letter.bottom()}).y,
                  screen.get(std::string("decomposePanel/") + slot)->localToGlobal().y)
            << caption;
    }
    EXPECT_TRUE(screen.within("decomposePanel").showsExactly("幸运符"));
    EXPECT_TRUE(screen.within("decomposePanel").showsExactly("礼包"));
}

TEST_F(DecomposeWithStandIn, APreviewCountsStonesTogetherAndKeepsBoundTokensApartWithTheirBoundLine) {
    constexpr int kToken = 20304;
    constexpr int kBound = 2;
    tapPiece(kBlueSword);
    advance(300);
    role.push(15058, SCMD15058{.a_result = 1,
                               .c_cost = 10,
                               .d_success = 90,
                               .e_mtArray = {{.a_goodsId = kWhiteStone, .b_goodsNum = 2},
                                             {.a_goodsId = kWhiteStone, .b_goodsNum = 3, .c_isBand = kBound},
                                             {.a_goodsId = kToken, .b_goodsNum = 1},
                                             {.a_goodsId = kToken, .b_goodsNum = 1, .c_isBand = kBound}}});
    advance(300);
    // Stones of one type are added up whatever their bind state: 2 + 3 gives a single icon marked
    // 5.
    EXPECT_EQ(stones(), 1);
    EXPECT_TRUE(screen.within("decomposePanel/StonesSlot").showsExactly("5"));
    const auto tokens = screen.get<Sprite>("decomposePanel/TokensSlot")->children();
    // Tokens stay apart by bind state, so two lots of one make two icons, in the order in which
    // they were sent. Only the second one's tip carries the bound line.
    ASSERT_EQ(tokens.size(), 2U);
    const std::string_view boundLine = "已绑定";
    EXPECT_EQ(tokens[0].as<IItemIcon>()->tips().find(boundLine), std::string::npos);
    EXPECT_NE(tokens[1].as<IItemIcon>()->tips().find(boundLine), std::string::npos);
}

TEST_F(DecomposeWithStandIn, TheOneKeyAddTakesThePiecesOfTheChosenColoursAndAsksOnePreview) {
    // The colour choice that the page starts with matches none of the three pieces, so nothing is
    // added and the success rate stays at 0%.
    player.tapText("一键添加");
    advance(300);
    EXPECT_EQ(gridded(), 0U);
    EXPECT_TRUE(screen.shows("没有可添加的装备"));
    EXPECT_TRUE(screen.showsExactly("0%"));
    // The chooser is opened first, because its entries can be tapped only then.
    player.tap("decomposePanel/colourChooser").tapText("金");
    player.tapText("一键添加");
    advance(300);
    // Two of the three pieces go in, the gold belt among them, and the total of 5,000 is for both
    // together.
    EXPECT_EQ(gridded(), 2U);
    EXPECT_TRUE(screen.showsExactly("5,000"));
    EXPECT_NE(screen.get("decomposePanel/itemsSlot/" + std::to_string(idOf(kGoldBelt))), nullptr);
}

TEST_F(DecomposeWithStandIn, TakingAPieceBackAndTooLittleCopper) {
    tapPiece(kBlueSword);
    advance(300);
    EXPECT_TRUE(screen.showsExactly("100%"));
    // Tapping a piece in the grid takes it back out, and the preview must be cleared with it.
    player.tap("decomposePanel/itemsSlot/" + std::to_string(idOf(kBlueSword)));
    advance(300);
    // An empty grid promises nothing.
    EXPECT_TRUE(screen.showsExactly("0%"));

    tapPiece(kBlueSword);
    tapPiece(kGoldBelt);
    advance(300);
    // Dragging a piece out of the grid takes it back as well, even when it is let go over another
    // row of slots. Only the dragged piece leaves.
    player.drag("decomposePanel/itemsSlot/" + std::to_string(idOf(kGoldBelt)), "decomposePanel/StonesSlot");
    advance(300);
    EXPECT_EQ(gridded(), 1U);
    player.tap("decomposePanel/itemsSlot/" + std::to_string(idOf(kBlueSword)));
    advance(300);
    EXPECT_EQ(gridded(), 0U);
    // The stones promised earlier go with the last piece, and an empty grid cannot be decomposed.
    EXPECT_EQ(stones(), 0);
    player.tap("decomposePanel/btnSynthesis");
    EXPECT_TRUE(screen.shows("请先放入装备"));
    tapPiece(kGoldBelt);
    advance(300);
    // Emptied on the server after the preview came, so the refusal is about the copper at the time
    // of the order. The belt has to stay in the bag.
    role.record.z3_tong = 0;
    player.tap("decomposePanel/btnSynthesis");
    advance(300);
    EXPECT_TRUE(screen.shows("玩家铜钱不足"));
    EXPECT_NE(idOf(kGoldBelt), 0);
}

/// A veteran of the sample world wears the green pieces of the wilds and the blue sword of its career, and
/// has kept spares of two of those pieces and of the sword to decompose at once.
class VeteranDecompose : public BeforeStandIn {
protected:
    // The comma expression sets the veteran level before addRole() runs, so the new role is made
    // with it. In the constructor's body it would come too late.
    VeteranDecompose() : veteran((standIn.settings.veteranLevel = 45, addRole({.name = "老手"}))) {}
    void openDecomposing() {
        // Enters with the veteran and not with the role that the fixture provides by itself.
        enterWorld(*this, veteran);
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BUILD, 5);
        advance(300);
    }
    /// The ids of the bag's pieces of this type.
    std::vector<int> inTheBag(int typeId) {
        // Collects all matches, unlike idOf(), because a test here has to tell one spare left from
        // none. An empty result means that they are gone.
        std::vector<int> ids;
        for (standin::ItemStack* stack : veteran.state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == typeId) {
                ids.push_back(stack->id);
            }
        }
        return ids;
    }
    standin::Role& veteran;
};

constexpr int kGreenBoots = 10114;
constexpr int kGreenBelt = 10115;

// Every career's veteran: the spares are of its own career or of none, green and blue, listed under their
// colours, and the one-key add of green and below takes the two green ones and leaves the sword.
TEST_F(VeteranDecompose, TheSparesOfEveryCareerAreListedUnderTheirColoursAndTheWornPiecesStay) {
    for (const int career : standin::kOfferedCareers) {
        standin::Role& other = addRole({.name = "老手" + std::to_string(career), .career = career});
        // The blades of the careers lie 1000 apart: career 1 has 11014, career 2 has 12014.
        const int blade = kBlueSword + (career - 1) * 1000;
        int blades = 0;
        int greens = 0;
        for (standin::ItemStack* stack : other.state<standin::Inventory>().in(BagId::kBackpack)) {
            const Ref<GoodsBasic> basic = standIn.files.goods(stack->typeId);
            // Leaves out whatever is not equipment or is below level 20, so that other things in
            // the bag do not upset the counts.
            if (basic->type != GoodTypes::EQUIPMENT || basic->level < 20) {
                continue;
            }
            // Career 0 marks a piece that suits everyone.
            EXPECT_TRUE(basic->career == 0 || basic->career == career) << stack->typeId << " for " << career;
            blades += stack->typeId == blade ? 1 : 0;
            greens += basic->color == GoodTypes::COLOR_GREEN ? 1 : 0;
        }
        EXPECT_EQ(blades, 1) << career;
        EXPECT_EQ(greens, 2) << career;
        const standin::ItemStack* worn =
            other.state<standin::Inventory>().at(BagId::kWorn, EquipmentVo::kWeapon);
        ASSERT_NE(worn, nullptr) << career;
        // The spare and the worn blade are of one type, so taking the wrong one would not show by
        // type alone. This is why the worn slots are looked at separately.
        EXPECT_EQ(worn->typeId, blade);
    }

    openDecomposing();
    // The list shows one colour at a time, so each colour is chosen before its pieces are looked
    // for.
    player.tapText("绿色");
    advance(300);
    EXPECT_FALSE(screen.shows("没有合适的物品"));
    EXPECT_TRUE(screen.within("candidates").shows("精铁战靴"));
    EXPECT_TRUE(screen.within("candidates").shows("精铁腰带"));
    player.tapText("蓝色");
    advance(300);
    EXPECT_TRUE(screen.within("candidates").shows("流光大剑"));
    screen.shot("workshop-decompose-veteran-blue", {1280, 720});
    // The blue list is showing at this moment, yet the two green pieces are added: the one-key add
    // goes by its own colour choice and not by the list in view.
    player.tapText("一键添加");
    advance(300);
    EXPECT_EQ(screen.get<MultipleIconSlot>("decomposePanel/itemsSlot")->items().size(), 2U);
    // Green pieces are not valuable, so the order goes out without a question.
    player.tap("decomposePanel/btnSynthesis");
    advance(500);
    EXPECT_TRUE(screen.shows("分解成功"));
    EXPECT_TRUE(inTheBag(kGreenBoots).empty());
    EXPECT_TRUE(inTheBag(kGreenBelt).empty());
    EXPECT_EQ(inTheBag(kBlueSword).size(), 1U) << "blue is not green and below";
    // The worn weapon, shoes and belt are of the kinds just handled, and none of them may be taken
    // in place of a spare.
    for (const int slot : {EquipmentVo::kWeapon, EquipmentVo::kShoes, EquipmentVo::kBelt}) {
        EXPECT_NE(veteran.state<standin::Inventory>().at(BagId::kWorn, slot), nullptr)
            << "the worn piece stays";
    }
}

TEST_F(VeteranDecompose, AnOlderVeteransBladeTappedShowsInTheGridWithItsStonesBeforeItGoes) {
    // Has to come before addRole(), which makes the role at this level. The veteran made by the
    // fixture stays in the world's records but is not the one played here.
    standIn.settings.veteranLevel = 65;
    standin::Role& elder = addRole({.name = "长老"});
    enterWorld(*this, elder);
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BUILD, 5);
    advance(300);
    // The type is worked out from the elder's own career, so the test does not rely on which
    // career a new role gets.
    const int bladeType = kBlueSword + (elder.record.m_career - 1) * 1000;
    int blade = 0;
    for (standin::ItemStack* stack : elder.state<standin::Inventory>().in(BagId::kBackpack)) {
        if (stack->typeId == bladeType) {
            blade = stack->id;
        }
    }
    // 0 means that the bag holds no spare blade; stopping here is clearer than a failed tap on an
    // icon that is not there.
    ASSERT_NE(blade, 0);
    player.tap("candidates/" + std::to_string(blade));
    advance(300);
    const auto grid = screen.get<MultipleIconSlot>("decomposePanel/itemsSlot");
    ASSERT_EQ(grid->items().size(), 1U);
    // Being listed in the grid is not enough, the icon must also be visible, and the stones of the
    // preview must be there before the order is given.
    EXPECT_TRUE(grid->items().front()->visible());
    EXPECT_GT(screen.get<Sprite>("decomposePanel/StonesSlot")->numChildren(), 0);
    EXPECT_TRUE(screen.showsExactly("2,000"));
    screen.shot("workshop-decompose-veteran", {1280, 720});
    player.tap("decomposePanel/btnSynthesis");
    advance(500);
    EXPECT_TRUE(screen.shows("分解成功"));
    // The spare is gone from the count, while the weapon slot is still filled.
    EXPECT_EQ(standin::countItems(elder, bladeType), 0);
    EXPECT_NE(elder.state<standin::Inventory>().at(BagId::kWorn, EquipmentVo::kWeapon), nullptr)
        << "the worn blade stays";
    EXPECT_EQ(standin::countItems(elder, kWhiteStone), 2)
        << "a blue blade of level 20 gives two white stones";
}

} // namespace
} // namespace korivan::test
