// The forging and gem windows: who opens them at which tab, what each tab needs and how they swap.

#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/quests/TaskController.hpp"
#include "game/quests/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/Good.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BaseBuild.hpp"
#include "game/workshop/view/BuildView.hpp"
#include "game/workshop/view/BuyGoodView.hpp"
#include "game/workshop/view/EquipmentStrengthen.hpp"
#include "game/workshop/view/StoneBuildView.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/items.hpp"
#include "ui/LayerManager.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/windows/PopContainer.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

// Fixture that starts with one sword in the bag and the button for the workshop within reach. The
// role panel is opened in the setup, and the traffic so far is dropped.
class WorkshopWindows : public InWorld {
protected:
    void SetUp() override {
        InWorld::SetUp();
        stockBag(server, {sword});
        player.tap("UI_people");
        advance(400);
        server.clear();
    }

    static GameDispatcher& bus() { return GameDispatcher::getInstance(); }
    static BuildController& workshop() { return BuildController::getInstance(); }
    // Asks for the window that exists already instead of having one made, so the check itself
    // cannot create it. Before the first opening it is simply false.
    static bool forgingShown() {
        return workshop().existingBuildView() && workshop().existingBuildView()->isPop();
    }
    static bool gemsShown() {
        return workshop().existingStoneBuildView() && workshop().existingStoneBuildView()->isPop();
    }
    // Any name but buildWindow means the gem window. The window asked about must already have been
    // created. A result of -1 means that no tab is lit.
    static int selectedTab(std::string_view window) {
        return window == "buildWindow" ? workshop().existingBuildView()->tabIndex()
                                       : workshop().existingStoneBuildView()->tabIndex();
    }
    /// The category of the panel that the window shows.
    static int shownCategory(const Ref<WorkshopWindow>& window) {
        // Without a panel the result is -1.
        return window->shownPanel() ? window->shownPanel()->category : -1;
    }

    const SampleItem sword{.id = 601, .typeId = SampleGoods::kIronSword, .strengthen = 2};
};

TEST_F(WorkshopWindows, TheHudButtonOpensTheForgingWindowOnStrengthenAtTheLeftEdgeAndClosesIt) {
    player.tap("__btn_buildView");
    ASSERT_TRUE(forgingShown());
    // Opening asks the server for 15015 and 15014. Closing by the second tap below sends no
    // further 15014.
    server.expect(15015);
    EXPECT_EQ(int{server.expect<CCMD15014>().type}, 4);
    EXPECT_EQ(shownCategory(workshop().existingBuildView()), ConfigTypes::EQUIPMENT_STRENGTHEN);
    EXPECT_LT(workshop().existingBuildView()->x(), 20);
    screen.shot("workshop-forging");
    EXPECT_TRUE(screen.within("buildWindow").shows("强 化"));
    player.tap("__btn_buildView");
    EXPECT_FALSE(forgingShown());
    server.expectNone(15014);
}

TEST_F(WorkshopWindows, ARoleBelowLevelElevenIsRefused) {
    // One level short of opening. Button and event are tried in turn, so the refusal cannot depend
    // on which way the player comes.
    ownRole().setLev(10);
    player.tap("__btn_buildView");
    EXPECT_TRUE(screen.shows("新手期不可以查看"));
    bus().dispatchEvent(EventName::SHOW_UI_STONEBUILD, std::nullopt);
    EXPECT_FALSE(forgingShown());
    EXPECT_FALSE(gemsShown());
    server.expectNone(15014);
}

