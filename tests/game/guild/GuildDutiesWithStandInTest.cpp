#include "core/GameDispatcher.hpp"
#include "game/friends/records.hpp"
#include "game/guild/GuildController.hpp"
#include "game/guild/GuildDutyPages.hpp"
#include "game/guild/GuildModel.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/GuildOwnerCallingIcon.hpp"
#include "game/guild/view/GuildSkillPanel.hpp"
#include "game/guild/view/GuildUnion.hpp"
#include "game/guild/view/GuildUniteSprite.hpp"
#include "game/guild/view/GuildView.hpp"
#include "game/guild/view/OtherGuildsSprite.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/ownRole.hpp"
#include "harness/WithStandIn.hpp"
#include "net/send.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"
#include "ui/LayerManager.hpp"
#include "ui/navigation/CustomTabBar.hpp"

#include <algorithm>

namespace korivan::test {
namespace {

/// Players of level 30 with copper enough to found a guild and keep it.
class GuildDutiesWithStandIn : public WithStandIn {
protected:
    GuildDutiesWithStandIn() {
        role.record.j_level = 30;
        role.record.z3_tong = 300'000;
    }

    // The default realm lets a founder be approved into the chief's guild or have its own guild
    // annexed; the alliance test passes 2 for a guild of another realm. The record is filled
    // before addPlayer, so the client starts with a role ready to found.
    HeadlessClient& addFounder(const std::string& name, int realm = 1) {
        standin::Role& other = addRole({.name = name, .realm = realm});
        other.record.j_level = 30;
        other.record.z3_tong = 300'000;
        return addPlayer(other);
    }

