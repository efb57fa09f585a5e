// The first half of a role's life, by taps alone: the daily hub, the workshop, the mall, a pet and a mount, a
// friend, mail, a team in a dungeon and a guild. The role comes from the stand-in as a veteran of the opening
// story; from the login on its state is only read to judge the play.
#include "game/friends/view/FriendMsg.hpp"
#include "game/role/ownRole.hpp"
#include "game/sync/SyncFixture.hpp"
#include "game/teams/TeamModel.hpp"
#include "game/teams/view/TeamNotification.hpp"
#include "harness/items.hpp"
#include "journey/JourneyFixture.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/pets.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"
#include "standin/world/Zone.hpp"

namespace korivan::test {
namespace {

constexpr const char* kHero = "凌霄";
constexpr const char* kAccount = "lingxiao";
constexpr int kCity = 300;
constexpr int kRidge = 102;
constexpr const char* kFriend = "林月如";
constexpr const char* kFriendAccount = "linyueru";
constexpr const char* kGuild = "青云门";
constexpr int kCave = 920;
constexpr int kTrayFlightMs = 3000;
constexpr TilePoint kCaveMouth{26, 12};
constexpr int kTransferStone = 28201;
constexpr int kWeaponStone = 21100;
constexpr int kAttackGem = 21303;
constexpr int kGemCharm = 20200;

// Later chapters lean on what earlier ones left: open windows, goods in the bag, the map he stands
// on. The helpers at the end drive his client alone, and hers is reached through companion_.
class Life : public JourneyFixture {
protected:
    Life() : JourneyFixture(kHero, "life") {}

    /// A role that has played the opening story through, and has saved up for what comes.
    void prepareAVeteran() {
        standin::Role& veteran =
            standIn.createRole(standIn.account(kAccount), {.name = kHero, .serverId = 9});
        for (int id = 10001; id <= 10009; ++id) {
            standin::acceptQuest(veteran, id);
            standin::meetQuestTargets(veteran, id);
            standin::handInQuest(veteran, id);
        }
        // These values are written after the quests, so they hold as given here whatever the
        // rewards added.
        veteran.record.j_level = 45;
        veteran.record.z1_jin = 500;
        veteran.record.z3_tong = 300'000;
        veteran.record.a_mapId = kCity;
        veteran.record.b_x = 16;
        veteran.record.c_y = 33;
        // The sword and the gem are for strengthenAndInlay, and the potions cover the five that
        // mailHerPotions sends. Quests may add goods too, so later chapters compare with a count
        // taken beforehand.
        standin::giveItems(veteran, SampleGoods::kIronSword);
        standin::giveItems(veteran, kWeaponStone, 2);
        standin::giveItems(veteran, kAttackGem, 1);
        standin::giveItems(veteran, kGemCharm, 1);
        standin::giveItems(veteran, SampleGoods::kRedPotion, 20);
        standin::Role& companion =
            standIn.createRole(standIn.account(kFriendAccount), {.name = kFriend, .sex = 2});
        for (int id = 10001; id <= 10009; ++id) {
            standin::acceptQuest(companion, id);
            standin::meetQuestTargets(companion, id);
            standin::handInQuest(companion, id);
        }
        companion.record.j_level = 30;
        // She stands on the map that dailyHubAndATransfer takes him to, four columns and three
        // rows from kCaveMouth: 26 - 22 and 15 - 12.
        companion.record.a_mapId = kRidge;
        companion.record.b_x = 22;
        companion.record.c_y = 15;
        // Each iron sword in the backpack is changed, not only the one just given, because
        // strengthenAndInlay picks its sword by type.
        for (standin::ItemStack* stack : veteran.state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == SampleGoods::kIronSword) {
                stack->holds = 2;
            }
        }
    }

    void logIn() {
        start("");
        shot("login");
        logInAs(kAccount, "xiao123");
        advance(kGlanceMs);
        shot("servers");
        player.tap("__enterBtn");
        awaitScene();
    }

    void dailyHubAndATransfer() {
        // The hub greets a returning player with its announcements.
        await("the daily hub", [&] { return screen.has("dailyTaskWindow"); });
        shot("daily-hub");
        player.tap("dailyTaskWindow/page3");
        advance(kGlanceMs);
        shot("daily-dungeons");
        // The story left transfer stones in the bag, so one of them pays at once.
        const int stones = standin::countItems(hero(), kTransferStone);
        // The first row of the list leads to the ridge. The stones are counted again once the map
        // has changed, so the check can't run ahead of the transfer.
        player.within("dungeonPageList/0").tapText("传送");
        await("the ridge", [&] { return model().currentId == kRidge; });
        awaitScene();
        EXPECT_EQ(standin::countItems(hero(), kTransferStone), stones - 1);
        player.tap("dailyTaskWindow/closeBtn");
        advance(kGlanceMs);
        shot("cave-keeper");
    }

