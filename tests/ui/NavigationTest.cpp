/*
 * Operates tab bars, pagers, menus and trees with simulated taps, keys and time, and checks both
 * their state and the events they send. Heard records those events: all keeps the whole list,
 * while take also empties it, so that a later check sees only what came after. The fixture starts
 * in touch mode, and the one test of hovering switches to the mouse itself. The page arithmetic
 * behind the paged list is tested apart, without a screen.
 */
#include "formats/Xml.hpp"
#include "harness/GameViewTest.hpp"
#include "harness/Heard.hpp"
#include "ui/LayerManager.hpp"
#include "ui/navigation/CustomBtnMenu.hpp"
#include "ui/navigation/CustomDownMenu.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/navigation/PagingListComponent.hpp"
#include "ui/navigation/paging.hpp"
#include "ui/place.hpp"
#include "ui/tree/Tree.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

class Navigation : public GameViewTest {
public:
    Navigation() { player.useTouch(); }

    static Sprite& layer() { return *LayerManager::windowLayer(); }
    // Three top-level nodes, closed at first: a group with two entries, a group with another group
    // inside it, and a node without children, which behaves as an entry. Row counts and indices in
    // the tree tests depend on this shape.
    static Ref<Tree> questTree() {
        auto tree = layer().add<Tree>(3);
        tree->setDataProvider(make<TreeDataProvider>(Xml::parse(
            R"(<root><n id="5" label="主线"><n id="17" label="甲"/><n id="18" label="boss"/></n>)"
            R"(<n id="6" label="支线"><n id="7" label="深处"><n id="20" label="丙"/></n></n><n id="9" label="空"/></root>)")));
        return tree;
    }
};

TEST_F(Navigation, TheTabBarReportsOnlyAChangeAndKeepsItsSelectionOverRebuilds) {
    const auto bar = layer().add<CustomTabBar>(-3);
    Heard chosen(*bar, CustomTabBar::TAB_CHANGE);
    bar->setTab({{"甲", 64}, {"乙", 64}, {"丙", 64}});
    EXPECT_EQ(bar->tabAt(1)->x(), 103);
    player.tapText("丙").tapText("丙");
    // An empty list leaves the existing tabs and their selection in place.
    bar->setTab({});
    EXPECT_TRUE(bar->tabAt(2)->selected());
    bar->setIndex(7);
    EXPECT_FALSE(bar->tabAt(2)->selected()) << "a page without a tab takes the highlight away";
    EXPECT_EQ(bar->getIndex(), 7);
    // Index 7 has no tab among these two, so the rebuild falls back to 0 and reports it. The later
    // rebuild finds index 1 still valid and reports nothing, which explains the sequence 2, 7, 0,
    // 1.
    bar->setTab({{"甲"}, {"乙"}});
    player.tapText("乙");
    bar->setTab({{"甲"}, {"乙"}, {"丙"}});
    EXPECT_TRUE(bar->tabAt(1)->selected());
    EXPECT_THAT(chosen.take(), ElementsAre(2, 7, 0, 1));

    bar->setIsClick(false);
    // With clicks switched off, no tab is highlighted and the tap is not reported.
    player.tap({60, 18});
    EXPECT_FALSE(bar->tabAt(0)->selected() || bar->tabAt(1)->selected());
    bar->setIsClick(true);
    bar->setAble(1, 1);
    EXPECT_TRUE(bar->tabAt(1)->selected() && !bar->tabAt(0)->enabled());
    bar->setAble(1, 0);
    player.tapText("甲");
    EXPECT_THAT(chosen.take(), ElementsAre(0));
}

TEST_F(Navigation, ThePagerDoesNothingAtItsBounds) {
    const auto pager = layer().add<CustomPages>();
    Heard pages(*pager, CustomPages::PAGES_CHANGE);
    pager->update(2, 1);
    player.tap("btn_pagePrev").tap("btn_pageNext").tap("btn_pageNext");
    EXPECT_TRUE(screen.showsExactly("2 / 2"));
    pager->reset();
    // The update reports 1, the first step forward 2 and the reset 1. The step back on page 1 and
    // the second step forward on page 2 of 2 send nothing.
    EXPECT_THAT(pages.all, ElementsAre(1, 2, 1));
}

