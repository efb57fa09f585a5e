/*
 * Follows calls for help that arrive inside chat messages. A call carries a kind in brackets, then
 * a link after @@ and its text after @@@; the history shows the text first and the link last.
 * Parsing puts the kind in front of the link's fields, so that a tap can be traced back to the bus
 * event it has to raise. The calls come in by message 11080 or by the bus, and both ways end in
 * the same system line.
 */
#include "ChatFixture.hpp"
#include "game/chat/feedCalls.hpp"
#include "game/guild/events.hpp"
#include "game/marriage/events.hpp"
#include "ui/events.hpp"

namespace korivan::test {
namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view kGuildCall =
    "[guildCall]@@<a href='event:300,41,17'><font color='#d4d200'>{传}</font></a>@@@"
    "<font color='#ff0000'>【恶人】</font>正在攻击我帮派的<font color='#00ff19'>【林月如】</font>请速去保护";

class FeedCalls : public ChatFixture {};

TEST_F(FeedCalls, ACallLineShowsItsTextWithTheLinkThatRaisesItsCall) {
    // Listening starts before the messages arrive; the counts below show that arrival alone raises
    // nothing extra, as one tap makes one event.
    Heard helps(bus(), EventName::GUILD_HELP_MEMBER_PK);
    Heard spouses(bus(), EventName::PEIOUCALL);
    hear(SCMD11080{5, std::string(kGuildCall)}, 11080);
    hear(
        SCMD11080{
            5,
            "[peiouCall]@@<a href='event:102,5,6'><font color='#d4d200'>{传}</font></a>@@@恶人正在攻击您的妻子"},
        11080);
    screen.shot("chat-feed-calls");
    EXPECT_EQ(history(), (Lines{"提示  【恶人】正在攻击我帮派的【林月如】请速去保护 {传}",
                                "提示  恶人正在攻击您的妻子 {传}"}));

    // Each asks first whether to pay for the way.
    player.tapLink("guildCall,300,41,17").tapText("取消");
    player.tapLink("peiouCall,102,5,6").tapText("取消");
    // The call is raised although the question was answered with 取消, so the answer decides about
    // paying and not about the call.
    ASSERT_EQ(helps.count(), 1);
    EXPECT_EQ(helps.last().sceneID, 300);
    EXPECT_EQ(helps.last().x, 41);
    EXPECT_EQ(helps.last().y, 17);
    ASSERT_EQ(spouses.count(), 1);
    EXPECT_EQ(spouses.last().sceneId, 102);
    EXPECT_EQ(spouses.last().y, 6);
}

TEST_F(FeedCalls, ACallRaisedOnTheBusReachesTheSystemChannelAndOtherBusLinesDoNot) {
    Heard spouses(bus(), EventName::PEIOUCALL);
    bus().dispatchEvent(EventName::MESSAGE, {"<font color='#ffffff'>您进入了长安</font>"});
    bus().dispatchEvent(
        EventName::MESSAGE,
        {"[peiouCall]@@<a href='event:215,9,8'><font color='#d4d200'>{传}</font></a>@@@恶人正在攻击您的丈夫"});
    // Both lines are given time to appear, so the missing first one was really left out and is not
    // just late.
    advance(kShown);
    EXPECT_EQ(history(), (Lines{"提示  恶人正在攻击您的丈夫 {传}"}));
    player.tapLink("peiouCall,215,9,8").tapText("取消");
    ASSERT_EQ(spouses.count(), 1);
    EXPECT_EQ(spouses.last().sceneId, 215);
}

TEST_F(FeedCalls, LinesWithoutBothMarksOrWithAnotherPrefixAreLeftAsTheyCame) {
    // The marks must both be there and the kind must stand at the very start: one leading space is
    // enough to make it an ordinary line.
    for (const std::string_view line :
         {"[guildCall]@@只有链接", "[guildCall]没有标记", " [guildCall]@@a@@@b"}) {
        EXPECT_FALSE(feedCalls::parse(line)) << line;
        EXPECT_EQ(feedCalls::visibleText(line), line);
    }
    const auto call = feedCalls::parse("[guildCall]@@<a href='event:1,2,3'>x</a>@@@前@@@后");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->link, "<a href='event:guildCall,1,2,3'>x</a>");
    // With two @@@ marks the text is what follows the last one, and 前 is dropped.
    EXPECT_EQ(call->text, "后");
    // Another kind's fields, or a call's with the wrong count, are not a call.
    EXPECT_FALSE(feedCalls::follow(std::vector<std::string>{"guildCall", "1", "2"}));
    EXPECT_FALSE(feedCalls::follow(std::vector<std::string>{"6", "1", "2", "3"}));
}

} // namespace
} // namespace korivan::test
