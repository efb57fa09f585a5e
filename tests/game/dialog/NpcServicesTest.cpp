/*
 * Checks what the client does with the answers a player can give an NPC, against a scripted server
 * that keeps requests and pushes replies. A test gives an answer by its type, with a field where
 * needed, and then looks for a request, an event on the bus, or a text on the screen. Requests
 * stay with the server until expect takes them, so a test must collect those it causes before a
 * bare expectNone can pass. Questions are tested both ways: refusing sends nothing, agreeing sends
 * the request.
 */
#include "game/bag/events.hpp"
#include "game/battlefield/GymkhanaManager.hpp"
#include "game/battlefield/events.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/dialog/DialogFixture.hpp"
#include "game/dialog/events.hpp"
#include "game/dungeons/events.hpp"
#include "game/festivals/events.hpp"
#include "game/guild/events.hpp"
#include "game/marriage/events.hpp"
#include "game/pets/events.hpp"
#include "game/quests/events.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/events.hpp"
#include "game/sync/events.hpp"
#include "game/teams/events.hpp"
#include "game/wars/events.hpp"
#include "game/workshop/events.hpp"
#include "harness/Heard.hpp"
#include "harness/items.hpp"
#include "ui/windows/Loading.hpp"

namespace korivan::test {
namespace {

namespace Type = DialogueTypeConst;

class NpcServicesTest : public BesideNpc {
protected:
    // These hand out the client's own role and purse by reference, so a value set here already
    // counts for the next answer.
    static PlayerBaseVo& own() { return ownRole(); }
    static PlayerInfoVo& purse() { return *RoleManager::getInstance().roleInfo; }

    // Opens the refresh window as a player would: the quest is tapped in the talk, the client asks
    // with 30101, and the reply sets the multiplier. It counts in tenths, so 10 stands for 1.0 and
    // 13 for 1.3.
    void openRefresh(int multiplier) {
        talk({}, {{83126, 3, "招财", 2}});
        player.tapText("招财");
        server.expect(30101).reply(SCMD30101{multiplier});
    }