    void strengthenAndInlay() {
        // From here on the sword goes by the id of its stack, not by its type: with id 57 its row
        // is candidates/57. stackOf finds it by the same id afterwards.
        const int sword = inTheBag(SampleGoods::kIronSword).id;
        openFromTheMenu("__btn_buildView");
        player.tapText("背包");
        advance(kGlanceMs);
        scrollTo("candidates", "candidates/" + std::to_string(sword));
        player.tap("candidates/" + std::to_string(sword));
        advance(kGlanceMs);
        shot("workshop-strengthen");
        player.tapText("强化");
        advance(kGlanceMs);
        answerYes();
        awaitText("成功");
        EXPECT_EQ(stackOf(sword).strengthen, 1);
        shot("workshop-strengthened");

        player.tap("buildWindow/p_1");
        advance(kGlanceMs);
        // The two labels differ by a space: 镶 嵌 leads to the inlay here, and 镶嵌 without the space
        // is the button further down that carries it out. Keep both as written.
        player.tapText("镶 嵌").tapText("背包");
        advance(kGlanceMs);
        scrollTo("candidates", "candidates/" + std::to_string(sword));
        player.tap("candidates/" + std::to_string(sword));
        advance(kGlanceMs);
        // The gem's row goes by the id of its stack, while gems[0] is compared with the type id
        // below, because the sword records the kind of gem.
        player.tap("materials/" + std::to_string(inTheBag(kAttackGem).id));
        advance(kGlanceMs);
        shot("workshop-inlay");
        player.tapText("镶嵌");
        advance(kGlanceMs);
        answerYes();
        awaitText("成功！");
        EXPECT_EQ(stackOf(sword).gems[0], kAttackGem);
        shot("workshop-inlaid");
        openFromTheMenu("__btn_buildView");
    }

    void shopInTheMallForAMount() {
        openFromTheMenu("__btn_9_mall");
        shot("mall");
        player.tap("mallWindow/p_2");
        advance(kGlanceMs);
        const int horses = standin::countItems(hero(), SampleGoods::kHorse);
        player.within("mallWindow/good16000").tap("buy");
        shot("mall-question");
        // answerYes would let a missing question pass, so the tap is made directly: the mall is
        // expected to ask.
        player.tapText("是");
        awaitText("购买成功！");
        EXPECT_EQ(standin::countItems(hero(), SampleGoods::kHorse), horses + 1);
        shot("mall-bought");
        player.tap("mallWindow/closeBtn");
        advance(kGlanceMs);
    }

    void rideTheMount() {
        openFromTheMenu("__btn_2_bag");
        const SampleItem horse = inTheBag(SampleGoods::kHorse);
        turnTheBagTo(horse);
        player.tapItem(horse);
        shot("bag-mount");
        player.tapText("使用坐骑");
        advance(kGlanceMs);
        answerYes();
        await("the mount window", [&] { return screen.has("horseWindow"); });
        // The mount that leaves the bag is ridden at once, and so it fights.
        EXPECT_NE(hero().record.za1_horseId, 0);
        awaitText("休息");
        shot("mount-out");
        player.tap("horseWindow/closeBtn");
        advance(kGlanceMs);
        shot("riding");
    }

    void adoptAPet() {
        // One button serves two windows: it opens the shop while he has no pet, and petWindow once
        // he has one. So it is tapped again after the purchase.
        openFromTheMenu("__btn_horseView");
        await("the pet shop", [&] { return screen.has("petShopWindow"); });
        shot("pet-shop");
        player.within(screen.get("petShopItem24600")).tap("summon");
        // The wait passes as soon as he owns any pet, so he has to come here with none for it to
        // prove something.
        await("the first pet", [&] { return !standin::ownPets(hero()).empty(); });
        shot("pet-summoned");
        player.tap("petShopWindow/closeBtn");
        advance(kGlanceMs);
        openFromTheMenu("__btn_horseView");
        awaitText("紫薰  Lv1");
        shot("pet");
        player.tap("petWindow/closeBtn");
        advance(kGlanceMs);
    }

