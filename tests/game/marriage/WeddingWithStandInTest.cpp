#include "core/GameDispatcher.hpp"
#include "display/HitTester.hpp"
#include "display/Stage.hpp"
#include "game/actors/Exit.hpp"
#include "game/actors/Player.hpp"
#include "game/actors/Table.hpp"
#include "game/bag/events.hpp"
#include "game/chat/view/ChatTextField.hpp"
#include "game/chat/view/FaceTextField.hpp"
#include "game/dialog/events.hpp"
#include "game/friends/FriendModel.hpp"
#include "game/friends/records.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/marriage/MarryController.hpp"
#include "game/marriage/MarryShow.hpp"
#include "game/marriage/events.hpp"
#include "game/marriage/view/MarryMsg.hpp"
#include "game/scene/Scene.hpp"
#include "game/teams/events.hpp"
#include "game/teams/view/TeamNotification.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "platform/Clock.hpp"
#include "standin/features/friends.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/world/World.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan::test {
namespace {

constexpr int kHall = 215;
constexpr int kChamber = 216;
constexpr int kCity = 300;
constexpr int kMatchmaker = 21030;
/// Thursday 16 May 2024, 10:00 in UTC+8.
constexpr std::int64_t kWeddingDay = kStartTime + 86'400'000;

class WeddingWithStandIn : public BeforeStandIn {
protected:
    void SetUp() override {
        grow(role);
        role.record.z3_tong = 600000;
        enterWorld();
    }
    static void grow(standin::Role& someone) {
        someone.record.j_level = 30;
        someone.record.z1_jin = 5000;
    }
    /// Friends as close as a proposal asks.
    static void promise(standin::Role& groom, standin::Role& bride) {
        standin::befriend(groom.server, groom.id(), bride.id());
        standin::setIntimacy(groom.server, groom.id(), bride.id(), 9000);
    }
    static int sceneOf(HeadlessClient& client) {
        return client.run([] { return SceneManager::getInstance().currentId; });
    }
    /// The lines of the client's chat that hold `words`.
    static std::size_t chatLinesWith(HeadlessClient& client, std::string_view words) {
        std::size_t lines = 0;
        for (const auto& row : client.screen.within<ChatTextField>().findAll<FaceTextField>()) {
            lines += row->text().find(words) != std::string::npos ? 1U : 0U;
        }
        return lines;
    }
    /// By the banquet's notice, which calls the couple in as the banquet opens, or else by its button.
    static void enterHall(HeadlessClient& client) {
        if (!client.screen.has("enterMarryView")) {
            client.player.tap("marryButton");
        }
        client.player.tap("enterMarryView/enterMarryButton");
    }
    /// From the matchmaker's proposal by name to the end of the ceremony of an ordinary banquet.
    void wed(HeadlessClient& him, HeadlessClient& her, const std::string& bride, const std::string& slot) {
        him.run([] { bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kMatchmaker); });
        him.settle();
        him.player.within("dialogView").tapText("我要提亲");
        advance(500);
        him.player.fill("startMarryView/partnerName", bride);
        him.player.tap("startMarryView/startBtn").tapText("确定");
        advance(2500);
        her.player.tap(her.screen.get<MarryMsg>()).tapText("愿意");
        advance(500);
        him.player.tap("orderMarryView/marryKind1");
        him.player.within("orderMarryView/marrySlots").tapText(slot);
        him.player.tap("orderMarryView/orderMarryButton").tapText("确定");
        advance(10'500);
        // The banquet's icon has just come onto the strip, and the icons beside it have moved along for it:
        // the couple tap it once it stands still and they have seen it there.
        advance(1100);
        enterHall(him);
        enterHall(her);
        advance(3000);
        him.player.tap("marryHallIcon").tapLink("1");
        advance(300);
        him.player.tapText("开始拜堂");
        her.player.tapText("开始拜堂");
        advance(3000 * (MarryShow::kLines + 2));
    }
    /// His proposal by her name at the matchmaker's, and her yes.
    void wedByName(HeadlessClient& him, HeadlessClient& her, const std::string& bride) {
        him.run([] { bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kMatchmaker); });
        him.settle();
        him.player.within("dialogView").tapText("我要提亲");
        advance(500);
        him.player.fill("startMarryView/partnerName", bride);
        him.player.tap("startMarryView/startBtn").tapText("确定");
        advance(2500);
        her.player.tap(her.screen.get<MarryMsg>()).tapText("愿意");
        advance(500);
    }
    /// His proposal to 赵灵儿 and her yes, and an ordinary banquet booked at 18:00, which has just opened.
    void bookTheBanquetAtSix(HeadlessClient& her) {
        wedByName(*this, her, "赵灵儿");
        player.tap("orderMarryView/marryKind1");
        player.within("orderMarryView/marrySlots").tapText("18:00-18:30   可预约");
        player.tap("orderMarryView/orderMarryButton").tapText("确定");
        advance(10'500 + 1100);
    }
    /// His proposal to 赵灵儿 and her yes, an ordinary banquet booked at 18:00, the two in the hall, and
    /// 林月如 sent a card and come in.
    void bookTheBanquetAndBringInTheGuest(HeadlessClient& her, HeadlessClient& guest) {
        bookTheBanquetAtSix(her);
        enterHall(*this);
        enterHall(her);
        advance(3000);
        player.tap("marryHallIcon").tapLink("3");
        advance(300);
        player.within(screen.findByText("林月如").front()->parent()).tap("cardTick");
        player.tap("sendMarryView/sendCards");
        advance(300);
        guest.player.tap("enterMarryView/enterMarryButton");
        advance(3000);
    }
    /// 李逍遥 and the bride named, both grown and promised, each on a client of their own, wed and book the
    /// banquet of 18:30. His client and hers.
    std::pair<HeadlessClient&, HeadlessClient&> theNextCoupleWeds(const std::string& name) {
        standin::Role& groom = addRole({.name = "李逍遥", .career = 1, .sex = 1});
        grow(groom);
        groom.record.z3_tong = 600000;
        standin::Role& bride = addRole({.name = name, .career = 3, .sex = 2});
        grow(bride);
        promise(groom, bride);
        HeadlessClient& him = addPlayer(groom);
        HeadlessClient& wife = addPlayer(bride);
        advance(2000);
        wed(him, wife, name, "18:30-19:00   可预约");
        return {him, wife};
    }
    /// 赵灵儿 promised to him and 林月如, both grown, each on a client of her own; his proposal, the banquet
    /// booked and the guest come in, as above. Her client, the guest's, and the guest.
    struct BanquetWithItsGuest {
        HeadlessClient& her;
        HeadlessClient& friendOfTheTwo;
        standin::Role& guest;
    };
    /// 赵灵儿, as close to him as a proposal asks, and 林月如, a friend of the two, each playing beside him.
    BanquetWithItsGuest theBrideAndAFriendOfTheTwo() {
        standin::Role& bride = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
        grow(bride);
        promise(role, bride);
        standin::Role& guest = addRole({.name = "林月如", .career = 2, .sex = 2});
        grow(guest);
        HeadlessClient& her = addPlayer(bride);
        HeadlessClient& friendOfTheTwo = addPlayer(guest);
        advance(2000);
        return {her, friendOfTheTwo, guest};
    }
    BanquetWithItsGuest theBanquetWithItsGuestIn() {
        const BanquetWithItsGuest party = theBrideAndAFriendOfTheTwo();
        bookTheBanquetAndBringInTheGuest(party.her, party.friendOfTheTwo);
        return party;
    }
    /// Opens the client's mail of the wedding ring and takes what it holds; the bag's count of the ring
    /// after.
    static int takeTheRing(HeadlessClient& client, int ring) {
        client.player.tap("UI_mailBtn");
        client.advance(300);
        client.player.within("mailWindow").tapText("结婚戒指");
        client.advance(300);
        EXPECT_TRUE(client.screen.within("mailDetail").shows("已随信附上，请查收。"));
        client.player.tap("mailDetail/takeAll");
        client.advance(300);
        return client.run([ring] { return GoodsListManage::getInstance().getGoodsNumByTypeId(ring); });
    }
};

/// The server's day is not the day on which the tests' clock starts, so that a date made up would show.
class WeddingOnAnotherDay : public WeddingWithStandIn {
protected:
    WeddingOnAnotherDay() {
        run([] { Clock::getInstance().freeze(kWeddingDay, kUtcOffsetMinutes); });
        standIn.advanceTo(kWeddingDay);
    }
};

TEST_F(WeddingOnAnotherDay, AWeddingFromTheProposalToTheCertificate) {
    standin::Role& bride = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    grow(bride);
    promise(role, bride);
    HeadlessClient& her = addPlayer(bride);
    advance(2000);

    // Without a team of two the matchmaker's proposal asks for the partner's name.
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kMatchmaker);
    settle();
    EXPECT_TRUE(screen.within("dialogView").shows("男方提亲需备下518720铜币")) << "he tells the cost first";
    screen.shot("marriage-standin-matchmaker");
    player.within("dialogView").tapText("我要提亲");
    advance(500);
    EXPECT_TRUE(screen.shows("队伍人数不是2人"));
    ASSERT_TRUE(screen.has("startMarryView"));
    player.fill("startMarryView/partnerName", "赵灵儿");
    player.tap("startMarryView/startBtn").tapText("确定");
    advance(300);
    EXPECT_TRUE(screen.shows("提亲成功！"));

