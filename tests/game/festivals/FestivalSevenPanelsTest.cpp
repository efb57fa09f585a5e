/*
 * Puts seven festival panels, taken from the shared activity window, on the stage and plays both
 * player and server against them. Showing a panel or turning its pager makes it ask for states by
 * type, which `asked` records; reply() then dispatches a state on the bus, and the panel's texts,
 * gift rows and buttons are checked. Taps on gift buttons end up in `claimed`. take() empties a
 * recorder, so a check sees just what came since the last one and the order of steps matters. The
 * New Year panel differs: its states are handed to it by a direct call.
 */
#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "game/daily/events.hpp"
#include "game/festivals/HuoDongGiftRule.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/ActivityView.hpp"
#include "game/festivals/view/AnniversaryPanel.hpp"
#include "game/festivals/view/BigSpringFestivalPanel.hpp"
#include "game/festivals/view/HuoDongPanel.hpp"
#include "game/festivals/view/SmallSpringFestivalPanel.hpp"
#include "game/festivals/view/ValentinePanel.hpp"
#include "game/festivals/view/WhiteValentinePanel.hpp"
#include "game/festivals/view/YuanXiaoPanel.hpp"
#include "game/festivals/view/base/HuoDongBaseGoodItem.hpp"
#include "game/festivals/view/base/HuoDongGoodItems.hpp"
#include "game/quests/events.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/navigation/NewPage.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan::test {
namespace {

// `value` carries whatever the type counts, such as yuanbao spent, a quality or a stage. `claim`
// steers the look of the gift button: type 10 with claim 2 reads 已领取.
SCMD15092 state(int type, int value, int claim = 0) {
    SCMD15092 reply;
    reply.a_type = type;
    reply.b_state = value;
    reply.c_lqstate = claim;
    return reply;
}

/// The panels that no running event selects, reached through the window's accessors.
class UnselectedPanels : public InWorld {
protected:
    ActivityView& window() { return *KaiFuActivityController::getInstance().activityView(); }

    // The fixture's recorders are already listening when the panel is added, so requests it sends
    // on being shown land in `asked`. settle() comes before the return, so the caller can check at
    // once.
    template <class T>
    Ref<T> shown(const Ref<T>& panel) {
        screen.stage().addChild(panel);
        settle();
        return panel;
    }

    // Goes over the bus and not through the server harness, so it reaches just the panels that
    // listen there; HuoDongPanel does not.
    void reply(const SCMD15092& record) {
        bus().dispatchEvent(EventName::RESPONSE_HUODONG_STATE, record);
        settle();
    }

    // Hands the pager its own maximum again, so the page count stays and the page alone changes.
    void turnTo(CustomPages& pager, int page) { pager.update(pager.max(), page); }

    Ref<CustomButton> button(std::string_view path) { return screen.get<CustomButton>(path); }
    bool says(std::string_view panel, std::string_view text) { return screen.within(panel).shows(text); }
    // Flattens the item ids of the rows under `page` into one list, row by row, so an exact
    // comparison also catches an extra or misplaced item.
    std::vector<int> rowOf(std::string_view page) {
        std::vector<int> ids;
        for (const Ref<HuoDongGoodItems>& row : screen.within(page).findAll<HuoDongGoodItems>()) {
            for (const Ref<HuoDongBaseGoodItem>& item : row->items()) {
                ids.push_back(item->good().id);
            }
        }
        return ids;
    }

