/*
 * Drives the guild chat room with a scripted server. Requests for the room's data are taken with
 * expect() and answered by hand, while chat lines, joins and status changes are pushed unasked.
 * Time has to advance after a push or reply before its effect is looked for. Results are read from
 * the screen, except the order of the members, which comes from the controller's own data.
 */
#include "core/GameDispatcher.hpp"
#include "game/guild/GuildChatController.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/GuildChatMessage.hpp"
#include "game/guild/view/GuildChatWindow.hpp"
#include "harness/InWorld.hpp"
#include "ui/widgets/CustomList.hpp"

namespace korivan::test {
namespace {

// Career, sex and level are the same for all, so only post, VIP type and online state can decide
// the order of a list.
GuildChattingMember member(int id, std::string name, int duty, int vip, bool online = true) {
    return {.a_id = id,
            .b_career = 1,
            .c_sex = 1,
            .d_name = std::move(name),
            .e_duty = static_cast<Int8>(duty),
            .f_vipType = static_cast<Int8>(vip),
            .g_onlineStat = static_cast<Int8>(online ? 1 : 0),
            .h_level = 30};
}

// The default id is the one the tests give 林月如 in their member lists, so her lines come from a
// known member.
SCMD40079 line(std::string name, std::string content, int id = 7001) {
    return {.a_id = id,
            .b_career = 2,
            .c_sex = 2,
            .e_name = std::move(name),
            .f_color = 0xFFFFFF,
            .g_content = std::move(content)};
}

class GuildChatRoomTest : public InWorld {
protected:
    GuildChatController& room() { return GuildChatController::getInstance(); }

    SCMD40080 roomWith(std::vector<GuildChattingMember> members) {
        // The angle brackets in the notice show whether it is drawn as plain text.
        return {.a_result = 1, .b_message = "今晚八点<帮战>", .c_allMembers = std::move(members)};
    }

    /// Opens the window by the bus toggle and answers its request.
    void openWith(const SCMD40080& data) {
        // The event is a toggle, yet a request is expected on every call, also when a test calls
        // this twice in a row.
        bus().dispatchEvent(EventName::GUILD_CHATING_SHOW_HIDE_WINDOW);
        server.expect(40080).reply(data);
        advance(100);
    }