    advance(2500);
    her.player.tap(her.screen.get<MarryMsg>());
    her.screen.shot("marriage-standin-proposal");
    her.player.tapText("愿意");
    advance(500);
    EXPECT_TRUE(her.screen.shows("结婚成功"));
    EXPECT_EQ(role.record.zd_peiou, "赵灵儿");
    ASSERT_TRUE(screen.has("orderMarryView")) << "the husband is offered the slots at once";

    player.tap("orderMarryView/marryKind2");
    player.within("orderMarryView/marrySlots").tapText("18:00-18:30   可预约");
    player.tap("orderMarryView/orderMarryButton").tapText("确定");
    advance(300);
    EXPECT_TRUE(screen.shows("预定成功"));
    EXPECT_EQ(role.record.z1_jin, 5000 - 1314);
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kMatchmaker);
    settle();
    player.within("dialogView").tapText("婚宴信息");
    advance(300);
    EXPECT_TRUE(screen.within("marryOrderInfoView").shows("2024年5月16日")) << "the server's own day";
    screen.shot("marriage-standin-schedule");
    player.tap("marryOrderInfoView/closeBtn");

    advance(10500);
    ASSERT_TRUE(screen.has("marryButton"));
    ASSERT_TRUE(her.screen.has("marryButton"));
    enterHall(*this);
    enterHall(her);
    advance(3000);
    EXPECT_EQ(sceneOf(*this), kHall);
    EXPECT_EQ(sceneOf(her), kHall);
    screen.shot("marriage-standin-hall");

    player.tap("marryHallIcon").tapLink("1");
    advance(300);
    player.tapText("开始拜堂");
    her.player.tapText("稍等一下");
    advance(300);
    EXPECT_TRUE(screen.shows("对方还没准备好拜堂！请稍等！"));
    player.tap("marryHallIcon").tapLink("1");
    advance(300);
    player.tapText("开始拜堂");
    her.player.tapText("开始拜堂");
    advance(300);
    ASSERT_TRUE(MarryShow::getInstance().marrying);
    advance(15000);
    screen.shot("marriage-standin-ceremony");
    advance(28000);
    EXPECT_FALSE(MarryShow::getInstance().marrying);
    EXPECT_GE(chatLinesWith(her, "月老："), 3U) << "the groom's client speaks the ceremony to the hall";
    EXPECT_EQ(chatLinesWith(her, "云无涯："), 1U);
    ASSERT_TRUE(screen.has("marryBookView"));
    ASSERT_TRUE(her.screen.has("marryBookView"));
    EXPECT_EQ(screen.textOf("marryBookView/certificate"),
              "新郎：云无涯\n新娘：赵灵儿\n于公元2024年5月16日成婚，成为服务器第1对结发夫妻");
    advance(2100);
    her.screen.shot("marriage-standin-certificate");

    advance(8000);
    player.tap("marryHallIcon").tapLink("5");
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) == kChamber; }, 60'000))
        << "the walk to the chamber";
    EXPECT_TRUE(advanceUntil([&] { return sceneOf(her) == kChamber; }, 5'000)) << "the bride comes along";
    her.screen.shot("marriage-standin-chamber");
}

// The bridal chamber is the couple's once they are wed: before the ceremony the bride, whose walk ends on its
// door beside where she came in, and a guest who walks there stay in the hall and are told why. The bride had
// gone into the chamber alone, away from her own ceremony.
TEST_F(WeddingWithStandIn, TheChambersDoorLetsNobodyInBeforeTheCeremony) {
    const BanquetWithItsGuest party = theBanquetWithItsGuestIn();
    ASSERT_EQ(sceneOf(party.friendOfTheTwo), kHall);
    for (HeadlessClient* client : {&party.her, &party.friendOfTheTwo}) {
        const Ref<Exit> door = client->run([client] {
            for (const Ref<Exit>& exit : client->screen.findAll<Exit>()) {
                if (exit->id() == kChamber) {
                    return exit;
                }
            }
            return Ref<Exit>{};
        });
        ASSERT_TRUE(door) << "the chamber's door stands in the hall";
        client->player.tap(client->run([&door] { return door->localToGlobal(); }));
        advance(6000);
        EXPECT_EQ(sceneOf(*client), kHall);
        EXPECT_TRUE(client->screen.shows("拜堂后才能进入洞房"));
    }
    party.her.screen.shot("marriage-chamber-before-the-ceremony");
}

TEST_F(WeddingWithStandIn, TheMatchmakersProposalGoesToTheOtherMemberOfATeamOfTwo) {
    standin::Role& bride = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    grow(bride);
    promise(role, bride);
    HeadlessClient& her = addPlayer(bride);
    advance(2000);
    const auto propose = [this] {
        bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kMatchmaker);
        settle();
        player.within("dialogView").tapText("我要提亲");
        advance(300);
    };
    propose();
    EXPECT_TRUE(screen.shows("队伍人数不是2人"));

    bus().dispatchEvent(EventName::CCMD_24006, {.id = bride.id()});
    advance(3000);
    her.player.tap(her.screen.get<TeamNotification>()).tapText("是");
    advance(300);
    propose();
    EXPECT_TRUE(screen.shows("提亲成功！"));
    EXPECT_FALSE(screen.has("startMarryView"))
        << "the window that the first try opened went with the success";
    advance(2500);
    EXPECT_TRUE(her.screen.has<MarryMsg>());
}

