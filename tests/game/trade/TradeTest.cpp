/*
 * Drives trading between two players from the client's side and checks what reaches the screen and
 * the server. Most tests use TradeTest, where begin() opens a trade with player 9, numbered
 * messages are pushed by hand, and the recorded requests are then read back. TradeOnStandIn runs
 * the same interface against a standin world that answers by itself, so there both the client's
 * figures and the world's records are compared. Simulated time moves only by explicit steps, which
 * is why checks follow advance() where a reply or a window needs time.
 */
#include "base/SingleGuard.hpp"
#include "core/GameDispatcher.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/events.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/items/records.hpp"
#include "game/role/RoleManager.hpp"
#include "game/trade/TransactionController.hpp"
#include "game/trade/events.hpp"
#include "game/trade/records.hpp"
#include "game/trade/view/ItemSwap.hpp"
#include "game/trade/view/TransactionNotification.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"
#include "standin/world/World.hpp"
#include "ui/icons/icons.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/windows/Alert.hpp"

#include <gmock/gmock.h>

namespace korivan::test {
namespace {

// Goes through the event bus rather than sending a request itself, so the checks on the own id and
// the league state run before 18000 can leave.
void invite(int playerId) {
    GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_18000, {.id = playerId});
}

class TradeTest : public InWorld {
protected:
    // This balance is the ceiling for an offer: typing 1500 in the copper field is sent as 1000.
    TradeTest() { role.z3_tong = 1000; }

    // The bag is stocked first so that both items can be dragged once the window is open. Tests
    // may call it again after a trade has ended.
    void begin(const std::string& partner = "林月如") {
        stockBag(server, {potion, sword});
        server.push(18009, SCMD18009{9, partner});
        advance(400);
        // Drops the requests recorded while opening, so later counts start from zero. The loop
        // over trade endings relies on this to find exactly one 18007 per round.
        server.clear();
    }
    int offered(std::string_view side) { return screen.get<ItemSwap>(side)->size(); }
    bool canTrade() { return screen.get<CustomButton>("tradeBtn")->enabled(); }