TEST_F(WorkshopWindows, EnchantAndAppraisalOpenAtTheirLevelsAndTheOtherTabsOpenTheirWindows) {
    Heard cultivation(bus(), EventName::SHOW_UI_EQUIPUPGRADE);
    Heard fusion(bus(), EventName::SHOW_UI_EQUIPCOMPOSE);
    // Below both thresholds, 38 for appraisal and 40 for enchanting. A refused tab must leave the
    // strengthen panel in place.
    ownRole().setLev(37);
    player.tap("__btn_buildView");
    player.tapText("附 魔");
    EXPECT_TRUE(screen.shows("附魔功能40级开启！"));
    EXPECT_EQ(shownCategory(workshop().existingBuildView()), ConfigTypes::EQUIPMENT_STRENGTHEN);
    player.tapText("鉴 定");
    EXPECT_TRUE(screen.shows("鉴定功能38级开启！"));
    player.tapText("修 炼");
    EXPECT_TRUE(screen.has("equipUpgradeWindow"));
    // The same event closes the window that the tab has just opened. This is why each listener
    // counts 2 below: one event from the tab and one from the test.
    bus().dispatchEvent(EventName::SHOW_UI_EQUIPUPGRADE, std::nullopt);
    player.tapText("熔 合");
    EXPECT_TRUE(screen.has("equipComposeWindow"));
    bus().dispatchEvent(EventName::SHOW_UI_EQUIPCOMPOSE);
    EXPECT_EQ(cultivation.count(), 2);
    EXPECT_EQ(fusion.count(), 2);
    // Cultivation and fusion live in windows of their own, so their tabs do not change the panel
    // of the forging window.
    EXPECT_EQ(shownCategory(workshop().existingBuildView()), ConfigTypes::EQUIPMENT_STRENGTHEN);
    player.tapText("分 解");
    EXPECT_EQ(shownCategory(workshop().existingBuildView()), ConfigTypes::EQUIPMENT_DECOMPOSE);

    ownRole().setLev(40);
    player.tapText("附 魔");
    EXPECT_EQ(shownCategory(workshop().existingBuildView()), ConfigTypes::ATTACH_MAGIC);
    player.tapText("鉴 定");
    EXPECT_EQ(shownCategory(workshop().existingBuildView()), ConfigTypes::EQUIPMENT_APPRAISAL);
}

TEST_F(WorkshopWindows, TheGemsButtonShowsFromLevelFortyTwoAndSwapsTheWindowsInPlace) {
    // One level below the gems button. The window is closed again before the level rises, so that
    // the next opening decides afresh whether the button is there.
    ownRole().setLev(41);
    player.tap("__btn_buildView");
    EXPECT_FALSE(screen.within("buildWindow").has("p_1"));
    player.tap("__btn_buildView");

    ownRole().setLev(42);
    player.tap("__btn_buildView");
    workshop().existingBuildView()->move(120, 40);
    player.tap("buildWindow/p_1");
    EXPECT_FALSE(forgingShown());
    ASSERT_TRUE(gemsShown());
    EXPECT_EQ(shownCategory(workshop().existingStoneBuildView()), ConfigTypes::STONE_COMPOSE);
    screen.shot("workshop-gems");
    player.tap("stoneBuildWindow/p_0");
    EXPECT_TRUE(forgingShown());
    EXPECT_FALSE(gemsShown());

    workshop().existingBuildView()->move(150, 30);
    // The event without the button swaps the windows as well: forging closes, and the gem window
    // takes over its x of 150 and opens on the removal panel that index 3 stands for.
    bus().dispatchEvent(EventName::SHOW_UI_STONEBUILD, 3);
    EXPECT_FALSE(forgingShown());
    EXPECT_EQ(workshop().existingStoneBuildView()->x(), 150);
    EXPECT_EQ(shownCategory(workshop().existingStoneBuildView()), ConfigTypes::STONE_REMOVE);
    bus().dispatchEvent(EventName::SHOW_UI_BUILD, std::nullopt);
    EXPECT_TRUE(forgingShown());
    EXPECT_FALSE(gemsShown());
    // The way back keeps the position too.
    EXPECT_EQ(workshop().existingBuildView()->x(), 150);
}

TEST_F(WorkshopWindows, TheReRollRefiningAndSublimationTabsShowTheirPanels) {
    ownRole().setLev(50);
    player.tap("__btn_buildView");
    // The re-roll tab is visited again at the end, which shows that its panel returns after
    // another has taken its place.
    for (const auto& [label, category, tab] : {std::tuple{"洗 炼", ConfigTypes::EQUIPMENT_XILIAN, 6},
                                               {"炼 化", ConfigTypes::EQUIPMENT_LIANHUA, 7},
                                               {"分 解", ConfigTypes::EQUIPMENT_DECOMPOSE, 5},
                                               {"洗 炼", ConfigTypes::EQUIPMENT_XILIAN, 6}}) {
        player.tapText(label);
        EXPECT_EQ(shownCategory(workshop().existingBuildView()), category) << label;
        EXPECT_EQ(selectedTab("buildWindow"), tab) << label;
    }
    // The tab's label has a space between the two characters and this text has none, so it is the
    // panel that is being found.
    EXPECT_TRUE(screen.within("buildWindow").shows("洗炼"));
    player.tap("buildWindow/p_1");
    ASSERT_TRUE(gemsShown());
    // Searches inside the gem window and takes the first match, so a like-named text in another
    // window cannot be tapped by mistake.
    player.tap(screen.within("stoneBuildWindow").findByText("升 华").at(0));
    EXPECT_EQ(shownCategory(workshop().existingStoneBuildView()), ConfigTypes::SUITEQUIP_COMPOSE);
    EXPECT_TRUE(screen.within("stoneBuildWindow").shows("待合成紫装"));
    player.tap(screen.within("stoneBuildWindow").findByText("镶 嵌").at(0));
    EXPECT_EQ(shownCategory(workshop().existingStoneBuildView()), ConfigTypes::MOSAIC_STONE);
}

