#include "core/GameDispatcher.hpp"
#include "game/actors/Player.hpp"
#include "game/bag/events.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/dungeons/records.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/view/anniversary/AnniversaryBlessBoard.hpp"
#include "game/festivals/view/recharge/RechargeBlessView.hpp"
#include "game/festivals/view/valentine/ConfessionView.hpp"
#include "game/festivals/view/valentine/RollBookView.hpp"
#include "game/festivals/view/yuanxiao/CaiDengMiView.hpp"
#include "game/guide/view/GrowUpView.hpp"
#include "game/hud/events.hpp"
#include "game/hud/view/PhaseView.hpp"
#include "game/hud/view/SettingView.hpp"
#include "game/role/view/EquipItem.hpp"
#include "game/role/view/FigurePage1.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/tips/TipsCanvas.hpp"
#include "game/workshop/events.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "harness/menu.hpp"
#include "harness/sceneActors.hpp"
#include "harness/veterans.hpp"
#include "platform/Input.hpp"
#include "ui/LayerManager.hpp"
#include "ui/navigation/CustomBtnMenu.hpp"
#include "ui/navigation/CustomDownMenu.hpp"
#include "ui/windows/Closable.hpp"
#include "ui/windows/ExtendSprite.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

constexpr const char* kLeaveQuestion = "继续游戏";

/// The names of what the player sees open and could close with a button of its own, back to front.
std::vector<std::string> closableOnScreen() {
    std::vector<std::string> open;
    for (int which = 0; which <= static_cast<int>(Layer::Plot); ++which) {
        const Ref<Sprite> layer = LayerManager::layer(static_cast<Layer>(which));
        for (int index = 0; layer && index < layer->numChildren(); ++index) {
            const Ref<DisplayObject> child = layer->getChildAt(index);
            const auto* closable = dynamic_cast<const Closable*>(child.get());
            const Ref<DisplayObject> button = closable ? closable->closeButton() : nullptr;
            if (child->isShown() && button && button->isShown()) {
                open.push_back(child->name());
            }
        }
    }
    return open;
}

/// Escape takes away the front one of them and leaves the rest as they were.
void expectEscapeClosesTheFrontOne(Player& player, ClientTest& test, const std::string& when) {
    std::vector<std::string> before = closableOnScreen();
    ASSERT_FALSE(before.empty()) << when;
    player.key(KeyCode::ESCAPE);
    test.advance(300);
    const std::string front = before.back();
    before.pop_back();
    EXPECT_EQ(closableOnScreen(), before) << when << ": Escape was to close " << front << " only";
    EXPECT_FALSE(test.screen.shows(kLeaveQuestion))
        << when << ": the leave question came while " << front << " was open";
}

class EscapeOverBoards : public InWorld {};

TEST_F(EscapeOverBoards, ClosesTheFrontBoardOrWindowThroughItsButtonOneAtATimeAndAsksToLeaveLast) {
    KaiFuActivityController& events = KaiFuActivityController::getInstance();
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    advance(300);
    events.rechargeBlessView()->setIsPop(true);
    events.confessionView()->setIsPop(true);
    events.caidengmiView()->setIsPop(true);
    events.blessBoard()->setIsPop(true);
    events.rollbookView()->setIsPop(true);
    advance(300);
    const std::vector<std::string> open = closableOnScreen();
    ASSERT_EQ(open.size(), 6U) << "the bag and five boards";
    EXPECT_EQ(std::vector(open.begin() + 1, open.end()),
              (std::vector<std::string>{"rechargeBlessView", "confessionView", "caidengmiView", "blessBoard",
                                        "rollBookView"}));
    screen.shot("escape-boards");

    for (int round = 0; round < 6; ++round) {
        expectEscapeClosesTheFrontOne(player, *this, fmt::format("Escape {}", round + 1));
    }
    // Their own state goes as their close buttons take it.
    EXPECT_FALSE(events.rollbookView()->isPop());
    EXPECT_FALSE(events.blessBoard()->isPop());
    EXPECT_FALSE(events.caidengmiView()->isPop());
    EXPECT_FALSE(events.confessionView()->isPop());
    EXPECT_FALSE(events.rechargeBlessView()->isPop());

    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_TRUE(screen.shows(kLeaveQuestion)) << "with nothing left open Escape asks to leave";
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_FALSE(screen.shows(kLeaveQuestion));
}

// A key held down repeats, but it is one press: it takes the front board away and nothing more, and no
// question to leave comes.
TEST_F(EscapeOverBoards, AHeldEscapeClosesOnlyTheFrontOne) {
    KaiFuActivityController& events = KaiFuActivityController::getInstance();
    events.confessionView()->setIsPop(true);
    events.caidengmiView()->setIsPop(true);
    advance(300);
    player.holdKey(KeyCode::ESCAPE, 5);
    advance(300);
    EXPECT_EQ(closableOnScreen(), std::vector<std::string>{"confessionView"});
    EXPECT_FALSE(screen.shows(kLeaveQuestion));
    player.holdKey(KeyCode::ESCAPE, 5);
    advance(300);
    EXPECT_TRUE(closableOnScreen().empty());
    EXPECT_FALSE(screen.shows(kLeaveQuestion));
}