    const SampleItem potion{.id = 501, .typeId = SampleGoods::kRedPotion, .count = 5};
    const SampleItem sword{.id = 502, .typeId = SampleGoods::kIronSword};
};

TEST_F(TradeTest, InvitingOneselfIsRefusedAndARefusalNamesThePlayer) {
    invite(role.d_id);
    EXPECT_TRUE(screen.shows("您不能和自己交易"));
    server.expectNone(18000);
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    invite(9);
    server.expectNone(18000);
    ServerGymkManager::getInstance().state = ServerGymkManager::kLeftLeague;
    // The controller already exists, so a second construction must throw. The invitation sent
    // afterwards shows that the existing one still works.
    EXPECT_THAT(
        [] { make<TransactionController>(); },
        testing::ThrowsMessage<TryInstanceASinglableError>(testing::StrEq(
            "TransactionController不允许通过new方式创建实例，请使用getInstance()获得该对象的实例。")));
    invite(9);
    EXPECT_EQ(server.expect<CCMD18000>().a_id, 9);
    // The name contains markup on purpose: it has to appear letter for letter, not be taken as
    // formatting.
    server.push(18010, SCMD18010{9, "<b>甲"});
    EXPECT_TRUE(screen.shows("<b>甲拒绝了您的交易请求"));
}

TEST_F(TradeTest, InvitationsShareAnIconAndClosingTheListRefusesTheRest) {
    // Player 8 invites twice, yet the list must hold one entry for 8 and one for 9.
    for (const SCMD18001& invitation :
         {SCMD18001{8, "<i>甲", 20}, SCMD18001{8, "<i>甲", 20}, SCMD18001{9, "林月如", 31}}) {
        server.push(18001, invitation);
    }
    advance(3000);
    ASSERT_EQ(screen.findAll<TransactionNotification>().size(), 1U);
    player.tap(screen.get<TransactionNotification>());
    screen.shot("trade_requests");
    EXPECT_TRUE(screen.shows("【<i>甲】(20级)"));

    player.tapText("是");
    const auto accepted = server.expect<CCMD18002>();
    EXPECT_EQ(accepted.a_result, 1);
    player.tapText("全部忽略");
    const auto refused = server.expect<CCMD18002>();
    EXPECT_EQ(refused.a_result, 0);
    // The sum leaves open which entry was tapped first. One answer to each gives 17, while two
    // answers to player 8 would give 16.
    EXPECT_EQ(accepted.b_playerId + refused.b_playerId, 8 + 9);
    server.expectNone(18002);
}

TEST_F(TradeTest, AnItemIsOfferedByADropAndTakenBackByAPress) {
    begin("<u>乙");
    EXPECT_TRUE(screen.shows("<u>乙 的交易栏"));
    player.dragItem(potion, "mySwap");
    // Comparing the raw body pins the order and width of the fields as well as their values.
    const Bytes offer{0, 2, 0, 0, 0x01, 0xF5, 0, 0, 0, 5, 0, 0, 0x59, 0xD8};
    EXPECT_EQ(server.expect(18003).body(), offer);
    // The whole stack of 5 is offered at once, without a question about the amount.
    EXPECT_FALSE(screen.has<Alert>());

    player.tap(screen.get<ItemSwap>("mySwap")->items().front());
    const auto back = server.expect<CCMD18012>();
    EXPECT_EQ(back.a_itemId, potion.id);
    EXPECT_EQ(back.b_number, 5);
    // No reply was pushed, so the item leaves the offer as soon as it is pressed.
    EXPECT_EQ(offered("mySwap"), 0);
}

TEST_F(TradeTest, ARefusedItemLeavesTheOfferAndTheOthersStay) {
    begin();
    // Three offers go out in a fixed order: potion, copper, sword. The replies below carry a
    // result but no item, so they have to be matched to the offers by that order.
    player.dragItem(potion, "mySwap").fill("myCopper", "7").dragItem(sword, "mySwap");
    for (const int result : {1, 4, 5}) {
        server.push(18003, SCMD18003{result});
    }
    // Result 5 is the third reply and so belongs to the sword. Losing count at the copper reply
    // would remove the wrong item.
    EXPECT_TRUE(screen.shows("绑定的物品不可交易"));
    EXPECT_TRUE(screen.within("mySwap").hasItem(potion));
    EXPECT_EQ(offered("mySwap"), 1);
    // The refused item is dropped locally; no request to take it back may follow.
    server.expectNone(18012);
}

TEST_F(TradeTest, DropsOnThePartnersOrALockedOfferDoNothing) {
    begin();
    server.push(18004, SCMD18004{TradeOffer::kItem, 900, 2, SampleGoods::kGem});
    // Covers both targets on the partner's side, an occupied slot and the panel itself, which is
    // why an item is pushed there first.
    player.dragItem(potion, screen.get<ItemSwap>("yourSwap")->items().front()).dragItem(potion, "yourSwap");
    player.tap("lockBtn").dragItem(potion, "mySwap");
    EXPECT_EQ(offered("yourSwap"), 1);
    EXPECT_EQ(offered("mySwap"), 0);
    EXPECT_FALSE(screen.has<Alert>());
    server.expectNone(18003);
}

TEST_F(TradeTest, EveryKeystrokeOffersTheAmountUpToTheOwnCopper) {
    begin();
    player.tap("myCopper").type("1").type("5").type("0").type("0");
    // One request per key: 1, 15, 150, and then 1500 cut down to the 1000 copper held.
    for (const int amount : {1, 15, 150, 1000}) {
        const auto offer = server.expect<CCMD18003>();
        EXPECT_EQ(offer.a_type, 1);
        EXPECT_EQ(offer.b_itemId, 2);
        EXPECT_EQ(offer.c_number, amount);
    }
    server.expectNone(18003);

    player.tap("lockBtn");
    server.push(18006);
    // One copper less than the 1000 on offer. The balance is checked again when the trade button
    // is pressed, so no 18008 is sent.
    RoleManager::getInstance().roleInfo->setCopper(999);
    player.tap("tradeBtn");
    EXPECT_TRUE(screen.shows("您没有足够的钱"));
    server.expectNone(18008);
}

TEST_F(TradeTest, ThePartnersOfferHoldsWhateverTheServerSends) {
    begin();
    for (int id = 1; id <= 30; ++id) {
        server.push(18004, SCMD18004{TradeOffer::kItem, id, id,
                                     id % 2 == 0 ? SampleGoods::kGem : SampleGoods::kRing});
    }
    // Taking back id 2 leaves 30 - 1 = 29 items. The two money offers that follow must not count
    // as items.
    server.push(18013, SCMD18013{.a_itemId = 2});
    server.push(18004, SCMD18004{TradeOffer::kMoney, TradeOffer::kCopper, 250, 0});
    server.push(18004, SCMD18004{TradeOffer::kMoney, TradeOffer::kGold, 9, 0});
    // The partner's lock arrives before the own items are dragged in, so the own side is still
    // open at that point.
    server.push(18006);
    player.dragItem(potion, "mySwap").dragItem(sword, "mySwap");
    advance(200);
    screen.shot("trade");
    EXPECT_EQ(offered("yourSwap"), 29);
    EXPECT_EQ(screen.textOf("yourCopper"), "250");
}

TEST_F(TradeTest, APartnersItemShowsItsOwnDetailsAsAnotherPlayersItem) {
    begin();
    const SampleItem offer{.id = 900, .typeId = SampleGoods::kIronSword, .strengthen = 5};
    // The offer names an id, a count and a type but no strengthening, so the client has to ask for
    // the details, giving the partner's id 9 as the owner.
    server.push(18004, SCMD18004{TradeOffer::kItem, offer.id, 1, offer.typeId});
    const auto query = server.expect<CCMD15001>();
    EXPECT_EQ(std::pair(query.a_playID, query.b_id), std::pair(9, offer.id));
    // The icon is kept across the reply, so the checks below prove that its tips are updated in
    // place.
    const Ref<IItemIcon> icon = screen.within("yourSwap").get<IItemIcon>();
    EXPECT_THAT(icon->tips(), testing::Not(testing::HasSubstr(" +5")));

    server.push(15001, offer.detail());
    EXPECT_THAT(icon->tips(), testing::HasSubstr(" +5"));
    EXPECT_THAT(icon->tips(), testing::Not(testing::HasSubstr("出售价格")));
    player.tap(icon);
    EXPECT_TRUE(screen.shows("灵力："));
    EXPECT_FALSE(screen.shows("出售价格"));
    screen.shot("trade_partner_item");
}

TEST_F(TradeTest, TradingNeedsBothLocksAndEveryEndSendsOneCancel) {
    begin();
    // The partner's lock alone does not enable trading; the own lock is still open.
    server.push(18006);
    EXPECT_FALSE(canTrade());
    player.tap("lockBtn").tap("tradeBtn");
    server.expect(18005);
    server.expect(18008);
    // Once pressed, the button stays disabled until a result arrives, which prevents a second
    // confirmation.
    EXPECT_FALSE(canTrade());
    // A full own bag does not end the trade: the window stays and the button can be pressed again.
    server.push(18011, SCMD18011{SCMD18011::kOwnBagFull});
    EXPECT_TRUE(canTrade());

    // These results do end it, and each time the client sends one 18007. The new begin() then has
    // to start with trading disabled, without locks left over from the round before.
    for (const int result : {1, 4, 5}) {
        server.push(18011, SCMD18011{result});
        EXPECT_FALSE(screen.has("transaction"));
        EXPECT_EQ(server.count(18007), 1);
        begin();
        EXPECT_FALSE(canTrade());
    }
    // The last begin() of the loop left a trade open for the first cancel. The second one finds
    // none and must not cause another request.
    server.push(18007);
    server.push(18007);
    EXPECT_TRUE(screen.shows("对方取消了交易"));
    EXPECT_EQ(server.count(18007), 1);
}

TEST_F(TradeTest, TheBagStaysWhenATradeClosesTheWarehouse) {
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_WAREHOUSE);
    begin();
    EXPECT_FALSE(screen.has("wareHouse"));
    EXPECT_TRUE(BagController::getInstance().isBagOpen());
}