// The proposal window says that she must be a friend of 9000 intimacy, and so she must: a stranger and a
// friend less close are refused, and 999 roses given to her bring the two that close.
TEST_F(WeddingWithStandIn, OnlyAFriendAsCloseAsTheProposalWindowSaysMayBeProposedTo) {
    standin::Role& bride = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    grow(bride);
    HeadlessClient& her = addPlayer(bride);
    advance(2000);
    const auto propose = [this](const char* answer) {
        bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kMatchmaker);
        settle();
        player.within("dialogView").tapText("我要提亲");
        advance(500);
        player.fill("startMarryView/partnerName", "赵灵儿");
        player.tap("startMarryView/startBtn").tapText("确定");
        advance(300);
        EXPECT_TRUE(screen.shows(answer)) << answer;
        advance(2500);
    };
    propose("对方不是您的好友");
    EXPECT_FALSE(her.screen.has<MarryMsg>());
    standin::befriend(role.server, role.id(), bride.id());
    advance(300);
    propose("亲密度不足9000");
    EXPECT_FALSE(her.screen.has<MarryMsg>());
    EXPECT_TRUE(role.record.zd_peiou.empty());

    standin::giveItems(role, 28020, 1);
    standin::sendBagList(role);
    advance(1000);
    const auto stack =
        std::ranges::find(role.state<standin::Inventory>().stacks, 28020, &standin::ItemStack::typeId);
    const SampleItem roses{.id = stack->id, .typeId = 28020, .count = 1, .cell = stack->cell};
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    player.tapItem(roses).tapText("使用道具");
    advance(1000);
    player.fill("roseGiveDialog/name", "赵灵儿").tap("roseGiveDialog/give");
    advance(500);
    her.player.tap("roseReceivedDialog/thanks");
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Toggle);
    advance(300);
    const int close = her.run([] {
        const FriendVo* found = FriendModel::getInstance().findFriend("云无涯");
        return found == nullptr ? -1 : found->intimacy;
    });
    EXPECT_EQ(close, 9990) << "ten a rose";

    propose("提亲成功！");
    her.player.tap(her.screen.get<MarryMsg>()).tapText("愿意");
    advance(500);
    EXPECT_TRUE(her.screen.shows("结婚成功"));
    EXPECT_EQ(role.record.zd_peiou, "赵灵儿");
}

/// The server's clock at a quarter to eight in the evening, when the first three half hours of the day's
/// banquets are over.
class WeddingInTheEvening : public WeddingWithStandIn {
protected:
    WeddingInTheEvening() {
        standIn.settings.clockShift = *standin::clockShiftTo("19:45", kStartTime);
        standIn.advanceTo(kStartTime);
    }
};