TEST_F(Navigation, APagedListShowsOneSliceAndKeepsItsRowsForAnEmptyCollection) {
    const auto list = make<List>();
    const auto pager = layer().add<PagingListComponent>(list, 2);
    pager->setRows(std::vector{10, 11, 12, 13, 14});
    player.tap("btn_pageNext");
    // With two rows to a page, the second page starts at index 2, which holds 12.
    EXPECT_EQ(list->getItemAt(0)->as<int>(), 12);
    // Five rows make three pages, so 9 is held to 3.
    pager->jump(9);
    EXPECT_TRUE(screen.showsExactly("3 / 3"));

    pager->setRows(std::vector<int>{});
    pager->jump(4);
    EXPECT_TRUE(screen.showsExactly("1 / 0"));
    // The last page showed a single row, and an empty collection leaves that row in the list.
    EXPECT_EQ(list->length(), 1);
}

TEST(Paging, CountsPagesAndCutsOnePageOutOfAList) {
    struct Case {
        int count, page;
        int pages, first, end;
    };
    for (const auto [count, page, pages, first, end] : {
             Case{0, 1, 1, 0, 0}, // an empty list has one, empty page
             Case{5, 1, 2, 0, 3}, // a full page
             Case{5, 2, 2, 3, 5}, // the last is cut short
             Case{6, 2, 2, 3, 6}, // or exactly full
             Case{5, 3, 2, 5, 5}, // past the end
             Case{5, 0, 2, 0, 0}, // before the start
         }) {
        SCOPED_TRACE(testing::Message() << count << " entries, page " << page);
        EXPECT_EQ(pageCount(count, 3), pages);
        // The span excludes its end, and both ends are kept within the list. Page 3 would start at
        // (3 - 1) * 3 = 6 but is held to the count of 5, and page 0 is held to 0, so each gives an
        // empty span.
        const PageSpan span = pageSpan(page, 3, count);
        EXPECT_EQ(span.first, first);
        EXPECT_EQ(span.end, end);
    }
}

TEST_F(Navigation, TheActionMenuHidesAddsAndResetsItems) {
    const auto menu = layer().add<CustomBtnMenu>(std::vector<MenuEntry>{
        {"使用", "use"}, {"拆分", "split"}, {"出售", "sell"}, {"展示", "show"}, {"丢弃", "drop"}});
    Heard clicks(*menu, EventName::MENU_BUTTON_CLICK);
    EXPECT_DOUBLE_EQ(menu->height(), 295);
    menu->resetButtons();
    menu->hideButtons({"拆分", "拆分"});
    // Each button takes up 55. The repeated name counts once, so four buttons stay and give 230;
    // the two added below bring it to 340.
    EXPECT_DOUBLE_EQ(menu->background()->height(), 230);
    menu->addButtons({{"旧的", "old"}});
    // A second call replaces the buttons added by the first, so "old" disappears.
    menu->addButtons({{"强化装备", "forge"}, {"宝石合成", "gem"}});
    EXPECT_DOUBLE_EQ(menu->background()->height(), 340);
    EXPECT_EQ(screen.get("gem")->y(), 65);
    EXPECT_FALSE(screen.has("old") || screen.has("split"));
    menu->changeBtnLabel("use", "装备");
    player.tap("use");
    EXPECT_EQ(clicks.last().buttonName, "use");

    menu->resetButtons();
    // The reset brings back the hidden button and drops the added ones, but a changed label stays
    // changed.
    EXPECT_THAT(screen.texts(), ElementsAre("装备", "拆分", "出售", "展示", "丢弃"));
}

