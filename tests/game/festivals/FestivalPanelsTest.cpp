/*
 * Tests the pages of the festival panels against states that the test itself pushes. Most tests
 * put a panel on the stage, turn its pager, push a 15092 reply and read the texts, items and
 * buttons of the page. Replies reach a panel through the event controller's window, so panels are
 * taken from that window and not built separately. Two recorders on the event bus catch what pages
 * ask for and claim. The rest cover the configuration file, the pager on its own, the server
 * opening's tabs, and the changes made for particular platforms, languages and roles.
 */
#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "formats/Xml.hpp"
#include "game/festivals/HuoDongConfigManager.hpp"
#include "game/festivals/HuoDongGiftRule.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/ActivityView.hpp"
#include "game/festivals/view/AprilPanel.hpp"
#include "game/festivals/view/KaifuPanel.hpp"
#include "game/festivals/view/LabourDayPanel.hpp"
#include "game/festivals/view/MarchPanel.hpp"
#include "game/festivals/view/WhiteValentinePanel.hpp"
#include "game/festivals/view/base/HuoDongBaseGoodItem.hpp"
#include "game/festivals/view/base/HuoDongGoodItems.hpp"
#include "game/festivals/view/base/festivalPage.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "ui/navigation/NewPage.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/TabBar.hpp"

namespace korivan::test {
namespace {

constexpr int kDay = 86'400;

// What the fields mean depends on the type. For the treasure pages the claim field is 1 for a gift
// that can be taken and 2 for one already taken; for the arena page it is a rank.
SCMD15092 state(int type, int value, int claim = 0) {
    SCMD15092 reply;
    reply.a_type = type;
    reply.b_state = value;
    reply.c_lqstate = claim;
    return reply;
}

// Runs without a world, so it opens a scope for its own instances before it asks for the manager.
TEST(FestivalConfig, ItemsAreReadInOrderWithTheirRulesLabelsAndGiftGroups) {
    Instances instances;
    Instances::Scope scope(instances);
    HuoDongConfigManager& config = HuoDongConfigManager::getInstance();
    // The sample holds the awkward cases: an item inside a comment, an attribute and a count that
    // are not numbers, an empty gift, an item without an id, and a repeated id.
    const Xml root = Xml::parse(R"(<activitys>
        <!-- <item id="9" name="旧"/> -->
        <item id="1" name="甲" time="三天" requesttype="x"><intro><![CDATA[一|二]]></intro>
          <states><![CDATA[绿|蓝]]></states>
          <gifts><gift><giftItem id="28024" number="2"/><giftItem id="28823" number="junk"/></gift><gift/></gifts>
        </item>
        <item name="无号"><intro>只有一条</intro></item>
        <item id="1" name="重复"/>
      </activitys>)");
    config.parseXML(root);
    // The item in the comment does not count, while the one without an id and the duplicate do.
    EXPECT_EQ(config.getHuoDongLen(), 3);
    EXPECT_EQ(config.getHuoDongDataById(9), nullptr);
    const HuoDongItemVO* first = config.getHuoDongDataById(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "甲");
    EXPECT_EQ(first->timeStr(), "三天");
    EXPECT_EQ(first->requestType(), 0);
    EXPECT_EQ(first->introList(), (std::vector<std::string>{"一", "二"}));
    EXPECT_EQ(first->stateList(), (std::vector<std::string>{"绿", "蓝"}));
    ASSERT_EQ(first->goodList().size(), 2U);
    EXPECT_EQ(first->goodList()[0][0].num, 2);
    // A count that cannot be read becomes 0, as the request type does above, and the item keeps
    // its place in the group.
    EXPECT_EQ(first->goodList()[0][1].num, 0);
    // An empty gift still takes up a group, so the groups after it would keep their index.
    EXPECT_TRUE(first->goodList()[1].empty());
    // An item without an id is filed under 0.
    const HuoDongItemVO* unnumbered = config.getHuoDongDataById(0);
    ASSERT_NE(unnumbered, nullptr);
    EXPECT_EQ(unnumbered->introList(), (std::vector<std::string>{"只有一条"}));
    // Missing states give a list with one empty string, whereas missing gifts give an empty list.
    // Code that indexes either has to allow for the difference.
    EXPECT_EQ(unnumbered->stateList(), (std::vector<std::string>{""}));
    EXPECT_TRUE(unnumbered->goodList().empty());

    // Parsing adds to the list and does not replace it, so a second run doubles the length from 3
    // to 6. A lookup returns the first item with the id, which is 甲 and not 重复.
    config.parseXML(root);
    EXPECT_EQ(config.getHuoDongLen(), 6);
    EXPECT_EQ(config.getHuoDongDataById(1)->name(), "甲");
}

class FestivalPanels : public InWorld {
protected:
    /// Shows a panel on its own, over the world.
    template <class T>
    Ref<T> shown(const Ref<T>& panel) {
        // Puts the panel straight on the stage, so a test needs no tabs of the event window to
        // reach it.
        screen.stage().addChild(panel);
        return panel;
    }