TEST_F(WeddingInTheEvening, TheHalfHoursThatAreOverArePastInTheBookingWindow) {
    standin::Role& bride = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    grow(bride);
    promise(role, bride);
    HeadlessClient& her = addPlayer(bride);
    advance(2000);
    wedByName(*this, her, "赵灵儿");
    ASSERT_TRUE(screen.has("orderMarryView"));
    for (const char* slot : {"18:00-18:30   已过期", "18:30-19:00   已过期", "19:00-19:30   已过期",
                             "19:30-20:00   可预约", "21:00-21:30   可预约"}) {
        EXPECT_TRUE(screen.within("orderMarryView/marrySlots").shows(slot)) << slot;
    }
    screen.shot("marriage-standin-evening-slots");
    player.tap("orderMarryView/marryKind1");
    player.within("orderMarryView/marrySlots").tapText("18:00-18:30   已过期");
    player.tap("orderMarryView/orderMarryButton");
    EXPECT_TRUE(screen.shows("无法选择该婚期!"));
    player.within("orderMarryView/marrySlots").tapText("19:30-20:00   可预约");
    player.tap("orderMarryView/orderMarryButton").tapText("确定");
    advance(300);
    EXPECT_TRUE(screen.shows("预定成功"));
}

// The banquet's notice asks the guests to bless the two, and the two themselves to receive their guests.
TEST_F(WeddingWithStandIn, TheBanquetsNoticeSendsTheCoupleToReceiveTheGuestsWhomItAsksToBlessThem) {
    const auto [her, friendOfTheTwo, guest] = theBrideAndAFriendOfTheTwo();
    bookTheBanquetAtSix(her);
    friendOfTheTwo.player.tap("marryButton");
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her, &friendOfTheTwo}) {
        const bool isGuest = client == &friendOfTheTwo;
        EXPECT_EQ(client->screen.within("enterMarryView").shows("快去喜宴大堂迎接宾客吧！"), !isGuest);
        EXPECT_EQ(client->screen.within("enterMarryView").shows("快去喜宴大堂祝福他们吧！"), isGuest);
    }
    her.screen.shot("marriage-banquet-notice-to-the-bride");
}

// The couple are called into their banquet as it opens, its notice in front of each of them, while a friend
// who was sent no card finds only its button on the strip. A couple that had not seen the button come among
// the strip's icons found the banquet's fifteen minutes over, and their one banquet gone.
TEST_F(WeddingWithStandIn, TheCoupleIsCalledIntoTheirBanquetAsItOpens) {
    const auto [her, friendOfTheTwo, guest] = theBrideAndAFriendOfTheTwo();
    bookTheBanquetAtSix(her);
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
        ASSERT_TRUE(client->screen.has("enterMarryView")) << "the couple is called in";
        EXPECT_TRUE(client->screen.within("enterMarryView").shows("快去喜宴大堂迎接宾客吧！"));
        EXPECT_TRUE(client->screen.has("marryButton"));
    }
    EXPECT_FALSE(friendOfTheTwo.screen.has("enterMarryView")) << "nobody asked her in";
    EXPECT_TRUE(friendOfTheTwo.screen.has("marryButton"));
    her.screen.shot("marriage-banquet-calls-the-bride-in");
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
        client->player.tap("enterMarryView/enterMarryButton");
    }
    advance(3000);
    EXPECT_EQ(sceneOf(*this), kHall);
    EXPECT_EQ(sceneOf(her), kHall);
}

// Sitting at a table is the server's to end: a groom who ate and walked off is no longer eating, and the
// ceremony starts for him as for one who never sat.
TEST_F(WeddingWithStandIn, AGroomWhoSatAtATableAndWalkedAwayMayStartTheCeremony) {
    standin::Role& bride = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    grow(bride);
    promise(role, bride);
    HeadlessClient& her = addPlayer(bride);
    advance(2000);
    wedByName(*this, her, "赵灵儿");
    player.tap("orderMarryView/marryKind1");
    player.within("orderMarryView/marrySlots").tapText("18:00-18:30   可预约");
    player.tap("orderMarryView/orderMarryButton").tapText("确定");
    advance(10'500 + 1100);
    enterHall(*this);
    enterHall(her);
    advance(3000);
    ASSERT_EQ(sceneOf(*this), kHall);
    const auto askForTheCeremony = [&] {
        player.tap("marryHallIcon").tapLink("1");
        advance(300);
        player.tapText("开始拜堂");
        her.player.tapText("开始拜堂");
        advance(300);
    };

    const std::vector<Ref<Table>> tables = screen.findAll<Table>();
    ASSERT_FALSE(tables.empty());
    player.tap(tables.front());
    advance(8000);
    askForTheCeremony();
    ASSERT_TRUE(screen.shows("正在吃饭不能拜堂")) << "he sits at the table";
    ASSERT_FALSE(MarryShow::getInstance().marrying);

    const TilePoint seat = standin::tileOf(role);
    std::optional<Point> ground;
    for (int dx = 3; dx <= 6 && !ground; ++dx) {
        for (const int dy : {0, 1, 2, -1}) {
            const TilePoint tile{seat.x + dx, seat.y + dy};
            const Point point = Scene::getInstance().localToGlobal(TileUtil::centreOf(tile));
            if (TileValue::kWalkable == SceneManager::getInstance().checkTilePoint(tile) &&
                HitTester::pick(screen.stage(), point) == &Scene::getInstance()) {
                ground = point;
                break;
            }
        }
    }
    ASSERT_TRUE(ground) << "open ground beside the table";
    player.tap(*ground);
    advance(8000);
    ASSERT_NE(standin::tileOf(role), seat) << "he walks";
    askForTheCeremony();
    EXPECT_FALSE(screen.shows("正在吃饭不能拜堂"));
    EXPECT_TRUE(MarryShow::getInstance().marrying) << "he walked away from the table";
}

// The bowl of one who eats at a table stands over her head, on every screen of the hall, and goes with her
// first step: it had hung in the air well above her and aside, over the table, where it read as left behind.
TEST_F(WeddingWithStandIn, TheBowlOfOneWhoEatsStandsOverHerHeadAndGoesAsSheWalksOff) {
    auto [her, friendOfTheTwo, guest] = theBanquetWithItsGuestIn();
    const standin::Role& bride = *standIn.findRole("赵灵儿");
    const auto bowls = [&](HeadlessClient& client) {
        return client.run([&] {
            std::vector<std::pair<Rect, Rect>> found;
            for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
                if (actor && actor->playerVo && actor->playerVo->id == bride.id()) {
                    for (const Ref<DisplayObject>& bowl : client.screen.within(actor).findAll("carried")) {
                        found.emplace_back(bowl->stageBounds(), actor->nameLayer->stageBounds());
                    }
                }
            }
            return found;
        });
    };
    const std::vector<Ref<Table>> tables = her.screen.findAll<Table>();
    ASSERT_FALSE(tables.empty());
    her.player.tap(tables.front());
    advance(8000);
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her, &friendOfTheTwo}) {
        const std::vector<std::pair<Rect, Rect>> seen = bowls(*client);
        ASSERT_EQ(seen.size(), 1U) << "she eats";
        const auto& [bowl, name] = seen.front();
        EXPECT_NEAR(bowl.bottom(), name.y, 4) << "the bowl stands on her name";
        EXPECT_NEAR(bowl.center().x, name.center().x, 4) << "over its middle";
    }
    her.screen.shot("marriage-the-bride-eats");

    const TilePoint seat = standin::tileOf(bride);
    std::optional<Point> ground;
    her.run([&] {
        for (int dx = 3; dx <= 6 && !ground; ++dx) {
            for (const int dy : {0, 1, 2, -1}) {
                const TilePoint tile{seat.x + dx, seat.y + dy};
                const Point point = Scene::getInstance().localToGlobal(TileUtil::centreOf(tile));
                if (TileValue::kWalkable == SceneManager::getInstance().checkTilePoint(tile) &&
                    HitTester::pick(her.screen.stage(), point) == &Scene::getInstance()) {
                    ground = point;
                    break;
                }
            }
        }
    });
    ASSERT_TRUE(ground) << "open ground beside the table";
    her.player.tap(*ground);
    advance(8000);
    ASSERT_NE(standin::tileOf(bride), seat) << "she walks";
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her, &friendOfTheTwo}) {
        EXPECT_TRUE(bowls(*client).empty()) << "the bowl goes with her first step";
        EXPECT_FALSE(client->screen.has("carried")) << "no bowl is left in the hall";
    }
}

