/*
 * Builds crowded sample scenes from the UI kit and saves each as a picture, with automatic checks
 * only for the window's edges. ShowWindow assembles a whole window in its constructor, while the
 * other scenes place menus, messages and the loading screen on the layers directly. The fixture
 * takes the window size as its parameter, so each test runs once for each size listed at the end.
 * Every scene ends in shot(), which lets time pass before it captures the screen.
 */
#include "formats/Xml.hpp"
#include "harness/GameViewTest.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/framework/TitleWindow.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/MultipleIconSlot.hpp"
#include "ui/icons/ShortCutCD.hpp"
#include "ui/messages/BigMessage.hpp"
#include "ui/messages/Message.hpp"
#include "ui/navigation/CustomBtnMenu.hpp"
#include "ui/navigation/CustomDownMenu.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/tree/Tree.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomNumber.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/ExtendSprite.hpp"
#include "ui/windows/Loading.hpp"
#include "ui/windows/PopContainer.hpp"
#include "ui/windows/PopUpManager.hpp"
#include "ui/windows/ResLoading.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

// A sample window laid out by hand in its own 760 by 430 coordinates. Children added later are
// drawn above earlier ones, so the order of calls in the constructor matters: the large background
// has to go in before the tree, the grid and the pane, or it would cover them.
class ShowWindow : public PopContainer {
public:
    ShowWindow() {
        setSize(760, 430);
        setTextTitle("百宝阁");
        const auto tabs = place<CustomTabBar>(*this, 0, 16, 2, 2, 20);
        tabs->setTab({{"任务", 80}, {"可接任务", 110}, {"委托", 80}});
        tabs->setIndex(0);
        // The background spans x from 12 to 748 and y from 52 to 378. The tree starts at (22, 62)
        // and the pane ends at (484 + 254, 62 + 306) = (738, 368), which leaves a border of 10 all
        // round. Moving one of them means adjusting the others.
        placeSymbol(*this, "commonBg1", 12, 52, 736, 326);
        addTree();
        addGrid();
        addPane();
        place<CustomPages>(*this, 0, 388, 7, 3)->centerOn(380);
        addButton(*this, "确定", {.x = 660, .y = 385});
        placeSymbol(*this, "icon_gold", 24, 393);
        place<CustomNumber>(*this, 50, 388, 128650, 1, 4);
    }

private:
    void addTree() {
        const auto tree = place<Tree>(*this, 22, 62, 3);
        tree->setSize(220, 306);
        tree->setDataProvider(make<TreeDataProvider>(Xml::parse(
            R"(<r><n label="主线任务"><n id="1" label="初入仙途"/><n label="拜见掌门"/></n>)"
            R"(<n label="支线任务"><n label="采集灵草"/></n><n label="日常任务"><n label="除妖"/></n></r>)")));
        // The tree selects by row, and the entry's row exists only while its group is open.
        // showNode opens the group and returns that row, which is then selected.
        tree->setSelectedIndex(tree->showNode(tree->findNode("id", "1")));
    }

    void addGrid() {
        const auto grid = place<MultipleIconSlot>(*this, 254, 62, "grid", nullptr, 7, 5, 9, 9);
        grid->setOffset(2, 2);
        // The backgrounds go in before the icons, so the icons are drawn on top. The step of 44 is
        // the 35 of a cell plus the gap of 9 given to the grid, and must change with it. Cell 7,
        // for example, is in row 1 and column 2, at (88, 44).
        for (int cell = 0; cell < 35; ++cell) {
            const int row = cell / 5;
            placeSymbol(*grid, "grideBg", cell % 5 * 44, row * 44);
        }
        // A sword, gems and gourds of the sample world, and one whose picture is missing.
        const std::pair<int, const char*> items[] = {{19002, "1"}, {21300, "20"}, {23004, "999"}, {1, "5"}};
        for (const auto& [picture, count] : items) {
            grid->putIn(IconFactory::createItemIcon(picture, 1, "", count));
        }
        const auto sweep = ShortCutCD::create();
        // Stopped on a fixed frame, so the picture does not depend on how much time has passed.
        // With no position set, the sweep lies at the grid's origin, over the first cell.
        sweep->gotoAndStop(35);
        grid->addChild(sweep);
    }