    // Founds for whichever client is running, and being static it can be called in other.run()
    // from a lambda without a capture. Nothing has been answered when it returns: advance before
    // reading the guild or the refusal.
    static void found(const std::string& name) {
        bus().dispatchEvent(EventName::GUILD_CREATE, {.guildName = name, .coin = 80'000});
    }

    // Dereferences the guild at once, so it serves only after a founding has been answered. Where
    // a founding might be refused, guildOf(role) is compared with nullptr first.
    standin::Guild& ownGuild() { return *standin::guildOf(role); }

    /// No control leads there: the merge page is turned to as a reply would turn it.
    static void showMergePage() {
        GuildController::getInstance().guildView()->_tab->setIndex(GuildView::kMerge);
    }
};

TEST_F(GuildDutiesWithStandIn, TheInviteDialogListsTheChiefsFriendsOnly) {
    standin::Role& friendRole = addRole({.name = "陆雪琪"});
    HeadlessClient& friendClient = addPlayer(friendRole);
    standin::Role& stranger = addRole({.name = "林惊羽"});
    addPlayer(stranger);
    advance(2000);
    send(14001, CCMD14001{.a_type = CCMD14001::kFromName, .b_id = friendRole.id()});
    advance(300);
    friendClient.run([&] {
        send(14002, CCMD14002{.a_type = CCMD14001::kFromName, .b_result = 1, .c_senderId = role.id()});
    });
    advance(300);
    found("青云门");
    advance(500);

    bus().dispatchEvent(EventName::GUILD_RISE_INVITE_VIEW);
    advance(300);
    EXPECT_TRUE(screen.within("inviteWindow").shows("陆雪琪"));
    EXPECT_FALSE(screen.within("inviteWindow").shows("林惊羽"))
        << "who is no friend is not listed among them";
    screen.shot("guild-invite-friends");
}

TEST_F(GuildDutiesWithStandIn, TheRolesOwnNamePlateShowsItsPostAsOthersSeeIt) {
    advance(2000);
    found("青云门");
    advance(500);
    EXPECT_EQ(ownRole().bangCareerName(), "帮主");
    EXPECT_TRUE(screen.shows("[青云门]·帮主"));
}

// Joining takes two sides, an application from the member's client and an approval from the
// chief's; the post is then given by packet 40028. After each change the plates are read on
// clients other than the one whose role changed.
TEST_F(GuildDutiesWithStandIn, ThoseInSightReadTheGuildLineOfARoleThatJoinsAndIsGivenAPost) {
    HeadlessClient& member = addFounder("林月如");
    HeadlessClient& outsider = addFounder("碧瑶");
    advance(2000);
    ASSERT_FALSE(screen.shows("[青云门]"));
    found("青云门");
    advance(500);
    EXPECT_TRUE(outsider.screen.shows("[青云门]·帮主")) << "the founder, seen by one of no guild";

    // Taken on the chief's client before run(), because inside it ownRole() is the member's role,
    // which has no guild yet.
    const int guildId = ownRole().bangID;
    member.run([&] { bus().dispatchEvent(EventName::GUILD_JOIN_GUILD, guildId); });
    advance(500);
    // The approval below passes on the applications held in the chief's model, so the list is
    // asked for and given time to arrive first.
    GuildController::getInstance().loadRequisitionList(guildId);
    advance(500);
    bus().dispatchEvent(EventName::GUILD_APPROVE_REQUESITION, GuildModel::getInstance().applications);
    advance(500);
    EXPECT_TRUE(screen.shows("[青云门]·弟子")) << "the new member, seen by the chief";
    EXPECT_TRUE(outsider.screen.shows("[青云门]·弟子"));
    EXPECT_TRUE(member.screen.shows("[青云门]·帮主"));

    const int memberId = standIn.findRole("林月如")->id();
    send(40028, CCMD40028{.a_guildId = guildId, .b_memberId = memberId, .c_duty = 1, .e_title = ""});
    advance(500);
    EXPECT_TRUE(screen.shows("[青云门]·长老"));
    EXPECT_TRUE(outsider.screen.shows("[青云门]·长老"));
    EXPECT_FALSE(outsider.screen.shows("[青云门]·弟子")) << "the plate is written anew, not added to";
    outsider.screen.shot("guild-line-of-a-member-given-a-post");
}

// Later steps lean on earlier ones: a donation comes before the level-up and another before the
// warehouse skill, and the member approved at the start is the one who hears the news and answers
// the call. Keep that order when adding steps.
TEST_F(GuildDutiesWithStandIn, TheChiefDonatesRaisesTheLevelAndASkillAndCallsTheMembers) {
    HeadlessClient& member = addFounder("林月如");
    advance(2000);
    found("青云门");
    advance(500);
    const int guildId = ownRole().bangID;
    member.run([&] { bus().dispatchEvent(EventName::GUILD_JOIN_GUILD, guildId); });
    advance(500);
    GuildController::getInstance().loadRequisitionList(guildId);
    advance(500);
    bus().dispatchEvent(EventName::GUILD_APPROVE_REQUESITION, GuildModel::getInstance().applications);
    advance(500);

    bus().dispatchEvent(EventName::GUILD_DONATE, 3);
    advance(500);
    EXPECT_TRUE(screen.shows("捐献成功"));
    EXPECT_EQ(ownGuild().money, 10'000);
    bus().dispatchEvent(EventName::GUILD_LEVEL_UP);
    advance(500);
    EXPECT_TRUE(screen.shows("成功"));
    EXPECT_GT(GuildModel::getInstance().info->n_updateTime, 0) << "the countdown of the level-up";
    // The level does not come with the reply. A countdown runs first, and these 10.5 seconds of
    // simulated time carry it past its end before the level and the announcement are read.
    advance(10'500);
    EXPECT_EQ(ownGuild().level, 2);
    EXPECT_TRUE(member.screen.shows("青云门从等级1升级为等级2"));

    bus().dispatchEvent(EventName::GUILD_DONATE, 4);
    advance(500);
    // The upgrade event takes the whole skill record. The page is asked again for skill 10 after
    // the reply, so the level compared there is the refreshed one and not what was held here.
    const auto warehouse = GuildController::getInstance().dutyPages().skills->skill(10);
    ASSERT_TRUE(warehouse);
    bus().dispatchEvent(EventName::GUILD_SKILL_LEVEL_UP, *warehouse);
    advance(500);
    EXPECT_TRUE(screen.shows("技能升级成功"));
    EXPECT_EQ(GuildController::getInstance().dutyPages().skills->skill(10)->c_level, 1);
    EXPECT_TRUE(member.screen.shows("帮派技能:帮派仓库升级为等级1"));

    GuildView& window = *GuildController::getInstance().guildView();
    window._tab->setIndex(GuildView::kSkills);
    player.tap("guildSkill10");
    EXPECT_TRUE(screen.shows("帮派仓库开放25格")) << "a page of the warehouse a level";
    screen.shot("guild-window-skills");
    window._tab->setIndex(GuildView::kOverview);
    advance(500);
    screen.shot("guild-window-overview");

    // Noted right before the call, so its cost is checked as a difference and the sums of the
    // earlier donations and upgrades need not be known.
    const int money = ownGuild().money;
    send(40085);
    advance(3000);
    EXPECT_TRUE(screen.shows("您成功召唤了您的帮众！"));
    EXPECT_EQ(ownGuild().money, money - GuildController::GUILD_CALL_MONEY);
    member.run([&] {
        bus().dispatchEvent(EventName::SHOW_UI_FACTION);
        ASSERT_TRUE(member.screen.has<GuildOwnerCallingIcon>());
        member.player.tap(member.screen.get<GuildOwnerCallingIcon>()).tapText("确定");
    });
    advance(1000);
    EXPECT_TRUE(member.screen.shows("成功"));
    EXPECT_FALSE(member.screen.has<GuildOwnerCallingIcon>());
    EXPECT_EQ(standIn.findRole("林月如")->sceneId(), role.sceneId());
}

// The funds are followed step by step: 400,000 less 50,000 for grade 1 leaves 350,000, the refused
// second summons leaves that as it is, and once the first boss is dead grade 2 takes 120,000 and
// leaves 230,000. Level and funds are written straight into the server's guild, which exists only
// after the founding.
TEST_F(GuildDutiesWithStandIn, ABossSummonedForTheGuildsFundsComesIntoTheCityOneAtATime) {
    // The stand-in's day is a Wednesday, one of the three days of the bosses.
    standin::moveToScene(role, 300);
    advance(2000);
    found("青云门");
    advance(500);
    ownGuild().level = 3;
    ownGuild().money = 400'000;
    // The event opens a question, 是 answers it, and the longer wait covers the reply and the
    // boss's arrival on the client. The refused summons passes through the same question, so one
    // helper serves both outcomes.
    auto summon = [this](int grade) {
        bus().dispatchEvent(EventName::GUILD_BOSS, grade);
        advance(300);
        player.tapText("是");
        advance(1500);
    };
    // Looks in the client's scene, where the type id is 40300 plus the grade, so 40301 for grade 1
    // and 40302 for grade 2. The mobs searched further down are the server's.
    auto bossOfGrade = [](int grade) {
        return SceneManager::getInstance().getMonsterVoByTypeid(40300 + grade);
    };

    summon(1);
    EXPECT_TRUE(screen.shows("召唤成功"));
    EXPECT_EQ(ownGuild().money, 350'000);
    ASSERT_TRUE(bossOfGrade(1)) << "the boss that the funds paid for stands in the city";
    screen.shot("guild-boss-summoned");
    // It stands in the open, clear of the people of the square and of the summoner, so that a tap on it or
    // on what it drops is meant for it alone.
    {
        const standin::Zone& square = standin::zoneOf(role);
        const auto boss = std::ranges::find_if(
            square.mobs, [](const auto& entry) { return entry.second.record.c_typeId == 40301; });
        ASSERT_NE(boss, square.mobs.end());
        const TilePoint at = boss->second.tile();
        EXPECT_GE(standin::tilesBetween(at, standin::tileOf(role)), 3);
        for (const NPCNode& npc : role.server.state<standin::World>().plan.scene(300)->npcs) {
            EXPECT_GE(standin::tilesBetween(at, {npc.d_x, npc.e_y}), 3) << npc.c_name;
        }
    }

    summon(2);
    EXPECT_TRUE(screen.shows("当前已经有boss被召唤出来了"));
    EXPECT_EQ(ownGuild().money, 350'000) << "nothing is paid for a second boss while the first stands";
    EXPECT_FALSE(bossOfGrade(2));

    const standin::Zone& city = standin::zoneOf(role);
    // Searched anew because the earlier iterator ended with its block; killMonster is given the
    // mob's key, which is first->first.
    const auto first = std::ranges::find_if(
        city.mobs, [](const auto& entry) { return entry.second.record.c_typeId == 40301; });
    ASSERT_NE(first, city.mobs.end());
    standin::killMonster(role, first->first);
    advance(2000);
    EXPECT_FALSE(bossOfGrade(1));
    summon(2);
    EXPECT_EQ(ownGuild().money, 230'000);
    EXPECT_TRUE(bossOfGrade(2));
}

// A merge takes four moves: this chief sends the request, the other accepts it and then submits a
// list of members, and this chief confirms the list. Membership is compared after the last of
// them.
TEST_F(GuildDutiesWithStandIn, OneGuildAnnexesAnotherWithTheMembersItsChiefPicks) {
    HeadlessClient& other = addFounder("林月如");
    advance(2000);
    found("青云门");
    other.run([] { found("天音寺"); });
    advance(500);
    // Noted before the merge, as afterwards the same lookup gives the annexing guild.
    const int annexed = standin::guildOf(*standIn.findRole("林月如"))->id;

    send(40057, CCMD40057{.a_guildId = annexed, .b_type = CCMD40057::kAnnex});
    advance(500);
    EXPECT_TRUE(screen.shows("申请成功"));

    other.run(showMergePage);
    advance(500);
    other.run([&] { other.player.tap("receivedRequests/accept"); });
    advance(500);
    EXPECT_TRUE(other.screen.shows("操作成功"));
    EXPECT_TRUE(other.screen.shows("提交"));
    other.run([&] { other.player.tap("uniteMembers/submit"); });
    advance(500);
    EXPECT_TRUE(other.screen.shows("确认成功"));
    EXPECT_TRUE(other.screen.shows("等待对方帮派确认您提交的成员名单"));

    showMergePage();
    advance(500);
    screen.shot("guild-merge-confirm");
    player.tap("uniteMembers/accept");
    advance(500);
    EXPECT_EQ(standin::guildOf(*standIn.findRole("林月如"))->id, ownRole().bangID);
    other.run([&] { EXPECT_EQ(ownRole().bangName(), "青云门"); });
}

// The guilds of the sample world, 逍遥 that holds the city first among them, stand in the lists beside the
// players' own, and their names are taken.
TEST_F(GuildDutiesWithStandIn, TheOtherGuildsPageListsTheWorldsGuildsOfEachRealm) {
    advance(2000);
    found("逍遥");
    advance(500);
    EXPECT_EQ(standin::guildOf(role), nullptr);
    EXPECT_TRUE(screen.shows("帮派名已存在"));
    found("青云门");
    advance(500);
    ASSERT_NE(standin::guildOf(role), nullptr);

    GuildView& window = *GuildController::getInstance().guildView();
    // The page opens on the role's own realm, so 500 and 501 are listed and 502 is not. Tapping
    // realm 3 replaces the list: 502 and 504 come and 500 goes.
    window._tab->setIndex(GuildView::kOtherGuilds);
    advance(500);
    EXPECT_TRUE(screen.has("otherGuild500")) << "逍遥";
    EXPECT_TRUE(screen.within("otherGuild500").shows("逍遥"));
    EXPECT_TRUE(screen.within("otherGuild500").shows("月下小满"));
    EXPECT_TRUE(screen.has("otherGuild501")) << "凌霄殿";
    EXPECT_FALSE(screen.has("otherGuild502")) << "天涯阁 is of another realm";
    screen.shot("guild-other-guilds");
    player.tap("otherGuilds/realm3");
    advance(500);
    EXPECT_TRUE(screen.within("otherGuild502").shows("天涯阁"));
    EXPECT_TRUE(screen.within("otherGuild504").shows("落霞盟"));
    EXPECT_FALSE(screen.has("otherGuild500"));
}

// A merge or an alliance asked of a guild of the sample world answered only 申请失败, whatever stood in its
// way, as the server knew no such guild: it is told as one of the players' own would be, and a request that
// goes waits under 发出的申请 for a chief who never answers, until it is taken back.
TEST_F(GuildDutiesWithStandIn, MergesAndAlliancesAskedOfTheWorldsGuildsAreAnsweredAsAnyOthers) {
    advance(2000);
    found("青云门");
    advance(500);
    GuildView& window = *GuildController::getInstance().guildView();
    window._tab->setIndex(GuildView::kOtherGuilds);
    advance(500);
    // The direction matters: the new guild may not annex one of a higher level, yet it may ask to
    // be attached to that same guild, so the next tap goes through.
    player.tap("otherGuild500/annex");
    advance(500);
    EXPECT_TRUE(screen.shows("对方帮派等级比您所在帮派高，不能兼并")) << "逍遥 is of level 5";
    EXPECT_FALSE(screen.shows("申请失败"));
    player.tap("otherGuild500/attach");
    advance(500);
    EXPECT_TRUE(screen.shows("申请成功"));
    player.tap("otherGuild501/attach");
    advance(500);
    // The request to 501 is open as well by now, so the refusal is for asking the same guild twice
    // and not for having several requests open.
    player.tap("otherGuild500/attach");
    advance(500);
    EXPECT_TRUE(screen.shows("您已经申请过了此帮派兼并/归附请求"));
    player.tap("otherGuilds/realm3");
    advance(500);
    player.tap("otherGuild502/ally");
    advance(500);
    EXPECT_TRUE(screen.shows("成功申请"));

    showMergePage();
    advance(500);
    EXPECT_TRUE(screen.within("sentRequests/request500").shows("逍遥"));
    EXPECT_TRUE(screen.within("sentRequests/request500").shows("月下小满"));
    EXPECT_TRUE(screen.within("sentRequests/request501").shows("凌霄殿"));
    screen.shot("guild-merge-asked-of-the-worlds-guilds");
    send(40058, CCMD40058{.a_guildId = 500});
    advance(500);
    EXPECT_TRUE(screen.shows("成功取消了申请"));
    EXPECT_FALSE(screen.has("sentRequests/request500"));
    EXPECT_TRUE(screen.has("sentRequests/request501"));
}

// A name of markup was founded and shown as its letters, where role creation refuses such a name.
TEST_F(GuildDutiesWithStandIn, ANameOfOtherThanLettersAndDigitsIsRefused) {
    advance(2000);
    // The names hold markup, a space, a comma, brackets, an underscore and an apostrophe. One role
    // tries them in turn, and the full 300,000 after each shows that a refusal costs nothing.
    for (const char* refused : {"<b>x</b>", "青云 门", "青云,门", "【青云】", "青云_门", "青'云"}) {
        found(refused);
        advance(500);
        EXPECT_EQ(standin::guildOf(role), nullptr) << refused;
        EXPECT_TRUE(screen.shows("帮派名字含有非法字符")) << refused;
        EXPECT_EQ(role.record.z3_tong, 300'000) << refused;
    }
    found("Qing云2");
    advance(500);
    ASSERT_NE(standin::guildOf(role), nullptr);
    EXPECT_EQ(ownGuild().name, "Qing云2");
}

/// A role of level 45 made as role creation makes one, of no camp yet, that has played the road past its
/// choice of a camp.
class VeteransGuild : public BeforeStandIn {
protected:
    // The comma expression sets the veteran level before addRole runs, so the role is made at
    // level 45; in the constructor's body the setting would come too late, since a reference
    // member has to be bound in the initialiser list.
    VeteransGuild()
        : veteran((standIn.settings.veteranLevel = 45, addRole({.name = "老手", .realm = 100}))) {}
    standin::Role& veteran;
};

// The veteran's lists opened on a camp that no guild is of, empty until a camp's button was tapped.
TEST_F(VeteransGuild, OpensTheOtherGuildsOfItsCampWithoutItsOwn) {
    enterWorld(*this, veteran);
    const int camp = ownRole().realm;
    // These bounds give the loop below its meaning: with a camp outside 1 to 3 no guild would
    // match, and an empty page would satisfy it.
    ASSERT_GE(camp, 1) << "the road's choice of a camp was made for it";
    ASSERT_LE(camp, 3);
    advance(1000);
    bus().dispatchEvent(EventName::GUILD_CREATE, {.guildName = "青云门", .coin = 80'000});
    advance(500);
    ASSERT_NE(standin::guildOf(veteran), nullptr);

    GuildController::getInstance().guildView()->_tab->setIndex(GuildView::kOtherGuilds);
    advance(500);
    // Checked both ways: a guild of the role's camp must be listed and one of another camp must
    // not. In camp 3, for example, 502 and 504 have to appear and 500 must be missing.
    for (const standin::WorldGuild& guild : standin::worldGuilds()) {
        EXPECT_EQ(screen.has("otherGuild" + std::to_string(guild.id)), guild.realm == camp) << guild.name;
    }
    EXPECT_FALSE(screen.has("otherGuild" + std::to_string(ownRole().bangID)))
        << "its own guild is not another";
    screen.shot("guild-veterans-other-guilds");
}

TEST_F(GuildDutiesWithStandIn, TwoGuildsOfOtherRealmsAllyAndEndTheirAlliance) {
    HeadlessClient& other = addFounder("碧瑶", 2);
    advance(2000);
    found("青云门");
    other.run([] { found("鬼王宗"); });
    advance(500);
    const int ally = standin::guildOf(*standIn.findRole("碧瑶"))->id;

    GuildView& window = *GuildController::getInstance().guildView();
    window._tab->setIndex(GuildView::kOtherGuilds);
    player.tap("otherGuilds/realm2");
    advance(500);
    player.tap("otherGuild" + std::to_string(ally) + "/ally");
    advance(500);
    EXPECT_TRUE(screen.shows("成功申请"));
    EXPECT_TRUE(screen.shows("申请联盟")) << "the window turns to the sent requests";

    other.run(showMergePage);
    advance(500);
    // The request on the other chief's page is named by the id of the asking guild. The path is
    // built outside run(), where ownRole() is still the asker.
    const std::string asker = "request" + std::to_string(ownRole().bangID) + "/accept";
    other.run([&] { other.player.tap(asker); });
    advance(500);
    EXPECT_TRUE(other.screen.shows("成功"));
    window._tab->setIndex(GuildView::kOtherGuilds);
    advance(300);
    screen.shot("guild-allies");
    EXPECT_EQ(screen.textOf("ally1"), "鬼王宗");

    player.tap("allyButton1").tapText("确定");
    advance(500);
    EXPECT_EQ(screen.textOf("ally1"), "无");
    other.run([&] {
        GuildController::getInstance().guildView()->_tab->setIndex(GuildView::kOtherGuilds);
        EXPECT_EQ(other.screen.textOf("ally1"), "无") << "both guilds hear of the end";
    });
}

} // namespace
} // namespace korivan::test