// A divorce right after the wedding leaves nobody in the hall or the chamber of a wedding that is no more,
// with its icon and a 吉时到 that would only be refused: she in the chamber and the guest in the hall go
// back to the city with him.
TEST_F(WeddingWithStandIn, ADivorceAfterTheCeremonySendsTheTwoAndTheGuestsBackToTheCity) {
    auto [her, friendOfTheTwo, guest] = theBanquetWithItsGuestIn();
    player.tap("marryHallIcon").tapLink("1");
    advance(300);
    player.tapText("开始拜堂");
    her.player.tapText("开始拜堂");
    advance(3000 * (MarryShow::kLines + 2) + 10'000);
    player.tap("marryHallIcon").tapLink("5");
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(*this) == kChamber; }, 60'000));
    ASSERT_TRUE(advanceUntil([&] { return sceneOf(her) == kChamber; }, 5'000));
    ASSERT_EQ(sceneOf(friendOfTheTwo), kHall);

    role.record.z3_tong = 600000;
    run([] { bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kMatchmaker); });
    settle();
    player.within("dialogView").tapText("我要离婚");
    player.tapText("确定");
    advance(300);
    ASSERT_TRUE(screen.shows("离婚成功"));
    advance(3000);
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her, &friendOfTheTwo}) {
        EXPECT_EQ(sceneOf(*client), kCity);
        EXPECT_FALSE(client->screen.has("marryHallIcon"));
        EXPECT_FALSE(client->screen.has("marryButton"));
    }
    her.screen.shot("marriage-divorce-out-of-the-chamber");
}

// The booking window promises the ring of the banquet's kind by mail once the wedding is over, and the next
// couple of the day is counted and certified as itself.
// The hall's rules say that the groom takes the gifts' money: a guest's copper and yuanbao both reach him,
// and neither is lost on the way.
TEST_F(WeddingWithStandIn, AGuestsGiftOfCopperAndYuanbaoGoesToTheGroom) {
    standin::Role& bride = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    grow(bride);
    promise(role, bride);
    standin::Role& guest = addRole({.name = "林月如", .career = 2, .sex = 2});
    grow(guest);
    guest.record.z3_tong = 10'000;
    HeadlessClient& her = addPlayer(bride);
    HeadlessClient& friendOfTheTwo = addPlayer(guest);
    advance(2000);
    bookTheBanquetAndBringInTheGuest(her, friendOfTheTwo);
    ASSERT_EQ(sceneOf(friendOfTheTwo), kHall);

    const int groomsCopper = role.record.z3_tong;
    const int groomsGold = role.record.z1_jin;
    friendOfTheTwo.run([] { bus().dispatchEvent(EventName::SHOW_UI_GIVE_MARRY); });
    friendOfTheTwo.player.fill("giveMarryView/giftCopper", "5000")
        .fill("giveMarryView/giftGold", "12")
        .fill("giveMarryView/giftBlessing", "百年好合")
        .tap("giveMarryView/giveMarryButton");
    advance(500);
    EXPECT_TRUE(friendOfTheTwo.screen.within("giveMarryView").shows("百年好合")) << "the gift is listed";
    EXPECT_EQ(std::tuple(guest.record.z3_tong, guest.record.z1_jin), std::tuple(5000, 5000 - 12));
    EXPECT_EQ(std::tuple(role.record.z3_tong, role.record.z1_jin),
              std::tuple(groomsCopper + 5000, groomsGold + 12));
}

