/*
 * Checks how readGuildNotice() turns a server notice, made of a kind and a text of fields split by
 * bars, into what the client should say, load and open. A table covers words, loads and window for
 * each kind, and further tests cover the reader's post, invitations, escaping and missing fields.
 * The notice is a plain value, so no client, screen or server is needed.
 */
#include "game/guild/GuildNotice.hpp"
#include "game/guild/records.hpp"

#include <gtest/gtest.h>

namespace korivan::test {
namespace {

using Load = GuildNotice::Load;
using Window = GuildNotice::Window;

// Notices of kinds 5 and 15 begin with a player's id, and only this id makes them concern the
// reader.
constexpr int kOwnId = 500;
// The reader's post before the notice. Lower numbers rank higher, so from 2 a notice of post 5
// reads as a demotion.
constexpr int kElder = 2;

// Wraps kind and content in the server's record and reads it as player 500, with the post of an
// elder unless told otherwise.
GuildNotice read(int kind, std::string content, int duty = kElder) {
    return readGuildNotice(SCMD40000{.a_result = static_cast<Int16>(kind), .b_content = std::move(content)},
                           duty, kOwnId);
}

// One row of the table. Rows that leave out the window expect it to stay as it is.
struct Case {
    int kind;
    std::string content;
    std::string message;
    std::vector<Load> loads;
    Window window = Window::Unchanged;
};

TEST(GuildNotices, EachCaseSaysItsWordsAndLoadsWhatChanged) {
    const Case cases[] = {
        {1,
         "|x|77|青云门",
         "青云门已经通过了您的申请",
         {Load::GuildInfo, Load::Members, Load::Skills, Load::AdvancedSkills},
         Window::Guild},
        {3, "|韩立||青云门", "您已经被韩立请出了青云门", {}, Window::NonGuildIfOpen},
        {4, "|韩立|5|堂主", "韩立将您降级为堂主", {Load::Members, Load::GuildInfo, Load::Skills}},
        {4, "|韩立|2|长老", "韩立将您提升为长老", {Load::Members, Load::GuildInfo, Load::Skills}},
        {5, "9|韩立||厉飞雨", "韩立将帮主之位传给了厉飞雨", {Load::Members, Load::GuildInfo}},
        {6, "|青云门|3|4", "青云门从等级3升级为等级4", {Load::GuildInfo, Load::Members, Load::Skills}},
        {7, "|南宫婉", "南宫婉拒绝了您的加入帮派邀请", {}},
        {8, "|韩立", "韩立拒绝了您的加入帮派申请", {}},
        {9, "|韩立|护法", "韩立授予了您护法的称号", {Load::Members}},
        {10, "||聚灵|3", "帮派技能:聚灵升级为等级3", {Load::GuildInfo, Load::Skills, Load::AdvancedSkills}},
        {11, "|青云门|韩立", "韩立解散了青云门", {}, Window::NonGuild},
        {12, "|5", "升级为等级5", {}},
        {13, "韩立|3", "韩立捐献了3个帮派技能令", {}},
        {14, "1", "帮派运镖者正在被攻击，请速支援", {}},
        {14, "2", "帮派运镖者血量剩下20%，请速支援", {}},
        {14, "3", "帮派运镖者血量剩下50%，请速支援", {}},
        {14, "4", "", {}},
        {15, "9|厉飞雨||韩立", "厉飞雨成功弹劾久未上线的韩立，成为新任帮主。", {}},
        {16, "a|b|c|d", "", {}},
        {0, "", "", {}},
    };
    // Uses EXPECT, so one failing row does not hide the rest, and prints the kind to tell rows
    // apart.
    for (const Case& each : cases) {
        const GuildNotice notice = read(each.kind, each.content);
        EXPECT_EQ(notice.message, each.message) << each.kind << " " << each.content;
        EXPECT_EQ(notice.loads, each.loads) << each.kind;
        EXPECT_EQ(notice.window, each.window) << each.kind;
    }
}

TEST(GuildNotices, ThePostFollowsTheNoticesThatChangeIt) {
    // Joining makes the reader a plain member, post 12, whatever post was passed in.
    EXPECT_EQ(read(1, "|x|77|青云门").duty, 12);
    EXPECT_EQ(read(1, "|x|77|青云门").joined->guildId, 77);
    EXPECT_EQ(read(4, "|韩立|5|堂主").duty, 5);
    EXPECT_TRUE(read(4, "|韩立|5|堂主").checksPermissions);
    // The same post reads as a rise.
    EXPECT_EQ(read(4, "|韩立|2|长老", 2).message, "韩立将您提升为长老");
    // Being expelled and seeing the guild disbanded both free the reader, but only expulsion
    // closes the chat room.
    EXPECT_TRUE(read(3, "|韩立||青云门").freed);
    EXPECT_TRUE(read(3, "|韩立||青云门").closesChatRoom);
    EXPECT_TRUE(read(11, "|青云门|韩立").freed);
    EXPECT_FALSE(read(11, "|青云门|韩立").closesChatRoom);
    EXPECT_TRUE(read(6, "|青云门|3|4").unlocksLevelUp);

    for (const int kind : {5, 15}) {
        // The leading 500 equals kOwnId, so the reader becomes chief with post 1. With 9 below,
        // someone else does, and the post stays unset.
        const GuildNotice own = read(kind, "500|a||b");
        EXPECT_EQ(own.duty, 1) << kind;
        EXPECT_TRUE(own.checksPermissions) << kind;
        // Only the last two loads are compared, because kind 5 lists others before them while kind
        // 15 has none of its own.
        EXPECT_EQ(std::vector(own.loads.end() - 2, own.loads.end()),
                  (std::vector{Load::Skills, Load::AdvancedSkills}));
        EXPECT_FALSE(read(kind, "9|a||b").duty) << kind;
    }
    EXPECT_TRUE(read(15, "9|a||b").loads.empty());
}

TEST(GuildNotices, AnInvitationAsksForTheListAndNamesItsGuildAndInviter) {
    const GuildNotice notice = read(2, "77|青云门|9|韩立");
    EXPECT_EQ(notice.loads, std::vector{Load::Invitations});
    // Asserted, since the lines below dereference it.
    ASSERT_TRUE(notice.invitation);
    EXPECT_EQ(notice.invitation->guildId, 77);
    EXPECT_EQ(notice.invitation->guildName, "青云门");
    EXPECT_EQ(notice.invitation->inviterId, 9);
    EXPECT_EQ(notice.invitation->inviter, "韩立");
    EXPECT_EQ(notice.message, "");
}

TEST(GuildNotices, NamesReachTheWordsEscapedAndMissingValuesReadEmpty) {
    // Names come from players, so markup inside them must arrive as text and not as tags.
    EXPECT_EQ(read(7, "|<font color='#f00'>坏</font>").message,
              "&lt;font color=&apos;#f00&apos;&gt;坏&lt;/font&gt;拒绝了您的加入帮派邀请");
    // Empty content still gives the sentence, with both names blank, and a missing number reads as
    // 0.
    EXPECT_EQ(read(3, "").message, "您已经被请出了");
    EXPECT_EQ(read(1, "").joined->guildId, 0);
}

} // namespace
} // namespace korivan::test