TEST_F(WorkshopWindows, IndicesPickTabsAndThoseOfNoTabChangeNothing) {
    ownRole().setLev(50);
    Heard smelt(bus(), EventName::SHOW_UI_GOODSSMELT);
    Heard bless(bus(), EventName::SHOW_UI_BLESSVIEW);
    bus().dispatchEvent(EventName::SHOW_UI_BUILD, 2);
    EXPECT_EQ(shownCategory(workshop().existingBuildView()), ConfigTypes::EQUIPMENT_APPRAISAL);
    // The same event on the open window closes it, so the next one opens it anew. Index 6 picks no
    // panel, and the window shows strengthening and not the appraisal seen before.
    bus().dispatchEvent(EventName::SHOW_UI_BUILD, 2);
    bus().dispatchEvent(EventName::SHOW_UI_BUILD, 6);
    ASSERT_TRUE(forgingShown());
    EXPECT_EQ(shownCategory(workshop().existingBuildView()), ConfigTypes::EQUIPMENT_STRENGTHEN);
    for (const auto& [index, category] :
         {std::pair{7, ConfigTypes::EQUIPMENT_XILIAN}, {8, ConfigTypes::EQUIPMENT_LIANHUA}}) {
        bus().dispatchEvent(EventName::SHOW_UI_BUILD, 2);
        // Indices of the event are not tab positions: 7 and 8 lead to the panels that lie at tabs
        // 6 and 7.
        bus().dispatchEvent(EventName::SHOW_UI_BUILD, index);
        EXPECT_EQ(shownCategory(workshop().existingBuildView()), category) << index;
    }
    bus().dispatchEvent(EventName::SHOW_UI_BUILD, 2);
    bus().dispatchEvent(EventName::SHOW_UI_STONEBUILD, 7);
    EXPECT_EQ(shownCategory(workshop().existingStoneBuildView()), ConfigTypes::SUITEQUIP_COMPOSE);
    // The same holds in the gem window, where index 7 lights tab 4.
    EXPECT_EQ(selectedTab("stoneBuildWindow"), 4);
    workshop().existingStoneBuildView()->setIsPop(false);

    bus().dispatchEvent(EventName::SHOW_UI_STONEBUILD, 4);
    EXPECT_EQ(shownCategory(workshop().existingStoneBuildView()), ConfigTypes::EQUIPMENT_EQ2PURPLE);
    // Index 4 shows a panel that has no tab, so none is lit. Tapping a tab afterwards must still
    // lead away from it.
    EXPECT_EQ(selectedTab("stoneBuildWindow"), -1);
    player.tap(screen.within("stoneBuildWindow").findByText("合 成").at(0));
    EXPECT_EQ(shownCategory(workshop().existingStoneBuildView()), ConfigTypes::STONE_COMPOSE);
    for (const int index : {5, 6}) {
        // The window is closed before each event, so the event opens it and does not shut it.
        workshop().existingStoneBuildView()->setIsPop(false);
        bus().dispatchEvent(EventName::SHOW_UI_STONEBUILD, index);
        ASSERT_TRUE(gemsShown());
        EXPECT_EQ(shownCategory(workshop().existingStoneBuildView()), ConfigTypes::STONE_COMPOSE);
    }
    // Three indices without a panel were sent, 6 to the forging window and 5 and 6 to the gem
    // window. Between them they raise each of the two events once.
    EXPECT_EQ(smelt.count(), 1);
    EXPECT_EQ(bless.count(), 1);
}

