#include "core/GameDispatcher.hpp"
#include "game/guild/GuildModel.hpp"
#include "game/guild/events.hpp"
#include "game/guild/view/InviteNotification.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "harness/WithStandIn.hpp"
#include "platform/Input.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"

namespace korivan::test {
namespace {

/// A player of level 30 with copper enough to found a guild, and another who may join it.
class GuildMembership : public WithStandIn {
protected:
    // Founding takes 80'000 copper, so this pays for one guild and leaves 20'000. The tests about
    // money overwrite these values before they open a window.
    GuildMembership() {
        role.record.j_level = 30;
        role.record.z3_tong = 100'000;
    }

    // Gives back a running client for a new role of that name, which can then apply to a guild or
    // be invited. The two seconds at the end let the client settle before a test presses its keys.
    HeadlessClient& addMember(const std::string& name) {
        standin::Role& other = addRole({.name = name});
        // The steps of a quest keep this order: it is accepted, its targets are met, and only then
        // is it handed in.
        for (int quest = 10001; quest <= 10009; ++quest) {
            standin::acceptQuest(other, quest);
            standin::meetQuestTargets(other, quest);
            standin::handInQuest(other, quest);
        }
        // Set after the quests, so the level is 25 whatever handing them in brought, and before
        // addPlayer(), so the client starts with it.
        other.record.j_level = 25;
        HeadlessClient& client = addPlayer(other);
        advance(2000);
        return client;
    }

    // Needs the guild window closed, because O toggles it and would otherwise shut it before the
    // create button is tapped. Nothing is checked here, so a test can also use it for a founding
    // that is refused.
    void found(const std::string& name) {
        player.key('O');
        advance(300);
        player.tap("nonGuildView/createButton");
        player.fill("createGuildView/guildNameInput", name);
        player.tap("createGuildView/enterButton");
        advance(500);
    }