// The hall is its banquet's: at the end those still in it go back to the city, and the guest of the first
// banquet, who never left it, no longer stands in the next couple's, to which she was not asked.
TEST_F(WeddingWithStandIn, TheGuestsOfABanquetThatIsOverAreNotInTheNextCouplesHall) {
    auto [her, friendOfTheTwo, guest] = theBanquetWithItsGuestIn();
    ASSERT_EQ(sceneOf(friendOfTheTwo), kHall);

    advance(15 * 60'000);
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her, &friendOfTheTwo}) {
        EXPECT_EQ(sceneOf(*client), kCity) << "the banquet is over";
        EXPECT_FALSE(client->screen.has("marryHallIcon"));
    }

    auto [him, wife] = theNextCoupleWeds("阿奴");
    for (HeadlessClient* client : {&him, &wife}) {
        ASSERT_EQ(sceneOf(*client), kHall);
        const bool seen = client->run([] {
            return std::ranges::any_of(Scene::getInstance().PlayerDic(), [](const auto& each) {
                return each.second && each.second->playerVo && each.second->playerVo->name() == "林月如";
            });
        });
        EXPECT_FALSE(seen) << "the first banquet's guest stands in the second couple's hall";
    }
    EXPECT_NE(guest.sceneId(), kHall);
    wife.screen.shot("marriage-standin-second-couples-hall");
}

TEST_F(WeddingWithStandIn, EachCoupleIsCertifiedAsItselfAndMailedTheRingsOfItsBanquet) {
    constexpr int kFirstRing = 10302;
    standin::Role& first = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    grow(first);
    promise(role, first);
    HeadlessClient& her = addPlayer(first);
    advance(2000);
    wed(*this, her, "赵灵儿", "18:00-18:30   可预约");
    ASSERT_TRUE(her.screen.has("marryBookView"));
    EXPECT_TRUE(her.screen.textOf("marryBookView/certificate").starts_with("新郎：云无涯\n新娘：赵灵儿\n"));
    advance(12'000);
    EXPECT_EQ(takeTheRing(*this, kFirstRing), 1);
    EXPECT_EQ(takeTheRing(her, kFirstRing), 1);
    her.screen.shot("marriage-standin-ring");

    advance(15 * 60'000);
    auto [him, wife] = theNextCoupleWeds("林月如");
    ASSERT_TRUE(wife.screen.has("marryBookView"));
    const std::string certificate = wife.screen.textOf("marryBookView/certificate");
    EXPECT_TRUE(certificate.starts_with("新郎：李逍遥\n新娘：林月如\n")) << certificate;
    EXPECT_TRUE(certificate.ends_with("成为服务器第2对结发夫妻")) << certificate;
    advance(12'000);
    EXPECT_EQ(takeTheRing(wife, kFirstRing), 1);
}

class VeteransWedding : public BeforeStandIn {
protected:
    /// Friends as close as a proposal asks.
    static void promise(standin::Role& groom, standin::Role& bride) {
        standin::befriend(groom.server, groom.id(), bride.id());
        standin::setIntimacy(groom.server, groom.id(), bride.id(), 9000);
    }
    static void askTheMatchmaker(HeadlessClient& him, const char* answer) {
        him.run([] { bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kMatchmaker); });
        him.settle();
        him.player.within("dialogView").tapText(answer);
    }
    /// He proposes at the matchmaker by her name, and she accepts.
    void marry(HeadlessClient& him, HeadlessClient& her, const std::string& bride) {
        askTheMatchmaker(him, "我要提亲");
        advance(500);
        him.player.fill("startMarryView/partnerName", bride);
        him.player.tap("startMarryView/startBtn").tapText("确定");
        advance(300);
        ASSERT_TRUE(him.screen.shows("提亲成功！"));
        advance(2500);
        her.player.tap(her.screen.get<MarryMsg>()).tapText("愿意");
        advance(500);
        him.player.tap("orderMarryView/closeBtn");
    }
    /// He uses the roses of his bag on her by name, and she thanks him.
    void giveRoses(HeadlessClient& him, standin::Role& giver, int rosesTypeId, HeadlessClient& her,
                   const std::string& name) {
        const auto stack = std::ranges::find(giver.state<standin::Inventory>().stacks, rosesTypeId,
                                             &standin::ItemStack::typeId);
        const SampleItem roses{.id = stack->id, .typeId = rosesTypeId, .count = 1, .cell = stack->cell};
        him.run([] { bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show); });
        him.player.tapItem(roses).tapText("使用道具");
        advance(1000);
        him.player.fill("roseGiveDialog/name", name).tap("roseGiveDialog/give");
        advance(500);
        her.player.tap("roseReceivedDialog/thanks");
        him.run([] { bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Toggle); });
        advance(300);
    }
    /// The intimacy that the client's friend list shows with a friend, or -1 if the name is not listed.
    static int intimacy(HeadlessClient& client, const char* name) {
        return client.run([name] {
            const FriendVo* found = FriendModel::getInstance().findFriend(name);
            return found == nullptr ? -1 : found->intimacy;
        });
    }
    void divorce(HeadlessClient& him) {
        askTheMatchmaker(him, "我要离婚");
        him.player.tapText("确定");
        advance(500);
    }
};