    /// The friend comes online beside the cave, on a device of her own.
    void meetAFriend() {
        // The pointer only borrows the client that the fixture hands out. The chapters after this
        // one use it without a check, so this one has to come first.
        companion_ = &addPlayer(*standIn.findRole(kFriend));
        advance(2000);
        openFromTheMenu("__btn_11_friend");
        player.fill("friendWindow/searchName", kFriend).tap("friendWindow/searchBtn");
        advance(kGlanceMs);
        shot("friend-found");
        player.tap("searchWindow/addFriend");
        advance(kGlanceMs);
        HeadlessClient& other = *companion_;
        // Inside run her client is the current one, so singletons such as the models are hers. The
        // await and advance are still this fixture's own.
        other.run([&] {
            awaitTrayIcon("her request", [&] { return other.screen.has<FriendMsg>(); });
            other.player.tap(other.screen.get<FriendMsg>());
            advance(kGlanceMs);
            other.screen.shot("life-friend-asked");

            other.player.tapText("是");
            advance(kGlanceMs);
        });
        awaitText("成功加" + std::string(kFriend) + "为好友！");
        player.press("friendWindow/p_0").release();
        advance(kGlanceMs);
        EXPECT_TRUE(screen.within("friendPage").shows(kFriend));
        shot("friends");
    }

    void mailHerPotions() {
        const int had = standin::countItems(hero(), SampleGoods::kRedPotion);
        const int herPotions = standin::countItems(companion(), SampleGoods::kRedPotion);
        // The friend list is still open from meetAFriend. Writing from her row settles whom the
        // letter goes to, so no receiver is filled in below.
        player.tap(friendRow()).within("rowMenu").tapText("发送信件");
        advance(kGlanceMs);
        player.fill("writeMailWindow/title", "送你药").fill("writeMailWindow/text", "洞里魔气重，多带些药。");
        openFromTheMenu("__btn_2_bag");
        // Dropping the stack on the letter brings up the question of how many. The 5 typed there
        // returns in both counts below, his less 5 and hers plus 5, so the three change together.
        player.dragItem(potionsInTheBag(), "writeMailWindow/writeMail");
        await("the count", [&] { return screen.has("mailItemNum"); });
        player.fill("mailItemNum/count", "5").tap("mailItemNum/confirm");
        advance(kGlanceMs);
        shot("mail-write");
        player.tap("writeMailWindow/btnSend");
        awaitText("信件发送成功");
        EXPECT_EQ(standin::countItems(hero(), SampleGoods::kRedPotion), had - 5);
        shot("mail-sent");
        openFromTheMenu("__btn_2_bag");

        HeadlessClient& other = *companion_;
        other.run([&] {
            await("the mail", [&] { return other.screen.has("mailNum"); });
            other.player.tap("UI_mailBtn");
            advance(kGlanceMs);
            other.player.tap("mailRow0/title");
            advance(kGlanceMs);
            other.screen.shot("life-mail-read");
            other.player.tap("mailDetail/takeAll");
            advance(kGlanceMs);
        });
        await("the potions",
              [&] { return standin::countItems(companion(), SampleGoods::kRedPotion) == herPotions + 5; });
        other.run([&] {
            other.player.tap("mailWindow/closeBtn");
            advance(kGlanceMs);
            EXPECT_FALSE(other.screen.has("arenaLobby")) << "the tap went through to the strip below";
        });
    }

    void teamUpForTheCave() {
        // The button is tapped only when her row is out of reach, since a tap on it could also put
        // an open list away.
        if (!player.canReach(friendRow())) {
            openFromTheMenu("__btn_11_friend");
        }
        player.tap(friendRow()).within("rowMenu").tapText("组队邀请");
        advance(kGlanceMs);
        HeadlessClient& other = *companion_;
        other.run([&] {
            awaitTrayIcon("the invitation", [&] { return other.screen.has<TeamNotification>(); });
            other.player.tap(other.screen.get<TeamNotification>());
            advance(kGlanceMs);
            other.screen.shot("life-team-invitation");
            other.player.tapText("是");
            advance(kGlanceMs);
        });
        await("the team",
              [&] { return static_cast<bool>(TeamModel::getInstance().getUserById(companion().id())); });
        player.tap("friendWindow/closeBtn");
        advance(kGlanceMs);
        shot("team");

        setOutFor(kCaveMouth);
        await("the cave", [&] { return inTheCave(hero()); });
        awaitScene();
        shot("cave");
        other.run([&] {
            awaitTrayIcon("the call", [&] { return other.screen.has<FBrequestNotification>(); });
            other.player.tap(other.screen.get<FBrequestNotification>());
            advance(kGlanceMs);
            other.screen.shot("life-cave-call");
            other.player.tapText("是");
        });
        // Both conditions are needed. The plan id 920 is the same in each party's copy of the
        // cave, so only equal scene ids show that she is in his.
        await("her in the cave",
              [&] { return inTheCave(companion()) && companion().sceneId() == hero().sceneId(); });
        advance(2000);
        shot("cave-together");
    }

