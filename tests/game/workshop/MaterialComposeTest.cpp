// Composing materials by formula in the material compose window and its batch dialog, against the stand-in.

#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shops/events.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/GoodsComposeModel.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/view/BatchCompose.hpp"
#include "game/workshop/view/GoodsBuildView.hpp"
#include "game/workshop/view/GoodsComposePanel.hpp"
#include "harness/WithStandIn.hpp"
#include "platform/Input.hpp"
#include "standin/features/combat.hpp"
#include "standin/world/World.hpp"

#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/widgets/CustomNumericStepper.hpp"
#include <fmt/format.h>

namespace korivan::test {
namespace {

constexpr int kGreenRune = 21020;
constexpr int kBlueRune = 21021;
constexpr int kGemsTab = 2;
constexpr int kMountCharmTab = 1;
constexpr int kIdentifyStoneTab = 5;
constexpr int kSpiritStoneTab = 6;
constexpr int kProtectionCharm = 20500;
constexpr int kMountCharm = 20700;
constexpr int kFirstIdentifyStone = 21000;
constexpr int kSecondIdentifyStone = 21001;
constexpr int kShard = 21700;

class MaterialComposeWithStandIn : public BeforeStandIn {
protected:
    // Sets level and copper and enters the world. Items, gold and other parts of the record are
    // given before this call, so that the client starts with them; level or copper set earlier
    // would be overwritten.
    void start() {
        role.record.j_level = 30;
        role.record.z3_tong = 100000;
        role.record.z3a_lockCopper = 0;
        enterWorld();
    }
    // Opens the window through the event that carries the tab, then gives it half a second to
    // settle before the first look at the panel.
    void open(std::optional<int> tab = kGemsTab) {
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_GOODSBUILD, tab);
        advance(500);
    }
    const Ref<GoodsBuildView>& window() { return BuildController::getInstance().goodsBuildView(); }
    int shownFormula() { return window()->panel()->formulaId(); }
    Screen panel() const { return screen.within("goodsComposePanel"); }
    void compose() {
        player.within("goodsComposePanel").tapText("合成");
        advance(500);
    }
    /// Bought in 商城 › 成长道具, as a player finds it.
    void buyInTheGrowthTab(int typeId, int count) {
        GameDispatcher::getInstance().dispatchEvent(
            EventName::BUY_GOOD, {.id = typeId, .num = count, .mallType = 1, .mallSubType = 2});
        advance(300);
    }
};

TEST_F(MaterialComposeWithStandIn, TheMallSellsTheProtectionCharmAndTheIdentifyStoneThatTheirFormulasTake) {
    role.record.z1_jin = 500;
    start();
    buyInTheGrowthTab(kProtectionCharm, 3);
    buyInTheGrowthTab(kFirstIdentifyStone, 5);
    ASSERT_EQ(standin::countItems(role, kProtectionCharm), 3) << "商城 › 成长道具 sells it";
    ASSERT_EQ(standin::countItems(role, kFirstIdentifyStone), 5) << "商城 › 成长道具 sells it";
    // Three charms at 15 and five stones at 10 leave 500 - 45 - 50 = 405.
    EXPECT_EQ(role.record.z1_jin, 500 - 3 * 15 - 5 * 10);

    open(kMountCharmTab);
    EXPECT_EQ(shownFormula(), 2);
    EXPECT_TRUE(panel().within("materials").shows("拥有：3/3"));
    compose();
    // The three charms are used up whether the compose succeeds or fails.
    EXPECT_EQ(standin::countItems(role, kProtectionCharm), 0);
    // One in five fails.
    const int made = standin::countItems(role, kMountCharm);
    // One attempt was made, so the counts read 1 and 0 on success and 0 and 1 on failure. Taking
    // them from the bag keeps the test valid for both outcomes.
    EXPECT_TRUE(screen.shows(fmt::format("合成成功，成功数量 {},失败数量 {}", made, 1 - made)));

    window()->setTabIndex(kIdentifyStoneTab);
    player.within("formulaAccordion").tapText("中级鉴定石");
    EXPECT_EQ(shownFormula(), 14);
    compose();
    EXPECT_EQ(standin::countItems(role, kFirstIdentifyStone), 0);
    EXPECT_EQ(standin::countItems(role, kSecondIdentifyStone), 1);
}

// Covers the way from drop to product. It skips start() because it needs its own level, map and
// place, all set before enterWorld.
TEST_F(MaterialComposeWithStandIn, TheRidgesFoxesDropTheShardsOfWhichTenMakeAWeaponOrAnArmourStone) {
    constexpr int kFox = 10202;
    role.record.j_level = 20;
    role.record.z3_tong = 100000;
    role.record.a_mapId = 102;
    role.record.b_x = 24;
    role.record.c_y = 27;
    enterWorld();
    advance(3000);
    // The foxes fall one after the other beside the role, wherever it stands, and it picks up what lies
    // there.
    for (int kills = 0; kills < 20 && standin::countItems(role, kShard) == 0; ++kills) {
        // Left alone, the role walks off west and out of the ridge; what drops is chance, so it is brought
        // back among the foxes for as long as none has given a shard.
        if (role.record.a_mapId != 102) {
            standin::moveToScene(role, 102, TilePoint{24, 27});
            advance(3000);
        }
        // Fetched again in each round, since the role may have been moved to the scene just above.
        standin::Zone& zone = standin::zoneOf(role);
        const auto fox = std::ranges::find_if(
            zone.mobs, [](const auto& mob) { return mob.second.record.c_typeId == kFox; });
        // With no fox alive the round is spent waiting ten seconds for new ones. Such a round
        // counts towards the twenty as well, so the loop ends even if none appear.
        if (fox == zone.mobs.end()) {
            advance(10'000);
            continue;
        }
        // The fox is put one tile below the role so that its drop lies within reach. Sight is
        // refreshed before the kill because the position was written straight into the record.
        fox->second.record.a_x = role.record.b_x;
        fox->second.record.b_y = role.record.c_y + 1;
        standin::refreshSight(role);
        standin::killMonster(role, fox->first);
        advance(2000);
        // Pressed several times because one kill can leave more than one thing on the ground.
        for (int press = 0; press < 3; ++press) {
            player.key(KeyCode::SPACE);
            advance(500);
        }
    }
    ASSERT_GT(standin::countItems(role, kShard), 0) << "落霞岭's foxes drop 灵石碎片";

    // Counted beforehand, so the checks below measure the gain and hold whatever the bag already
    // contained.
    const int weaponStones = standin::countItems(role, 21100);
    const int armourStones = standin::countItems(role, 21200);
    // Tops the bag up to twenty, ten for each of the two formulas. If one shard dropped, nineteen
    // are given, and both composes together must leave none.
    standin::giveItems(role, kShard, 20 - standin::countItems(role, kShard));
    open(kSpiritStoneTab);
    EXPECT_EQ(shownFormula(), 16);
    compose();
    // Chosen after the first compose, because that puts the list back on formula 16.
    player.tapText("防具灵石");
    EXPECT_EQ(shownFormula(), 17);
    compose();
    EXPECT_EQ(standin::countItems(role, kShard), 0);
    EXPECT_EQ(standin::countItems(role, 21100), weaponStones + 1);
    EXPECT_EQ(standin::countItems(role, 21200), armourStones + 1);
}

TEST_F(MaterialComposeWithStandIn, AFormulaChosenFromItsListComposesAndTheListsComeBackOnItsFirstRow) {
    standin::giveItems(role, kGreenRune, 25);
    start();
    open();
    ASSERT_TRUE(screen.has("goodsBuildWindow"));
    EXPECT_EQ(window()->category(), "宝石");
    // The highest id first: 6 makes the purple rune, 4 the blue one.
    EXPECT_EQ(shownFormula(), 6);
    EXPECT_TRUE(panel().within("composeCost").shows("400"));
    player.tapText("蓝色附魔石");
    EXPECT_EQ(shownFormula(), 4);
    EXPECT_TRUE(panel().within("composeCost").shows("100"));
    EXPECT_TRUE(panel().within("composeRate").shows("100%"));
    EXPECT_TRUE(panel().within("materials").shows("拥有：25/10"));
    screen.shot("workshop-material-compose", {800, 480});
    screen.shot("workshop-material-compose-large", {1920, 1080});

    player.tapText("合成");
    advance(500);
    EXPECT_TRUE(screen.shows("合成成功，成功数量 1,失败数量 0"));
    // The formula takes ten: 25 - 10 = 15 runes remain, and 100,000 - 100 = 99,900 copper.
    EXPECT_EQ(standin::countItems(role, kGreenRune), 15);
    EXPECT_EQ(standin::countItems(role, kBlueRune), 1);
    EXPECT_EQ(RoleManager::getInstance().roleInfo->copper(), 99900);
    // Formula 4 was composed, but the list is back on its first row, formula 6.
    EXPECT_EQ(shownFormula(), 6);
}

TEST_F(MaterialComposeWithStandIn, TheFilterListsOnlyWhatTheBagCanMakeAndTheRowPlaceCarriesToTheNextList) {
    standin::giveItems(role, kGreenRune, 10);
    // Without the attack gems that a new role brings, one short of the formula.
    standin::takeItems(role, 21303, standin::countItems(role, 21303));
    for (const auto& [gem, count] : {std::pair{21300, 16}, {21301, 11}, {21302, 20}, {21303, 24}}) {
        standin::giveItems(role, gem, count);
    }
    start();
    open();
    // The blue rune stands in the third row. That place is carried over when the next list opens.
    player.tapText("蓝色附魔石");
    player.tapText("属性宝石");
    // One row only: the third is not there, and the formula shown stays.
    EXPECT_EQ(shownFormula(), 4);

    // Ten green runes are enough for the blue rune, so formula 4 stays listed and chosen, while
    // the purple one disappears.
    player.tapText("只显示材料足够的物品");
    EXPECT_TRUE(BuildModel::getInstance().toShowEnough());
    EXPECT_EQ(shownFormula(), 4);
    EXPECT_FALSE(screen.within("formulaAccordion").shows("紫色附魔石"));
    player.tapText("属性宝石");
    EXPECT_FALSE(screen.within("formulaAccordion").shows("二级攻击宝石"));
    // The 25th gem completes the materials. The open list has to pick up the row from the bag
    // change alone, without a tap on the filter or the category.
    standin::giveItems(role, 21303);
    advance(300);
    EXPECT_TRUE(screen.within("formulaAccordion").shows("二级攻击宝石"));
    // A second tap switches the filter off again; the setting is held in the BuildModel singleton.
    player.tapText("只显示材料足够的物品");
}

// The return to the first row must stay within the open sub-category. A fall back to the first
// sub-category would show formula 6 instead of 8.
TEST_F(MaterialComposeWithStandIn, AComposeInALaterSubCategoryKeepsThatSubCategoryOpen) {
    standin::giveItems(role, 21303, 8);
    start();
    open();
    player.tapText("攻击宝石");
    EXPECT_EQ(shownFormula(), 8);
    player.within("goodsComposePanel").tapText("合成");
    advance(500);
    EXPECT_TRUE(screen.shows("合成成功"));
    EXPECT_EQ(shownFormula(), 8);
    // Repeated because the first compose has already rebuilt the lists once; the place must
    // survive a second time.
    player.within("goodsComposePanel").tapText("合成");
    advance(500);
    EXPECT_EQ(shownFormula(), 8);
}

TEST_F(MaterialComposeWithStandIn, TheBatchDialogOffersWhatTheMaterialsAllowAndSendsTheCountChosen) {
    standin::giveItems(role, 27000, 12);
    standin::giveItems(role, 27001, 3);
    standin::giveItems(role, kGreenRune, 25);
    start();
    open();
    player.tapText("蓝色附魔石").tap("goodsComposePanel/composeBatch");
    const Ref<BatchCompose>& batch = BuildController::getInstance().batchCompose();
    ASSERT_TRUE(screen.has("batchComposeWindow"));
    // Whole batches only: 25 runes at ten each make two, with five left over.
    EXPECT_EQ(batch->maximum(), 2);
    EXPECT_TRUE(screen.within("batchComposeWindow").shows("最大数量：2"));
    screen.shot("workshop-batch-compose", {800, 480});
    // One is chosen although two are possible, so the 15 runes left below prove that the chosen
    // count was sent and not the maximum.
    batch->count()->setValue(1);
    player.within("batchComposeWindow").tapText("合成");
    advance(500);
    EXPECT_FALSE(screen.has("batchComposeWindow"));
    EXPECT_EQ(standin::countItems(role, kGreenRune), 15);

    // Twelve fangs make two, but three ores only one.
    window()->setTabIndex(0);
    player.tap("goodsComposePanel/composeBatch");
    EXPECT_EQ(batch->maximum(), 1);
    // The same button closes the dialog when it is open.
    player.tap("goodsComposePanel/composeBatch");
    EXPECT_FALSE(screen.has("batchComposeWindow"));

    window()->setTabIndex(kGemsTab);
    player.tapText("紫色附魔石").tap("goodsComposePanel/composeBatch");
    // With a maximum of 0 the dialog still opens. Composing is refused with a message, and the
    // dialog stays.
    EXPECT_EQ(batch->maximum(), 0);
    player.within("batchComposeWindow").tapText("合成");
    EXPECT_TRUE(screen.shows("数量不能为0"));
    EXPECT_TRUE(screen.has("batchComposeWindow"));
}

TEST_F(MaterialComposeWithStandIn, TheServersRefusalsAreToldAndTheKeyOpensTheWindowOnItsFirstTab) {
    standin::giveItems(role, kGreenRune, 5);
    start();
    player.key('R');
    advance(300);
    ASSERT_TRUE(screen.has("goodsBuildWindow"));
    EXPECT_EQ(window()->tabs()->getIndex(), 0);
    window()->setTabIndex(kGemsTab);
    // Five runes of the ten needed.
    player.tapText("蓝色附魔石").tapText("合成");
    advance(300);
    EXPECT_TRUE(screen.shows("材料不足"));
    standin::giveItems(role, kGreenRune, 5);
    // The runes now suffice, but 10 copper does not cover the price of 100. The refusal must leave
    // the ten runes untouched.
    role.record.z3_tong = 10;
    // The new bag brought the lists back to their first row.
    player.tapText("蓝色附魔石").tapText("合成");
    advance(300);
    EXPECT_TRUE(screen.shows("玩家铜钱不足"));
    EXPECT_EQ(standin::countItems(role, kGreenRune), 10);
}

TEST_F(MaterialComposeWithStandIn,
       TheFilterCountsBoundAndUnboundStacksAndComparesAMaterialNamedTwiceWithThemAll) {
    // Three unbound and three bound runes make six. Formula 1 passes only if both stacks are
    // counted together; formula 2 needs seven and fails.
    standin::giveItems(role, kGreenRune, 3);
    standin::giveItems(role, kGreenRune, 3, BindState::kBound);
    start();
    GoodsComposeModel& formulas = GoodsComposeModel::getInstance();
    // Formula 1 names the same rune in two lines of six. Each line is compared with the full six,
    // not with what the other leaves, so the formula passes. Formula 3, without materials and with
    // product 99999, is not listed even while the filter is off.
    const Xml document = Xml::parse(R"(<root><ca type="甲"><subca subtype="乙">
        <formula id="1" tStoneId="21021"><mt stoneId="21020" num="6"/><mt stoneId="21020" num="6"/></formula>
        <formula id="2" tStoneId="21022"><mt stoneId="21020" num="7"/></formula>
        <formula id="3" tStoneId="99999"/></subca></ca></root>)");
    formulas.parseXMLList(document);
    // Parsed twice on purpose: the second pass must replace the lists, so the menu still has one
    // entry and the sub-category two rows.
    formulas.parseXMLList(document);
    ASSERT_EQ(formulas.getMenu().size(), 1U);
    EXPECT_EQ(formulas.getFormulaIdArr("甲", "乙").size(), 2U);
    BuildModel::getInstance().setToShowEnough(true);
    const std::vector<FormulaRow> rows = formulas.getFormulaIdArr("甲", "乙");
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows.front().fid, 1);
    EXPECT_EQ(rows.front().goodsName, "蓝色附魔石");
}

} // namespace
} // namespace korivan::test
