#include "core/GameDispatcher.hpp"
#include "game/dialog/events.hpp"
#include "game/guild/GuildBlessingController.hpp"
#include "game/guild/GuildModel.hpp"
#include "game/guild/GuildRewardsController.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/GuildBlessingMainWindow.hpp"
#include "game/guild/view/GuildListCellRenderer.hpp"
#include "game/guild/view/GuildWareHouseItems.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "net/send.hpp"
#include "platform/Input.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "ui/icons/icons.hpp"

#include "ui/icons/icons.hpp"
#include <functional>
#include <set>
#include <string>

namespace korivan::test {
namespace {

// Serves both as the name the role is made with and as the key memberRole() finds it by, besides
// being looked for in the lists on the screen.
constexpr char kMember[] = "林月如";
constexpr int kDungeonToken = 28620;
/// 帮派使者 of the city.
constexpr int kEnvoy = 20250;
constexpr int kBlessingQuest = 83150;

/// A chief and a member of one guild, both online.
class GuildHallBetweenPlayers : public WithStandIn {
protected:
    // The chief is five levels above the member's 45, and the rewards test relies on that when it
    // expects the chief first in the list. The copper covers the 80,000 offered for the founding.
    GuildHallBetweenPlayers() {
        role.record.j_level = 50;
        role.record.z3_tong = 100'000;
    }