    /// The event controller's window, which hears the replies.
    ActivityView& window() { return *KaiFuActivityController::getInstance().activityView(); }

    // Pushes the record and lets the client work through it, so callers can check the page right
    // away.
    void reply(const SCMD15092& record) {
        server.push(15092, record);
        settle();
    }

    std::string text(std::string_view path) { return screen.get<CustomTextfield>(path)->text(); }
    Ref<CustomButton> button(std::string_view path) { return screen.get<CustomButton>(path); }
    // The ids come in the order in which the row holds its items, which lets a test compare order
    // as well as content.
    std::vector<int> rowItems(std::string_view path) {
        std::vector<int> ids;
        for (const Ref<HuoDongBaseGoodItem>& item : screen.within(path).get<HuoDongGoodItems>()->items()) {
            ids.push_back(item->good().id);
        }
        return ids;
    }

    // Both recorders listen from the fixture's construction. take() hands over what has been heard
    // and empties the record, so a later take() starts from there.
    Heard<int> asked{bus(), EventName::CHECK_HUODONG_STATE};
    Heard<int> claimed{bus(), EventName::GET_HUODONG_GIFT};
};

TEST_F(FestivalPanels, ThePagerShowsAPageOnceUntilItIsClearedAndStepsWithinItsPages) {
    const Ref<NewPage> pager = make<NewPage>(400);
    Heard<int> pages{*pager, NewPage::PAGES_CHANGE};
    pager->setMax(3);
    pager->setCurrentIndex(1);
    // Choosing the page already shown reports nothing, so the two calls yield a single change.
    pager->setCurrentIndex(1);
    EXPECT_EQ(pages.take(), (std::vector<int>{1}));
    shown(pager);
    // Going back from page 1 does nothing, and the third step forward stops at the maximum of 3.
    // Four taps therefore report just pages 2 and 3.
    player.tap(pager->getChildByName("btn_pagePrev"));
    player.tap(pager->getChildByName("btn_pageNext"));
    player.tap(pager->getChildByName("btn_pageNext"));
    player.tap(pager->getChildByName("btn_pageNext"));
    EXPECT_EQ(pages.take(), (std::vector<int>{2, 3}));
    // Clearing resets the index to 0, so page 3 is reported again although it was the last one
    // shown.
    pager->clear();
    EXPECT_EQ(pager->currentIndex(), 0);
    pager->setCurrentIndex(3);
    EXPECT_EQ(pages.take(), (std::vector<int>{3}));
}

TEST_F(FestivalPanels, TheServerOpeningTimeLineEndsEachPageAfterItsDays) {
    window().setIsPop(true);
    settle();
    const Ref<KaifuPanel> panel = screen.get<KaifuPanel>();
    const Ref<TabBar> tabs = panel->tabs();
    EXPECT_EQ(panel->dateText()->text(), "开服至永久");
    const struct {
        int tab;
        int day;
        bool ended;
    } cases[] = {{0, 99, false}, {1, 99, false}, {2, 3, false}, {2, 4, true},   {3, 2, false},
                 {3, 3, true},   {4, 7, false},  {4, 8, true},  {10, 7, false}, {10, 8, true}};
    for (const auto& [tab, day, ended] : cases) {
        // The start time is the same for every case, so the day alone decides whether a page has
        // ended.
        panel->setTime(day, 1'700'000'000);
        tabs->setIndex(tab);
        if (tab == 2 && !ended) {
            screen.shot("festival-server-opening-mall");
        }
        const std::string line = panel->dateText()->text();
        if (tab < 2) {
            EXPECT_EQ(line, "开服至永久");
        } else if (ended) {
            EXPECT_EQ(line, "已结束") << tab << " " << day;
        } else {
            // A running page shows a period, recognised by the word between its two dates. The
            // dates themselves are not compared.
            EXPECT_NE(line.find("  到  "), std::string::npos) << tab << " " << day << " " << line;
        }
    }
}

TEST_F(FestivalPanels, TheRechargeGiftsAskEveryVisitAndFollowTheAmountRecharged) {
    Heard<int> kaifu{bus(), ActivityView::CHECK_KAIFU_STATE};
    Heard<NoPayload> equip{bus(), ActivityView::GET_EQUIP_INFO};
    window().setIsPop(true);
    settle();
    player.tapText("充值送VIP");
    // A second tap on the open tab counts as a visit too, so it asks the server again.
    player.tapText("充值送VIP");
    EXPECT_EQ(kaifu.take(), (std::vector<int>{1, 1}));
    // Each expect takes one request, so two of them are needed to account for both visits.
    EXPECT_EQ(server.expect<CCMD30088>().a_type, 1);
    EXPECT_EQ(server.expect<CCMD30088>().a_type, 1);
    const Ref<CustomButton> vip = button("claimVip");
    const struct {
        int state;
        int amount;
        std::string caption;
        bool enabled;
    } vipCases[] = {
        {0, 99, "领取", false}, {0, 100, "领取", true}, {1, 5000, "已领取", false}, {0, 100, "领取", true}};
    for (const auto& [value, amount, caption, enabled] : vipCases) {
        server.push(30088, SCMD30088{.a_type = 1, .b_state = value, .c_chargeNum = amount});
        settle();
        EXPECT_EQ(vip->label(), caption);
        EXPECT_EQ(vip->enabled(), enabled) << amount;
    }
    player.tapText("充值送紫装");
    EXPECT_EQ(kaifu.take(), (std::vector<int>{2}));
    EXPECT_EQ(equip.count(), 1);
    EXPECT_EQ(server.expect<CCMD30088>().a_type, 2);
    // The equipment page also asks for the item's detail, besides its claim state.
    server.expect(15097);
    const Ref<CustomButton> gear = button("claimEquip");
    // Here the threshold is 1000, tested from one below.
    server.push(30088, SCMD30088{.a_type = 2, .b_state = 0, .c_chargeNum = 999});
    settle();
    EXPECT_FALSE(gear->enabled());
    server.push(30088, SCMD30088{.a_type = 2, .b_state = 0, .c_chargeNum = 1000});
    settle();
    EXPECT_TRUE(gear->enabled());
    player.tap("claimEquip");
    EXPECT_EQ(server.expect<CCMD30089>().a_type, 2);
    const struct {
        int code;
        const char* toast;
    } results[] = {{3, "背包不足"}, {7, "累计充值金额不足1000元宝"}, {8, "数据异常"}};
    for (const auto& [code, toast] : results) {
        server.push(30089, SCMD30089{.a_result = code});
        settle();
        EXPECT_TRUE(screen.shows(toast));
    }
    // The failed claims bring a message but no new request for the state.
    server.expectNone(30088);
}

TEST_F(FestivalPanels, TheCareerEquipmentTakesTheTooltipOfItsOwnDetailOnlyOnce) {
    // The career has to be set before the window is shown, because the page's equipment follows
    // from it: career 3 gives 13203.
    ownRole().career = 3;
    window().setIsPop(true);
    settle();
    const Ref<KaifuPanel> panel = screen.get<KaifuPanel>();
    EXPECT_EQ(panel->equipTypeId(), 13203);
    SCMD15000 other;
    other.b_typeID = 11203;
    // The detail of another item is ignored, yet it uses up the one detail that the controller
    // listens for. The right one that follows goes unheard, and the tooltip appears after the
    // panel is handed the detail directly.
    server.push(15097, other);
    settle();
    EXPECT_FALSE(panel->equipTooltipShown());
    SCMD15000 own;
    own.b_typeID = 13203;
    server.push(15097, own);
    settle();
    EXPECT_FALSE(panel->equipTooltipShown()) << "the controller hears only the first detail";
    panel->setEquipInfo(own);
    EXPECT_TRUE(panel->equipTooltipShown());
}

TEST_F(FestivalPanels, AlternativePlatformsShowNineTabsWithTheEighthOnPageNine) {
    // Set before the window is first shown, since the platform decides which tabs it gets.
    ConfigManager::getInstance().platform = "GARVELIN";
    window().setIsPop(true);
    settle();
    const Ref<KaifuPanel> panel = screen.get<KaifuPanel>();
    // Tab numbers and page numbers part ways here: tab 7, the eighth counting from 0, leads to
    // page 9, and tab 8 to page 11.
    EXPECT_EQ(panel->pageOfTab(7), 9);
    EXPECT_EQ(panel->pageOfTab(8), 11);
    EXPECT_TRUE(screen.shows("练级我最强"));
    EXPECT_FALSE(screen.shows("绝世神兵"));
    player.tapText("神兽降临");
    EXPECT_TRUE(screen.shows("养宠我最行，超级女神榜"));
    screen.shot("festival-server-opening-goddesses");
    panel->setTime(8, 0);
    EXPECT_EQ(panel->dateText()->text(), "已结束");
}

TEST_F(FestivalPanels, ClaimResultsAskAgainForTheStatesTheyChangeBeforeTheToast) {
    const struct {
        int type;
        int result;
        std::vector<int> asked;
        const char* toast;
    } cases[] = {{11, 6, {2, 4}, "兑换成功"}, {14, 1, {13}, "领取成功"}, {9, 1, {9}, "领取成功"},
                 {3, 1, {2}, "领取成功"},     {3, 6, {2}, "兑换成功"},   {5, 6, {4}, "兑换成功"},
                 {6, 1, {5}, "领取成功"},     {2, 4, {}, "数量不足"},    {1, 5, {}, "不是活动指定的时间"},
                 {1, 0, {}, "领取失败"}};
    // The type claimed and the state asked for again are numbered separately: claim 14 refreshes
    // state 13, and claim 11 refreshes both 2 and 4. Results 1 and 6 are the successes, with
    // different messages, and the failures ask for nothing.
    for (const auto& [type, result, again, toast] : cases) {
        SCMD15093 reply;
        reply.a_type = type;
        reply.b_result = result;
        server.push(15093, reply);
        settle();
        for (const int expected : again) {
            EXPECT_EQ(server.expect<CCMD15092>().a_type, expected) << type << "/" << result;
        }
        // Checked after the expected requests have been taken, so that any surplus one fails the
        // case.
        server.expectNone(15092);
        EXPECT_TRUE(screen.shows(toast)) << toast;
    }
}

TEST_F(FestivalPanels, TheLabourDayColourAndRankPagesFollowTheMagicWeapon) {
    const Ref<LabourDayPanel> panel = shown(window().labourDayPanel());
    panel->setDefaultIndex();
    const HuoDongGiftRule& rule = HuoDongGiftRule::getInstance();
    panel->pager()->setCurrentIndex(5);
    // Page 1 has asked for its state as well, so just the latest request is compared.
    EXPECT_EQ(asked.take().back(), 10);
    // The value 10 stands for having no treasure, and the page drops its button.
    reply(state(10, 10));
    EXPECT_TRUE(screen.within("labourDayPanel").shows("您尚未拥有法宝，到33级领取激活"));
    EXPECT_FALSE(screen.has("labourDayPanel/gift10"));
    // Qualities index their label from 0, so value 2 shows subweaponColor[2] and promises the gift
    // of quality 3.
    reply(state(10, 2, 1));
    EXPECT_TRUE(button("labourDayPanel/gift10")->enabled());
    EXPECT_TRUE(screen.within("labourDayPanel").shows("您当前的法宝品质为：" + rule.subweaponColor[2]));
    EXPECT_TRUE(screen.within("labourDayPanel")
                    .shows("突破到下一品质可领取：" + LabourDayPanel::getSubWeaponColorGift(3)));
    // Quality 5 is the last, so there is no next gift to name.
    reply(state(10, 5));
    EXPECT_TRUE(screen.within("labourDayPanel").shows("突破到下一品质可领取：无"));
    // Values far outside the table must neither index it nor break the page, whose line about the
    // next quality is still there afterwards.
    reply(state(10, 99));
    reply(state(10, INT32_MIN));
    EXPECT_TRUE(screen.within("labourDayPanel").shows("突破到下一品质可领取："));

    panel->pager()->setCurrentIndex(6);
    // Unlike qualities, grades count from 1: value 1 shows subweaponRank[0].
    reply(state(11, 1, 2));
    EXPECT_TRUE(screen.within("labourDayPanel").shows("您当前的法宝品阶为：" + rule.subweaponRank[0]));
    EXPECT_EQ(LabourDayPanel::getSubWeaponRankGift(2), "小绑定元宝*3如意礼包*1") << "no blank between gifts";
    EXPECT_TRUE(screen.within("labourDayPanel").shows(LabourDayPanel::getSubWeaponRankGift(1)));
    EXPECT_EQ(button("labourDayPanel/gift11")->label(), "已领取");
    // Grade 7 is the last. The claim state 3 is unknown, so the button keeps the caption that
    // state 2 gave it.
    reply(state(11, 7, 3));
    EXPECT_TRUE(screen.within("labourDayPanel").shows("突破到下一品阶可领取：无"));
    EXPECT_EQ(button("labourDayPanel/gift11")->label(), "已领取") << "an unknown claim state changes nothing";
    screen.shot("festival-labour-day-rank");
}

TEST_F(FestivalPanels, LabourDayCountsArriveWhicheverPageIsShownAndExchangesAlwaysSend) {
    const Ref<LabourDayPanel> panel = shown(window().labourDayPanel());
    panel->setDefaultIndex();
    for (int page = 2; page <= 13; ++page) {
        panel->pager()->setCurrentIndex(page);
    }
    // The requests follow the order of the pages: thirteen pages send fourteen, with 0 as the type
    // for several of the later ones.
    EXPECT_EQ(asked.take(), (std::vector<int>{1, 2, 5, 7, 9, 10, 11, 0, 0, 0, 0, 12, 13, 0}));
    // The reply comes while page 13 is showing, and page 3 has the count when the pager returns to
    // it.
    reply(state(5, 4));
    panel->pager()->setCurrentIndex(3);
    EXPECT_TRUE(screen.within("labourDayPanel").shows("当前您拥有嫦娥之泪个数：4"));
    EXPECT_TRUE(screen.within("labourDayPanel").shows("当前南瓜馅饼"));
    // The panel does not weigh the count against the price. Every tap sends its claim, and the
    // decision is left to the server.
    for (const int type : {5, 6, 7, 8}) {
        player.tap("labourDayPanel/gift" + std::to_string(type));
    }
    EXPECT_EQ(claimed.take(), (std::vector<int>{5, 6, 7, 8}));
}

TEST_F(FestivalPanels, SpendingRewardsComeOnePerFullFiveHundred) {
    // The result never falls below 1 in these cases, even for nothing spent or a hugely negative
    // amount. Above that it is whole five hundreds: 1600 / 500 gives 3.
    for (const auto& [spent, count] :
         {std::pair{0, 1}, {500, 1}, {999, 1}, {1000, 2}, {1600, 3}, {INT32_MIN, 1}}) {
        EXPECT_EQ(spendingCount(spent), count) << spent;
    }
    const Ref<AprilPanel> april = shown(window().aprilPanel());
    april->setDefaultIndex();
    reply(state(1, 1500, 1));
    EXPECT_TRUE(screen.within("aprilPanel").shows("当前累计消费元宝：1500"));
    EXPECT_EQ(rowItems("aprilPanel/page1"), (std::vector<int>{28024, 28839}));
    // 1500 spent makes three full five hundreds, so the first item is offered three times.
    EXPECT_EQ(screen.within("aprilPanel/page1").get<HuoDongGoodItems>()->items()[0]->good().num, 3);
}

TEST_F(FestivalPanels, TheAprilStrengtheningAndMountPagesReadTheirTiers) {
    // Level 7 gives tier 1 and level 10 gives tier 4. Levels below 7 have no tier, and neither
    // does 11, which falls back to 0 instead of staying at the top.
    for (const auto& [level, tier] : {std::pair{3, 0}, {5, 0}, {6, 0}, {7, 1}, {10, 4}, {11, 0}}) {
        EXPECT_EQ(AprilPanel::strengthTier(level), tier) << level;
    }
    const Ref<AprilPanel> april = shown(window().aprilPanel());
    april->setDefaultIndex();
    april->pager()->setCurrentIndex(7);
    EXPECT_EQ(asked.take(), (std::vector<int>{1, 9}));
    // Mount grade 10 is the highest, so the next reward reads 无.
    reply(state(9, 10, 1));
    EXPECT_TRUE(screen.within("aprilPanel").shows("下一品阶奖励为：无"));
    reply(state(9, 4, 1));
    EXPECT_TRUE(screen.within("aprilPanel").shows("当前坐骑为，可领取："))
        << "the sample April has no mount labels";
    // Pushed while page 7 is showing; pages 3 and 2 both draw on this one count when they are
    // opened.
    reply(state(2, 6));
    april->pager()->setCurrentIndex(3);
    EXPECT_TRUE(screen.within("aprilPanel").shows("当前您拥有嫦娥之泪个数：6"));
    april->pager()->setCurrentIndex(2);
    EXPECT_TRUE(screen.within("aprilPanel").shows("当前您拥有嫦娥之泪个数：6"));
    screen.shot("festival-april");
}

TEST_F(FestivalPanels, AFemaleRoleIsOfferedTheFashionsOfHerCareer) {
    ownRole().career = 1;
    ownRole().setSex(2);
    // The key of a fashion row joins sex and career as two digits, so 21 matches sex 2 with career
    // 1.
    EXPECT_EQ(fashionOf(std::array<FashionRow, 1>{{{21, 10912}}}), 10912);
    const Ref<LabourDayPanel> panel = shown(window().labourDayPanel());
    panel->setDefaultIndex();
    panel->pager()->setCurrentIndex(2);
    EXPECT_EQ(screen.within("labourDayPanel/page2").findAll<HuoDongBaseGoodItem>().front()->good().id, 10833);
}

TEST_F(FestivalPanels, AnUnknownSexMatchesNoFashion) {
    ownRole().setSex(PlayerBaseVo::kSexUnknown);
    const Ref<AprilPanel> april = shown(window().aprilPanel());
    april->setDefaultIndex();
    april->pager()->setCurrentIndex(3);
    const auto icons = screen.within("aprilPanel/page3").findAll<HuoDongBaseGoodItem>();
    ASSERT_FALSE(icons.empty());
    // Without a match the icon is still drawn, with item id 0, and the claim button below goes on
    // working.
    EXPECT_EQ(icons.front()->good().id, 0);
    player.tap("aprilPanel/gift10");
    EXPECT_EQ(claimed.take(), (std::vector<int>{10}));
}

TEST_F(FestivalPanels, AlternativePlatformsRewriteEveryItemsTimeForTheRun) {
    ConfigManager::getInstance().platform = "GARVELIN";
    const Ref<LabourDayPanel> panel = shown(window().labourDayPanel());
    panel->setDefaultIndex();
    EXPECT_TRUE(screen.within("labourDayPanel").shows("2012年4月27日维护结束 至 2012年4月30日23时59分59秒"));
    // The new period is written into the shared configuration itself, not just into the panel's
    // text, so later readers of item 13 see it too.
    EXPECT_EQ(HuoDongConfigManager::getInstance().getHuoDongDataById(13)->timeStr(),
              "2012年4月27日维护结束 至 2012年4月30日23时59分59秒");
}

TEST_F(FestivalPanels, AnItemThatTheFileLacksGivesAPageWithItsNumberAndNoTexts) {
    std::vector<HuoDongItemVO>& items = HuoDongConfigManager::getInstance().huodongDataList();
    // Removed before the panel is fetched, so page 4 has to be built without its item. It falls
    // back to a title made from the number, and its button still claims type 6.
    std::erase_if(items, [](const HuoDongItemVO& item) { return item.id() == 4; });
    const Ref<AprilPanel> april = shown(window().aprilPanel());
    april->setDefaultIndex();
    april->pager()->setCurrentIndex(4);
    EXPECT_TRUE(screen.within("aprilPanel/page4").shows("活动4："));
    EXPECT_TRUE(screen.within("aprilPanel/page4").get<HuoDongGoodItems>()->items().empty());
    player.tap("aprilPanel/gift6");
    EXPECT_EQ(claimed.take(), (std::vector<int>{6}));
}

TEST_F(FestivalPanels, TwoPanelsOfOneBackgroundBothShowItOnceItHasLoaded) {
    const Ref<MarchPanel> march = window().marchPanel();
    const Ref<WhiteValentinePanel> whiteDay = window().whiteValentinePanel();
    // The picture counts as loaded when the first child of the background container has one child
    // of its own.
    const auto pictured = [](const BaseHuoDongPanel& panel) {
        return panel.bgContainer()->getChildAt(0).as<DisplayObjectContainer>()->numChildren() == 1;
    };
    // Both conditions must hold at the same moment, so a single picture passed from one panel to
    // the other would not do.
    ASSERT_TRUE(advanceUntil([&] { return pictured(*march) && pictured(*whiteDay); }));
}

TEST_F(FestivalPanels, OnKvbTheWhiteDayRewritesOnlyItsFirstRules) {
    ConfigManager::getInstance().platform = "KVB";
    // Read before the panel is made, to compare with afterwards: here the rules change and the
    // period in the configuration stays as it was.
    const std::string time = HuoDongConfigManager::getInstance().getHuoDongDataById(2)->timeStr();
    shown(window().whiteValentinePanel())->setDefaultIndex();
    EXPECT_TRUE(screen.within("whiteValentinePanel").shows("1.单笔充值500元宝：巧克力*1"));
    EXPECT_EQ(HuoDongConfigManager::getInstance().getHuoDongDataById(2)->timeStr(), time);
}

TEST_F(FestivalPanels, TheMarchPanelSellsItsBagsAndShowsTheArenaRanks) {
    // Has to be set before the panel is fetched, as the buttons checked below are already on it by
    // then.
    ConfigManager::getInstance().LANG = ConfigManager::TC;
    const Ref<MarchPanel> march = shown(window().marchPanel());
    march->setDefaultIndex();
    EXPECT_TRUE(screen.has("marchPanel/buyGoddessBag"));
    player.tap("marchPanel/buyBigBag");
    EXPECT_TRUE(screen.shows("请您购买坐骑大福袋："));
    march->pager()->setCurrentIndex(7);
    // For this type the two numbers are ranks: 120 at the start and 35 now.
    reply(state(4, 120, 35));
    EXPECT_TRUE(screen.within("marchPanel").shows("您的初始竞技排名：120"));
    EXPECT_TRUE(screen.within("marchPanel").shows("当前您的竞技排名：35"));
    march->pager()->setCurrentIndex(2);
    reply(state(1, 1000, 0));
    // Enabled by the amount of 1000 although the claim state is 0.
    EXPECT_TRUE(button("marchPanel/gift1")->enabled());
    EXPECT_EQ(asked.take(), (std::vector<int>{0, 4, 1}));
    screen.shot("festival-march");
}

} // namespace
} // namespace korivan::test
