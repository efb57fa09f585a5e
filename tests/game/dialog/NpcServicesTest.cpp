#include "game/bag/events.hpp"
#include "game/battlefield/GymkhanaManager.hpp"
#include "game/battlefield/events.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/dialog/DialogFixture.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shops/events.hpp"
#include "harness/Heard.hpp"
#include "harness/items.hpp"
#include "ui/windows/Loading.hpp"

namespace korivan::test {
namespace {

namespace Type = DialogueTypeConst;

class NpcServicesTest : public BesideNpc {
protected:
    static PlayerBaseVo& own() { return *RoleManager::getInstance().roleBaseInfo; }
    static PlayerInfoVo& purse() { return *RoleManager::getInstance().roleInfo; }

    void openRefresh(int multiplier) {
        talk({}, {{83126, 3, "招财", 2}});
        player.tapText("招财");
        server.expect(30101).reply(SCMD30101{multiplier});
    }
};

TEST_F(NpcServicesTest, AnswersSendTheirRequestsOrOnlyCloseTheWindow) {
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
        Loading::removeOpen();
    }
    for (const int type : {4, 11, 12, 26, 28, 31, 37, 48, 87, 100, 5000}) {
        answer(type);
        EXPECT_FALSE(isOpen());
    }
    server.expectNone();
}

TEST_F(NpcServicesTest, AShopIsNamedByTheNpcsTypeAndNeedsItInTheScene) {
    Heard shops(bus(), EventName::SHOW_UI_SHOP);
    Heard copperShops(bus(), GymkEvent::OPEN_COPPER_VIEW);
    answer(Type::SELL, "", 999);
    EXPECT_EQ(shops.count(), 0);
    answer(Type::SELL);
    EXPECT_EQ(shops.last().id, kNpcType);
    EXPECT_EQ(shops.last().subid, 2);
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    answer(Type::BUY);
    EXPECT_EQ(shops.count(), 1);
    EXPECT_EQ(copperShops.count(), 1);
}

TEST_F(NpcServicesTest, TheBattlefieldAnswersFollowTheLevelAndTheKindOfField) {
    Heard heroes(bus(), EventName::SELECT_HERO_RANK_PREV);
    for (const int level : {29, 45, 80}) {
        own().setLev(0);
        own().setLev(level);
        answer(Type::SPORT_PREV);
    }
    ASSERT_EQ(heroes.count(), 2);
    EXPECT_EQ(heroes.all[0].level, 1);
    EXPECT_EQ(heroes.all[1].level, 2);

    GymkhanaManager::getInstance().isNewSport = true;
    answer(Type::LEAVE_JINGJICHANG);
    EXPECT_TRUE(screen.shows("战场仍未结束"));
    player.tapText("是");
    EXPECT_EQ(GymkhanaManager::getInstance().curState, 3);
}

TEST_F(NpcServicesTest, MarriageAnswersAreCheckedFirst) {
    answer(Type::DIVORCE);
    EXPECT_TRUE(screen.shows("您还没结婚"));
    purse().setGlod(99);
    answer(Type::CANCEL_MARRY);
    player.tapText("确定");
    server.expectNone();
    purse().setGlod(100);
    answer(Type::CANCEL_MARRY);
    player.tapText("确定");
    server.expect(48020);

    own().setPeiou("<b>月如");
    answer(Type::DIVORCE);
    EXPECT_TRUE(screen.shows("您确定要和<b>月如离婚吗"));
    player.tapText("确定");
    server.expect(48019);
    own().setSex(PlayerBaseVo::kFemale);
    answer(Type::PROGRESS_MARRY);
    EXPECT_TRUE(screen.shows("提亲必须是男方"));
    server.expectNone(48000);
}

TEST_F(NpcServicesTest, OnlyASuccessfulTeleportChangesTheCopper) {
    const int before = purse().copper();
    answer(Type::TRANSFER_JIUXIAO);
    player.tapText("传送");
    EXPECT_EQ(server.expect(31000).body(), (Bytes{1, 44}));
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
    EXPECT_FALSE(screen.hasItem(potion));
    player.tapText("刷新");
    EXPECT_TRUE(screen.shows("请放置适合的石头再刷新奖励"));

    player.drag(screen.slotOf(first).object, "stoneSlot").drag(screen.slotOf(second).object, "stoneSlot");
    EXPECT_EQ(freed.take(), std::vector{first.id});
    player.tapText("刷新");
    EXPECT_EQ(server.expect(30102).body(), (Bytes{0, 0, 0x52, 0x1C, 0, 1, 0, 0, 1, 0xF6}));
    server.push(30102, SCMD30102{1, 25});
    EXPECT_TRUE(screen.shows("当前任务奖励倍数：2.5"));
    advance(4000);
    screen.shot("dialog-refresh");

    player.tapText("确定");
    EXPECT_EQ(server.expect<CCMD32001>().b_taskId, 83126);
    EXPECT_EQ(freed.take(), std::vector{second.id});
    EXPECT_FALSE(screen.has("stoneList"));
    openRefresh(13);
    EXPECT_TRUE(screen.shows("当前任务奖励倍数：1.3"));
    EXPECT_FALSE(screen.has("stoneList"));
}

} // namespace
} // namespace korivan::test