// A help panel that a window lays over itself (its 说明) goes first, and the window with the next Escape.
TEST_F(EscapeOverBoards, ClosesAWindowsHelpPanelBeforeTheWindow) {
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BUILD, 5);
    advance(300);
    const std::vector<std::string> open = closableOnScreen();
    ASSERT_EQ(open.size(), 1U) << "the workshop";
    player.within("decomposePanel").tap("helpBtn");
    advance(300);
    ASSERT_TRUE(screen.has<ExtendSprite>()) << "its 说明";
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_FALSE(screen.has<ExtendSprite>());
    EXPECT_EQ(closableOnScreen(), open) << "the workshop stays";
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_TRUE(closableOnScreen().empty());
    EXPECT_FALSE(screen.shows(kLeaveQuestion));
}

// A tapped item's tooltip and its menu of actions stand in front of the window: they go first, together, and
// the window with the next Escape. In the bag and in the character window, whose menus are their own.
TEST_F(EscapeOverBoards, ClosesAnItemsTooltipAndItsMenuBeforeTheWindow) {
    const SampleItem sword{.id = 601, .typeId = SampleGoods::kIronSword, .cell = 1};
    const SampleItem robe{.id = 602, .typeId = SampleGoods::kRobe, .cell = 2};
    stockBag(server, {sword});
    wear(server, {robe});
    server.clear();
    const TipsCanvas& tooltip = TipsCanvas::getInstance();
    struct Case {
        const char* window;
        std::function<void()> open;
        std::function<void()> tapItem;
    };
    const Case cases[] = {
        {"bag", [] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show); },
         [&] { player.tapItem(sword); }},
        {"character window",
         [&] {
             tapInMenu(*this, "__btn_1_figure");
             server.push(15010, bagWith({robe}, BagId::kWorn));
             server.push(15010, bagWith({}, BagId::kWarehouse));
             server.push(35010, SCMD35010{.a_id = role.d_id});
         },
         [&] {
             player.tap(screen.get<FigurePage1>()->itemAt(robe.cell));
             advance(500);
         }},
    };
    for (const Case& each : cases) {
        each.open();
        advance(300);
        server.clear();
        const std::vector<std::string> open = closableOnScreen();
        ASSERT_EQ(open.size(), 1U) << each.window;
        each.tapItem();
        ASSERT_TRUE(screen.has<CustomBtnMenu>()) << each.window << ": its menu of actions";
        ASSERT_TRUE(tooltip.isShown()) << each.window << ": its tooltip";
        screen.shot(std::string("escape-item-menu-") + (open.front()));

        player.key(KeyCode::ESCAPE);
        advance(300);
        EXPECT_FALSE(screen.has<CustomBtnMenu>()) << each.window;
        EXPECT_FALSE(tooltip.isShown()) << each.window;
        EXPECT_EQ(closableOnScreen(), open) << each.window << " stays";

        each.tapItem();
        EXPECT_TRUE(screen.has<CustomBtnMenu>()) << each.window << ": the item opens its menu again";
        player.key(KeyCode::ESCAPE);
        advance(300);
        player.key(KeyCode::ESCAPE);
        advance(300);
        EXPECT_TRUE(closableOnScreen().empty()) << each.window;
        EXPECT_FALSE(screen.shows(kLeaveQuestion)) << each.window;
    }
}

// 帮助 opens the handbook over the settings, whose 其他设置 folds away as it does: the first Escape closes
// the handbook in front, the next the settings.
TEST_F(EscapeOverBoards, ClosesTheHandbookOpenedFromTheSettingsBeforeTheSettings) {
    GameDispatcher::getInstance().dispatchEvent(EventName::SETTING_VIEW);
    advance(300);
    player.tapText("其他设置");
    advance(300);
    ASSERT_TRUE(screen.shows("关闭传闻消息"));
    player.tapText("帮助");
    advance(300);
    ASSERT_FALSE(screen.shows("关闭传闻消息")) << "其他设置 folds as the handbook opens";
    screen.shot("escape-handbook-over-settings");
    const std::vector<std::string> open = closableOnScreen();
    ASSERT_EQ(open.size(), 2U) << "the settings and the handbook";
    EXPECT_EQ(open.back(), screen.get<GrowUpView>()->name()) << "the handbook stands in front";
    EXPECT_EQ(open.front(), screen.get<SettingView>()->name());
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_FALSE(screen.has<GrowUpView>()) << "the first Escape closes the handbook";
    EXPECT_TRUE(screen.has<SettingView>()) << "the settings stay";
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_TRUE(closableOnScreen().empty());
    EXPECT_FALSE(screen.shows(kLeaveQuestion));
}