    void foundAGuildThatSheJoins() {
        openFromTheMenu("__btn_11_friend");
        // The same tap on 帮派 gives nonGuildView to a player without a guild and guildView to a
        // member, as his second visit below shows.
        player.within("friendWindow").tapText("帮派");
        await("the guild list", [&] { return screen.has("nonGuildView"); });
        player.tap("nonGuildView/createButton");
        advance(kGlanceMs);
        player.fill("createGuildView/guildNameInput", kGuild);
        shot("guild-create");
        player.tap("createGuildView/enterButton");
        awaitText("成功创建帮派");
        await("the guild window", [&] { return screen.has("guildView"); });
        shot("guild");
        // The founding window went by itself over the guild window; he sees it go before his next tap.
        advance(kGlanceMs);

        HeadlessClient& other = *companion_;
        other.run([&] {
            // openFromTheMenu works his client alone, so her taps are spelled out. The portrait is
            // tapped without a look at the menu first, which holds because she has not raised hers
            // before.
            other.player.tap("UI_people");
            advance(kGlanceMs);
            other.player.tap("__btn_11_friend");
            advance(kGlanceMs);
            other.player.within("friendWindow").tapText("帮派");
            await("the guilds", [&] { return other.screen.within("nonGuildView").shows(kGuild); });
            other.screen.shot("life-guild-list");
            // The sample world's guilds stand in the list too: she applies on the row of his.
            for (const Ref<DisplayObject>& row : other.screen.findAll("nonGuildView/guildList/guildRow")) {
                if (other.screen.within(row).shows(kGuild)) {
                    other.player.within(row).tap("joinButton");
                }
            }
            advance(kGlanceMs);
        });
        // The window lists the applications that it finds when it opens.
        player.tap("guildView/closeBtn");
        advance(kGlanceMs);
        openFromTheMenu("__btn_11_friend");
        player.within("friendWindow").tapText("帮派");
        advance(kGlanceMs);
        player.within("guildView").tapText("查看");
        await("her application", [&] { return screen.within("guildView/applicationList").shows(kFriend); });
        shot("guild-applications");
        player.tap("guildView/selectAllButton").tap("guildView/approveButton");
        awaitText("操作完成");
        await("her membership", [&] { return standin::guildOf(companion()) != nullptr; });
        // She taps nothing here: once she is a member, her guild window comes up by itself in
        // place of the list.
        other.run([&] { await("her guild window", [&] { return other.screen.has("guildView"); }); });
        other.screen.shot("life-guild-joined");
        player.tapText("成员管理");
        await("the members", [&] { return screen.within("guildView/memberList").shows(kFriend); });
        shot("guild-members");
    }

private:
    /// Raises the menu of the role's portrait and taps one of its buttons.
    void openFromTheMenu(const std::string& button) {
        // The menu may still be up from the last call, and then the portrait is left alone. The
        // button is tapped either way, so a second call can close what the first opened.
        if (!player.canReach(button)) {
            player.tap("UI_people");
            advance(kGlanceMs);
        }
        player.tap(button);
        advance(kGlanceMs);
    }

    /// Agrees to the question that an action may ask first.
    void answerYes() {
        // With no question on the screen this does nothing and reports nothing, so callers check
        // the outcome themselves.
        if (player.canReach(byText("是"))) {
            player.tapText("是");
            advance(kGlanceMs);
        }
    }

    /// A tray icon flies into place before a tap opens it.
    void awaitTrayIcon(const std::string& what, const std::function<bool()>& shown) {
        await(what, shown);
        advance(kTrayFlightMs);
    }

    /// The cave opens as an instance of its own for each party.
    static bool inTheCave(standin::Role& role) { return standin::zoneOf(role).plan.id == kCave; }

    standin::Role& companion() { return *standIn.findRole(kFriend); }

    // With id 7 this gives friendPage/row7.
    std::string friendRow() { return "friendPage/row" + std::to_string(companion().id()); }

    // Takes the first stack of red potions in the backpack, even if there are more. With none it
    // returns an empty item, so the caller needs potions in the bag.
    SampleItem potionsInTheBag() {
        for (const standin::ItemStack* stack : hero().state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == SampleGoods::kRedPotion) {
                return {.id = stack->id, .typeId = stack->typeId, .count = stack->count, .cell = stack->cell};
            }
        }
        return {};
    }

    HeadlessClient* companion_ = nullptr;

    standin::ItemStack& stackOf(int id) { return *hero().state<standin::Inventory>().find(id); }
};

// The order carries the play: the transfer brings him to the ridge where she waits, the mall sells
// the mount that he rides, and the friendship opens the row from which he mails her and asks her
// into the team. A chapter that is moved can leave later ones without their start.
TEST_F(Life, AVeteranLivesThroughTheDaysOfTheWorld) {
    prepareAVeteran();
    logIn();
    dailyHubAndATransfer();
    strengthenAndInlay();
    shopInTheMallForAMount();
    adoptAPet();
    rideTheMount();
    meetAFriend();
    mailHerPotions();
    teamUpForTheCave();
    foundAGuildThatSheJoins();
}

} // namespace
} // namespace korivan::test