    /// The chief founds 青云门, both others apply, and the chief approves them from the open guild window.
    void foundAndTakeIn(HeadlessClient& second, HeadlessClient& third) {
        found("青云门");
        // Read while the chief's client is current. Inside run() below, ownRole() would be the
        // applicant, who has no guild yet.
        const int guildId = ownRole().bangID;
        for (HeadlessClient* other : {&second, &third}) {
            other->run([&] { bus().dispatchEvent(EventName::GUILD_JOIN_GUILD, guildId); });
        }
        advance(500);
        // Founding leaves the guild window open, so the first event closes it and the second opens
        // it again. The reopening brings in the applications that arrived meanwhile, and the
        // approval below hands over that list.
        bus().dispatchEvent(EventName::SHOW_UI_FACTION);
        bus().dispatchEvent(EventName::SHOW_UI_FACTION);
        advance(500);
        // Passes the whole list, so both applicants are answered by a single approval.
        bus().dispatchEvent(EventName::GUILD_APPROVE_REQUESITION, GuildModel::getInstance().applications);
        advance(500);
    }
};

TEST_F(GuildMembership, OneFoundsAGuildTheOtherAppliesAndIsApproved) {
    HeadlessClient& second = addMember("林月如");
    // Adds free and bound copper, so the check after founding is on the total: it must fall by
    // exactly 80'000, whichever kind paid.
    const int copper = role.record.z3_tong + role.record.z3a_lockCopper;
    player.key('O');
    advance(300);
    player.tap("nonGuildView/createButton");
    EXPECT_GT(screen.shownShare(screen.get("createGuildView/closeBtn")), 0.7);
    player.tap("createGuildView/closeBtn");
    // Closing the dialog leaves the list window behind it open. This press closes that too, so
    // that the press inside found() opens it afresh.
    player.key('O');
    advance(300);
    found("青云门");
    EXPECT_TRUE(screen.shows("成功创建帮派"));
    EXPECT_EQ(ownRole().bangName(), "青云门");
    EXPECT_EQ(ownRole().bangCareer, 1);
    EXPECT_EQ(role.record.z3_tong + role.record.z3a_lockCopper, copper - 80'000);
    ASSERT_TRUE(screen.has("guildView"));
    EXPECT_FALSE(screen.has("nonGuildView"));
    EXPECT_TRUE(screen.within("guildView").shows("成员管理"));
    ASSERT_TRUE(GuildModel::getInstance().departments);
    EXPECT_EQ(GuildModel::getInstance().departments->data.size(), 4U);

    // The second client has been idle since it entered, so its first O opens the list for players
    // without a guild.
    second.player.key('O');
    advance(500);
    ASSERT_TRUE(second.screen.within("nonGuildView").shows("青云门"));
    second.screen.shot("guild-list");
    EXPECT_GT(second.screen.shownShare(second.screen.get("nonGuildView/closeBtn")), 0.7);
    // The sample world's guilds stand in the list too.
    EXPECT_TRUE(second.screen.within("nonGuildView").shows("凌霄殿"));
    // The list also holds other guilds, so the join button is looked up inside the row that
    // carries the name. Tapping by path alone could apply to the wrong guild.
    for (const Ref<DisplayObject>& row : second.screen.findAll("nonGuildView/guildList/guildRow")) {
        if (second.screen.within(row).shows("青云门")) {
            second.player.within(row).tap("joinButton");
        }
    }
    advance(500);
    EXPECT_TRUE(second.screen.shows("申请成功"));

    // Closes and reopens the chief's window, which was open before the application came in, so
    // that the list is loaded again.
    player.key('O');
    player.key('O');
    advance(500);
    player.tapText("查看");
    ASSERT_EQ(GuildModel::getInstance().applications.size(), 1U);
    EXPECT_TRUE(screen.within("guildView/applicationList").shows("林月如"));
    // Approval acts on the selected rows only, so the selection has to come first.
    player.tap("guildView/selectAllButton").tap("guildView/approveButton");
    advance(500);
    EXPECT_TRUE(screen.shows("操作完成"));
    EXPECT_TRUE(GuildModel::getInstance().applications.empty());
    // Asks the server's side as well as the screens, so a client that merely shows success does
    // not pass.
    EXPECT_EQ(standin::guildOf(*standIn.findRole("林月如"))->name, "青云门");
    EXPECT_TRUE(second.screen.shows("青云门已经通过了您的申请"));
    EXPECT_TRUE(second.screen.has("guildView")) << "the list window gives way to the guild window";
    EXPECT_FALSE(second.screen.has("nonGuildView"));
    const int guildId = ownRole().bangID;
    // The applicant's own role must have changed without her reopening anything: the same guild id
    // as the chief's, the guild's name, and 12, the post of a plain member, where the founder has
    // 1.
    second.run([&] {
        EXPECT_EQ(std::tuple(ownRole().bangID, ownRole().bangName(), ownRole().bangCareer),
                  std::tuple(guildId, "青云门", 12));
    });
    EXPECT_TRUE(second.screen.within("guildView/memberList").shows(role.name()))
        << "the reloads asked for the new guild";

    player.tapText("成员管理");
    // A reference into the model, so it follows later loads. The size is asserted before
    // members[0] is read.
    const auto& members = GuildModel::getInstance().members;
    ASSERT_EQ(members.size(), 2U);
    EXPECT_EQ(members[0].b_name, role.name()) << "the chief comes first";
    EXPECT_TRUE(screen.within("guildView/memberList").shows("林月如"));
    EXPECT_EQ(GuildModel::getInstance().welfare, 1300U + 1000U);
    screen.shot("guild-members");
}

TEST_F(GuildMembership, FoundingAndDonatingTakeCopperAndLeaveBoundCopperBe) {
    // Both windows ask for 铜币; bound copper that the bag shows beside it is the player's for other things.
    role.record.z3_tong = 75'000;
    // Together this makes 85'000, enough for the price of 80'000 if bound copper counted. The
    // refusal shows that it does not, and the next check shows that a refusal takes nothing.
    role.record.z3a_lockCopper = 10'000;
    found("青云门");
    EXPECT_TRUE(screen.shows("您没有足够的铜币"));
    EXPECT_EQ(std::tuple(role.record.z3_tong, role.record.z3a_lockCopper), std::tuple(75'000, 10'000));
    EXPECT_EQ(ownRole().bangID, 0);

    // Now free copper alone covers the price: 86'000 less 80'000 leaves 6'000, with the bound
    // 10'000 untouched.
    role.record.z3_tong = 86'000;
    player.tap("createGuildView/enterButton"); // the dialog stayed, with its name
    advance(500);
    ASSERT_TRUE(screen.shows("成功创建帮派"));
    EXPECT_EQ(std::tuple(role.record.z3_tong, role.record.z3a_lockCopper), std::tuple(6'000, 10'000));
    advance(300);
    // The checks on role.record read the server's side. This one reads what the client was told,
    // which the bag displays.
    const PlayerInfoVo& money = *RoleManager::getInstance().roleInfo;
    EXPECT_EQ(std::tuple(money.copper(), money.lockCopper()), std::tuple(6'000, 10'000))
        << "the bag shows it";

    bus().dispatchEvent(EventName::GUILD_RISE_DONATE_VIEW);
    // The same trap for donations: 6'000 free and 10'000 bound would make 16'000, yet a donation
    // of 10'000 must be refused.
    player.tap("donateWindow/grades").tapText("10000");
    player.tap("donateWindow/donate");
    advance(500);
    EXPECT_TRUE(screen.shows("您没有那么多的钱"))
        << "6000 copper is short of 10000, whatever the bound copper";
    // A grade that free copper covers goes through and leaves 6'000 less 5'000, that is 1'000.
    player.tap("donateWindow/grades").tapText("5000");
    player.tap("donateWindow/donate");
    advance(500);
    EXPECT_TRUE(screen.shows("捐献成功"));
    EXPECT_EQ(std::tuple(role.record.z3_tong, role.record.z3a_lockCopper), std::tuple(1'000, 10'000));
}

TEST_F(GuildMembership, ANewcomerWithoutCopperBuysATokenAndFoundsWithIt) {
    // Both kinds of copper are nil, so only the token can pay for the guild. The 60 in z1_jin
    // cover its price of 50 and leave 10.
    role.record.j_level = 20;
    role.record.z3_tong = 0;
    role.record.z3a_lockCopper = 0;
    role.record.z1_jin = 60;
    player.key('O');
    advance(300);
    player.tap("nonGuildView/createButton");
    player.tap("createGuildView/buyTokenLink");
    EXPECT_TRUE(screen.shows("您是否确定花费50元宝购买帮派令"));
    player.tapText("是");
    advance(500);
    EXPECT_FALSE(screen.shows("购买失败，物品不存在！"));
    EXPECT_EQ(standin::countItems(role, 28300), 1);
    EXPECT_EQ(role.record.z1_jin, 10);
    // Without this tick the founding would be charged in copper, which the player lacks.
    player.tap("createGuildView/useTokenBox");
    player.fill("createGuildView/guildNameInput", "青云门");
    player.tap("createGuildView/enterButton");
    advance(500);
    EXPECT_TRUE(screen.shows("成功创建帮派"));
    EXPECT_EQ(ownRole().bangName(), "青云门");
    EXPECT_EQ(standin::countItems(role, 28300), 0) << "the token paid for the guild";
}

TEST_F(GuildMembership, AnInvitedPlayerAgreesFromTheTray) {
    HeadlessClient& second = addMember("林月如");
    found("青云门");
    // The invite button stands on the members page, so that tab is chosen first.
    player.tapText("成员管理").tap("guildView/inviteButton");
    // The payload is spelled out as a std::string, since a bare literal would be a const char
    // pointer.
    bus().dispatchEvent(EventName::GUILD_INVITE, std::string("林月如"));
    advance(500);
    EXPECT_TRUE(screen.shows("邀请成功"));
    // The chief's success message comes at once, but the invited client gets more time until its
    // notification stands in the tray.
    advance(2500);
    ASSERT_TRUE(second.screen.has<InviteNotification>());
    // The notification is found by type. Tapping it brings up the invitation with its button to
    // agree.
    second.player.tap(second.screen.get<InviteNotification>());
    second.screen.shot("guild-invitations");
    second.player.tapText("同意");
    advance(500);
    EXPECT_TRUE(second.screen.shows("成功加入帮派"));
    EXPECT_TRUE(second.screen.has("guildView"));
    second.run([] { EXPECT_EQ(ownRole().bangName(), "青云门"); });
    EXPECT_TRUE(screen.within("guildView/memberList").shows("林月如"))
        << "the chief's open list takes her in";
    player.tapText("查看");
    EXPECT_TRUE(screen.within("guildView").shows("2/30"));
    screen.shot("guild-members-after-invitation");
}

} // namespace
} // namespace korivan::test

namespace korivan::test {
namespace {

// Takes one guild through the chief's powers in turn. The steps build on each other: the
// appointment gives 林月如 the post that later keeps her from leaving, and the renamed department is
// the one she was put in.
TEST_F(GuildMembership, TheChiefAppointsRenamesAndExpelsAndAMemberWithoutAPostLeaves) {
    HeadlessClient& second = addMember("林月如");
    HeadlessClient& third = addMember("赵灵儿");
    foundAndTakeIn(second, third);
    ASSERT_EQ(GuildModel::getInstance().members.size(), 3U);

    // The appointment applies to the row chosen in the list, so the member is tapped before the
    // button.
    player.tapText("成员管理").tap(byText("林月如")).tap("guildView/appointButton");
    player.tap("modifyMemberView/dutyBox").tapText("堂主");
    player.tap("modifyMemberView/departmentBox").tapText("朱雀");
    player.fill("modifyMemberView/titleInput", "护法").tap("modifyMemberView/assignButton");
    advance(500);
    EXPECT_TRUE(screen.shows("操作成功"));
    EXPECT_TRUE(screen.within("guildView/memberList").shows("朱雀堂主"));
    standin::Guild& guild = *standin::guildOf(role);
    // Post and department are stored as one number: 堂主 of 朱雀, the third department, is 6. The list
    // puts the same two together as 朱雀堂主.
    EXPECT_EQ(guild.member(standIn.findRole("林月如")->id())->duty, 6);
    EXPECT_EQ(guild.member(standIn.findRole("林月如")->id())->title, "护法");

    // Places count from zero, so department2 is the third one, 朱雀.
    player.tap("guildView/departmentsButton").tap("modifyDepartmentView/department2");
    player.fill("modifyDepartmentView/departmentNameInput", "麒麟").tap("modifyDepartmentView/confirmButton");
    advance(500);
    EXPECT_TRUE(screen.shows("修改成功"));
    EXPECT_TRUE(screen.within("modifyDepartmentView").shows("麒麟"));
    player.tap("modifyDepartmentView/cancelButton");
    // The chief's member list is asked for again, so that her row is drawn with the new name of
    // her department.
    bus().dispatchEvent(EventName::GUILD_LOAD_MEMBER);
    advance(500);
    EXPECT_TRUE(screen.within("guildView/memberList").shows("麒麟堂主")) << "the member's department follows";

    player.tap(byText("赵灵儿")).tap("guildView/expelButton");
    advance(500);
    EXPECT_TRUE(screen.shows("踢出成功"));
    EXPECT_EQ(GuildModel::getInstance().members.size(), 2U);
    EXPECT_EQ(standin::guildOf(*standIn.findRole("赵灵儿")), nullptr);

    // Leaving is refused because she still holds the post given above. It runs in her client, as
    // the event concerns the current role.
    second.run([] { bus().dispatchEvent(EventName::GUILD_LEAVE); });
    advance(500);
    EXPECT_TRUE(second.screen.shows("您拥有职位，不能退出"));
    player.tap("guildView/disbandButton").tapText("是");
    advance(500);
    EXPECT_TRUE(screen.shows("帮派已解散，您现在属于自由身"));
    EXPECT_EQ(ownRole().bangID, 0);
    EXPECT_TRUE(screen.has("nonGuildView"));
    // Disbanding frees the remaining member too, not only the chief who ordered it.
    EXPECT_TRUE(standIn.findRole("林月如")->record.x_bangID == 0);
}

} // namespace
} // namespace korivan::test

namespace korivan::test {
namespace {

TEST_F(GuildMembership, ThePostDialogStaysOverTheWindowAndGoesWithItOrWithItsMember) {
    HeadlessClient& second = addMember("林月如");
    HeadlessClient& third = addMember("赵灵儿");
    foundAndTakeIn(second, third);

    player.tapText("成员管理").tap(byText("林月如")).tap("guildView/appointButton");
    // Assigns with the dialog's values as they came up. The dialog is meant to stay open
    // afterwards and must not sink behind the window.
    player.tap("modifyMemberView/assignButton");
    advance(500);
    EXPECT_TRUE(screen.shows("操作成功"));
    EXPECT_GT(screen.shownShare(screen.get("modifyMemberView")), 0.8) << "over the window that came up again";
    screen.shot("guild-post-dialog-after-appointing");
    // The dialog is still open, so the tap is confined to the list and cannot land on the same
    // name elsewhere.
    player.within("guildView/memberList").tapText("林月如");
    player.tap("guildView/expelButton");
    advance(500);
    EXPECT_TRUE(screen.shows("踢出成功"));
    EXPECT_FALSE(screen.has("modifyMemberView")) << "nobody is left there to appoint";

    // Opens the dialog again for the member who is left, to check the other way it closes:
    // together with the window it belongs to.
    player.within("guildView/memberList").tapText("赵灵儿");
    player.tap("guildView/appointButton");
    ASSERT_TRUE(screen.has("modifyMemberView"));
    player.tap("guildView/closeBtn");
    EXPECT_FALSE(screen.has("modifyMemberView")) << "it goes with the guild window";
    EXPECT_FALSE(screen.has("guildView"));
}

// Checks that the page of other guilds fits the guild a player is in now. She joins, turns to that
// page, leaves, and comes back by invitation, so the window opens on the remembered page for a
// fresh membership.
TEST_F(GuildMembership, ANewMemberFindsOnlyTheOtherGuildsOnThatPage) {
    HeadlessClient& second = addMember("林月如");
    found("青云门");
    const int guildId = ownRole().bangID;
    second.run([&] { bus().dispatchEvent(EventName::GUILD_JOIN_GUILD, guildId); });
    advance(500);
    bus().dispatchEvent(EventName::SHOW_UI_FACTION);
    bus().dispatchEvent(EventName::SHOW_UI_FACTION);
    advance(500);
    bus().dispatchEvent(EventName::GUILD_APPROVE_REQUESITION, GuildModel::getInstance().applications);
    advance(500);
    second.player.tapText("其他帮派");
    advance(300);
    // She is a plain member here, so she may leave, unlike the post holder in the test above.
    second.run([] { bus().dispatchEvent(EventName::GUILD_LEAVE); });
    advance(500);
    ASSERT_TRUE(second.screen.shows("退出成功"));
    second.player.key('O');
    advance(300);

    player.tapText("成员管理").tap("guildView/inviteButton");
    bus().dispatchEvent(EventName::GUILD_INVITE, std::string("林月如"));
    // One wait for both the invitation's answer and the notification in the other client's tray.
    advance(3000);
    second.player.tap(second.screen.get<InviteNotification>());
    second.player.tapText("同意");
    advance(500);
    ASSERT_TRUE(second.screen.shows("成功加入帮派"));
    ASSERT_TRUE(second.screen.has("otherGuilds")) << "the window opens on the page chosen last";
    EXPECT_FALSE(second.screen.within("otherGuilds").shows("青云门"));
    EXPECT_TRUE(second.screen.within("otherGuilds").shows("逍遥")) << "the sample world's guilds";
    second.screen.shot("guild-other-guilds-new-member");
}

} // namespace
} // namespace korivan::test
