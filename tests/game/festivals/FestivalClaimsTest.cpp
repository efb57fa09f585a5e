#include "base/text.hpp"
#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/bag/useFromBag.hpp"
#include "game/daily/DailyModel.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/view/ActivityView.hpp"
#include "game/festivals/view/GiftCardView.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shops/records.hpp"
#include "harness/WithStandIn.hpp"
#include "net/send.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan::test {
namespace {

class FestivalClaims : public WithStandIn {
protected:
    // The base has to set up first; the two seconds then give the event icon time to arrive before
    // it is tapped.
    void SetUp() override {
        WithStandIn::SetUp();
        advance(2000);
        player.tap("eventIcon");
        settle();
    }

    Ref<CustomButton> button(std::string_view path) { return screen.get<CustomButton>(path); }

    /// Opens the Labour Day panel on one of its pages.
    void labourDayPage(int page) {
        player.tapText("劳动活动");
        settle();
        // Pages count from 1, so page 5 takes four taps. This relies on the panel opening on its
        // first page, which is why a test that has turned pages goes to another tab before calling
        // this again.
        for (int turn = 1; turn < page; ++turn) {
            player.tap("labourDayPanel/btn_pageNext");
            settle();
        }
    }

    /// The role reaches 65 and uses its 混元珠.
    void takeATreasure() {
        standin::giveItems(role, 32000);
        role.record.j_level = 65;
        standin::sendRecord(role);
        settle();
        useFromBag(*GoodsListManage::getInstance().getGoodsByType(32000));
        settle();
        // The treasure's page opens in the character window, over the event window's icon.
        player.tap("OverFigure/closeBtn");
        player.tap("eventIcon");
        settle();
    }