    void addPane() {
        const auto pane = place<CustomVScrollPane>(*this, 484, 62, 254, 306, 3);
        pane->setContent(make<ScrollPaneContent>());
        for (int rank = 1; rank <= 12; ++rank) {
            const auto row = make<Sprite>();
            addLabel(*row, fmt::format("第{}名　青云弟子", rank), {.x = 8, .y = 6});
            placeSymbol(*row, "separator", 0, 34, 234);
            pane->content()->addRow(row, 6);
        }
        // The rows were added to the content and not through the pane, so the update comes after
        // the last of them.
        pane->update();
    }
};

/// Saves pictures of the kit on a small, a middling and a large screen, for a person to judge.
class KitGallery : public GameViewTest, public testing::WithParamInterface<WindowSize> {
public:
    KitGallery() : GameViewTest(GetParam()) {
        // The base class is constructed first with this run's window size, so StageProxy already
        // gives the right width and height here.
        const Rect all(0, 0, StageProxy::width(), StageProxy::height());
        LayerManager::sceneLayer()->graphics().fillRect(all, 0x5B7A52);
    }

    void shot(std::string_view name) {
        advance(600);
        // The width in the name keeps the pictures of the different screens from overwriting one
        // another.
        screen.shot(fmt::format("kit-{}-{}", name, GetParam().width));
    }
};

TEST_P(KitGallery, AWindowStaysOnTheScreen) {
    const auto window = makeScaled<ShowWindow>();
    window->setIsPop(true);
    shot("window");
    EXPECT_GE(window->stageBounds().top(), 0);
    // The window is scaled, so its lower edge, 430 in its own coordinates, is converted to stage
    // coordinates before the comparison.
    EXPECT_LE(window->localToGlobal({0, 430}).y, StageProxy::height());

    Alert::show("确定要花费<font color='#FFFF00'>20元宝</font>刷新任务吗？", "", Alert::kYesNoNever);
    shot("alert");
    Alert::show("本游戏适合十八岁以上玩家。", "用户声明", Alert::kAgreement);
    shot("agreement");
}

TEST_P(KitGallery, MenusPanelsAndTheWaitPopUp) {
    Sprite& layer = *LayerManager::windowLayer();
    place<CustomBtnMenu>(layer, 10, 10, std::vector<MenuEntry>{{"使用", "a"}, {"拆分", "b"}, {"丢弃", "c"}})
        ->resetButtons();
    place<CustomDownMenu>(layer, 110, 10)->setBtn({"查看资料", "私聊", "加为好友", "邀请组队", "交易"});
    const auto panel = place<ExtendSprite>(layer, 560, 30);
    panel->setSize(230, 100);
    panel->setImageTitle("t2_12");
    place<framework::TitleWindow>(layer, 20, 260)->setTitle("标题");
    const auto loading = PopUpManager::createPopUp<Loading>();
    loading->setText("正在加载");
    loading->setProgress(1, 3);
    shot("menus");
}

TEST_P(KitGallery, Messages) {
    // A short and a long toast, followed by one line through each of the other entrances, so that
    // a single picture shows how they share the screen.
    Message::show("获得经验 1200");
    Message::show("您的背包已满，请先整理背包再来领取奖励");
    Message::play("传闻：<font color='#00FF00'>青云子</font>击败了九尾妖狐！");
    Message::display("系统公告：帮战将于十分钟后开始", Message::kYellow, 2);
    Message::displayBless({"祝百年好合", "祝早生贵子"}, Message::kYellow, 2);
    Message::addfix("正在吹东风");
    shot("messages");

    // The big message stands where the fixed line does; the two never meet in the game.
    Message::fix();
    BigMessage::getInstance().Show("混沌初开，天地始分", 2, BigMessage::YELLOW);
    shot("story");
}

TEST_P(KitGallery, TheLoadingScreen) {
    ResLoading& loading = ResLoading::getInstance();
    LayerManager::resLoadingLayer()->addChild(&loading);
    loading.setText("正在加载物品数据");
    // The two progress values differ, 12 of 40 being 30 percent against 62 percent, so they can be
    // told apart in the picture.
    loading.setProgress(12, 40);
    loading.setProgressSingle(62, 100);
    shot("loading");
}

INSTANTIATE_TEST_SUITE_P(Screens, KitGallery,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.width); });

} // namespace
} // namespace korivan::test