TEST_F(WorkshopWindows, TheBagMenuOfAStoneOpensTheTabOfItsOperation) {
    const SampleItem stone{.id = 602, .typeId = 21100, .count = 2};
    const SampleItem identifyStone{.id = 603, .typeId = 21000, .count = 1};
    stockBag(server, {sword, stone, identifyStone});
    // One level below appraisal. The stone for identifying is refused with a message and no
    // window, while the one for strengthening opens its tab.
    ownRole().setLev(37);
    bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    player.tapItem(identifyStone).tapText("鉴定装备");
    EXPECT_TRUE(screen.shows("38级开启装备鉴定功能！"));
    EXPECT_FALSE(forgingShown());
    player.tapItem(stone).tapText("强化装备");
    ASSERT_TRUE(forgingShown());
    EXPECT_EQ(shownCategory(workshop().existingBuildView()), ConfigTypes::EQUIPMENT_STRENGTHEN);
}

TEST_F(WorkshopWindows, TheStrengthenQuestsArrowLeadsFromTheListToTheButtonAndEndsWithTheWindow) {
    // Set before the window opens, as the arrow is looked for right after that.
    TaskController::getInstance().isStrengthenGuide = true;
    player.tap("__btn_buildView");
    // Keeping a reference to the arrow lets one object be followed through its three places, and
    // be asked for its parent after the window has let it go.
    const Ref<DisplayObject> arrow = screen.get("buildWindow/guideArrow");
    EXPECT_EQ(std::pair(arrow->x(), arrow->y()), std::pair(285.0, 50.0));
    player.tapText("背包").tap("candidates/" + std::to_string(sword.id));
    EXPECT_EQ(std::pair(arrow->x(), arrow->y()), std::pair(-60.0, 310.0));
    player.tap("strengthenPanel/btnSynthesis");
    EXPECT_EQ(std::pair(arrow->x(), arrow->y()), std::pair(630.0, -60.0));
    // Hiding the window ends the guide: the flag is cleared and the arrow is taken off the stage.
    workshop().hideShownWindow();
    EXPECT_FALSE(TaskController::getInstance().isStrengthenGuide);
    EXPECT_FALSE(arrow->parent());
}

TEST_F(WorkshopWindows, QuestLinksOpenTheTabsTheyName) {
    ownRole().setLev(50);
    bus().dispatchEvent(EventName::WAYFINDING, std::string("14"));
    ASSERT_TRUE(forgingShown());
    EXPECT_EQ(shownCategory(workshop().existingBuildView()), ConfigTypes::ATTACH_MAGIC);
    // The forging window is open, so this link closes it. The same link sent again opens it, now
    // on strengthening.
    bus().dispatchEvent(EventName::WAYFINDING, std::string("16"));
    EXPECT_FALSE(forgingShown());
    bus().dispatchEvent(EventName::WAYFINDING, std::string("16"));
    EXPECT_EQ(shownCategory(workshop().existingBuildView()), ConfigTypes::EQUIPMENT_STRENGTHEN);
}

TEST_F(WorkshopWindows, AFastBuyCellOffersNothingThatTheIngotsCannotCover) {
    // The cell is placed on the UI layer directly, without the window that would normally hold it.
    const auto cell = make<BuyGoodView>(21100);
    cell->setData(Good{.mallType = 1, .id = 21100, .name = "强化石", .cost = 3'000'000});
    LayerManager::uiLayer()->addChild(cell);
    // 999 pieces cost more than an int holds; the total must not wrap round to a price the player can pay.
    screen.within(cell).get<CustomTextInput>("quantity")->setText("999");
    player.tapLink("buy");
    EXPECT_FALSE(screen.shows("确定购买"));
}