    /// `beforeApproving` runs on the chief's client once the guild has been founded.
    HeadlessClient& foundGuildWithMember(const std::function<void()>& beforeApproving = {}) {
        // Carries a guild through founding, application and approval, with an advance after each
        // so that the next step finds its answer. The hook runs before the member applies, which
        // lets a test open a window that should be on show when the news of the joining comes.
        // Left empty, it is skipped.
        standin::Role& memberRole = addRole({.name = kMember});
        memberRole.record.j_level = 45;
        HeadlessClient& member = addPlayer(memberRole);
        advance(2000);
        bus().dispatchEvent(EventName::GUILD_CREATE,
                            {.guildName = "青云门", .creator = role.name(), .coin = 80'000});
        advance(500);
        if (beforeApproving) {
            beforeApproving();
        }
        // Read on the chief's client, since within member.run() ownRole() is the member, who has
        // no guild id yet.
        const int guildId = ownRole().bangID;
        member.run([&] { bus().dispatchEvent(EventName::GUILD_JOIN_GUILD, guildId); });
        advance(500);
        // Founding opened the guild window; opening it again loads the application.
        player.key('O');
        player.key('O');
        advance(500);
        bus().dispatchEvent(EventName::GUILD_APPROVE_REQUESITION, GuildModel::getInstance().applications);
        advance(500);
        // The key toggles the window, so this third press closes it again. Tests that follow
        // therefore press O once to open it; leaving it open here would make their press close it.
        player.key('O');
        advance(300);
        // As the notice of the approval tells the member's client.
        member.run([guildId] { ownRole().bangID = guildId; });
        return member;
    }

    // Looks the role up by name at each call, so it can be used only after a role of that name has
    // been added.
    standin::Role& memberRole() { return *standIn.findRole(kMember); }

    // Gives the first backpack stack of the type, or an empty item if there is none. One stack is
    // not all that the owner holds: the warehouse test drags a single stack and then expects a
    // count of zero, so its potions must lie together in one.
    SampleItem stackOf(standin::Role& owner, int typeId) {
        for (const standin::ItemStack& stack : owner.state<standin::Inventory>().stacks) {
            if (stack.typeId == typeId && stack.bag == BagId::kBackpack) {
                return {.id = stack.id, .typeId = stack.typeId, .count = stack.count, .cell = stack.cell};
            }
        }
        return {};
    }
};

// The chief's chat window is opened through the hook, before the member applies, so that it is
// already on show when the joining is announced.
TEST_F(GuildHallBetweenPlayers, BothTalkInTheRoomAndTheChiefHearsOfTheNewMember) {
    HeadlessClient& member = foundGuildWithMember([this] {
        bus().dispatchEvent(EventName::GUILD_CHATING_SHOW_HIDE_WINDOW);
        advance(300);
    });
    EXPECT_TRUE(screen.within("guildChatWindow").shows("号外号外！【林月如】加入了我帮，大家鼓掌！！"));

    member.run([&] {
        bus().dispatchEvent(EventName::GUILD_CHATING_SHOW_HIDE_WINDOW);
        advance(300);
        member.player.fill("guildChatWindow/input", "帮主好！").tapText("发 送");
    });
    advance(300);
    EXPECT_TRUE(screen.within("guildChatWindow").shows("帮主好！"));
    player.fill("guildChatWindow/input", "欢迎入帮").tapText("发 送");
    advance(300);
    member.run([&] {
        EXPECT_TRUE(member.screen.within("guildChatWindow").shows("欢迎入帮"));
        // Both of the guild's two members are online, hence 2 of 2.
        EXPECT_EQ(member.screen.textOf("guildChatWindow/onlineNum"), "( 2/2 )");
        member.screen.shot("guild-chat-two-players");
    });
}

// A player opens the guild list just after a guild of his camp was founded, finds it there and applies; the
// chief, whose guild window is open on its overview, sees the application come into the open list and
// approves it there, without opening the window again.
TEST_F(GuildHallBetweenPlayers, AnApplicationComesIntoTheChiefsOpenListAndIsApprovedThere) {
    // The steps are written out here and not left to foundGuildWithMember, because that helper
    // closes and opens the chief's window to load the application, and this test needs the list to
    // stay open throughout.
    standin::Role& applicant = addRole({.name = kMember});
    applicant.record.j_level = 45;
    HeadlessClient& member = addPlayer(applicant);
    advance(2000);
    bus().dispatchEvent(EventName::GUILD_CREATE,
                        {.guildName = "青云门", .creator = role.name(), .coin = 80'000});
    advance(500);
    ASSERT_TRUE(screen.has("guildView"));
    player.within("guildView").tapText("查看");
    advance(300);
    EXPECT_FALSE(screen.within("applicationList").shows(kMember));

    member.player.key('O');
    member.advance(500);
    // Finds the list row that shows the new guild's name, or gives an empty Ref when there is
    // none. It searches again at each call, so the row tapped is one that is on the screen at that
    // moment.
    const auto row = [&member] {
        for (const Ref<GuildListCellRenderer>& each : member.screen.findAll<GuildListCellRenderer>()) {
            if (member.screen.within(each).shows("青云门")) {
                return each;
            }
        }
        return Ref<GuildListCellRenderer>();
    };
    ASSERT_TRUE(row()) << "the new guild is not on the first list";
    member.screen.shot("guild-list-with-a-new-guild");
    member.player.within(row()).tap("joinButton");
    advance(500);
    EXPECT_TRUE(member.screen.shows("申请成功"));

    EXPECT_TRUE(screen.within("applicationList").shows(kMember)) << "the open list stays as it was";
    screen.shot("guild-application-in-the-open-list");
    player.within("applicationList").tapText(kMember);
    player.tap("approveButton");
    advance(500);
    EXPECT_EQ(standin::guildOf(applicant), standin::guildOf(role));
    EXPECT_FALSE(screen.within("applicationList").shows(kMember));
}

TEST_F(GuildHallBetweenPlayers, TheGuildsEnvoyInTheCityLeadsToTheBlessingTheMembersLuckAndTheBoss) {
    foundGuildWithMember();
    // Opens the envoy's dialog by event, without walking the role there. Each talk starts from the
    // first page, so it is called again for each of the envoy's services.
    const auto talkToTheEnvoy = [this] {
        bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kEnvoy);
        advance(300);
    };
    talkToTheEnvoy();
    screen.shot("guild-envoy");
    player.within("dialogView").tapText("帮派祝福");
    advance(300);
    player.within("dialogView").tapText("接受任务");
    advance(500);
    ASSERT_TRUE(screen.has("guildBlessingWindow")) << "accepting the day's blessing opens its window";
    player.tap("guildBlessingWindow/getMission");
    advance(300);
    EXPECT_TRUE(screen.shows("获取成功"));
    // What the window promises for the mission is paid when it is claimed.
    const auto promised = [this](const std::string& label) {
        // Drops all before the first digit, and std::stoi then stops at the first character that
        // is no digit: a text such as "经验：120点" would give 120. A label without a digit makes
        // substr throw, which fails the test.
        const std::string text = screen.textOf("guildBlessingWindow/" + label);
        return std::stoi(text.substr(text.find_first_of("0123456789")));
    };
    const int experience = promised("experience");
    const int wakan = promised("wakan");
    const int contribution = promised("contribution");
    const int guildExperience = promised("gildExperience");
    player.tap("guildBlessingWindow/acceptMission");
    advance(300);
    player.tapText("确定");
    ASSERT_TRUE(advanceUntil([this] { return screen.has("guildBlessingWindow/getRewards"); }, 15'000));
    // The figures are noted when the reward can be claimed but has not been, so the differences
    // below are those of the claim and leave out whatever the mission itself brought.
    standin::Guild& guild = *standin::guildOf(role);
    const int levelBefore = role.record.j_level;
    const int experienceBefore = role.record.k_exp;
    const int spiritBefore = standin::spiritOf(role);
    const int contributionBefore = guild.member(role.id())->contribution;
    const int guildExperienceBefore = guild.exp;
    player.tap("guildBlessingWindow/getRewards");
    advance(500);
    EXPECT_TRUE(screen.shows("恭喜您完成帮派祝福任务"));
    // A claim that raises the level is accepted on the level alone, as the experience need not
    // then be the old figure plus the reward. Without a level-up the sum has to be exact: 500
    // before and 120 promised must give 620.
    EXPECT_TRUE(role.record.j_level > levelBefore || role.record.k_exp == experienceBefore + experience);
    EXPECT_GE(standin::spiritOf(role), spiritBefore + wakan);
    EXPECT_EQ(guild.member(role.id())->contribution, contributionBefore + contribution);
    EXPECT_EQ(guild.exp, guildExperienceBefore + guildExperience);
    if (screen.has("guildBlessingWindow/closeBtn")) {
        player.tap("guildBlessingWindow/closeBtn");
    }

    talkToTheEnvoy();
    player.within("dialogView").tapText("帮众今日运势");
    advance(500);
    EXPECT_TRUE(screen.within("guildMembersLuck").shows(kMember));
    player.tap("guildMembersLuck/closeBtn");

    talkToTheEnvoy();
    player.within("dialogView").tapText("召唤一级帮派首领");
    advance(300);
    EXPECT_TRUE(screen.shows("50000")) << "the summons names its cost first";
}

// A claimed blessing is done for the day: the window counts it as soon as the mission is done, the envoy's
// quest ends with the claim and is neither handed in nor offered again, and the other member sees the
// mission.
TEST_F(GuildHallBetweenPlayers, AClaimedBlessingIsDoneForTheDayInTheQuestsAndInTheMembersLuck) {
    HeadlessClient& member = foundGuildWithMember();
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kEnvoy);
    advance(300);
    EXPECT_TRUE(screen.within("dialogView").shows("告辞"))
        << "the talk ends with a farewell beside the quest";
    player.within("dialogView").tapText("帮派祝福");
    advance(300);
    player.within("dialogView").tapText("接受任务");
    advance(500);
    ASSERT_TRUE(screen.has("guildBlessingWindow"));
    player.tap("guildBlessingWindow/getMission");
    advance(300);
    // Kept for the end of the test, where the other member's list must still show this mission
    // beside the chief after the reward has been claimed.
    const std::string mission = screen.textOf("guildBlessingWindow/todaysMission");
    ASSERT_FALSE(mission.empty());
    EXPECT_EQ(screen.textOf("guildBlessingWindow/missionTimes"), "0/1");
    EXPECT_FALSE(standin::questsAt(role, kEnvoy).empty()) << "the envoy's quest is under way";
    // While the mission runs the envoy's quest has to be under way, not ready to hand in: it ends
    // through the claim in the blessing window, and the checks after the claim find nothing left
    // at the envoy.
    ASSERT_EQ(standin::questsAt(role, kEnvoy).front().state, standin::QuestAtNpc::UnderWay)
        << "nothing to hand in before the blessing is claimed";
    player.tap("guildBlessingWindow/acceptMission");
    advance(300);
    player.tapText("确定");
    ASSERT_TRUE(advanceUntil([this] { return screen.has("guildBlessingWindow/getRewards"); }, 15'000));
    EXPECT_EQ(screen.textOf("guildBlessingWindow/missionTimes"), "1/1") << "the mission is done";

    player.tap("guildBlessingWindow/getRewards");
    advance(500);
    EXPECT_TRUE(screen.shows("恭喜您完成帮派祝福任务"));
    // The end of the quest is checked on both sides: here in the server's records, then in the
    // client's task model, which must list it neither as received nor as one that can be taken.
    EXPECT_FALSE(standin::hasReceivedQuest(role, kBlessingQuest));
    EXPECT_EQ(TaskDataModel::getInstance().getReceivedTaskById(kBlessingQuest), nullptr)
        << "the quest leaves the tracker and the log";
    EXPECT_EQ(TaskDataModel::getInstance().getCanTaskById(kBlessingQuest), nullptr) << "one a day";
    EXPECT_TRUE(standin::questsAt(role, kEnvoy).empty()) << "the envoy neither takes it in nor offers it";
    send(40067);
    advance(300);
    EXPECT_TRUE(screen.shows("已经获取过了"));

    member.run([&] {
        GuildBlessingController::getInstance().ShowMemberLuckWindow();
        advance(500);
        const std::string chiefsRow = "memberLuck" + std::to_string(role.id());
        EXPECT_TRUE(member.screen.within(chiefsRow).shows(mission)) << "the day's mission stays the chief's";
        EXPECT_FALSE(member.screen.within(chiefsRow).shows("未获取"));
        member.screen.shot("guild-members-luck-after-a-claim");
    });
}

// The envoy offers the day's blessing to the members of a guild only, and greets them as members; a new
// guild's chief draws only missions that can be done in the world today.
TEST_F(GuildHallBetweenPlayers, TheEnvoyOffersTheBlessingToMembersAndDrawsMissionsThatCanBeDoneToday) {
    const auto talkToTheEnvoy = [this] {
        bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kEnvoy);
        advance(300);
    };
    // This first talk comes before the guild exists; the same talk after the founding then shows
    // what membership changes.
    talkToTheEnvoy();
    EXPECT_TRUE(standin::questsAt(role, kEnvoy).empty()) << "no blessing for a role without a guild";
    EXPECT_TRUE(screen.within("dialogView").shows("帮众今日运势"));
    player.tap("dialogView/closeBtn");
    advance(300);

    foundGuildWithMember();
    talkToTheEnvoy();
    player.within("dialogView").tapText("帮派祝福");
    advance(300);
    EXPECT_FALSE(screen.within("dialogView").shows("先去加入一个帮派")) << "the chief is greeted as a member";
    screen.shot("guild-envoy-greets-a-member");
    player.within("dialogView").tapText("接受任务");
    advance(500);
    ASSERT_TRUE(screen.has("guildBlessingWindow"));

    // Drawn again and again (a mission given up leaves the day's one untouched), no mission asks for a boss
    // that the world lacks, nor for the guild's boss while the new guild cannot summon one.
    const standin::Guild& guild = *standin::guildOf(role);
    // A precondition of the check on 帮派BOSS below: if this guild could meet its boss today,
    // drawing that mission would be legitimate and its presence would prove nothing.
    ASSERT_FALSE(standin::mayMeetItsBossToday(standIn, guild)) << "a new guild has no funds for a boss";
    std::set<std::string> drawn;
    // Each round draws a mission, notes its name and then sends 40069 and 40070 so that the next
    // round can draw again. Sixty rounds make it likely that a mission beyond reach would turn up
    // if it were in the draw.
    for (int draw = 0; draw < 60; ++draw) {
        send(40067);
        advance(200);
        drawn.insert(screen.textOf("guildBlessingWindow/todaysMission"));
        send(40069);
        advance(200);
        send(40070);
        advance(200);
    }
    // Guards the checks that follow: if the rounds kept giving the same mission, the three names
    // would be missing for the wrong reason.
    EXPECT_GT(drawn.size(), 10U);
    for (const char* beyondReach : {"帮派BOSS", "世界BOSS", "精英BOSS"}) {
        EXPECT_FALSE(drawn.contains(beyondReach)) << beyondReach;
    }
}

TEST_F(GuildHallBetweenPlayers, AMemberAsksTheChiefForHelpAndTheChiefRefreshesHisMission) {
    HeadlessClient& member = foundGuildWithMember();
    member.run([&] {
        bus().dispatchEvent(EventName::GUILD_BLESSING_SHOW);
        advance(300);
        member.player.tap("guildBlessingWindow/getMission");
        advance(300);
        EXPECT_TRUE(member.screen.shows("获取成功"));
        member.player.tap("guildBlessingWindow/findOtherHelpMeReflash");
        advance(300);
        member.player.tap("memberLuck" + std::to_string(role.id()) + "/ask");
        advance(300);
        EXPECT_TRUE(member.screen.shows("邀请已经发出"));
    });

    advance(2500);
    // Beside the skill teacher's books, which the tray says can be learned, comes the member's call.
    std::vector<NotificationsManager::Notification> calls = NotificationsManager::getInstance().notifyList();
    // The vector is a copy, so erasing from it leaves the tray's own list as it is. What remains
    // must be the member's call alone, which makes front() the right icon to tap.
    std::erase_if(calls, [](const auto& icon) { return icon->kind() == NotificationKind::Skill; });
    ASSERT_EQ(calls.size(), 1U);
    player.tap(calls.front());
    player.within("guildBlessingRequests").tapText("是");
    advance(300);
    // Accepting the call records whom the chief is helping, and the refresh is then tapped in that
    // member's row.
    EXPECT_EQ(GuildBlessingController::getInstance().memberNeedHelpID(), memberRole().id());
    screen.shot("guild-members-luck-helping");
    player.tap("memberLuck" + std::to_string(memberRole().id()) + "/refresh");
    advance(300);
    EXPECT_TRUE(screen.shows("您成功将林月如的任务刷新成:"));

    member.run([&] {
        EXPECT_TRUE(member.screen.shows("将您的任务颜色刷新为："));
        EXPECT_TRUE(
            member.screen.within("guildBlessingWindow/reflashHistoryList").shows("把您的任务刷新成："));
        member.player.tap("guildMembersLuck/closeBtn");
        member.screen.shot("guild-blessing-helped");
    });
}

TEST_F(GuildHallBetweenPlayers, TheChiefPutsPotionsInTheWarehouseAndTheMemberTakesThemOut) {
    HeadlessClient& member = foundGuildWithMember();
    bus().dispatchEvent(EventName::GUILD_RISE_WAREHOUSE);
    advance(300);
    EXPECT_TRUE(screen.shows("您的帮派还没有仓库"));
    // The warehouse skill's first level: a donation pays for it.
    bus().dispatchEvent(EventName::GUILD_DONATE, 2);
    advance(300);
    // The record is built by hand with the level the skill has now, 0, where the duties test takes
    // it from the skill page. Skill 10 is the warehouse, and without it the first attempt above
    // was refused.
    bus().dispatchEvent(EventName::GUILD_SKILL_LEVEL_UP, SCMDSkillInfo{.a_id = 10, .c_level = 0});
    advance(300);
    const int potions = standin::countItems(role, SampleGoods::kRedPotion);
    ASSERT_GT(potions, 0);
    bus().dispatchEvent(EventName::GUILD_RISE_WAREHOUSE);
    advance(500);
    player.dragItem(stackOf(role, SampleGoods::kRedPotion), "__guildWareHouse_grids");
    advance(300);
    EXPECT_TRUE(screen.shows("成功将物品放入帮派仓库"));
    EXPECT_EQ(standin::countItems(role, SampleGoods::kRedPotion), 0);
    screen.shot("guild-warehouse-put-in");

    // The member may hold potions of the same kind already, so the amount taken out is compared as
    // an addition to this count.
    const int had = standin::countItems(memberRole(), SampleGoods::kRedPotion);
    member.run([&] {
        bus().dispatchEvent(EventName::GUILD_RISE_WAREHOUSE);
        advance(500);
        const auto grid = member.screen.find<GuildWareHouseItems>("__guildWareHouse_grids");
        ASSERT_EQ(grid->items().size(), 1U);
        const Ref<IIcon> icon = grid->items().front();
        // The same icon is tapped twice, 200 ms apart, before the notice is read. The Ref keeps
        // the icon alive even when the grid lets go of it.
        member.player.tap(icon);
        advance(200);
        member.player.tap(icon);
        advance(300);
        EXPECT_TRUE(member.screen.shows("成功将物品放入背包"));
        EXPECT_TRUE(grid->items().empty());
    });
    EXPECT_EQ(standin::countItems(memberRole(), SampleGoods::kRedPotion), had + potions);
}

TEST_F(GuildHallBetweenPlayers, TheChiefGivesTheMemberPartOfTheGuildWarsTokens) {
    HeadlessClient& member = foundGuildWithMember();
    bus().dispatchEvent(EventName::GUILD_REWARDS_GET_ALL);
    advance(300);
    const GuildRewardsController& rewards = GuildRewardsController::getInstance();
    ASSERT_EQ(rewards.player().size(), 2U);
    EXPECT_EQ(rewards.player().front().name, role.name()) << "the higher level earned more";
    ASSERT_FALSE(rewards.goods().empty());
    const int had = standin::countItems(memberRole(), kDungeonToken);
    bus().dispatchEvent(EventName::GUILD_REWARDS_ASSIGN,
                        {.rewardType = 1, .playerId = memberRole().id(), .typeId = kDungeonToken, .num = 3});
    advance(300);
    EXPECT_TRUE(screen.shows("分配成功！"));
    // The pool held 10 tokens, so giving 3 leaves 7. The member's count below has to rise by the
    // same 3, and the rewards page opened afterwards has to show the 7 as well.
    EXPECT_EQ(rewards.goods().front()->num(), 7);
    EXPECT_EQ(standin::countItems(memberRole(), kDungeonToken), had + 3);

    player.key('O');
    advance(500);
    player.tapText("奖励分配");
    advance(300);
    EXPECT_TRUE(screen.within("guildRewardsPanel").shows(kMember));
    EXPECT_TRUE(screen.within("guildRewardsPanel").shows("剩余：7"));
    screen.shot("guild-rewards");

    member.run([&] {
        // The right to share out is checked by the role that asks: the member sends the same kind
        // of request as a chief would and is told that he has no permission.
        bus().dispatchEvent(EventName::GUILD_REWARDS_AUTO_ASSIGN);
        advance(300);
        EXPECT_TRUE(member.screen.shows("您不是帮主，没有权限！"));
    });
}

TEST_F(GuildHallBetweenPlayers, TheRewardsPageSwitchesToTheSiegesGoodsAndSharesThemAllOut) {
    constexpr int kBlessingBox = 28813;
    foundGuildWithMember();
    player.key('O');
    advance(500);
    player.tapText("奖励分配");
    advance(300);
    EXPECT_TRUE(screen.has("guildRewardsPanel/reward28620"));
    player.within("guildRewardsPanel").tapText("查看城战奖励");
    advance(300);
    const GuildRewardsController& rewards = GuildRewardsController::getInstance();
    EXPECT_EQ(rewards.kind(), GuildRewardsController::SIEGEBATTLE_REWARDS);
    EXPECT_TRUE(screen.within("guildRewardsPanel").shows("剩余：6"));
    EXPECT_TRUE(screen.within("guildRewardsPanel").shows("查看帮战奖励"));
    EXPECT_TRUE(screen.within("guildRewardsPanel").shows(kMember));
    screen.shot("guild-rewards-siege");

    const int had = standin::countItems(memberRole(), kBlessingBox);
    player.within("guildRewardsPanel").tapText("自动分配");
    advance(500);
    EXPECT_TRUE(screen.shows("分配成功！"));
    EXPECT_EQ(rewards.kind(), GuildRewardsController::SIEGEBATTLE_REWARDS) << "the siege's lists come again";
    EXPECT_TRUE(screen.within("guildRewardsPanel").shows("剩余：0"));
    // Six were left and the guild has two members, so an even share brings the member 3 and leaves
    // 0.
    EXPECT_EQ(standin::countItems(memberRole(), kBlessingBox), had + 3);
    // Goods that have been shared out completely stay in the list with nothing remaining.
    EXPECT_EQ(rewards.goods().size(), 2U);

    player.within("guildRewardsPanel").tapText("查看帮战奖励");
    advance(300);
    EXPECT_EQ(rewards.kind(), GuildRewardsController::KONGBATTLE_REWARDS);
    EXPECT_TRUE(screen.within("guildRewardsPanel").shows("剩余：10"))
        << "the guild war's goods are untouched";
}

/// A role of guild age that never took the city lord's side quest 三分天下, and so has no camp ("新").
class NoCampYet : public WithStandIn {
protected:
    NoCampYet() {
        // The quests from 10001 to 10009 are taken, met and handed in one after the other, both
        // ends included, so the role stands past the opening story without having chosen a camp.
        for (int id = kFirstStoryQuest; id <= kLastOpeningQuest; ++id) {
            standin::acceptQuest(role, id);
            standin::meetQuestTargets(role, id);
            standin::handInQuest(role, id);
        }
        // Set after the loop, so that these values hold whatever the quests did to the record. Map
        // 300 is the city, where the envoy and the city lord are spoken to.
        role.record.j_level = 20;
        role.record.z0_zhenying = kNoCamp;
        role.record.a_mapId = 300;
        role.record.b_x = 16;
        role.record.c_y = 33;
    }
    void talkTo(int npc) {
        advance(600);
        bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, npc);
        advance(500);
    }
    static constexpr int kFirstStoryQuest = 10001;
    static constexpr int kLastOpeningQuest = 10009;
    static constexpr int kNoCamp = 100;
    static constexpr int kCityLord = 20201;
};

TEST_F(NoCampYet, AGuildsRefusalForTheCampIsExplainedByTheEnvoyWhoSendsTheRoleToTheCityLordsQuest) {
    // The camp of this role, 100, is not that of a world guild, so the first guild of the list
    // serves as well as another for the refusal.
    bus().dispatchEvent(EventName::GUILD_JOIN_GUILD, standin::worldGuilds().front().id);
    advance(500);
    EXPECT_TRUE(screen.shows("阵营不同"));

    talkTo(kEnvoy);
    screen.shot("guild-envoy-camp");
    EXPECT_TRUE(screen.within("dialogView").shows("同一阵营"));
    EXPECT_TRUE(screen.within("dialogView").shows("城主"));
    EXPECT_TRUE(screen.within("dialogView").shows("三分天下"));
    // Closes the envoy's dialog first, so that the text read next comes from the city lord's.
    player.key(KeyCode::ESCAPE);
    advance(300);

    talkTo(kCityLord);
    EXPECT_TRUE(screen.within("dialogView").shows("三分天下"))
        << "the quest that the envoy names is on offer";
}

} // namespace
} // namespace korivan::test
