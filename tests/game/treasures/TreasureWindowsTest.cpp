#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "game/treasures/events.hpp"
#include "game/treasures/view/RefreshSubweapon.hpp"
#include "game/treasures/view/ViewAllSubWeapon.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/menu.hpp"
#include "standin/features/inventory.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <fmt/format.h>

#include <string>

namespace korivan::test {
namespace {

constexpr int kFirstTreasure = 32000;
constexpr int kRefiningStone = 32026;
constexpr int kSkillBook = 32038;

/// A role of level 65 with the item that gives its first treasure.
class TreasureWindowsTest : public BeforeStandIn {
protected:
    // The role is set up in the constructor because the tests enter the world themselves; a test
    // or derived fixture that wants other amounts changes the record before enterWorld.
    TreasureWindowsTest() {
        role.record.j_level = 65;
        role.record.z1_jin = 500;
        role.record.z3_tong = 1'000'000;
        role.record.z5_lingli = "200000";
        standin::giveItems(role, kFirstTreasure);
    }

    void openTreasureTab() {
        tapInMenu(*this, "__btn_1_figure");
        player.tap("p_3");
        advance(500);
    }

    void raise(const Event<>& event) {
        bus().dispatchEvent(event);
        advance(300);
    }

    // Looks the button up anew on each call, so the answer is the present state and not that of a
    // button held from before.
    bool enabled(std::string_view path) { return screen.get<CustomButton>(path)->enabled(); }
};

TEST_F(TreasureWindowsTest, TheFirstTreasureOpensItsPageInTheCharacterWindow) {
    enterWorld();
    openTreasureTab();
    ASSERT_TRUE(screen.has("subweaponPage"));
    const Screen page = screen.within("subweaponPage");
    EXPECT_TRUE(page.shows("天枢剑"));
    // Only the tail of the line is matched, which leaves the percentage itself free.
    EXPECT_TRUE(page.shows("%角色攻击力)"));
    EXPECT_FALSE(enabled("subweaponPage/upTopButton")) << "the familiarity is not full";
    EXPECT_TRUE(enabled("subweaponPage/viewAllButton"));
    EXPECT_EQ(standin::countItems(role, kFirstTreasure), 0);
    advance(500);
    screen.shot("treasure-page");
}

/// Each window's content lies over its frame, so a close button left under it could be tapped but not seen.
TEST_F(TreasureWindowsTest, EveryTreasureWindowShowsItsCloseButtonAndClosesByIt) {
    enterWorld();
    openTreasureTab();
    // An opening of nullptr marks the window that cannot be opened by a bare event, because its
    // event has to carry the book it is about.
    struct Case {
        const Event<>* opening;
        const char* window;
    };
    const Case cases[] = {{&EventName::SHOW_UI_SUBWEAPON_UPCOLOR, "upColorWindow"},
                          {&EventName::SHOW_UI_SUBWEAPON_UPSTEP, "upStepWindow"},
                          {&EventName::SHOW_UI_SUBWEAPON_UPFAMILIAR, "upFamiliarWindow"},
                          {&EventName::SHOW_UI_SUBWEAPON_UPTOP, "upTopWindow"},
                          {&EventName::SHOW_UI_SUBWEAPON_REFRESH, "refreshWindow"},
                          {&EventName::SHOW_UI_SUBWEAPON_VIEWALL, "viewAllWindow"},
                          {nullptr, "learnSwSkillWindow"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        if (c.opening != nullptr) {
            raise(*c.opening);
        } else {
            bus().dispatchEvent(EventName::SHOW_UI_SUBWEAPON_LEARNSKILL, {.id = 77, .typeId = kSkillBook});
            advance(300);
        }
        expectClosesByItsButton(c.window, 300);
    }
}

TEST_F(TreasureWindowsTest, RefiningStonesRaiseTheFamiliarityAndTheServerRefusesWithoutThem) {
    enterWorld();
    openTreasureTab();
    player.tap("subweaponPage/familiarButton");
    ASSERT_TRUE(screen.has("upFamiliarWindow"));
    player.tap("upFamiliarWindow/useButton");
    advance(300);
    EXPECT_TRUE(screen.shows("背包没精炼石"));

    // Two stones bring the familiarity from 0 to 40, so each is worth 20. The checks on the screen
    // match only the part before the slash and leave the maximum open.
    standin::giveItems(role, kRefiningStone, 2);
    player.tap("upFamiliarWindow/useAllButton");
    advance(300);
    EXPECT_EQ(SubweaponModel::getInstance().subweaponVO->familiar, 40);
    EXPECT_TRUE(screen.within("upFamiliarWindow").shows("40/"));
    // The page under the window has to follow the same change, not just the window in front.
    EXPECT_TRUE(screen.within("subweaponPage").shows("40/"));
    screen.shot("treasure-familiarity");
}

class TreasureRefusalTest : public TreasureWindowsTest, public testing::WithParamInterface<WindowSize> {
protected:
    // Runs after the base constructor and replaces its 500, so the gold figure is the 2000 that
    // the test looks for.
    TreasureRefusalTest() { role.record.z1_jin = 2000; }
};

// A refusal stands where it hides nothing of the window that the player reads, as the gold figure beside
// the automatic purchase, which the refusal of an empty bag is about.
TEST_P(TreasureRefusalTest, TheRefusalOfAnEmptyBagHidesNoneOfTheWindowsWords) {
    // Resized before the world is entered, so every window is laid out for this size from the
    // start.
    deviceWindow.resize(GetParam());
    enterWorld();
    openTreasureTab();
    player.tap("subweaponPage/familiarButton");
    advance(500);
    // Records how much of each text is visible before the refusal appears. Comparing with that,
    // and not with full visibility, keeps a text that was partly covered from the start from
    // failing the test.
    std::vector<std::pair<Ref<TextField>, double>> words;
    for (const Ref<TextField>& text : screen.within("upFamiliarWindow").findAll<TextField>()) {
        if (!text->text().empty()) {
            words.emplace_back(text, screen.shownShare(text));
        }
    }
    ASSERT_TRUE(screen.within("upFamiliarWindow").shows("2000"));
    player.tap("upFamiliarWindow/useButton");
    advance(400);
    ASSERT_TRUE(screen.shows("背包没精炼石"));
    screen.shot("treasure-familiarity-refused-" + std::to_string(GetParam().width));
    for (const auto& [text, before] : words) {
        // Allows a loss of two hundredths: a text shown whole, at 1.0, may drop to 0.98 but no
        // lower.
        EXPECT_GE(screen.shownShare(text), before - 0.02) << text->text();
    }
}

// The width alone names each case and its screenshot, so a further size needs a width not used
// yet; GoogleTest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(Screens, TreasureRefusalTest,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const testing::TestParamInfo<WindowSize>& size) {
                             return std::to_string(size.param.width);
                         });

TEST_F(TreasureWindowsTest, AWashOffersTheNewPropertiesUntilOneSideIsKept) {
    enterWorld();
    openTreasureTab();
    player.tap("subweaponPage/washButton");
    ASSERT_TRUE(screen.has("refreshWindow"));
    const Ref<RefreshSubweapon> window = screen.get<RefreshSubweapon>("refreshWindow");
    // The window has two states. In the ordinary one it can wash; once a wash has brought new
    // properties it waits for a choice, and the wash button is out of reach until one side is
    // kept, so an undecided result cannot be washed over.
    EXPECT_FALSE(window->chooseState());
    player.tap("refreshWindow/washButton");
    advance(300);
    EXPECT_TRUE(window->chooseState());
    EXPECT_FALSE(player.canReach("refreshWindow/washButton"));
    EXPECT_FALSE(SubweaponModel::getInstance().subweaponVO->Prop2Arr.empty());
    screen.shot("treasure-wash");
    player.tap("refreshWindow/saveButton");
    advance(300);
    // Keeping a side empties the offered list in the model, and the window returns to its ordinary
    // state with it.
    EXPECT_TRUE(SubweaponModel::getInstance().subweaponVO->Prop2Arr.empty());
    EXPECT_FALSE(window->chooseState());
    EXPECT_TRUE(player.canReach("refreshWindow/washButton"));

    player.tap("refreshWindow/upColorButton");
    ASSERT_TRUE(screen.has("upColorWindow"));
    EXPECT_TRUE(screen.within("upColorWindow").shows("升品石x4"));
    // The same press is tried twice: without stones it is refused, and with auto-buy on it leads
    // to the question, whose 是 lets the attempt go ahead.
    player.tap("upColorWindow/raiseButton");
    EXPECT_TRUE(screen.shows("材料不足"));
    player.tap("upColorWindow/autoBuy");
    player.tap("upColorWindow/raiseButton");
    player.tapText("是");
    advance(300);
    // The outcome of an attempt is open, so either message passes; what counts is that the
    // server's answer reached the player.
    EXPECT_TRUE(screen.shows("成功") || screen.shows("提升失败，幸运值增加5点"));
    screen.shot("treasure-quality");

    player.tap("refreshWindow/upStepButton");
    ASSERT_TRUE(screen.has("upStepWindow"));
    player.tap("upStepWindow/helpButton");
    EXPECT_TRUE(screen.within("upStepWindow").shows("人物必须达到相应的等级才能提升潜能。"));
    screen.shot("treasure-potential");
}

TEST_F(TreasureWindowsTest, TheBottleneckNeedsItsStonesAndTheOverviewPagesThroughTheGrades) {
    enterWorld();
    openTreasureTab();
    // Opened by its event because the page's own button stays disabled while the familiarity is
    // not full.
    raise(EventName::SHOW_UI_SUBWEAPON_UPTOP);
    ASSERT_TRUE(screen.has("upTopWindow"));
    EXPECT_TRUE(screen.within("upTopWindow").shows("破境石x2"));
    EXPECT_TRUE(screen.within("upTopWindow").shows("天璇剑"));
    player.tap("upTopWindow/breakButton");
    EXPECT_TRUE(screen.shows("突破材料不足"));
    screen.shot("treasure-bottleneck");
    player.tap("upTopWindow/closeBtn");

    player.tap("subweaponPage/viewAllButton");
    ASSERT_TRUE(screen.has("viewAllWindow"));
    EXPECT_TRUE(screen.within("viewAllWindow").shows("天枢剑"));
    EXPECT_TRUE(screen.within("viewAllWindow").findAll("swSkillItem").empty());
    // Six taps lead from page 1 to page 7, the last grade.
    for (int page = 2; page <= 7; ++page) {
        player.tap("viewAllWindow/btn_pageNext");
    }
    EXPECT_TRUE(screen.within("viewAllWindow").shows("摇光剑"));
    EXPECT_EQ(screen.within("viewAllWindow").findAll("swSkillItem").size(), 4U);
    advance(500);
    screen.shot("treasure-overview");
    // Three taps back from 7 end on page 4. The skill entries grow with the grade along the way:
    // none on page 1, one on page 4 and four on page 7.
    for (int page = 6; page >= 4; --page) {
        player.tap("viewAllWindow/btn_pagePrev");
    }
    EXPECT_EQ(screen.get<ViewAllSubWeapon>("viewAllWindow")->page(), 4);
    EXPECT_EQ(screen.within("viewAllWindow").findAll("swSkillItem").size(), 1U);
}

// Auto-buy spends yuanbao only after naming them: each window's press that would buy asks first, 否 sends
// nothing, 是 spends what it named, and with the material in the bag nothing is asked.
TEST_F(TreasureWindowsTest, EveryAutoBuyNamesItsYuanbaoAndSpendsThemOnlyOnYes) {
    // One purse pays for all five windows in turn, so it has to cover the sum of their costs and
    // not just the dearest.
    role.record.z1_jin = 1900;
    enterWorld();
    openTreasureTab();
    struct Case {
        const Event<>* opening;
        const char* window;
        const char* press;
        int material;
        int pieces;
    };
    // The order counts: the first case buys and uses one refining stone, and the last one builds
    // on the familiarity this leaves.
    const Case cases[] = {
        {&EventName::SHOW_UI_SUBWEAPON_UPFAMILIAR, "upFamiliarWindow", "useButton", kRefiningStone, 1},
        {&EventName::SHOW_UI_SUBWEAPON_UPCOLOR, "upColorWindow", "raiseButton", 32021, 4},
        {&EventName::SHOW_UI_SUBWEAPON_UPSTEP, "upStepWindow", "raiseButton", 21022, 4},
        {&EventName::SHOW_UI_SUBWEAPON_REFRESH, "refreshWindow", "washButton", 32016, 1},
        {&EventName::SHOW_UI_SUBWEAPON_UPTOP, "upTopWindow", "breakButton", 32027, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        if (c.material == 32027) {
            // The bottleneck opens to full familiarity; stones in the bag are used without a question.
            standin::giveItems(role, kRefiningStone, 4);
            raise(EventName::SHOW_UI_SUBWEAPON_UPFAMILIAR);
            player.tap("upFamiliarWindow/useAllButton");
            advance(300);
            EXPECT_FALSE(screen.shows("确定购买"));
            // The stone bought in the first case gave 20 and the four given here add 80, which
            // makes exactly 100. Moving or dropping the first case would break this sum.
            ASSERT_EQ(SubweaponModel::getInstance().subweaponVO->familiar, 100);
            player.tap("upFamiliarWindow/closeBtn");
        }
        raise(*c.opening);
        ASSERT_TRUE(screen.has(c.window));
        const std::string window = c.window;
        // A wash works without the stone, as the wash test shows, so the box has to be ticked
        // before there is anything to buy.
        if (c.material == 32016) {
            player.tap(window + "/stoneBox");
        }
        player.tap(window + "/autoBuy");
        const Ref<GoodsBasic> material = GoodsListManage::getInstance().getBasicGood(c.material);
        ASSERT_TRUE(material);
        // The price comes from the goods table, so the expected text and cost follow it. Four
        // pieces at a price of 5, for example, would have to be named and charged as 20.
        const int cost = c.pieces * material->price;
        const std::string question =
            fmt::format("确定购买{}个{}，共消费{}元宝？", c.pieces, material->goods_name, cost);
        // Read afresh for each case, since the earlier ones have already spent from it.
        const int gold = role.record.z1_jin;
        player.tap(window + "/" + c.press);
        advance(300);
        ASSERT_TRUE(screen.shows(question));
        player.tapText("否");
        advance(500);
        EXPECT_EQ(role.record.z1_jin, gold) << "否 spends nothing";
        EXPECT_FALSE(screen.shows(question));

        // The same press has to ask again after a 否; an answer is not remembered for the next
        // purchase.
        player.tap(window + "/" + c.press);
        advance(300);
        ASSERT_TRUE(screen.shows(question));
        screen.shot(fmt::format("treasure-autobuy-{}", c.window));
        player.tapText("是");
        advance(500);
        EXPECT_EQ(role.record.z1_jin, gold - cost) << "是 spends what was named";
        // What was bought is used by the same action, so none of it is left in the bag.
        EXPECT_EQ(standin::countItems(role, c.material), 0);
        advance(5000);
        player.tap(window + "/closeBtn");
        advance(300);
        // A failed attempt leaves luck behind and a successful one may not, so the warning may or
        // may not come. It has to be answered when it does, or the window would stay open over the
        // next case.
        if (screen.shows("凌晨3点时会清0")) {
            player.tapText("是");
            advance(300);
        }
        ASSERT_FALSE(screen.has(c.window));
    }
}

// The treasure tab is never opened here: the book's window stands on its own and takes its texts
// from the book's type.
TEST_F(TreasureWindowsTest, ABookShowsWhatItTeachesAndTheServerRefusesAGradeTooLow) {
    standin::giveItems(role, kSkillBook);
    enterWorld();
    advance(500);
    bus().dispatchEvent(EventName::SHOW_UI_SUBWEAPON_LEARNSKILL, {.id = 77, .typeId = kSkillBook});
    advance(300);
    ASSERT_TRUE(screen.has("learnSwSkillWindow"));
    const Screen window = screen.within("learnSwSkillWindow");
    EXPECT_TRUE(window.shows("星芒击空"));
    EXPECT_TRUE(window.shows("需要修为：2500"));
    EXPECT_TRUE(window.shows("需要铜币：20000"));
    EXPECT_TRUE(window.shows("品阶：4"));
    screen.shot("treasure-learning");
    player.tap("learnSwSkillWindow/learnButton");
    advance(300);
    EXPECT_TRUE(screen.has("learnSwSkillWindow")) << "a refusal leaves the window open";
    player.tap("learnSwSkillWindow/cancelButton");
    EXPECT_FALSE(screen.has("learnSwSkillWindow"));
}

} // namespace
} // namespace korivan::test
