/*
 * Plays the mail windows from the outside: the tests tap and fill controls, take the requests the
 * client sends, push the server's answers and then look at the screen and at MailModel. Reading
 * goes through open(), which delivers a first page, after which a test selects, deletes or
 * collects. Writing starts from an event on the bus and ends in a request. The order of taps,
 * expectations and pushes matters, because server.expect() takes the request it finds. The
 * conversion of mail text is tested alone, without a world.
 */
#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/bag/events.hpp"
#include "game/items/records.hpp"
#include "game/mail/MailModel.hpp"
#include "game/mail/events.hpp"
#include "game/mail/mailContent.hpp"
#include "game/mail/records.hpp"
#include "game/mail/view/MItemNumView.hpp"
#include "game/mail/view/MailPicItem.hpp"
#include "game/role/ownRole.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/items.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/PopContainer.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

// Status 2 is an unread mail and 1 a read one. The attachment fields keep their defaults, so a
// test that needs an attachment sets it on the returned record.
SCMDMail mailOf(int id, int status, int time, std::string title = "信") {
    return {.a_id = id,
            .b_type = 2,
            .c_status = status,
            .d_timeStamp = time,
            .e_sender = "林月如",
            .f_title = std::move(title),
            .g_content = "内容"};
}

class Mailbox : public InWorld {
protected:
    // The request sent by the tap is taken here, so that a later expect<CCMD19004>() meets the one
    // its own tap caused.
    void open(const std::vector<SCMDMail>& mails, int total) {
        player.tap("UI_mailBtn");
        server.expect<CCMD19004>();
        page(mails, total);
    }
    // The total counts the whole box and not the list, so a page can be empty while the total is
    // large. No request has to come first.
    void page(const std::vector<SCMDMail>& mails, int total, int current = 1) {
        server.push(
            19004,
            SCMD19004{.a_result = 1, .b_totalNum = total, .c_currentPage = current, .d_mailList = mails});
    }
};

TEST_F(Mailbox, APageIsSortedUnreadFirstAndNewestFirstAndPagedByFour) {
    // Unread mails 3 and 1 lead, time 200 before 100. Mail 2 is the newest at 300 but already
    // read, so it goes last.
    open({mailOf(1, 2, 100, "甲"), mailOf(2, 1, 300, "乙"), mailOf(3, 2, 200, "丙")}, 9);
    const auto& mails = MailModel::getInstance().mailList();
    ASSERT_EQ(mails.size(), 3U);
    EXPECT_EQ(mails[0]->id, 3);
    EXPECT_EQ(mails[1]->id, 1);
    EXPECT_EQ(mails[2]->id, 2);
    // Nine mails at four to a page make three pages, although only three mails were delivered.
    EXPECT_EQ(screen.textOf("mailWindow/pageText"), "1/3");
    screen.shot("mail-box");

    player.tap("mailWindow/btn_pageLast");
    EXPECT_EQ(server.expect<CCMD19004>().b_page, 3);
    page({mailOf(9, 1, 50)}, 9, 3);
    EXPECT_EQ(screen.textOf("mailWindow/pageText"), "3/3");
    player.tap("mailWindow/btn_pageNext");
    server.expectNone();
}

TEST_F(Mailbox, EveryTabLiesClearOfTheCloseButton) {
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}}) {
        deviceWindow.resize(size);
        settle();
        open({mailOf(1, 2, 100)}, 1);
        const Rect close = screen.get<PopContainer>("mailWindow")->closeBtn->stageBounds();
        const auto tabs = screen.get<CustomTabBar>("mailWindow/mailTabs");
        for (int index = 0; index < 5; ++index) {
            EXPECT_FALSE(tabs->tabAt(index)->stageBounds().intersects(close))
                << "tab " << index << " at " << size.width << "x" << size.height;
        }
        screen.shot(fmt::format("mail-tabs-{}", size.width));
        player.tap(tabs->tabAt(4));
        EXPECT_EQ(server.expect<CCMD19004>().a_type, 4);
        player.tap(tabs->tabAt(0));
        EXPECT_EQ(server.expect<CCMD19004>().a_type, 0);
        player.tap("mailWindow/closeBtn");
    }
}