    // Dispatches the claim event without touching a button, so a test can also send a claim for
    // which the page shows no button or a disabled one.
    void claim(int type) {
        GameDispatcher::getInstance().dispatchEvent(EventName::GET_HUODONG_GIFT, type);
        settle();
    }
};

TEST_F(FestivalClaims, TheServerOpeningVipCardIsClaimedOnceAndTheEquipmentShowsItsDetail) {
    player.tapText("充值送VIP");
    settle();
    ASSERT_TRUE(button("claimVip")->enabled());
    // The server opened the day before the clock's 15 May 2024; the page's two days run until tomorrow.
    EXPECT_TRUE(screen.shows("2024年5月14日")) << "opened yesterday";
    EXPECT_TRUE(screen.shows("2024年5月16日")) << "the gift can still be claimed tomorrow";
    screen.shot("festival-server-opening-vip");
    player.tap("claimVip");
    settle();
    EXPECT_TRUE(screen.shows("领取成功"));
    EXPECT_EQ(standin::countItems(role, 28604), 1);
    // Leaving the tab and coming back makes the page ask for its state again, so the caption 已领取
    // reflects what the server recorded and not just the tap.
    player.tapText("新手大礼包");
    player.tapText("充值送VIP");
    settle();
    EXPECT_EQ(button("claimVip")->label(), "已领取");
    EXPECT_FALSE(button("claimVip")->enabled());

    player.tapText("充值送紫装");
    settle();
    EXPECT_TRUE(button("claimEquip")->enabled());
    player.tap("claimEquip");
    settle();
    EXPECT_EQ(standin::countItems(role, 11203), 1);
    screen.shot("festival-server-opening-equipment");
}

TEST_F(FestivalClaims, TheNewcomerPackLeadsToTheCardsPageAndToTheHubsGiftList) {
    player.tapText("新手大礼包");
    settle();
    // The page lists what the card gives, the hub's 新手卡礼包, where it named nine things of which the card
    // gave none but the transfer stones, and those 20 where it gives 5.
    const Ref<DailyTaskVo> card = DailyModel::getInstance().getDailyTaskVOByID(50001);
    // The card is dereferenced below, so the test has to stop here if the hub does not know the
    // task.
    ASSERT_TRUE(card);
    const std::vector<std::string> shown = screen.texts();
    // The iterator points into the local vector of texts, which therefore has to outlive every use
    // of the page.
    const auto page = std::ranges::find_if(
        shown, [](const std::string& shownText) { return text::contains(shownText, "新手大礼包内容："); });
    ASSERT_NE(page, shown.end());
    // The card's contents are a list of id and count pairs: pieces split at semicolons, then at a
    // plain letter x. A piece such as 28024x2 must appear on the page as the item's name followed
    // by ×2, with the multiplication sign instead of the letter.
    const std::vector<std::string> pack = text::split(card->intruceInfo, ";");
    EXPECT_EQ(pack.size(), 9U);
    for (const std::string& piece : pack) {
        const std::vector<std::string> sides = text::split(piece, "x");
        ASSERT_EQ(sides.size(), 2U) << piece;
        const Ref<GoodsBasic> item = GoodsListManage::getInstance().getBasicGood(std::stoi(sides[0]));
        ASSERT_TRUE(item) << piece;
        const std::string named = item->goods_name + "×" + sides[1];
        const std::size_t at = page->find(named);
        ASSERT_NE(at, std::string::npos) << named << " in " << *page;
        // Finding the text is not enough, as a count of 5 would also match the start of 50. The
        // character after the match must be the end of the text or something other than a digit.
        // The cast matters because bytes of UTF-8 text can be negative as char, which isdigit does
        // not accept.
        const std::size_t after = at + named.size();
        EXPECT_TRUE(after == page->size() || std::isdigit(static_cast<unsigned char>((*page)[after])) == 0)
            << named << " in " << *page;
    }
    player.tapLink("newGuy");
    // Comparing the whole list also proves that the link opened one page and not several.
    EXPECT_EQ(browser.opened,
              (std::vector<std::string>{ConfigManager::getInstance().SERVER_URL + "user/newcomer-card.php"}));
    screen.shot("festival-server-opening-newcomer");
    player.tap("giftContent");
    settle();
    ASSERT_TRUE(screen.has("dailyTaskWindow"));
    EXPECT_TRUE(screen.within("dailyTaskWindow").shows("新手卡礼包")) << "the hub's gift list";
    EXPECT_TRUE(screen.within("dailyTaskWindow").shows("兑换新手礼包"));
    screen.shot("festival-server-opening-gift-list");
}

TEST_F(FestivalClaims, ADeviceThatCannotShowTheCardsPageSaysSoAndGivesItsAddress) {
    browser.canOpen = false;
    const std::string page = ConfigManager::getInstance().SERVER_URL + "user/newcomer-card.php";
    player.tapText("新手大礼包");
    settle();
    player.tapLink("newGuy");
    EXPECT_TRUE(screen.shows("本机无法打开网页，请在浏览器中访问：") && screen.shows(page));
    screen.shot("festival-server-opening-no-browser");
    // Too long for its line, the address breaks after a slash and not inside newcomer-card.
    for (const Ref<TextField>& field : screen.findAll<TextField>()) {
        if (const std::string shown = field->text(); text::contains(shown, "newcomer")) {
            // Line lookup counts UTF-16 units while the text is UTF-8, so the part before the word
            // is converted first and its length used as the index. With Chinese text in front, a
            // byte offset would point too far along.
            const std::string line = field->getLineText(field->getLineIndexOfChar(
                static_cast<int>(text::toUtf16(shown.substr(0, shown.find("newcomer"))).size())));
            EXPECT_TRUE(text::contains(line, "card.php")) << line;
        }
    }
    player.tapText("确定");

    // The card's window offers the same link, and has to fall back to the same message when the
    // browser cannot open.
    GameDispatcher::getInstance().dispatchEvent(EventName::PRESENTS_GIFT_CARD,
                                                std::string(GiftCardTypes::GREENHAND_CARD));
    // The window must survive the dismissed message, because the player still needs it to type in
    // the code.
    player.tap("newcomerCardLink");
    EXPECT_TRUE(screen.shows("本机无法打开网页，请在浏览器中访问：") && screen.shows(page));
    player.tapText("确定");
    EXPECT_TRUE(screen.has("giftCardView")) << "the card's window stays for the code";
    EXPECT_TRUE(browser.opened.empty());
}

TEST_F(FestivalClaims, TheLabourDayPagesNameThePeriodThatTheServerRunsTheEventFor) {
    player.tapText("劳动活动");
    settle();
    // The stand-in began the event a day before the clock's 10:00 on 15 May 2024 and ends it six days after.
    EXPECT_TRUE(screen.within("labourDayPanel").shows("活动时间：2024年5月14日10时至2024年5月21日10时00分"));
    EXPECT_FALSE(screen.within("labourDayPanel").shows("2012年"));
    screen.shot("festival-labour-day-period");
}

TEST_F(FestivalClaims, LabourDaySpendingCountsWhatTheMallWasPaidAndIsClaimed) {
    constexpr int kHorn = 28013;
    // The page asks for its state each time it is shown.
    const auto spendingPage = [this] {
        player.tap("labourDayPanel/btn_pageNext");
        settle();
        player.tap("labourDayPanel/btn_pagePrev");
        settle();
    };
    player.tapText("劳动活动");
    settle();
    EXPECT_TRUE(screen.within("labourDayPanel").shows("当前累计消费元宝：0")) << "nothing spent yet";
    EXPECT_FALSE(screen.get<CustomButton>("labourDayPanel/gift1")->enabled());

    // 传音符 at 5 yuanbao: 30, then 470 more make the 500 of one reward.
    role.record.z1_jin = 1000;
    for (const int count : {6, 94}) {
        // Buys straight by message, without the mall's window; the panel learns of the spending
        // when spendingPage makes it ask again.
        send(15020, CCMD15020{.a_id = kHorn, .b_num = static_cast<Int16>(count), .c_shopID = 1});
        settle();
        spendingPage();
        EXPECT_TRUE(screen.within("labourDayPanel")
                        .shows(count == 6 ? "当前累计消费元宝：30" : "当前累计消费元宝：500"))
            << count;
    }
    // 1000 less 30 and 470 leaves 500, so the counter on the page and the purse agree about what
    // was paid.
    EXPECT_EQ(role.record.z1_jin, 500);
    ASSERT_TRUE(screen.get<CustomButton>("labourDayPanel/gift1")->enabled());
    player.tap("labourDayPanel/gift1");
    settle();
    EXPECT_TRUE(screen.shows("领取成功"));
    EXPECT_EQ(standin::countItems(role, 28024), 1);
    EXPECT_EQ(screen.within("labourDayPanel/page1").get<CustomButton>()->label(), "已领取");
    screen.shot("festival-labour-day-spending");

    player.tap("labourDayPanel/btn_pageNext");
    settle();
    EXPECT_TRUE(screen.within("labourDayPanel").shows("当前您拥有雨花石个数：12"));
    player.tap("labourDayPanel/gift2");
    settle();
    EXPECT_TRUE(screen.shows("领取成功"));
    // The exchange used up six of the twelve stones, and the page shows the new count without
    // being turned.
    EXPECT_TRUE(screen.within("labourDayPanel").shows("当前您拥有雨花石个数：6"));
    // The weapon fashion of a 烈阳 man, 苍穹 man and so on.
    constexpr int kMale[] = {10832, 10836, 10830, 10838, 10834};
    // Careers count from 1, hence the index less one, and the woman's fashion has the id after the
    // man's. A woman of career 2 gets 10836 + 1 = 10837.
    const int fashion = kMale[role.record.m_career - 1] + (role.record.i_sex == 2 ? 1 : 0);
    EXPECT_EQ(standin::countItems(role, fashion), 1);
    screen.shot("festival-labour-day-exchange");
}

TEST_F(FestivalClaims, TheTreasurePagesOfLabourDayGoByTheRolesOwnTreasure) {
    constexpr int kSmallIngot = 28024;
    for (const int page : {5, 6}) {
        labourDayPage(page);
        EXPECT_TRUE(screen.within("labourDayPanel").shows("您尚未拥有法宝，到33级领取激活")) << page;
        // Without a treasure the button is absent altogether, not just disabled.
        EXPECT_FALSE(screen.has(page == 5 ? "labourDayPanel/gift10" : "labourDayPanel/gift11")) << page;
        screen.shot(page == 5 ? "festival-labour-day-no-treasure-colour"
                              : "festival-labour-day-no-treasure-rank");
        // Going to another tab makes the next labourDayPage start from page 1 again.
        player.tapText("开服活动");
        settle();
    }
    // A claim sent without a treasure, as an old page or a forged request would send it, earns nothing.
    for (const int type : {10, 11}) {
        claim(type);
        EXPECT_TRUE(screen.shows("领取条件不足")) << type;
    }
    EXPECT_EQ(standin::countItems(role, kSmallIngot), 0);

    takeATreasure();
    labourDayPage(5);
    EXPECT_TRUE(screen.within("labourDayPanel").shows("您当前的法宝品质为：白色"));
    ASSERT_TRUE(button("labourDayPanel/gift10")->enabled());
    player.tap("labourDayPanel/gift10");
    settle();
    EXPECT_TRUE(screen.shows("领取成功"));
    EXPECT_EQ(standin::countItems(role, kSmallIngot), 1) << "white's gift";
    EXPECT_EQ(button("labourDayPanel/gift10")->label(), "已领取");
    screen.shot("festival-labour-day-treasure-colour");
    // The button is already spent, so the repeat goes by the event. The count of two ingots
    // further down confirms that it added nothing.
    claim(10);
    EXPECT_TRUE(screen.shows("领取条件不足")) << "once for each quality";

    player.tap("labourDayPanel/btn_pageNext");
    settle();
    EXPECT_TRUE(screen.within("labourDayPanel").shows("您当前的法宝品阶为：一品"));
    ASSERT_TRUE(button("labourDayPanel/gift11")->enabled());
    player.tap("labourDayPanel/gift11");
    settle();
    // One ingot for the quality and one for the grade: the two claims are kept apart although they
    // give the same item.
    EXPECT_EQ(standin::countItems(role, kSmallIngot), 2) << "the first grade's gift";
    EXPECT_EQ(button("labourDayPanel/gift11")->label(), "已领取");
    screen.shot("festival-labour-day-treasure-rank");
}

} // namespace
} // namespace korivan::test