    /// What the event carried each time it was raised while the answer was followed.
    template <class Payload>
    std::vector<Payload> raisedBy(int type, Event<Payload> event, const std::string& field = {}) {
        // Listening starts before the answer is given, or an event raised at once would be missed.
        // The listener is new for this call, so the result holds nothing from earlier answers.
        Heard heard(bus(), event);
        answer(type, field);
        EXPECT_FALSE(isOpen()) << type;
        return heard.all;
    }
};

TEST_F(NpcServicesTest, AnswersSendTheirRequestsOrOnlyCloseTheWindow) {
    // The body is compared byte by byte, high byte first. The field \"520\" travels as {0, 0, 2,
    // 8}, since 2 * 256 + 8 = 520, and an empty field travels as 0.
    const struct {
        int type;
        const char* field;
        int command;
        Bytes body;
    } cases[] = {
        {29, "520", 12005, {0, 0, 2, 8}},
        {29, "", 12005, {0, 0, 0, 0}},
        {30, "", 40034, {}},
        {44, "", 31001, {0, 101}},
        {86, "", 12054, {1}},
        {88, "", 12057, {}},
        {97, "", 12005, {0, 0, 2, 193}},
        {110, "", 39102, {2}},
        {111, "", 48000, {}},
        {112, "", 48003, {}},
        {114, "", 48011, {}},
        {116, "", 12074, {}},
        {119, "", 48021, {}},
    };
    for (const auto& each : cases) {
        answer(each.type, each.field);
        EXPECT_EQ(server.expect(each.command).body(), each.body) << each.type;
        // Clears any loading window left by the request, so that it does not stand over the next
        // case.
        Loading::removeOpen();
    }
    // These types close the window and do nothing else that the server would notice. The one
    // expectNone after the loop covers them all, because the requests of the table above were
    // already taken.
    for (const int type : {4, 11, 12, 26, 28, 31, 37, 48, 87, 100, 5000}) {
        answer(type);
        EXPECT_FALSE(isOpen());
    }
    server.expectNone();
}

TEST_F(NpcServicesTest, EachFeatureAnswerRaisesTheEventOfItsFeature) {
    EXPECT_EQ(raisedBy(9, EventName::GUILD_RISE_GUILD_CREATE_VIEW).size(), 1U);
    EXPECT_EQ(raisedBy(10, EventName::SHOW_UI_FACTION).size(), 1U);
    EXPECT_EQ(raisedBy(14, EventName::SHOW_UI_WAREHOUSE).size(), 1U);
    // Comparing with a vector of one element checks two things at once: the event came exactly
    // once, and it carried this page.
    for (const auto& [type, page] : {std::pair{17, 7}, {19, 2}, {21, 0}, {23, 8}}) {
        EXPECT_EQ(raisedBy(type, EventName::SHOW_UI_BUILD), std::vector<std::optional<int>>{page}) << type;
    }
    for (const auto& [type, page] : {std::pair{18, 2}, {24, 1}}) {
        EXPECT_EQ(raisedBy(type, EventName::SHOW_UI_STONEBUILD), std::vector<std::optional<int>>{page})
            << type;
    }
    EXPECT_EQ(raisedBy(20, EventName::SHOW_UI_EQUIPCOMPOSE).size(), 1U);
    EXPECT_EQ(raisedBy(22, EventName::PET_OPEN_SHOP), std::vector<std::optional<int>>{0});
    EXPECT_EQ(raisedBy(39, EventName::BUY), std::vector{10105});
    // The field reaches the listener as a number: the text \"901\" must arrive as 901.
    EXPECT_EQ(raisedBy(41, EventName::ENTER_DUNGEON, "901"), std::vector{901});
    EXPECT_EQ(raisedBy(42, EventName::LEAVE_DUNGEON, "901"), std::vector{901});
    EXPECT_EQ(raisedBy(46, EventName::PRESENTS_GIFT_CARD), std::vector<std::string>{"greenhandCard"});
    EXPECT_EQ(raisedBy(47, EventName::JINGJICHANG_BAOMING).size(), 1U);
    // With at(0), an event that never came ends the test with an exception instead of a read past
    // the end of an empty list.
    EXPECT_EQ(raisedBy(49, EventName::SHOW_UI_SPORT_SHOP).at(0).type, 10219);
    EXPECT_EQ(raisedBy(50, EventName::SELECT_HERO_RANK_TOTAL).at(0).page, 1);
    const std::pair<int, Event<int>> shops[] = {
        {52, EventName::HONOR_SHOP_RISE},   {70, EventName::BATTLEGROUND_RISE_SHOP},
        {75, EventName::DEMONTOWER_SHOP},   {76, EventName::SHIZHUANG_RISE},
        {89, EventName::ZHUXIAN_HONOR_POP}, {121, EventName::SHOW_SHOP_VIEW},
    };
    // The payload is the type of the NPC who was spoken to, not the type of the answer, so one
    // event can serve several keepers.
    for (const auto& [type, shop] : shops) {
        EXPECT_EQ(raisedBy(type, shop), std::vector{kNpcType}) << type;
    }
    for (const int type : {53, 54, 55}) {
        EXPECT_EQ(raisedBy(type, EventName::DUNGENO_TRANSFER, "1003"), std::vector{1003}) << type;
        // The layered dungeon asks before it charges.
        player.tapText("否");
    }
    EXPECT_EQ(raisedBy(57, EventName::HIRE_OPEN_VIEW).size(), 1U);
    EXPECT_EQ(raisedBy(58, EventName::REQUEST_ENTER_JINGJICHANG).size(), 1U);
    EXPECT_EQ(raisedBy(59, EventName::LEVEL_ZHUXIE_FB).size(), 1U);
    EXPECT_EQ(raisedBy(60, EventName::ENTER_ZHUXIE_FB).size(), 1U);
    for (const auto& [type, board] : {std::pair{61, 3}, {74, 2}, {83, 1}, {85, 4}}) {
        EXPECT_EQ(raisedBy(type, EventName::TEAM_RECRUIT), std::vector{board}) << type;
    }
    // The answer types follow the boss numbers: 61 + 1 = 62 raises the event with 1, and 64 raises
    // it with 3. Type 61 itself belongs to the team boards above.
    for (const int boss : {1, 2, 3}) {
        EXPECT_EQ(raisedBy(61 + boss, EventName::GUILD_BOSS), std::vector{boss});
        // The guild asks before it summons.
        player.tapText("否");
    }
    EXPECT_EQ(raisedBy(65, EventName::BATTLEGROUND_SIGNUP).size(), 1U);
    // The guild war asks before it takes the guild's funds.
    player.tapText("否");
    EXPECT_EQ(raisedBy(66, EventName::BATTLEGROUND_GOING).size(), 1U);
    EXPECT_EQ(raisedBy(67, EventName::BATTLEGROUND_DESC).size(), 1U);
    EXPECT_EQ(raisedBy(68, EventName::BATTLEGROUND_REVIEW).size(), 1U);
    EXPECT_EQ(raisedBy(69, EventName::BATTLEGROUND_RANK).size(), 1U);
    EXPECT_EQ(raisedBy(71, EventName::BATTLEGROUND_LEAVE), std::vector{0});
    EXPECT_EQ(raisedBy(72, EventName::BATTLEGROUND_AWARD).size(), 1U);
    EXPECT_EQ(raisedBy(73, EventName::DEMONTOWER_SINGLER).size(), 1U);
    for (const auto& [type, scene] :
         {std::pair{77, 300}, {78, 120}, {79, 122}, {80, 123}, {81, 124}, {90, 126}}) {
        EXPECT_EQ(raisedBy(type, EventName::HANG_NPC_INTO_SCENE), std::vector{scene}) << type;
    }
    EXPECT_EQ(raisedBy(82, EventName::SHOW_UI_BLESSVIEW).size(), 1U);
    EXPECT_EQ(raisedBy(84, EventName::EXIT_TRAIN_PRACTICE).size(), 1U);
    EXPECT_EQ(raisedBy(91, EventName::ROLE_CHANGE_SEX).size(), 1U);
    player.tapText("否");
    EXPECT_EQ(raisedBy(92, GymkEvent::GO_ASSEMBLY).size(), 1U);
    EXPECT_EQ(raisedBy(93, GymkEvent::LEAVE_ASSEMBLY).size(), 1U);
    EXPECT_EQ(raisedBy(94, GymkEvent::RECEIVE_DRUG).size(), 1U);
    EXPECT_EQ(raisedBy(95, GymkEvent::OPEN_SERVERGYMK_VIEW).size(), 1U);
    EXPECT_EQ(raisedBy(99, GymkEvent::OPEN_PHARMACY_VIEW).size(), 1U);
    EXPECT_EQ(raisedBy(101, EventName::SIEGEBATTLE_SIGNUP).size(), 1U);
    EXPECT_EQ(raisedBy(102, EventName::SIEGEBATTLE_INTO_SCENE).size(), 1U);
    EXPECT_EQ(raisedBy(103, EventName::SIEGEBATTLE_DESC).size(), 1U);
    EXPECT_EQ(raisedBy(104, EventName::SIEGEBATTLE_REVIEW).size(), 1U);
    EXPECT_EQ(raisedBy(105, EventName::SIEGEBATTLE_RANK_VIEW).size(), 1U);
    EXPECT_EQ(raisedBy(106, EventName::SIEGEBATTLE_COLLECT_TAX).size(), 1U);
    EXPECT_EQ(raisedBy(107, EventName::SIEGEBATTLE_EXIT).size(), 1U);
    EXPECT_EQ(raisedBy(108, GymkEvent::SHOP_VIEW).size(), 1U);
    EXPECT_EQ(raisedBy(115, EventName::SHOW_UI_GIVE_MARRY).size(), 1U);
    EXPECT_EQ(raisedBy(120, EventName::SHOW_BLESS_WORDSBOARD).size(), 1U);
    EXPECT_EQ(raisedBy(122, EventName::SHOW_UI_DESTORYWEAPON).size(), 1U);
    EXPECT_EQ(raisedBy(123, EventName::SHOW_GYMKHANA_VIEW).size(), 1U);

    answer(Type::FIXED);
    EXPECT_TRUE(screen.shows("功能正在开发中"));
    // This listener lives through both rounds. Exactly one event at the end shows that the
    // cancelled question raised none.
    Heard teleports(bus(), EventName::TRANSFER);
    answer(Type::TRANSFER_MAINCITY);
    EXPECT_TRUE(screen.shows("您是否花费2000铜钱传送到主城？"));
    player.tapText("取消");
    answer(Type::TRANSFER_MAINCITY);
    player.tapText("传送");
    EXPECT_EQ(teleports.all, std::vector{1});
    EXPECT_EQ(server.expect<CCMD31000>().a_sceneId, 1);
}

TEST_F(NpcServicesTest, ATransformedRoleAndTheSpiritsCarrierAreAskedFirst) {
    // The transformation is what brings up the question here. Once it is agreed to, the request is
    // the one type 86 sends in the table: 12054 with the body {1}.
    own().setDeform(2);
    answer(Type::ENTER_VIP_HOT_SPRING);
    EXPECT_TRUE(screen.shows("幻化状态下进入温泉会取消幻化状态，确定要进入吗？"));
    player.tapText("取消");
    server.expectNone(12054);
    answer(Type::ENTER_VIP_HOT_SPRING);
    player.tapText("确定");
    EXPECT_EQ(server.expect(12054).body(), Bytes{1});

    // Leaving asks first while isDart is 27. A refusal must hold back 39102, and a yes sends it
    // with the body {2}, as type 110 does in the table.
    own().isDart = 27;
    answer(Type::LEAVE_GOD_EVIL_FILTTING);
    EXPECT_TRUE(screen.shows("切换场景后您将失去冥王之灵的掌控权"));
    player.tapText("否");
    server.expectNone(39102);
    answer(Type::LEAVE_GOD_EVIL_FILTTING);
    player.tapText("是");
    EXPECT_EQ(server.expect(39102).body(), Bytes{2});
}

TEST_F(NpcServicesTest, AShopIsNamedByTheNpcsTypeAndNeedsItInTheScene) {
    Heard shops(bus(), EventName::SHOW_UI_SHOP);
    Heard copperShops(bus(), GymkEvent::OPEN_COPPER_VIEW);
    // An NPC type of 999 opens no shop, while the call without a number falls back on the NPC of
    // the fixture.
    answer(Type::SELL, "", 999);
    EXPECT_EQ(shops.count(), 0);
    answer(Type::SELL);
    EXPECT_EQ(shops.last().id, kNpcType);
    EXPECT_EQ(shops.last().subid, 2);
    // In the league the same kind of answer takes another path: the copper view is opened, and the
    // shop event names 20117 instead of the NPC's own type. The subid tells buying, 1, from
    // selling, 2.
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    answer(Type::BUY);
    EXPECT_EQ(copperShops.count(), 1);
    ASSERT_EQ(shops.count(), 2) << "the league opens its own copper shop instead";
    EXPECT_EQ(shops.last().id, 20117);
    EXPECT_EQ(shops.last().subid, 1);
}

TEST_F(NpcServicesTest, TheBattlefieldAnswersFollowTheLevelAndTheKindOfField) {
    Heard heroes(bus(), EventName::SELECT_HERO_RANK_PREV);
    // Three answers may bring only two events, so one of the levels opens nothing. The other two
    // give the ranks 1 and 2, in the order in which they were raised.
    for (const int level : {29, 45, 80}) {
        own().setLev(0);
        own().setLev(level);
        answer(Type::SPORT_PREV);
    }
    ASSERT_EQ(heroes.count(), 2);
    EXPECT_EQ(heroes.all[0].level, 1);
    EXPECT_EQ(heroes.all[1].level, 2);

    // With this flag set, leaving counts as leaving a running battle and is asked about. The yes
    // then moves curState to 3.
    GymkhanaManager::getInstance().isNewSport = true;
    answer(Type::LEAVE_JINGJICHANG);
    EXPECT_TRUE(screen.shows("战场仍未结束"));
    player.tapText("是");
    EXPECT_EQ(GymkhanaManager::getInstance().curState, 3);
}

TEST_F(NpcServicesTest, MarriageAnswersAreCheckedFirst) {
    answer(Type::DIVORCE);
    EXPECT_TRUE(screen.shows("您还没结婚"));
    // The price is checked after the question is confirmed: 99 sends nothing, 100 is just enough
    // and sends 48020.
    purse().setGlod(99);
    answer(Type::CANCEL_MARRY);
    player.tapText("确定");
    server.expectNone();
    purse().setGlod(100);
    answer(Type::CANCEL_MARRY);
    player.tapText("确定");
    server.expect(48020);

    // The name carries a tag on purpose of the check below: the question must show it letter by
    // letter instead of reading it as markup.
    own().setPeiou("<b>月如");
    answer(Type::DIVORCE);
    EXPECT_TRUE(screen.shows("您确定要和<b>月如离婚吗"));
    player.tapText("确定");
    server.expect(48019);
    own().setSex(PlayerBaseVo::kFemale);
    answer(Type::PROGRESS_MARRY);
    EXPECT_TRUE(screen.shows("提亲必须是男方"));
    // A proposal from a female role ends with the message. 48000, which type 111 sends in the
    // table, must stay unsent.
    server.expectNone(48000);
}

TEST_F(NpcServicesTest, OnlyASuccessfulTeleportChangesTheCopper) {
    const int before = purse().copper();
    answer(Type::TRANSFER_JIUXIAO);
    player.tapText("传送");
    // The scene travels in two bytes: 1 * 256 + 44 = 300.
    EXPECT_EQ(server.expect(31000).body(), (Bytes{1, 44}));
    // The first value is the result and the other two are copper and locked copper. The failing
    // reply carries 1 and 1, which must not reach the purse; the successful one carries 5000 and
    // 300, which must.
    server.push(31000, SCMD31000{3, 1, 1});
    EXPECT_TRUE(screen.shows("铜币不足，您无法传送"));
    EXPECT_EQ(purse().copper(), before);
    server.push(31000, SCMD31000{1, 5000, 300});
    EXPECT_EQ(purse().copper(), 5000);
    EXPECT_EQ(purse().lockCopper(), 300);
}

TEST_F(NpcServicesTest, AStoneDraggedIntoTheSlotRefreshesTheReward) {
    Heard freed(bus(), EventName::PACK_ENABLED_ITEM);
    const SampleItem first{.id = 501, .typeId = 21020, .count = 5};
    const SampleItem second{.id = 502, .typeId = 21020, .count = 2};
    const SampleItem potion{.id = 503, .typeId = SampleGoods::kRedPotion};
    stockBag(server, {first, second, potion});
    openRefresh(10);
    // The potion is in the bag but is not offered here, since only fitting stones belong in the
    // list.
    EXPECT_FALSE(screen.hasItem(potion));
    player.tapText("刷新");
    EXPECT_TRUE(screen.shows("请放置适合的石头再刷新奖励"));

    // The slot holds one stone. Dropping the second pushes out the first, and the bag is told to
    // enable the first again.
    player.drag(screen.slotOf(first).object, "stoneSlot").drag(screen.slotOf(second).object, "stoneSlot");
    EXPECT_EQ(freed.take(), std::vector{first.id});
    player.tapText("刷新");
    // The body reads as type, count and item id: 0x521C = 21020, then 1, then 0x01F6 = 502. So one
    // stone is spent, and it comes from the second stack, not the one that was pushed out.
    EXPECT_EQ(server.expect(30102).body(), (Bytes{0, 0, 0x52, 0x1C, 0, 1, 0, 0, 1, 0xF6}));
    // The reply counts in tenths as well, so 25 is shown as 2.5.
    server.push(30102, SCMD30102{1, 25});
    EXPECT_TRUE(screen.shows("当前任务奖励倍数：2.5"));
    advance(4000);
    screen.shot("dialog-refresh");

    player.tapText("确定");
    EXPECT_EQ(server.expect<CCMD32001>().b_taskId, 83126);
    // Confirming also gives up the slot. take emptied the list earlier, so the second stone stands
    // alone here.
    EXPECT_EQ(freed.take(), std::vector{second.id});
    EXPECT_FALSE(screen.has("stoneList"));
    // A quest that already stands at 13 tenths shows its multiplier but no stones to refresh it
    // with, unlike the one opened with 10.
    openRefresh(13);
    EXPECT_TRUE(screen.shows("当前任务奖励倍数：1.3"));
    EXPECT_FALSE(screen.has("stoneList"));
}

} // namespace
} // namespace korivan::test