TEST_F(Mailbox, ALongSubjectKeepsToItsColumnAndTheReadingPaneShowsItWhole) {
    const std::string subject = "Re：给你的一把好剑和十瓶药";
    open({mailOf(7, 2, 100, subject)}, 1);
    const Ref<TextField> title = screen.get<TextField>("mailRow0/title");
    const Ref<TextField> time = screen.get<TextField>("mailRow0/time");
    // This measures the drawn text and not the field, so it fails once letters run into the date.
    EXPECT_LE(title->x() + title->textWidth(), time->x()) << "the subject stops short of the date";
    EXPECT_TRUE(title->text().starts_with("Re：给")) << title->text();
    EXPECT_TRUE(title->text().ends_with("…")) << title->text();
    screen.shot("mail-box-long-subject");
    player.tap("mailRow0/title");
    EXPECT_TRUE(screen.within("mailDetail").shows(subject));
}

TEST_F(Mailbox, SelectingAnUnreadMailMarksItReadOnce) {
    open({mailOf(7, 2, 100)}, 1);
    player.tap("mailRow0/title");
    EXPECT_EQ(server.expect<CCMD19002>().a_id, 7);
    // No answer has been pushed, so the client marks the mail by itself when it is selected.
    EXPECT_EQ(MailModel::getInstance().mailList()[0]->status, MailVo::STATUS_READED);
}

TEST_F(Mailbox, MailsWithAttachmentsAreNotDeletedAndTheRestAreAskedFirst) {
    SCMDMail paid = mailOf(1, 1, 100);
    paid.l_copperNum = 1;
    open({paid, mailOf(2, 1, 90)}, 2);
    player.tap("mailWindow/deleteTicked");
    EXPECT_TRUE(screen.shows("请选择要删除的邮件！"));
    // Both mails are ticked now. The one with an attachment stops the whole deletion; mail 2 is
    // not sent off alone.
    player.tap("mailWindow/tickAll").tap("mailWindow/deleteTicked");
    EXPECT_TRUE(screen.shows("所选邮件中包含有附件的邮件，请收取后再删除！"));
    server.expectNone();

    // Both mails are read, so the newer one, mail 1, is in row 0. This tap takes its tick away and
    // leaves mail 2 ticked.
    player.tap("mailRow0/tick");
    player.tap("mailWindow/deleteTicked");
    EXPECT_TRUE(screen.shows("是否删除所选邮件？"));
    player.tapText("是");
    EXPECT_EQ(server.expect<CCMD19003>().a_idList, std::vector<int>{2});
    server.push(19003, SCMD19003{.a_result = 1});
    // The total drops from 2 to 1 on the answer alone, before a new page has come.
    EXPECT_EQ(MailModel::getInstance().totalNum, 1);
    server.expect<CCMD19004>();
}

TEST_F(Mailbox, ABagFullRefusalLeavesTheAttachmentOnTheMail) {
    SCMDMail paid = mailOf(4, 1, 100);
    paid.k_goldNum = 20;
    open({paid}, 1);
    player.tap("mailRow0/title").tap("mailDetail/takeAll");
    EXPECT_EQ(server.expect<CCMD19006>().a_id, 4);
    server.push(19006, SCMD19006{.a_result = 2, .b_id = 4});
    EXPECT_TRUE(screen.shows("背包已满"));
    EXPECT_EQ(screen.textOf("mailDetail/gold"), "20");
}

TEST_F(Mailbox, TheTooltipTakesOnlyTheDetailOfTheAttachedItem) {
    SCMDMail withItem = mailOf(5, 1, 100);
    // 801 is the id of this one item, the type only its kind. The detail is asked for and matched
    // by the id.
    withItem.h_goodsId = 801;
    withItem.i_goodsTypeId = SampleGoods::kRedPotion;
    withItem.j_goodsNum = 3;
    open({withItem}, 1);
    player.tap("mailRow0/title").moveTo("mailDetail/detailItem");
    EXPECT_EQ(server.expect<CCMD15003>().b_id, 801);
    const SampleItem other{.id = 802, .typeId = SampleGoods::kBluePotion};
    server.push(15003, other.detail());
    const SampleItem attached{.id = 801, .typeId = SampleGoods::kRedPotion, .count = 3};
    const Ref<IIcon> icon = screen.get<MailPicItem>("mailDetail/detailItem")->icon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->tips(), MailPicItem::kLoadingTips);
    server.push(15003, attached.detail());
    EXPECT_NE(icon->tips(), MailPicItem::kLoadingTips);
}

TEST_F(Mailbox, ThePushedCountStandsOverTheMailButtonUntilAPageHasFewerThanFifty) {
    server.push(19005, SCMD19005{.a_result = 1, .b_num = 3});
    EXPECT_EQ(screen.textOf("mailNum"), "3");
    screen.shot("mail-count");
    // Both pages pushed here are empty, so the total decides: 50 keeps the count and 4 removes it.
    open({}, 50);
    EXPECT_TRUE(screen.has("mailNum"));
    page({}, 4);
    EXPECT_FALSE(screen.has("mailNum"));
    // With result 0 the number is ignored, so 9 does not bring the count back.
    server.push(19005, SCMD19005{.a_result = 0, .b_num = 9});
    EXPECT_FALSE(screen.has("mailNum"));
}