TEST_F(WorkshopWindows, TheWindowsThatItsTabsOpenedCloseWithTheForgingWindow) {
    ownRole().setLev(45);
    // Three ways of leaving the forging window, each starting from a freshly opened one with both
    // further windows up.
    for (const char* how : {"close button", "hot key", "gems button"}) {
        player.tap("__btn_buildView");
        ASSERT_TRUE(forgingShown()) << how;
        player.tapText("修 炼");
        player.tapText("熔 合");
        advance(400);
        ASSERT_TRUE(screen.has("equipUpgradeWindow")) << how;
        // The fusion window brings a bag window with it, which has to go as well.
        ASSERT_TRUE(screen.has("equipBagWindow")) << how;
        // Compares the characters. Two plain pointers would be compared by address.
        if (how == std::string_view{"close button"}) {
            player.tap("buildWindow/closeBtn");
        } else if (how == std::string_view{"hot key"}) {
            bus().dispatchEvent(EventName::SHOW_UI_BUILD, std::nullopt);
        } else {
            player.tap("buildWindow/p_1");
            ASSERT_TRUE(gemsShown());
            // The gems button leaves the gem window open, so this tap closes that one too. It must
            // not bring the forging window back.
            player.tap("__btn_buildView");
        }
        // Past the moment in which a tap where a window has gone by itself goes to nobody.
        advance(PopManage::kReachMilliseconds + 100);
        EXPECT_FALSE(forgingShown()) << how;
        EXPECT_FALSE(screen.has("equipUpgradeWindow")) << how;
        EXPECT_FALSE(screen.has("equipComposeWindow")) << how;
        EXPECT_FALSE(screen.has("equipBagWindow")) << how;
    }

    // A fusion window opened elsewhere, by an NPC or a quest, is not the forging window's to close.
    bus().dispatchEvent(EventName::SHOW_UI_EQUIPCOMPOSE);
    player.tap("__btn_buildView");
    player.tap("buildWindow/closeBtn");
    EXPECT_TRUE(screen.has("equipComposeWindow"));
}

/// The windows that the forging window's 修 炼 and 熔 合 tabs open, over the forging window that stays open.
class TheForgingWindowsPopUps : public WorkshopWindows, public testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        // Resized before the base setup, so that the world is entered and its windows are laid out
        // at the size under test.
        deviceWindow.resize(GetParam());
        WorkshopWindows::SetUp();
    }

    /// None of the windows hides a tab of the forging window or its close button.
    void expectTheForgingWindowClear(const std::vector<std::string>& windows, const std::string& when) {
        const Ref<WorkshopWindow> forging = workshop().existingBuildView();
        // The tabs are taken from the window as it stands, so a tab added later is checked without
        // a change here.
        const auto tabs = screen.find<Sprite>("buildWindow/workshopTabs");
        ASSERT_TRUE(tabs);
        std::vector<Ref<DisplayObject>> parts{forging->closeBtn};
        for (int index = 0; index < tabs->numChildren(); ++index) {
            parts.push_back(tabs->getChildAt(index));
        }
        for (const std::string& name : windows) {
            const auto window = screen.find<PopContainer>(name);
            ASSERT_TRUE(window) << name;
            // Stage bounds put windows and parts into one coordinate system. The whole rectangle
            // counts, so even a see-through margin over a tab is a failure.
            const Rect over = window->stageBounds();
            for (const Ref<DisplayObject>& part : parts) {
                EXPECT_FALSE(over.intersects(part->stageBounds()))
                    << when << ": " << name << " covers " << describe(*part) << " of the forging window";
            }
            // Not each window need have a close button or show it. Where there is one, it must be
            // reachable and not lie under another window.
            if (window->closeBtn && window->closeBtn->isShown()) {
                EXPECT_TRUE(player.canReach(window->closeBtn)) << name;
            }
        }
    }
};

TEST_P(TheForgingWindowsPopUps, CultivationAndFusionLeaveTheForgingWindowsTabsAndCloseButtonClear) {
    ownRole().setLev(45);
    player.tap("__btn_buildView");
    ASSERT_TRUE(forgingShown());
    player.tapText("修 炼");
    advance(400);
    screen.shot(fmt::format("workshop-cultivation-over-forging-{}", GetParam().width));
    expectTheForgingWindowClear({"equipUpgradeWindow"}, "修炼");
    player.tap("equipUpgradeWindow/closeBtn");
    // Stops here if cultivation is still open, since it would disturb the layout that is measured
    // next.
    ASSERT_FALSE(screen.has("equipUpgradeWindow"));

    player.tapText("熔 合");
    advance(400);
    screen.shot(fmt::format("workshop-fusion-over-forging-{}", GetParam().width));
    expectTheForgingWindowClear({"equipComposeWindow", "equipBagWindow"}, "熔合");
    player.tap("equipComposeWindow/closeBtn");
    // The bag window belongs to the fusion window and closes with it, while the forging window
    // below stays open.
    EXPECT_FALSE(screen.has("equipBagWindow"));
    EXPECT_TRUE(forgingShown());
}

INSTANTIATE_TEST_SUITE_P(Screens, TheForgingWindowsPopUps,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.width); });

} // namespace
} // namespace korivan::test