    std::vector<std::string> memberNames() {
        std::vector<std::string> names;
        for (const GuildChattingMember& each : room().allData()->c_allMembers) {
            names.push_back(each.d_name);
        }
        return names;
    }
};

TEST_F(GuildChatRoomTest, LinesBeforeTheRoomsDataAskForItAndOnlyTheLastIsShownWithTheJoinLineAfterIt) {
    server.push(40079, line("林月如", "第一句"));
    server.push(40079, line("林月如", "第二句"));
    server.push(40082, SCMD40082{.a_newJoinGuildMember = "赵<灵儿>"});
    advance(100);
    // Two lines and one join notice came before any data, and each asked for it. Only the third
    // request is answered; after that no more may follow.
    server.expect(40080);
    server.expect(40080);
    server.expect(40080).reply(roomWith({member(7001, "林月如", 2, 0), member(7002, "李逍遥", 1, 3)}));
    advance(100);
    server.expectNone(40080);

    room().ShowOrHideMainWindow();
    // Opening the window asks once more. This request stays unanswered, so what the window shows
    // comes from the earlier reply.
    server.expect(40080);
    const auto& window = room().mainWindow();
    ASSERT_TRUE(window->isPop());
    EXPECT_FALSE(screen.within("guildChatWindow").shows("第一句"));
    EXPECT_TRUE(screen.within("guildChatWindow").shows("第二句"));
    EXPECT_TRUE(screen.within("guildChatWindow").shows("号外号外！【赵<灵儿>】加入了我帮，大家鼓掌！！"));
    EXPECT_TRUE(screen.within("guildChatWindow").shows("李逍遥"));
    EXPECT_TRUE(screen.within("guildChatWindow").shows("今晚八点<帮战>"));
    EXPECT_EQ(screen.textOf("guildChatWindow/onlineNum"), "( 2/2 )");
}

TEST_F(GuildChatRoomTest, MembersComeOnlineFirstByPostThenByVipType) {
    // Post 1 leads, then the two of post 2 with VIP type 0 before 3. The last one has post 0, the
    // lowest number, but is offline and so comes after everyone online.
    openWith(roomWith({member(1, "二号甲", 2, 3), member(2, "帮主", 1, 0), member(3, "二号乙", 2, 0),
                       member(4, "离线", 0, 0, false)}));
    EXPECT_EQ(memberNames(), (std::vector<std::string>{"帮主", "二号乙", "二号甲", "离线"}));

    // With equal posts the VIP type decides, by a ranking of its own and not by size: 0, 5, 1, 4,
    // 6, 7, 3.
    openWith(roomWith({member(1, "v1", 12, 1), member(2, "v5", 12, 5), member(3, "v0", 12, 0),
                       member(4, "v3", 12, 3), member(5, "v4", 12, 4), member(6, "v7", 12, 7),
                       member(7, "v6", 12, 6)}));
    EXPECT_EQ(memberNames(), (std::vector<std::string>{"v0", "v5", "v1", "v4", "v6", "v7", "v3"}));
}

TEST_F(GuildChatRoomTest, AMemberComingOnlineMovesIntoTheOnlineGroupAndTheCountFollows) {
    openWith(roomWith({member(1, "甲", 3, 0), member(2, "乙", 2, 0, false), member(3, "丙", 1, 0, false)}));
    EXPECT_EQ(screen.textOf("guildChatWindow/onlineNum"), "( 1/3 )");
    // 乙 comes online with post 2 and passes 甲 with post 3. 丙 has post 1 but stays last, being
    // offline.
    server.push(40081, SCMD40081{.a_id = 2, .b_onlineStat = 1});
    advance(100);
    EXPECT_EQ(screen.textOf("guildChatWindow/onlineNum"), "( 2/3 )");
    EXPECT_EQ(memberNames(), (std::vector<std::string>{"乙", "甲", "丙"}));
    // Nobody in the list has id 99, so the count must stay at two of three.
    server.push(40081, SCMD40081{.a_id = 99, .b_onlineStat = 1});
    advance(100);
    EXPECT_EQ(screen.textOf("guildChatWindow/onlineNum"), "( 2/3 )");
}

TEST_F(GuildChatRoomTest, ALineGoesOutTrimmedInWhiteAndABlankOneStaysInTheInput) {
    openWith(roomWith({member(role.d_id, role.n_name, 1, 0)}));
    player.fill("guildChatWindow/input", "  帮主好  ").tapText("发 送");
    const auto said = server.expect<CCMD40079>();
    EXPECT_EQ(said.b_content, "帮主好");
    EXPECT_EQ(said.a_color, 16777215);
    EXPECT_EQ(screen.textOf("guildChatWindow/input"), "");

    // Three blanks trim down to nothing: no line is sent, and the field is not cleared as it was
    // after a real one.
    player.fill("guildChatWindow/input", "   ").tapText("发 送");
    server.expectNone(40079);
    EXPECT_EQ(screen.textOf("guildChatWindow/input"), "   ");
}

TEST_F(GuildChatRoomTest, ALineWhileTheWindowIsHiddenShowsTheIconWhichOpensTheRoom) {
    openWith(roomWith({member(7001, "林月如", 2, 0)}));
    // Turning the blinking off must not keep the icon itself away when a line arrives later.
    player.tapText("屏蔽闪烁");
    EXPECT_TRUE(room().rejectIconEffect());
    // Closing with nothing unread leaves no icon, unlike minimising further down, which shows it
    // at once.
    player.tap("guildChatWindow/closeBtn");
    server.expectNone(40080);
    EXPECT_FALSE(screen.has("guildChatIcon"));

    server.push(40079, line("林月如", "在吗"));
    advance(100);
    ASSERT_TRUE(screen.has("guildChatIcon"));
    EXPECT_TRUE(room().hasNewMessage());
    screen.shot("guild-chat-icon");
    // Opening by the icon asks for the data again and clears both the icon and the mark for new
    // messages.
    player.tap("guildChatIcon");
    server.expect(40080);
    EXPECT_TRUE(room().mainWindow()->isPop());
    EXPECT_FALSE(screen.has("guildChatIcon"));
    EXPECT_FALSE(room().hasNewMessage());

    player.tapText("最小化");
    server.expectNone(40080);
    EXPECT_TRUE(screen.has("guildChatIcon"));
    room().HideMainWindow();
    EXPECT_TRUE(screen.has("guildChatIcon"));
}

TEST_F(GuildChatRoomTest, TheThirtyFirstLineTakesTheFirstAway) {
    openWith(roomWith({member(7001, "林月如", 2, 0)}));
    // The room holds 30 lines, so the 31st pushes out the first. The sign before the number keeps
    // 第1句 from matching inside 第11句 or 第31句.
    for (int i = 1; i <= 31; ++i) {
        server.push(40079, line("林月如", "第" + std::to_string(i) + "句"));
    }
    advance(200);
    EXPECT_EQ(screen.findAll<GuildChatMessage>().size(), 31U - 1);
    EXPECT_FALSE(screen.within("guildChatWindow").shows("第1句"));
    EXPECT_TRUE(screen.within("guildChatWindow").shows("第31句"));
    screen.shot("guild-chat-room");
}

} // namespace
} // namespace korivan::test