TEST(MailContent, OnlyTheFirstLinkIsConvertedAndAPlayersMarkupIsShownAsWritten) {
    // The flag is true for text a player wrote and false where markup is kept. The tag is matched
    // in capitals too, and the blank before the address is dropped.
    const MailContent content = mailContent("看[URL= https://a.cn/x]这里[/url]和[url=b]那里[/url]<b>", true);
    EXPECT_EQ(content.address, "https://a.cn/x");
    EXPECT_NE(content.markup.find("<u>这里</u>"), std::string::npos);
    EXPECT_NE(content.markup.find("[url=b]那里[/url]"), std::string::npos);
    EXPECT_EQ(content.markup.find("<b>"), std::string::npos);
    EXPECT_EQ(mailContent("<b>奖励</b>", false).markup, "<b>奖励</b>");
    EXPECT_TRUE(mailContent("[url=x]没有结尾", true).address.empty());
}

class WriteMail : public InWorld {};

TEST_F(WriteMail, TheChecksComeInOrderAndAMailCarriesAtMost127OfAnItem) {
    Heard sent(bus(), EventName::MAIL_WRITE);
    bus().dispatchEvent(EventName::SHOW_UI_WRITEMAIL, {.sender = "   "});
    player.tap("writeMailWindow/btnSend");
    EXPECT_TRUE(screen.shows("请输入收信人名称"));
    player.fill("writeMailWindow/receiver", " " + ownRole().name() + " ").tap("writeMailWindow/btnSend");
    EXPECT_TRUE(screen.shows("不能写信给自己！"));
    // Each fill satisfies just the check that failed last, so the next message shows which check
    // follows it.
    player.fill("writeMailWindow/receiver", "林月如").tap("writeMailWindow/btnSend");
    EXPECT_TRUE(screen.shows("请输入信件主题"));
    player.fill("writeMailWindow/title", "药").tap("writeMailWindow/btnSend");
    EXPECT_TRUE(screen.shows("请输入信件内容"));
    EXPECT_EQ(sent.count(), 0);

    // A stack of 200 lies above the limit, so the 127 below comes from the cap and not from the
    // stock.
    const SampleItem potions{.id = 601, .typeId = SampleGoods::kRedPotion, .count = 200};
    stockBag(server, {potions});
    bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    server.clear();
    advance(400);
    player.dragItem(potions, "writeMailWindow/writeMail");
    const Ref<MItemNumView> chooser = screen.get<MItemNumView>();
    for (const char* button : {"most", "plus", "count"}) {
        EXPECT_FALSE(chooser->closeBtn->stageBounds().intersects(
            screen.get(fmt::format("mailItemNum/{}", button))->stageBounds()))
            << button << " lies under the close button";
    }
    player.tap("mailItemNum/most");
    EXPECT_EQ(screen.textOf("mailItemNum/count"), "127");
    // Closing the chooser does not undo the choice: the mail still carries 127 when it is sent.
    player.tap(screen.get<MItemNumView>()->closeBtn);
    player.fill("writeMailWindow/text", "给你").tap("writeMailWindow/btnSend");
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.last().itemId, 601);
    EXPECT_EQ(sent.last().itemNum, 127);
    EXPECT_EQ(server.expect<CCMD19001>().e_itemNum, 127);
    EXPECT_FALSE(screen.has("writeMailWindow"));
}

TEST_F(WriteMail, TheFeedbackFormSendsItsTrimmedTextsAndKeepsTheKind) {
    bus().dispatchEvent(EventName::SHOW_UI_MAILGM);
    player.tap("mailGMWindow/kind3").fill("mailGMWindow/title", "  卡住了 ");
    // The text is still empty, so this submit is refused. The kind and the title must outlast the
    // refusal to reach the request below.
    player.tap("mailGMWindow/submit");
    EXPECT_TRUE(screen.shows("请输入信件内容"));
    player.tapText("确定");
    player.fill("mailGMWindow/text", "地图上走不动。");
    screen.shot("mail-gm");
    player.tap("mailGMWindow/submit");
    const auto letter = server.expect<CCMD19010>();
    EXPECT_EQ(letter.a_type, 3);
    EXPECT_EQ(letter.b_title, "卡住了");
    server.push(19010, SCMD19010{.a_result = 1});
    EXPECT_TRUE(screen.shows("您对游戏的反馈意见已发送成功"));
}

} // namespace
} // namespace korivan::test