TEST_F(Navigation, ThePopUpMenuGoesAfterAChoiceAfterSixSecondsOrWhenItIsLeft) {
    const auto menu = layer().add<CustomDownMenu>();
    Heard chosen(*menu, CustomDownMenu::DOWN_MENU_CHANGE);
    menu->setBtn(std::vector<std::string>(14, "选项"));
    EXPECT_EQ(screen.get("b_13")->position(), Point(95, 232));
    EXPECT_DOUBLE_EQ(menu->height(), 295);
    player.tap("b_4").tap({600, 400});
    EXPECT_THAT(chosen.all, ElementsAre(4));
    EXPECT_FALSE(menu->parent());

    layer().addChild(menu);
    menu->setTimer();
    advance(4000);
    // A second call does not restart a running countdown: 4000 + 2100 ms is past six seconds from
    // the first call, though only 2.1 seconds from this one.
    menu->setTimer();
    advance(2100);
    EXPECT_FALSE(menu->parent());

    // Taken off before its time and shown again, it has six seconds of its own.
    layer().addChild(menu);
    menu->setTimer();
    advance(4000);
    menu->removeThis();
    layer().addChild(menu);
    menu->setTimer();
    advance(4000);
    EXPECT_TRUE(menu->parent());
    advance(2100);
    EXPECT_FALSE(menu->parent());

    layer().addChild(menu);
    menu->setTimer();
    player.useTouch(false).moveTo("b_0");
    // A mouse resting on the menu keeps it open beyond its six seconds, and moving away closes it
    // at once.
    advance(7000);
    EXPECT_TRUE(menu->parent());
    player.moveTo({600, 400});
    EXPECT_FALSE(menu->parent());
}

TEST_F(Navigation, TappingATreeOpensGroupsAndReportsEntries) {
    const auto tree = questTree();
    Heard leaves(*tree, TreeEvent::CLICK_LEAF_NODE);
    player.tapText("主线").tapText("甲");
    EXPECT_EQ(tree->length(), 5);
    EXPECT_EQ(leaves.last().params.id, "17");
    EXPECT_EQ(leaves.last().params.parentId, "5");
    // The second tap closes the group, leaving three rows. The entry at the top level has no
    // parent, so its parent id is absent.
    player.tapText("主线").tapText("空");
    EXPECT_EQ(tree->length(), 3);
    EXPECT_EQ(leaves.last().params.parentId, std::nullopt);
    EXPECT_EQ(leaves.count(), 2);
}

TEST_F(Navigation, ATreeFindsAndRevealsNodesOfClosedGroups) {
    const auto tree = questTree();
    EXPECT_EQ(tree->showNode(tree->findNode("id", "99")), -1);
    // Both enclosing groups are opened on the way, which puts the node below rows 0, 1 and 2.
    EXPECT_EQ(tree->showNode(tree->findNode("id", "20")), 3);
    tree->openAllNodes();
    EXPECT_EQ(tree->length(), 7);
    tree->findNode("id", "7")->removeNode();
    // Removing a group takes its child along, so seven rows become five.
    EXPECT_EQ(tree->length(), 5);
    tree->closeAllNodes();
    tree->setLabelField("@id");
    EXPECT_THAT(screen.texts(), testing::UnorderedElementsAre("5", "6", "9"));

    EXPECT_THROW(tree->setRows(std::vector{1}), std::invalid_argument);
    const auto withText = make<TreeDataProvider>(Xml::parse(R"(<r><node label="a">text</node></r>)"));
    // Text inside an element counts as a child, so the element becomes a branch with one leaf.
    EXPECT_EQ(withText->nodeAt(0).as<BranchNode>()->children().at(0)->nodeType(), "leafNode");
}

TEST_F(Navigation, ATreeAnswersEnterAndTypeAhead) {
    const auto tree = questTree();
    Heard opened(*tree, TreeEvent::ITEM_OPEN);
    player.tap({100, 300}).key(KeyCode::ENTER).key(KeyCode::ENTER).key('B');
    EXPECT_EQ(opened.count(), 1);
    // The letter matches "boss" regardless of case. Row 2 also shows that the first group is open,
    // since its heading is row 0 and its first entry row 1.
    EXPECT_EQ(tree->selectedIndex(), 2);
    player.key(KeyCode::PAGE_DOWN);
    // Five rows are showing, so paging down stops at the last, index 4.
    EXPECT_EQ(tree->selectedIndex(), 4);
}

} // namespace
} // namespace korivan::test