    // Built with the fixture, before a test body shows a panel; a recorder made later would miss
    // what a panel asks for on being shown.
    Heard<int> asked{bus(), EventName::CHECK_HUODONG_STATE};
    Heard<int> claimed{bus(), EventName::GET_HUODONG_GIFT};
};

TEST_F(UnselectedPanels, TheSpringFestivalAsksByPageAndShowsMountStagesAndQualities) {
    const Ref<BigSpringFestivalPanel> panel = shown(window().bigSpringPanel());
    EXPECT_EQ(asked.take(), (std::vector<int>{10, 16}));
    // Going back to the default page asks for the same two types again, so a return there
    // refreshes the states.
    panel->setDefaultIndex();
    EXPECT_EQ(asked.take(), (std::vector<int>{10, 16}));
    reply(state(16, 0));
    EXPECT_TRUE(says("bigSpringPanel", "当前累计充值元宝数：0"));
    reply(state(10, 3, 2));
    EXPECT_EQ(button("bigSpringPanel/gift10")->label(), "已领取");
    // Five turns yield three requests: two of these pages ask for nothing.
    for (int page = 2; page <= 6; ++page) {
        turnTo(*panel->pager(), page);
    }
    EXPECT_EQ(asked.take(), (std::vector<int>{13, 14, 15}));
    const HuoDongGiftRule& rule = HuoDongGiftRule::getInstance();
    turnTo(*panel->pager(), 3);
    reply(state(13, 9, 1));
    // The stage is used as the table index unchanged: at 9 the next gift is entry 9, with no one
    // added. At 10 there is no next gift, and the panel says 无.
    EXPECT_TRUE(says("bigSpringPanel", "下一品阶奖励为：" + BigSpringFestivalPanel::getHorseStateNextGift(
                                                                rule.horseStateGifts[9])));
    reply(state(13, 10, 1));
    EXPECT_TRUE(says("bigSpringPanel", "下一品阶奖励为：无"));
    screen.shot("festival-spring");
    turnTo(*panel->pager(), 4);
    reply(state(14, 4, 1));
    EXPECT_TRUE(says("bigSpringPanel", "下一品质奖励为：无"));
    // With 40 the lookups must give empty text, so that the two captions stand with nothing after
    // them.
    reply(state(14, 40, 1));
    EXPECT_TRUE(says("bigSpringPanel", "坐骑当前品质为： 您的奖励为：")) << "a quality past the names";
    turnTo(*panel->pager(), 2);
    // The number in a button's name is the type its claim carries: gift11 claims 11.
    player.tap("bigSpringPanel/gift11");
    player.tap("bigSpringPanel/gift12");
    EXPECT_EQ(claimed.take(), (std::vector<int>{11, 12}));
    turnTo(*panel->pager(), 5);
    Heard<FindTarget> walks{bus(), EventName::FIND_ELEMENT};
    player.tap("bigSpringPanel/joinNow");
    // An ASSERT, since last() below needs at least one recorded event.
    ASSERT_EQ(walks.count(), 1);
    EXPECT_EQ(std::get<FindVo>(walks.last()), (FindVo{.type = FindVo::kNpc, .sceneId = 300, .npcId = 20802}));
}

TEST_F(UnselectedPanels, TheSmallSpringFestivalAsksForItsLoginGiftOnPageTwoOnly) {
    const Ref<SmallSpringFestivalPanel> panel = shown(window().smallSpringPanel());
    panel->setDefaultIndex();
    EXPECT_TRUE(asked.all.empty());
    // The second turn goes to the page already open and must ask again, hence 15 twice.
    turnTo(*panel->pager(), 2);
    turnTo(*panel->pager(), 2);
    EXPECT_EQ(asked.take(), (std::vector<int>{15, 15}));
    // Claim 2 is checked for the disabled button and claim 5 for the 已领取 label, so both values
    // have to be told apart from an open gift.
    reply(state(15, 0, 2));
    EXPECT_FALSE(button("smallSpringPanel/gift15")->enabled());
    reply(state(15, 0, 5));
    EXPECT_EQ(button("smallSpringPanel/gift15")->label(), "已领取");
    screen.shot("festival-small-spring");
}

TEST_F(UnselectedPanels, TheNewYearPanelIsHandedItsStatesAndClaimsOnceConfirmed) {
    // From 6 to 10 the samples fit level minus 6, so 10 gives 4. Level 11 drops back to 0 and does
    // not stay at the top tier. Only the first element spells out std::pair; the list's type is
    // deduced from it and the bare braces convert to it.
    for (const auto& [level, tier] : {std::pair{6, 0}, {7, 1}, {10, 4}, {11, 0}}) {
        EXPECT_EQ(HuoDongPanel::strengthTier(level), tier) << level;
    }
    // A threshold counts as passed once it is met: 39 still names 40, while 40 already names 50.
    // From 80 on there is nothing further to name and the line is empty.
    for (const auto& [quality, line] : {std::pair{39, "提升到40内涵可领取：女神内涵卷*2"},
                                        {40, "提升到50内涵可领取：女神保护符*1"},
                                        {79, "提升到80内涵可领取：神兽丹*20"},
                                        {80, ""},
                                        {95, ""}}) {
        EXPECT_EQ(HuoDongPanel::petQualityNextLine(quality), line) << quality;
    }
    const Ref<HuoDongPanel> panel = shown(window().huodongPanel());
    EXPECT_EQ(panel->pager()->max(), HuoDongPanel::kPagedPages);
    // The same record goes first over the bus and then by the setter, so the text that appears
    // later can come from the setter alone.
    reply(state(7, 55, 1));
    EXPECT_FALSE(screen.shows("您当前最高女神内涵为：55")) << "it does not hear the bus";
    panel->setHuoDongGiftState(state(7, 55, 1));
    // Page 7 is reached through its own accessor and put on the stage by itself, as the search
    // needs it there. Quality 55 names 60 as the next threshold.
    const Ref<Sprite> page7 = panel->page7();
    screen.stage().addChild(page7);
    EXPECT_TRUE(screen.within(page7).shows("您当前最高女神内涵为：55"));
    EXPECT_TRUE(screen.within(page7).shows("提升到60内涵可领取：女神保护符*2"));
    page7->removeFromParent();
    EXPECT_TRUE(asked.all.empty());

    // The panel announces a confirmed claim by its own event, not by the one `claimed` listens to.
    // Message 15093 to the server follows with the same type.
    Heard<int> gifts{bus(), HuoDongPanel::GET_GIFT};
    turnTo(*panel->pager(), 5);
    // Strength 8 picks the third gift row, index 8 - 6 = 2, in line with the tiers checked above.
    panel->setHuoDongGiftState(state(5, 8, 1));
    EXPECT_EQ(screen.within("huodongPanel").get<HuoDongGoodItems>()->items().size(),
              HuoDongGiftRule::getInstance().linggenGifts[2].size());
    // The panel stands above every layer here, so it steps aside for the question.
    const auto confirm = [&](const char* answer) {
        player.tap("huodongPanel/claimStrength");
        EXPECT_TRUE(screen.shows("您只有一次领取机会噢！确定领取吗？"));
        panel->removeFromParent();
        player.tapText(answer);
        // Puts the panel back so that the next round can tap its button by path again.
        shown(panel);
    };
    // Declining comes first and must leave the recorder at zero, so the single 5 taken afterwards
    // can stem only from the accepted question.
    confirm("否");
    EXPECT_EQ(gifts.count(), 0);
    confirm("是");
    EXPECT_EQ(gifts.take(), (std::vector<int>{5}));
    EXPECT_EQ(server.expect<CCMD15093>().a_type, 5);
    turnTo(*panel->pager(), 3);
    // Neither a value of 0 nor a claim state of 0 disables the exchange button.
    panel->setHuoDongGiftState(state(3, 0, 0));
    EXPECT_TRUE(button("huodongPanel/exchange")->enabled());
    screen.shot("festival-new-year");
}

TEST_F(UnselectedPanels, TheLanternFestivalReadsItsTablesAndExchangesByButtonName) {
    const Ref<YuanXiaoPanel> panel = shown(window().yuanxiaoPanel());
    EXPECT_EQ(asked.take(), (std::vector<int>{1}));
    const HuoDongGiftRule& rule = HuoDongGiftRule::getInstance();
    // Value 2 reads entry 2 of the list, while 0, 4 and 9 fall back to entry 0, so a value the
    // table does not cover still shows a row.
    for (const auto& [value, entry] : {std::pair{0, 0}, {4, 0}, {9, 0}, {2, 2}}) {
        reply(state(1, value, 1));
        EXPECT_EQ(screen.within("yuanxiaoPanel/page1").get<HuoDongGoodItems>()->items().size(),
                  rule.vipGiftList[static_cast<std::size_t>(entry)].size())
            << value;
    }
    turnTo(*panel->pager(), 2);
    // The count is the whole number of 500s spent, but at least 1: 499 / 500 = 0 becomes 1, 1499 /
    // 500 gives 2 and 2500 / 500 gives 5.
    for (const auto& [spent, count] :
         {std::pair{0, 1}, {499, 1}, {500, 1}, {1000, 2}, {1499, 2}, {2500, 5}}) {
        reply(state(2, spent, 1));
        EXPECT_EQ(screen.within("yuanxiaoPanel/page2").get<HuoDongGoodItems>()->items()[0]->good().num, count)
            << spent;
    }
    // Holds because 2500 was the last state sent by the loop; reordering its samples changes this
    // text.
    EXPECT_TRUE(says("yuanxiaoPanel", "您当前已累计消费：2500元宝"));
    turnTo(*panel->pager(), 5);
    // Value 10 is no stage above 7. It stands for not yet activated: the panel names the level
    // needed and takes the gift button away, and stage 3 brings it back.
    reply(state(5, 10, 1));
    EXPECT_TRUE(says("yuanxiaoPanel", "到40级领取激活"));
    EXPECT_FALSE(screen.has("yuanxiaoPanel/gift5"));
    reply(state(5, 3, 1));
    EXPECT_TRUE(screen.has("yuanxiaoPanel/gift5"));
    reply(state(5, 7, 1));
    EXPECT_TRUE(says("yuanxiaoPanel", "突破到下一品阶可领取：无"));
    for (int page = 6; page <= 9; ++page) {
        turnTo(*panel->pager(), page);
    }
    // Covers the turns to 2, 5 and 6 to 9. The many replies in between caused no request of their
    // own.
    EXPECT_EQ(asked.take(), (std::vector<int>{2, 5, 13}));
    reply(state(13, 17));
    EXPECT_TRUE(says("yuanxiaoPanel", "您当前拥有希望之种：17"));
    for (const int type : {9, 10, 11, 12}) {
        player.tap("yuanxiaoPanel/duihuan" + std::to_string(type));
    }
    EXPECT_EQ(claimed.take(), (std::vector<int>{9, 10, 11, 12}));
    screen.shot("festival-lantern");
    turnTo(*panel->pager(), 8);
    // The payload 2 is what the button passes along to the daily window.
    Heard<int> daily{bus(), EventName::TASK_OPEN_DAILY_WINDOW};
    player.tap("yuanxiaoPanel/seeActivity");
    EXPECT_EQ(daily.take(), (std::vector<int>{2}));
    panel->setDefaultIndex();
    EXPECT_EQ(asked.take(), (std::vector<int>{1}));
}

TEST_F(UnselectedPanels, TheAnniversaryPicksItsAcupointPackAndOffersTheRolesFashion) {
    // The ranges include their lower ends: 50 to 69, 70 to 99, and 100 alone. 49 and 101 give no
    // pack, yet 0 gives the first one, so 0 is a case apart and not simply a value below 50.
    for (const auto& [value, pack] : {std::pair{0, 31057},
                                      {50, 31057},
                                      {69, 31057},
                                      {70, 31058},
                                      {99, 31058},
                                      {100, 31059},
                                      {49, 0},
                                      {101, 0}}) {
        EXPECT_EQ(AnniversaryPanel::lingGenPackOf(value), pack) << value;
    }
    // Career and sex are set before the panel is shown, because the single fashion id expected on
    // page 6 goes with them.
    ownRole().career = 3;
    ownRole().setSex(2);
    const Ref<AnniversaryPanel> panel = shown(window().anniversaryPanel());
    EXPECT_TRUE(asked.all.empty());
    for (int page = 2; page <= 8; ++page) {
        turnTo(*panel->pager(), page);
    }
    // Seven turns, but three of the pages ask.
    EXPECT_EQ(asked.take(), (std::vector<int>{4, 5, 8}));
    reply(state(8, 10, 1));
    EXPECT_TRUE(says("anniversaryPanel", "到33级领取激活"));
    reply(state(8, 2, 1));
    // Stage 2 is passed to getSubWeaponRankGift() as it is; the step to the next stage is not made
    // by the caller.
    EXPECT_TRUE(
        says("anniversaryPanel", "突破到下一品阶可领取：" + AnniversaryPanel::getSubWeaponRankGift(2)));
    screen.shot("festival-anniversary");
    turnTo(*panel->pager(), 6);
    EXPECT_EQ(rowOf("anniversaryPanel/page6"), (std::vector<int>{10916}));
    player.tap("anniversaryPanel/gift6");
    EXPECT_EQ(claimed.take(), (std::vector<int>{6}));
    turnTo(*panel->pager(), 7);
    player.tap("anniversaryPanel/buyTicket");
    EXPECT_TRUE(screen.shows("请您购买南皇时装变身券："));
    EXPECT_TRUE(screen.shows("1250"));
    panel->setDefaultIndex();
    // Also covers the turns to pages 6 and 7 made since the last take.
    EXPECT_TRUE(asked.all.empty());
}

TEST_F(UnselectedPanels, TheValentineTiersNameTheNextThreshold) {
    const Ref<ValentinePanel> panel = shown(window().valentinePanel());
    panel->setDefaultIndex();
    // Tier is (value - base) / 10 in whole numbers and 0 below the base: for base 40, 65 gives 25
    // / 10 = 2 and 35 gives 0.
    for (const auto& [value, tier] : {std::pair{35, 0}, {45, 0}, {49, 0}, {50, 1}, {65, 2}}) {
        EXPECT_EQ(ValentinePanel::tierOf(value, 40), tier) << value;
    }
    // The largest int must pass without overflow: (2147483647 - 30) / 10 = 214748361.
    for (const auto& [value, tier] : {std::pair{29, 0}, {30, 0}, {39, 0}, {40, 1}, {INT32_MAX, 214748361}}) {
        EXPECT_EQ(ValentinePanel::tierOf(value, 30), tier) << value;
    }
    panel->pager()->setCurrentIndex(3);
    EXPECT_EQ(asked.take(), (std::vector<int>{0, 3}));
    reply(state(3, 35, 1));
    EXPECT_TRUE(says("valentinePanel", "您当前女神内涵为：35"));
    // This state arrives while page 3 is open; page 4 must still show its 30 when turned to.
    reply(state(4, 30, 1));
    panel->pager()->setCurrentIndex(4);
    EXPECT_TRUE(says("valentinePanel", "您当前女神容颜为：30"));
    for (int page = 5; page <= 10; ++page) {
        panel->pager()->setCurrentIndex(page);
    }
    // Pages 5 to 10 have no type to ask for but send a request with 0 each, where the panels above
    // stay silent.
    EXPECT_EQ(asked.take(), (std::vector<int>{4, 0, 0, 0, 0, 0, 0}));
    screen.shot("festival-valentine");
}

TEST_F(UnselectedPanels, TheWhiteDayFarmNeedsLevelThirtyAndTheExchangeAlwaysSends) {
    ownRole().setLev(29);
    const Ref<WhiteValentinePanel> panel = shown(window().whiteValentinePanel());
    panel->setDefaultIndex();
    for (const auto& [level, tier] : {std::pair{0, 0}, {5, 0}, {6, 0}, {7, 1}, {10, 4}, {11, 0}}) {
        EXPECT_EQ(WhiteValentinePanel::strengthTier(level), tier) << level;
    }
    panel->pager()->setCurrentIndex(3);
    Heard<NoPayload> farm{bus(), EventName::FARM_BTN_CLCIK};
    player.tap("whiteValentinePanel/farm");
    EXPECT_TRUE(screen.shows("30级才能拥有Korivan农场"));
    EXPECT_EQ(farm.count(), 0);
    // Raising the level on the live role is enough. The button checks it at the tap, so the panel
    // need not be shown again.
    ownRole().setLev(30);
    player.tap("whiteValentinePanel/farm");
    EXPECT_EQ(farm.count(), 1);
    panel->pager()->setCurrentIndex(4);
    reply(state(2, 25));
    EXPECT_TRUE(says("whiteValentinePanel", "您当前拥有木之灵：25"));
    player.tap("whiteValentinePanel/gift2");
    EXPECT_EQ(claimed.take(), (std::vector<int>{2}));
    panel->pager()->setCurrentIndex(6);
    reply(state(4, 65, 1));
    EXPECT_TRUE(says("whiteValentinePanel", "您当前全身奇穴达到：65"));
    // Page index and type differ here: index 4 asks for type 2 and index 6 for type 4, while the
    // first page and index 3 ask with 0.
    EXPECT_EQ(asked.take(), (std::vector<int>{0, 0, 2, 4}));
    screen.shot("festival-white-day");
}

} // namespace
} // namespace korivan::test