TEST_F(VeteransWedding, AVeteranPaysForTheProposalAndLaterForTheDivorce) {
    standIn.settings.veteranLevel = 45;
    standin::Role& groom = addRole({.name = "云中鹤", .career = 1, .sex = 1});
    standin::Role& bride = addRole({.name = "林青儿", .career = 3, .sex = 2});
    promise(groom, bride);
    HeadlessClient& him = addPlayer(groom);
    HeadlessClient& her = addPlayer(bride);
    advance(2000);

    marry(him, her, "林青儿");
    ASSERT_EQ(groom.record.zd_peiou, "林青儿");
    divorce(him);
    EXPECT_TRUE(him.screen.shows("离婚成功")) << "not 您的铜币不足";
    EXPECT_TRUE(groom.record.zd_peiou.empty());

    // The matchmaker's question before it says that for seven days neither may propose or be proposed to.
    groom.record.z3_tong = 600000;
    standin::sendHealthAndMoney(groom);
    askTheMatchmaker(him, "我要提亲");
    advance(500);
    him.player.fill("startMarryView/partnerName", "林青儿");
    him.player.tap("startMarryView/startBtn").tapText("确定");
    advance(300);
    EXPECT_TRUE(him.screen.shows("离婚不足七天不能提亲"));
    EXPECT_FALSE(her.screen.has<MarryMsg>());
}

// Two veterans who have just become friends come as close as a proposal asks by the one road the world
// offers: he buys 999朵玫瑰 in the mall with his savings and gives them to her.
TEST_F(VeteransWedding, AVeteranBuysTheRosesThatBringAFriendCloseEnoughToPropose) {
    constexpr int kThousandRoses = 28020;
    standIn.settings.veteranLevel = 45;
    standin::Role& groom = addRole({.name = "云中鹤", .career = 1, .sex = 1});
    standin::Role& bride = addRole({.name = "林青儿", .career = 3, .sex = 2});
    standin::befriend(groom.server, groom.id(), bride.id());
    HeadlessClient& him = addPlayer(groom);
    HeadlessClient& her = addPlayer(bride);
    advance(2000);

    him.player.tap("UI_people");
    advance(400);
    him.player.tap("__btn_9_mall");
    him.settle();
    for (int page = 1; page < 8 && !him.screen.has("mallWindow/good28020"); ++page) {
        him.player.tap("mallWindow/btn_pageNext");
        him.settle();
    }
    ASSERT_TRUE(him.screen.has("mallWindow/good28020"));
    him.player.within("mallWindow/good28020").tap("buy");
    him.player.tapText("是");
    him.settle();
    ASSERT_EQ(standin::countItems(groom, kThousandRoses), 1) << "not 元宝不足";
    him.run([] { PopManage::getInstance().removeAllContainer(); });
    advance(5000);

    giveRoses(him, groom, kThousandRoses, her, "林青儿");

    marry(him, her, "林青儿");
    EXPECT_EQ(groom.record.zd_peiou, "林青儿");
}

// 月老 asks for a friend of 9000 intimacy, and the proposal refuses a friend less close with 亲密度不足9000:
// he tells the one way that the world offers to come that close, the roses of the mall.
TEST_F(VeteransWedding, TheMatchmakerTellsHowAFriendComesCloseEnoughToPropose) {
    standIn.settings.veteranLevel = 45;
    standin::Role& groom = addRole({.name = "云中鹤", .career = 1, .sex = 1});
    HeadlessClient& him = addPlayer(groom);
    advance(2000);
    him.run([] { bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kMatchmaker); });
    him.settle();
    EXPECT_TRUE(him.screen.within("dialogView").shows("亲密度达到9000"));
    EXPECT_TRUE(him.screen.within("dialogView").shows("赠她玫瑰便能增进亲密度"));
    EXPECT_TRUE(him.screen.within("dialogView").shows("999朵玫瑰"));
    him.screen.shot("marriage-matchmaker-roses");
}

// The divorce takes 2000 from the intimacy of the two, as its question says, and both friend lists are told.
TEST_F(VeteransWedding, FriendsWhoDivorceAreLessCloseBy2000InBothFriendLists) {
    standIn.settings.veteranLevel = 45;
    standin::Role& groom = addRole({.name = "云中鹤", .career = 1, .sex = 1});
    standin::Role& bride = addRole({.name = "林青儿", .career = 3, .sex = 2});
    HeadlessClient& him = addPlayer(groom);
    HeadlessClient& her = addPlayer(bride);
    advance(2000);
    him.run([&] { send(14001, CCMD14001{.a_type = CCMD14001::kFromName, .b_id = bride.id()}); });
    advance(300);
    her.run([&] {
        send(14002, CCMD14002{.a_type = CCMD14001::kFromName, .b_result = 1, .c_senderId = groom.id()});
    });
    advance(300);
    ASSERT_EQ(intimacy(him, "林青儿"), 1) << "new friends, whose 0 the list holds as 1";
    standin::setIntimacy(groom.server, groom.id(), bride.id(), 9000);
    advance(300);

    marry(him, her, "林青儿");
    EXPECT_EQ(intimacy(him, "林青儿"), 9000);
    EXPECT_EQ(intimacy(her, "云中鹤"), 9000);
    divorce(him);
    EXPECT_TRUE(him.screen.shows("离婚成功"));
    EXPECT_EQ(intimacy(him, "林青儿"), 7000);
    EXPECT_EQ(intimacy(her, "云中鹤"), 7000);
}

// Roses given while her answer to his friend request is still to come are not lost: once she accepts, the
// two are as close as the 999 roses made them, and he may propose.
TEST_F(VeteransWedding, RosesGivenBeforeTheFriendRequestIsAnsweredCountOnceItIs) {
    constexpr int kThousandRoses = 28020;
    standIn.settings.veteranLevel = 45;
    standin::Role& groom = addRole({.name = "云中鹤", .career = 1, .sex = 1});
    standin::Role& bride = addRole({.name = "林青儿", .career = 3, .sex = 2});
    HeadlessClient& him = addPlayer(groom);
    HeadlessClient& her = addPlayer(bride);
    advance(2000);
    him.run([&] { send(14001, CCMD14001{.a_type = CCMD14001::kFromName, .b_id = bride.id()}); });
    advance(300);

    standin::giveItems(groom, kThousandRoses, 1);
    standin::sendBagList(groom);
    advance(1000);
    giveRoses(him, groom, kThousandRoses, her, "林青儿");
    ASSERT_EQ(standin::countItems(groom, kThousandRoses), 0);

    her.run([&] {
        send(14002, CCMD14002{.a_type = CCMD14001::kFromName, .b_result = 1, .c_senderId = groom.id()});
    });
    advance(300);
    EXPECT_EQ(intimacy(him, "林青儿"), 9990) << "ten a rose";
    EXPECT_EQ(intimacy(her, "云中鹤"), 9990);
    marry(him, her, "林青儿");
    EXPECT_EQ(groom.record.zd_peiou, "林青儿") << "not 亲密度不足9000";
}