class TradeOnStandIn : public WithStandIn {
protected:
    // The id is looked up in the bag because the world assigns it. The role must hold a gem when
    // this is called, as the result is dereferenced unchecked.
    static SampleItem gems() {
        return {.id = GoodsListManage::getInstance().getGoodsByType(SampleGoods::kGem)->id};
    }
};

TEST_F(TradeOnStandIn, ABotTradesPotionsAndCopper) {
    // Read before the trade; the bot's 100 copper is checked against it at the end.
    const int copper = role.record.z3_tong;
    invite(standin::zoneOf(role).bots.begin()->first);
    advance(500);
    EXPECT_FALSE(screen.shows("物品信息已过期"));
    player.dragItem(gems(), "mySwap").tap("lockBtn").tap("tradeBtn");
    advance(200);
    EXPECT_TRUE(screen.shows("交易成功"));
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(SampleGoods::kGem), 0);
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(SampleGoods::kRedPotion), 23);
    EXPECT_EQ(RoleManager::getInstance().roleInfo->copper(), copper + 100);
}

TEST_F(TradeOnStandIn, TwoPlayersSwapGemsForCopper) {
    // Fetched before the swap, since the same id is later looked for in the buyer's view of the
    // offer.
    const SampleItem goods = gems();
    standin::Role& buyer = addRole({.name = "林月如"});
    buyer.record.z3_tong = 500;
    HeadlessClient& other = addPlayer(buyer);
    const int copper = role.record.z3_tong;

    invite(buyer.id());
    advance(3000);
    other.player.tap(other.screen.get<TransactionNotification>()).tapText("是");
    advance(500);
    player.dragItem(goods, "mySwap").tap("lockBtn");
    other.player.fill("myCopper", "300").tap("lockBtn");
    advance(100);
    EXPECT_TRUE(other.screen.within("yourSwap").hasItem(goods));
    EXPECT_EQ(screen.textOf("yourCopper"), "300");

    // The first to press 交易 waits for the other's confirmation.
    player.tap("tradeBtn");
    advance(200);
    EXPECT_FALSE(screen.shows("交易成功"));
    EXPECT_TRUE(other.screen.has("transaction")) << "the buyer has not confirmed yet";
    // Nothing may move on one confirmation. The buyer still has 5 gems and 500 copper, and ends
    // with 10 gems and 500 - 300 = 200 copper.
    EXPECT_EQ(standin::countItems(buyer, SampleGoods::kGem), 5);
    EXPECT_EQ(buyer.record.z3_tong, 500);

    other.player.tap("tradeBtn");
    advance(200);
    EXPECT_TRUE(screen.shows("交易成功"));
    EXPECT_TRUE(other.screen.shows("交易成功"));
    // Closing the windows after a finished trade must not reach the buyer as a cancellation.
    EXPECT_FALSE(other.screen.shows("对方取消了交易"));
    EXPECT_EQ(standin::countItems(buyer, SampleGoods::kGem), 10);
    EXPECT_EQ(buyer.record.z3_tong, 200);
    EXPECT_EQ(RoleManager::getInstance().roleInfo->copper(), copper + 300);
}

} // namespace
} // namespace korivan::test
