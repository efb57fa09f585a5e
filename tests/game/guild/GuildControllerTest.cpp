/*
 * Checks how guild actions become server commands, and how replies change the own role, the guild
 * model, the windows and the messages. One fixture starts as the chief of a guild, the other
 * without a guild in another realm. Events and keys go in on one side and pushed replies on the
 * other, and time must advance before a reply shows its effect. Sent commands pile up in the
 * server's record, so a test takes or clears the earlier ones before it claims that nothing more
 * was sent.
 */
#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/guild/GuildModel.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/role/ownRole.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "platform/Input.hpp"

#include <algorithm>

namespace korivan::test {
namespace {

using testing::ElementsAre;

constexpr int kGuild = 7;

/// The chief of guild 7 of realm 1.
class GuildMember : public InWorld {
protected:
    GuildMember() {
        role.x_bangID = kGuild;
        role.y0_bangName = "青云门";
        role.y1_bangCareer = 1;
        role.z0_zhenying = 1;
    }

    // Short form for a guild info reply: pushes it and gives the client time to handle it.
    void pushInfo(SCMD40014 info) {
        server.push(40014, info);
        advance(20);
    }

    // Every member made here is online, so a list's order depends on post and level. The
    // contribution is 0 unless a test needs it for the welfare.
    static SCMDMemberInfo member(int id, const std::string& name, int duty, int level, int contribution = 0) {
        return {.a_id = id,
                .b_name = name,
                .e_level = static_cast<Int16>(level),
                .g_duty = static_cast<Int16>(duty),
                .h_contribution = contribution,
                .i_isOnline = 1};
    }
};

class Guildless : public InWorld {
protected:
    // Realm 2 differs from the first page and from the list type, both 1, so a mix-up of these
    // fields shows in the comparisons.
    Guildless() { role.z0_zhenying = 2; }
};

TEST_F(GuildMember, OpeningSendsTheEightLoadsAndAgainCloses) {
    player.key('O');
    // The rewards page asks for its lists once, as the window is made.
    EXPECT_THAT(server.commands(), ElementsAre(39026, 40014, 40011, 40012, 40031, 40026, 40061, 40010));
    // Listing the commands above did not use them up, so single ones can still be taken and their
    // fields checked.
    EXPECT_EQ(server.expect<CCMD40014>().a_guldId, kGuild);
    const auto others = server.expect<CCMD40010>();
    // Own realm 1, page 1, and type 2, where the list for a role without a guild asks with type 1.
    EXPECT_EQ(std::tuple(others.a_horde, others.b_currentPage, others.c_type), std::tuple(1, 1, 2));
    // Drops the loads of the opening, so the last check speaks for the closing alone.
    server.clear();
    EXPECT_TRUE(screen.has("guildView"));
    player.key('O');
    EXPECT_FALSE(screen.has("guildView"));
    server.expectNone();
}

TEST_F(GuildMember, BelowLevelTwentyEvenAMemberIsRefusedAndTheShieldComesFirst) {
    server.ignore(35010); // the solo story's standing, asked for a while after the game starts
    // One level short of the limit. The role is in a guild already, which does not spare it the
    // check.
    ownRole().setLev(19);
    bus().dispatchEvent(EventName::SHOW_UI_FACTION);
    EXPECT_TRUE(screen.shows("需要人物等级20级才能加入帮派"));
    EXPECT_FALSE(screen.has("guildView"));
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    // Lets the first message leave the screen. The role is still level 19, so the missing level
    // text then proves that the league check comes first.
    advance(4000);
    bus().dispatchEvent(EventName::SHOW_UI_FACTION);
    EXPECT_TRUE(screen.shows("跨服活动不能使用该功能"));
    EXPECT_FALSE(screen.shows("需要人物等级20级才能加入帮派"));
    server.expectNone();
}

TEST_F(Guildless, TheListOpensOnTheOwnRealmAndItsPagerAsksForTheRealmShown) {
    player.key('O');
    const auto first = server.expect<CCMD40010>();
    EXPECT_EQ(std::tuple(first.a_horde, first.b_currentPage, first.c_type, first.d_guildName),
              std::tuple(2, 1, 1, ""));
    // Three pages with the first one shown, so the pager reads 1 / 3. The guild's name begins with
    // markup that must appear as typed.
    server.push(
        40010,
        SCMD40010{.a_pageNum = 3,
                  .b_currentPage = 1,
                  .c_records = {{.b_id = 5, .c_name = "<b>剑阁", .e_hordeId = 100, .k_chief = "李逍遥"}}});
    advance(20);
    screen.shot("guild-list-page");
    EXPECT_TRUE(screen.within("nonGuildView").shows("<b>剑阁"));
    EXPECT_TRUE(screen.within("nonGuildView").shows("新"));
    EXPECT_TRUE(screen.within("nonGuildView").shows("1 / 3"));
    player.tap("nonGuildView/guildPages/btn_pagePrev");
    EXPECT_EQ(server.expect<CCMD40010>().b_currentPage, 1) << "previous on page 1 asks for the same page";

    // In a search realm 0 is sent as it is and not replaced by the own realm.
    bus().dispatchEvent(EventName::GUILD_SEARCH, {.horde = 0, .guildName = "剑"});
    const auto search = server.expect<CCMD40010>();
    EXPECT_EQ(std::tuple(search.a_horde, search.d_guildName, search.e_chiefName), std::tuple(0, "剑", ""));
    server.push(40010, SCMD40010{.a_pageNum = 3, .b_currentPage = 0, .c_records = {{.c_name = "甲"}}});
    advance(20);
    EXPECT_TRUE(screen.within("nonGuildView").shows("1 / 3")) << "page 0 keeps the pager's page";
    // The pager still stands on page 1, so the next is page 2. The search's realm and name are not
    // carried over: it asks for the own realm 2 with an empty name.
    player.tap("nonGuildView/guildPages/btn_pageNext");
    const auto next = server.expect<CCMD40010>();
    EXPECT_EQ(std::tuple(next.a_horde, next.b_currentPage, next.d_guildName), std::tuple(2, 2, ""));

    server.push(40010, SCMD40010{.a_pageNum = 0});
    advance(20);
    EXPECT_FALSE(screen.has("nonGuildView/guildPages")) << "an empty page hides the pager";
    EXPECT_FALSE(screen.within("nonGuildView").shows("甲"));
}

TEST_F(Guildless, FoundingChecksTheNameTwiceAndSwitchesWindowsOnSuccess) {
    player.key('O');
    server.clear();
    player.tap("nonGuildView/createButton");
    EXPECT_TRUE(screen.within("createGuildView").shows(role.n_name));
    // Both names hold the letters in full width, once as capitals and once small, and both forms
    // must be refused.
    for (const char* refused : {"ＧＭ帮", "ｇｍ会"}) {
        player.fill("createGuildView/guildNameInput", refused).tap("createGuildView/enterButton");
        EXPECT_TRUE(screen.shows("含有非法字符不能注册")) << refused;
    }
    // With the token chosen the price shown falls to 0, and the request below carries 0 coins as
    // well.
    player.tap("createGuildView/useTokenBox");
    EXPECT_TRUE(screen.within("createGuildView").shows("0"));
    player.fill("createGuildView/guildNameInput", "gm").tap("createGuildView/enterButton");
    const auto sent = server.expect<CCMD40001>();
    EXPECT_EQ(std::tuple(sent.a_coin, sent.b_name), std::tuple(0, "gm")) << "half-width letters pass";

    // The reply brings only the result and the new id 9. The name set on the role must come from
    // the request sent before.
    server.push(40001, SCMD40001{.a_result = 1, .b_guildId = 9});
    advance(20);
    // The order counts too. After founding there are seven loads, not the eight of the hotkey:
    // 40012 is left out and 39026 comes later.
    EXPECT_THAT(server.commands(), ElementsAre(40014, 40011, 40031, 40026, 39026, 40061, 40010));
    EXPECT_EQ(std::tuple(ownRole().bangID, ownRole().bangName(), ownRole().bangCareer),
              std::tuple(9, "gm", 1));
    EXPECT_TRUE(screen.has("guildView"));
    EXPECT_FALSE(screen.has("nonGuildView"));
    EXPECT_FALSE(screen.has("createGuildView"));
    EXPECT_TRUE(screen.shows("成功创建帮派"));
}

// After a refusal the name is typed on where it stood, and no key reaches the game's hotkeys behind it.
TEST_F(Guildless, ARefusedNameKeepsTheKeysInItsField) {
    player.key('O');
    player.tap("nonGuildView/createButton");
    player.fill("createGuildView/guildNameInput", "x<b>").tap("createGuildView/enterButton");
    // Unlike the full-width names, this one passes the client's own check and is refused only by
    // the server's reply.
    server.expect<CCMD40001>();
    server.push(40001, SCMD40001{.a_result = 7});
    advance(20);
    EXPECT_TRUE(screen.shows("帮派名不合规范！"));
    // Listens from here on, so any attempt to open the bag with the next keys is caught.
    Heard bag(bus(), EventName::SHOW_UI_BAG);
    player.key('B').type("b");
    EXPECT_TRUE(bag.all.empty()) << "the bag opened over the dialog";
    // The typed letter stands after the refused name, so the field kept both its text and the
    // focus.
    EXPECT_EQ(screen.textOf("createGuildView/guildNameInput"), "x<b>b");
}

TEST_F(GuildMember, LeavingAsksForAllRealmsAndDisbandingForTheOwn) {
    // Pairs each reply with the realm the next list must ask for: 0, meaning all, after leaving,
    // and the own realm 1 after disbanding.
    for (const auto& [command, realm] : {std::pair{40009, 0}, {40002, 1}}) {
        // The first pass sets the guild id to 0, so it is put back for the second.
        ownRole().bangID = kGuild;
        if (command == 40009) {
            server.push(command, SCMD40009{.a_result = 1});
        } else {
            server.push(command, SCMD40002{.a_result = 1});
        }
        advance(20);
        EXPECT_EQ(ownRole().bangID, 0);
        EXPECT_EQ(ownRole().bangName(), "");
        server.expect(40013);
        const auto list = server.expect<CCMD40010>();
        EXPECT_EQ(std::tuple(list.a_horde, list.c_type), std::tuple(realm, 1)) << command;
        EXPECT_TRUE(screen.has("nonGuildView"));
        EXPECT_FALSE(screen.has("guildView"));
    }
    // Two pages are needed here, so that there is a next one to ask for.
    server.push(40010, SCMD40010{.a_pageNum = 2, .b_currentPage = 1, .c_records = {{.c_name = "甲"}}});
    advance(20);
    player.tap("nonGuildView/guildPages/btn_pageNext");
    EXPECT_EQ(server.expect<CCMD40010>().a_horde, 1)
        << "before any realm is chosen the pager asks for the own";
}

TEST_F(GuildMember, ReplyCodesShowTheirTexts) {
    server.ignore(35010); // the solo story's standing, asked for a while after the game starts
    server.push(40005, SCMD40005{.a_result = 2, .b_number = 3});
    advance(20);
    EXPECT_TRUE(screen.shows("帮派只有3个位置了"));
    // 3725 seconds are 3600 + 120 + 5, shown as one hour, two minutes and five seconds.
    server.push(40033, SCMD40033{.a_result = 2, .b_less = 3725});
    advance(20);
    EXPECT_TRUE(screen.shows("回帮技能还在冷却中，剩余时间为：01:02:05"));
    // Older messages get time to go before the texts on screen are noted. Anything that codes 11
    // and 42 added would then be missing from the note and fail the loop.
    advance(4000);
    const std::vector<std::string> before = screen.texts();
    server.push(40033, SCMD40033{.a_result = 11});
    server.push(40004, SCMD40004{.a_result = 42});
    advance(20);
    for (const std::string& text : screen.texts()) {
        EXPECT_TRUE(std::ranges::find(before, text) != before.end())
            << "codes without a text show nothing: " << text;
    }
    server.push(40007, SCMD40007{.a_result = 1, .b_confirm = 0});
    advance(20);
    EXPECT_TRUE(screen.shows("成功拒绝对方的邀请"));
    server.expect(40013);
    // Result 3 leads to 39026 and not to 40013. The final check also covers the earlier replies,
    // none of which may have sent anything else.
    server.push(40007, SCMD40007{.a_result = 3, .b_confirm = 0});
    advance(20);
    server.expect(39026);
    server.expectNone();
}

TEST_F(GuildMember, TheMemberListPutsPostHoldersFirstAndGivesTheOwnWelfare) {
    // Both listeners must be in place before the push, since they hear only what is sent
    // afterwards.
    Heard<std::vector<SCMDMemberInfo>> heard(bus(), EventName::GUILD_MEMBERLIST_UPDATE);
    Heard<GuildWelfareData> welfare(GuildModel::getInstance(), GuildModel::WELFARE);
    // Posts go upwards, 1, 2, 4, 12, and within post 12 the higher level wins, so 丙 with 45 stands
    // before 甲 with 30.
    server.push(40011, SCMD40011{.a_level = 3,
                                 .b_records = {member(11, "甲", 12, 30), member(12, "乙", 4, 20),
                                               member(role.d_id, role.n_name, 1, 30),
                                               member(13, "丙", 12, 45), member(14, "丁", 2, 10)}});
    advance(20);
    ASSERT_EQ(heard.count(), 1);
    std::vector<std::string> names;
    for (const SCMDMemberInfo& each : heard.last()) {
        names.push_back(each.b_name);
    }
    EXPECT_THAT(names, ElementsAre(role.n_name, "丁", "乙", "丙", "甲"));
    EXPECT_EQ(welfare.last().welfare, 4300U);
    EXPECT_EQ(welfare.last().dutyName, "帮主");

    server.push(40011, SCMD40011{.a_level = 1, .b_records = {member(role.d_id, role.n_name, 12, 30, 100)}});
    advance(20);
    // The contribution is 100, so the logarithm is taken of 101: 400 times 4.615 is about 1846.05,
    // which joins the 2000 and then loses its fraction.
    EXPECT_EQ(welfare.last().welfare, 2000U + 1846U) << "400 ln 101 is added before the fraction goes";
    EXPECT_EQ(welfare.last().dutyName, "弟子");
}

TEST_F(GuildMember, OtherGuildsOfRealmZeroAreTheOwnRealms) {
    // Here 0 stands for the own realm and goes out as 1, while a real realm such as 3 is sent
    // unchanged.
    bus().dispatchEvent(EventName::GUILD_OTHER_GUILDES, 0);
    EXPECT_EQ(server.expect<CCMD40010>().a_horde, 1);
    bus().dispatchEvent(EventName::GUILD_OTHER_GUILDES, 3);
    EXPECT_EQ(server.expect<CCMD40010>().a_horde, 3);
}

TEST_F(GuildMember, ARenameSendsAllFourNamesAndPatchesTheListOnSuccess) {
    // No guild info has come yet, so the current names are unknown and the rename must send
    // nothing.
    bus().dispatchEvent(EventName::GUILD_MODIFY_DEPARTMENT, {.id = 1, .name = "麒麟"});
    server.expectNone();
    // The third name is empty but keeps its place; dropping it would shift 玄武 into the wrong slot.
    pushInfo({.a_result = 1, .b_id = kGuild, .o_departments = "青龙,白虎,,玄武"});
    EXPECT_THAT(GuildModel::getInstance().departments->data, ElementsAre("青龙", "白虎", "", "玄武"));
    bus().dispatchEvent(EventName::GUILD_MODIFY_DEPARTMENT, {.id = 1, .name = "麒麟"});
    const auto sent = server.expect<CCMD40029>();
    // Ids count from 0 in the event and from 1 on the wire, so id 1 goes out as 2. The full list
    // goes along with the new name already in it.
    EXPECT_EQ(std::tuple(sent.b_department, sent.c_newDepartmentName, sent.d_allDepartmentName),
              std::tuple(2, "麒麟", "青龙,麒麟,,玄武"));
    EXPECT_EQ(GuildModel::getInstance().departments->data[1], "白虎") << "unchanged until the reply";
    server.push(40029, SCMD40029{.a_result = 7});
    advance(20);
    EXPECT_TRUE(screen.shows("堂名名字不合法"));
    // The refusal did not throw the pending rename away: this success applies 麒麟 without a second
    // request, and the guild info is then loaded again.
    server.push(40029, SCMD40029{.a_result = 1});
    advance(20);
    EXPECT_EQ(GuildModel::getInstance().departments->data[1], "麒麟");
    server.expect(40014);
}

TEST_F(GuildMember, AnElderIsAppointedWithoutADepartment) {
    bus().dispatchEvent(EventName::GUILD_ASSIGNMENT,
                        {.guildId = kGuild, .playerId = 12, .duty = 1, .departmentId = 5, .title = "护法"});
    const auto sent = server.expect<CCMD40028>();
    EXPECT_EQ(std::tuple(sent.b_memberId, sent.c_duty, sent.d_departmentId, sent.e_title),
              std::tuple(12, 1, 5, "护法"));
    // An unset field would turn into an empty string here and fail, so the blank must really be
    // sent.
    EXPECT_EQ(sent.f_newDepartment.value_or(""), " ") << "no department travels as a single blank";
}

} // namespace
} // namespace korivan::test