// A line sent leaves the caret in the chat's field, ready for the next: one Escape folds the panel all the
// same, as it would with no field in it.
TEST_F(EscapeOverBoards, FoldsTheOpenedChatAtTheFirstPressAfterALineWasSent) {
    player.tap("ChatAutoButton").fill("chatPanel/input", "大家好").key(KeyCode::ENTER);
    advance(300);
    ASSERT_TRUE(screen.has("chatPanel/input"));
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_FALSE(screen.has("chatPanel/input")) << "the first Escape was spent on leaving the field";
    EXPECT_FALSE(screen.shows(kLeaveQuestion));
}

// The chosen player's frame stays under the role's until the choice is let go: Escape lets it go, after the
// frame's menu in front of it, and asks to leave only with nothing chosen.
TEST_F(EscapeOverBoards, LetsTheChosenPlayerGoBeforeAskingToLeave) {
    constexpr int kOther = 7;
    server.push(12003, playerAt(kOther, {14, 22}, "林月如"));
    advance(2000);
    player.tap(Scene::getInstance().getPlayerById(kOther));
    ASSERT_TRUE(screen.has<PhaseView>());
    player.tap(screen.get<PhaseView>()->getChildAt(0));
    ASSERT_TRUE(screen.has<CustomDownMenu>());
    screen.shot("escape-chosen-player");

    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_FALSE(screen.has<CustomDownMenu>());
    EXPECT_TRUE(screen.has<PhaseView>()) << "the first Escape takes only the menu";
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_FALSE(screen.has<PhaseView>());
    EXPECT_FALSE(Scene::getInstance().clickTarget()) << "the choice goes with its frame";
    EXPECT_FALSE(screen.shows(kLeaveQuestion)) << "the leave question came while a player was chosen";
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_TRUE(screen.shows(kLeaveQuestion));
}

/// A veteran in the city.
class VeteranInTheCity : public BeforeStandIn {
protected:
    VeteranInTheCity() { makeVeteranInTheCity(role); }
};

TEST_F(VeteranInTheCity, EscapeLeavesTheArenaHallAsItsCloseButtonDoes) {
    enterWorld();
    advance(6000);
    for (int round = 0; round < 10 && !closableOnScreen().empty(); ++round) {
        player.key(KeyCode::ESCAPE);
        advance(300);
    }
    ASSERT_TRUE(closableOnScreen().empty());
    player.tap("ArenaEntranceIcon");
    settle();
    ASSERT_TRUE(screen.has("arenaLobby"));
    ASSERT_FALSE(LayerManager::uiLayer()->visible()) << "the hall hides the HUD";
    player.key(KeyCode::ESCAPE);
    settle();
    EXPECT_FALSE(screen.has("arenaLobby"));
    EXPECT_FALSE(screen.shows(kLeaveQuestion));
    EXPECT_TRUE(LayerManager::uiLayer()->visible()) << "the HUD comes back as the hall's close button has it";
}

/// With the daily hub open at entry, as the player finds it.
class EscapeAtEntry : public VeteranInTheCity, public testing::WithParamInterface<WindowSize> {};

TEST_P(EscapeAtEntry, ClosesTheBlessingWheelInFrontAndNeverBringsBackTheDismissedLeaveQuestion) {
    deviceWindow.resize(GetParam());
    enterWorld();
    DailyTaskController::getInstance().openAtEntry(1);
    advance(6000);
    // As the strip's 祈福 icon does, which the hub may cover.
    GameDispatcher::getInstance().dispatchEvent(EventName::ENTRANCE_RECHARGEBLESS);
    advance(500);
    ASSERT_TRUE(screen.has("rechargeBlessView"));
    player.key(KeyCode::BACK);
    advance(300);
    ASSERT_TRUE(screen.shows(kLeaveQuestion));
    player.tapText(kLeaveQuestion);
    advance(300);
    ASSERT_FALSE(screen.shows(kLeaveQuestion));
    screen.shot(fmt::format("escape-entry-{}", GetParam().width));

    std::vector<std::string> closed;
    for (int round = 0; round < 10 && !closableOnScreen().empty(); ++round) {
        closed.push_back(closableOnScreen().back());
        expectEscapeClosesTheFrontOne(player, *this, fmt::format("Escape {}", round + 1));
    }
    EXPECT_TRUE(closableOnScreen().empty());
    ASSERT_FALSE(closed.empty());
    EXPECT_EQ(closed.front(), "rechargeBlessView") << "the wheel was in front";
    EXPECT_THAT(closed, testing::Contains("dailyTaskWindow"));
}

INSTANTIATE_TEST_SUITE_P(Screens, EscapeAtEntry,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.width); });

} // namespace
} // namespace korivan::test