// A couple that divorces holds no banquet: one booked and still to come leaves the day's list, one that is on
// ends and its button leaves both strips, and she, who did not ask for the divorce, is told by mail.
TEST_F(VeteransWedding, ADivorceCancelsTheCouplesBanquetAndTellsThePartner) {
    standIn.settings.veteranLevel = 65;
    for (const bool opened : {true, false}) {
        SCOPED_TRACE(opened ? "the banquet is on" : "the banquet is still to come");
        standin::Role& groom = addRole({.name = opened ? "石凌痕" : "云中鹤", .career = 1, .sex = 1});
        standin::Role& bride = addRole({.name = opened ? "童真耀" : "林青儿", .career = 3, .sex = 2});
        promise(groom, bride);
        HeadlessClient& him = addPlayer(groom);
        HeadlessClient& her = addPlayer(bride);
        advance(2000);
        askTheMatchmaker(him, "我要提亲");
        advance(500);
        him.player.fill("startMarryView/partnerName", bride.name());
        him.player.tap("startMarryView/startBtn").tapText("确定");
        advance(2800);
        her.player.tap(her.screen.get<MarryMsg>()).tapText("愿意");
        advance(500);
        // The one still to come is a 豪华 banquet, whose 1314 yuanbao go back to him.
        groom.record.z1_jin = 5000;
        him.player.tap(opened ? "orderMarryView/marryKind1" : "orderMarryView/marryKind2");
        him.player.within("orderMarryView/marrySlots").tapText("18:00-18:30");
        him.player.tap("orderMarryView/orderMarryButton").tapText("确定");
        advance(300);
        ASSERT_TRUE(him.screen.shows("预定成功"));
        ASSERT_EQ(groom.record.z1_jin, opened ? 5000 : 5000 - 1314);
        if (opened) {
            advance(10'500);
            ASSERT_TRUE(him.screen.has("marryButton"));
            ASSERT_TRUE(her.screen.has("marryButton"));
        }

        divorce(him);
        ASSERT_TRUE(him.screen.shows("离婚成功"));
        advance(1500);
        EXPECT_FALSE(him.screen.has("marryButton"));
        EXPECT_FALSE(her.screen.has("marryButton"));
        askTheMatchmaker(her, "婚宴信息");
        advance(300);
        EXPECT_FALSE(her.screen.within("marryOrderInfoView").shows(groom.name() + "与" + bride.name()));
        her.player.tap("marryOrderInfoView/closeBtn");
        her.player.tap("UI_mailBtn");
        advance(300);
        EXPECT_TRUE(her.screen.within("mailWindow").shows("离婚通知"));
        her.player.within("mailWindow").tapText("离婚通知");
        advance(300);
        EXPECT_TRUE(her.screen.within("mailDetail")
                        .shows(groom.name() + "已与您解除婚姻关系。你们预定的婚宴已随之取消。"));
        if (opened) {
            her.screen.shot("marriage-divorce-mail");
        }
        // Nothing is left over for the day: no banquet opens later for the two.
        advance(10'500);
        EXPECT_FALSE(her.screen.has("marryButton"));
        EXPECT_EQ(groom.record.z1_jin, 5000);
    }
}

} // namespace
// She answers wherever she stands; a question left open past its minute is refused, and both are told.
TEST_F(WeddingWithStandIn, AProposalAnsweredTooLateIsRefusedAndBothAreToldWhy) {
    standin::Role& bride = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    grow(bride);
    promise(role, bride);
    bride.record.b_x = 60;
    bride.record.c_y = 60;
    HeadlessClient& her = addPlayer(bride);
    advance(2000);
    bus().dispatchEvent(EventName::CCMD_24006, {.id = bride.id()});
    advance(3000);
    her.player.tap(her.screen.get<TeamNotification>()).tapText("是");
    advance(300);
    const auto propose = [this] {
        bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kMatchmaker);
        settle();
        player.within("dialogView").tapText("我要提亲");
        advance(300);
        EXPECT_TRUE(screen.shows("提亲成功！")) << "the proposal went out; her answer is still to come";
        advance(2000);
    };
    // Every answer is answered, a refusal too, so that her client does not stand waiting for the server.
    auto answers = std::make_shared<int>(0);
    her.run([&answers] {
        CustomSocket::getInstance().addCmdListener(48002, make<Object>(), [answers] { ++*answers; });
    });
    propose();
    advance(48'000);
    her.player.tap(her.screen.get<MarryMsg>());
    EXPECT_TRUE(her.screen.shows("正式向您提亲"));
    advance(10'000);
    EXPECT_FALSE(her.screen.shows("正式向您提亲")) << "the minute since the proposal is over";
    EXPECT_TRUE(her.screen.shows("您未及时答复，已自动拒绝对方的提亲"));
    EXPECT_TRUE(screen.shows("结婚失败，对方拒绝了您的提亲请求"));
    her.screen.shot("marriage-standin-late-answer");
    EXPECT_EQ(*answers, 1) << "the refusal that the time-out sent was answered";

    advance(5000);
    propose();
    her.player.tap(her.screen.get<MarryMsg>()).tapText("愿意");
    advance(300);
    EXPECT_TRUE(her.screen.shows("结婚成功"));
    EXPECT_TRUE(screen.shows("结婚成功"));
    EXPECT_EQ(bride.record.zd_peiou, "云无涯");
}

} // namespace korivan::test
