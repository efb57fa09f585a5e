#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/dialog/events.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/shell/tips/TipsCanvas.hpp"
#include "game/shops/ShopController.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/shops/view/ShiZhuangShopView.hpp"
#include "game/shops/view/ShopView.hpp"
#include "harness/WithStandIn.hpp"
#include "net/send.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "ui/icons/MultipleIconSlot.hpp"
#include "ui/icons/icons.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace korivan::test {
namespace {

// The numbers below are of two kinds: kSmallPotion and kWolfFang are item types, the others are
// NPC ids, which name a shop's owner in events and orders.
constexpr int kApothecary = 10102;
constexpr int kSmith = 10103;
constexpr int kSoothsayer = 20205;
constexpr int kSmallPotion = 23000;
constexpr int kWolfFang = 27000;
constexpr int kHonourShop = 10222;
constexpr int kZhuXianShop = 20912;
constexpr int kMerchant = 21048;
constexpr int kFashionShop = 20206;

/// A role of level 36 with money, in the city.
class ShopsTest : public WithStandIn {
protected:
    // The sums in the tests depend on these amounts. z3_tong pays for exactly one set of the
    // strongest potion, z3a_lockCopper is too little for a set of small ones, z1_jin covers a jump
    // for 10 and a good for 15, and zg_rongyu falls to 180 after one purchase.
    ShopsTest() {
        role.record.j_level = 36;
        role.record.z3_tong = 1000;
        role.record.z3a_lockCopper = 30;
        role.record.z1_jin = 100;
        role.record.zg_rongyu = 200;
        role.record.a_mapId = 300;
        role.record.b_x = 16;
        role.record.c_y = 33;
    }

    // Subtype 1 charges z3_tong, subtype 2 the bound copper in z3a_lockCopper.
    void openShop(int subtype = 1) { openShopOf(kApothecary, subtype); }

    void openShopOf(int npc, int subtype = 1) {
        advance(600);
        bus().dispatchEvent(EventName::SHOW_UI_SHOP, {.id = npc, .subid = subtype});
        settle();
    }
};

TEST_F(ShopsTest, ASetOfPotionsIsBoughtForCopperAndFangsAreSoldBack) {
    standin::giveItems(role, kWolfFang, 3);
    const int potions = standin::countItems(role, kSmallPotion);
    advance(600);
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kSoothsayer);
    settle();
    player.within("dialogView").tapText("铜币购买");
    settle();
    ASSERT_TRUE(screen.has("shopWindow"));
    player.within("shopWindow/goods").tap("小还丹");
    EXPECT_TRUE(screen.within("shopWindow/buyTotal").shows("400"));
    screen.shot("npc-shop", {800, 480});
    // Each row stands inside its panel's gold border, at a few pixels from it.
    for (const auto& [row, panel] : {std::pair("waitToBuy", "buyPanel"), {"forSale", "salePanel"}}) {
        const Rect inner = screen.get(std::string("shopWindow/") + row)->stageBounds();
        const Rect outer = screen.get(std::string("shopWindow/") + panel)->stageBounds();
        EXPECT_GE(inner.x - outer.x, 4) << row;
        EXPECT_GE(outer.right() - inner.right(), 4) << row;
    }
    player.within("shopWindow").tap("buy");
    // The order waits for this yes. The set is 20 potions at 20 copper each, so 1000 - 400 leaves
    // 600.
    player.tapText("是");
    settle();
    EXPECT_EQ(standin::countItems(role, kSmallPotion), potions + 20);
    EXPECT_EQ(role.record.z3_tong, 600);
    EXPECT_TRUE(screen.within("shopWindow/copper").shows("600"));

    // The pointer has to rest on the item and the exchange has to settle before the tip is read:
    // by then the item's name is in it and the loading notice is gone.
    player.within("shopWindow/playerItems").moveTo("狼牙");
    settle();
    EXPECT_TRUE(screen.get<IItemIcon>("shopWindow/playerItems/狼牙")->tips().find("狼牙") !=
                std::string::npos);
    EXPECT_FALSE(screen.get<IItemIcon>("shopWindow/playerItems/狼牙")->tips().find("资料加载中") !=
                 std::string::npos);
    // The three fangs move as one stack: 3 at 5 copper each make 15, and 600 + 15 gives the 615
    // checked after the sale.
    player.within("shopWindow/playerItems").tap("狼牙");
    EXPECT_TRUE(screen.within("shopWindow/saleTotal").shows("15"));
    player.within("shopWindow").tap("sell");
    player.tapText("是");
    settle();
    EXPECT_EQ(standin::countItems(role, kWolfFang), 0);
    EXPECT_EQ(role.record.z3_tong, 615);
}

/// 特效金创药 is one of the potions that the shops sell in sets, and the apothecaries of the village and the
/// city have it.
TEST_F(ShopsTest, TheApothecariesSellTheStrongestHealingPotionInSets) {
    constexpr int kStrongestHealing = 23005;
    // The total reads 1000 on the second pass as well, not 2000, so a set picked in one shop is
    // not carried over into the next.
    for (const int apothecary : {kApothecary, kSoothsayer}) {
        SCOPED_TRACE(apothecary);
        openShopOf(apothecary);
        player.within("shopWindow/goods").tap("特效金创药");
        EXPECT_TRUE(screen.within("shopWindow/buyTotal").shows("1000"));
    }
    // The second shop is still open with its set picked. The price equals the whole of z3_tong, so
    // this also covers a purchase that leaves exactly 0.
    const int potions = standin::countItems(role, kStrongestHealing);
    player.within("shopWindow").tap("buy");
    player.tapText("是");
    settle();
    EXPECT_EQ(standin::countItems(role, kStrongestHealing), potions + 20);
    EXPECT_EQ(role.record.z3_tong, 0);
}

TEST_F(ShopsTest, TooLittleBoundCopperIsRefusedAndASceneChangeHidesTheShop) {
    // z3_tong still holds 1000 here, yet the order is refused: this subtype does not fall back on
    // it.
    openShop(2);
    player.within("shopWindow/goods").tap("小还丹");
    player.within("shopWindow").tap("buy");
    player.tapText("是");
    EXPECT_TRUE(screen.shows("您的绑定铜币不足以支付该次操作"));
    player.tapText("确定");
    // A refused order leaves its goods waiting, so the set is still there to be tapped; the tap
    // takes it out again.
    player.within("shopWindow/waitToBuy").tap("小还丹");
    EXPECT_TRUE(screen.within("shopWindow/buyTotal").shows("0"));

    standin::moveToScene(role, 101, TilePoint{12, 22});
    settle();
    EXPECT_FALSE(screen.has("shopWindow"));
}

TEST_F(ShopsTest, SetsOfPotionsMergeUpToFortyAndFiveCellsAreTheLimit) {
    openShop();
    // Four taps of 20 make 80. A cell holds at most 40, so they fill two cells and not four.
    for (int tap = 0; tap < 4; ++tap) {
        player.within("shopWindow/goods").tap("小还丹");
    }
    EXPECT_EQ(screen.within("shopWindow/waitToBuy").texts(), (std::vector<std::string>{"40", "40"}));
    // Two cells are taken, so the first three names reach the limit of five and 凝神丹 finds no room.
    // The total is 1600 for the small potions plus 2000 for those three sets. That is above the
    // role's 1000, for money is not checked while goods are being picked.
    for (const char* name : {"大还丹", "金创药", "强效金创药", "凝神丹"}) {
        player.within("shopWindow/goods").tap(name);
    }
    EXPECT_EQ(screen.within("shopWindow/waitToBuy").texts().size(), 5U);
    EXPECT_TRUE(screen.within("shopWindow/buyTotal").shows("3600"));
}

TEST_F(ShopsTest, AHugeStackKeepsTheSaleTotalWithinTheMoneyField) {
    openShop();
    const auto stack = [](int id) {
        auto item = make<GoodsInfo>();
        item->id = id;
        item->typeId = kWolfFang;
        item->number = std::numeric_limits<int>::max();
        return item;
    };
    const Ref<ShopView>& view = ShopController::getInstance().shopView();
    view->updatePlayerItems({stack(901), stack(902)});
    player.within("shopWindow/playerItems").tap("狼牙");
    player.within("shopWindow/playerItems").tap("狼牙");
    // Widened before the multiplication: 2147483647 * 5 = 10737418235 does not fit an int.
    const std::int64_t one = std::int64_t{std::numeric_limits<int>::max()} * 5;
    EXPECT_EQ(view->saleTotal(), 2 * one);
    // The two stacks are worth 21474836470. The label stops at the largest unsigned 32-bit value,
    // while saleTotal() keeps the exact sum.
    EXPECT_TRUE(screen.within("shopWindow/saleTotal").shows("4294967295"));
    player.within("shopWindow/forSale").tap("狼牙");
    // Taking a stack back has to start from the exact sum; subtracted from the figure on the
    // label, its price would give a negative total.
    EXPECT_EQ(view->saleTotal(), one);
}

TEST_F(ShopsTest, AnItemKeepsItsCountTipAndCellThroughTheForSaleAreaAndBack) {
    openShop();
    std::vector<Ref<GoodsInfo>> items;
    // Ids run from 901 to 930 and a count is its id minus 900, so the text and the price expected
    // of an icon follow from its id.
    for (int n = 1; n <= 30; ++n) {
        auto item = make<GoodsInfo>();
        item->id = 900 + n;
        item->typeId = kWolfFang;
        item->number = n;
        items.push_back(item);
    }
    const Ref<ShopView>& view = ShopController::getInstance().shopView();
    view->updatePlayerItems(items);
    const auto area = [&](const char* name) {
        return screen.get<MultipleIconSlot>(std::string("shopWindow/") + name);
    };
    // Gives the icons sorted by id in a vector of its own. Index k of the full area is therefore
    // id 901 + k, and a loop can tap icons out of the area while it walks the vector.
    const auto held = [&](const char* name) {
        std::vector<Ref<IIcon>> icons = area(name)->items();
        std::ranges::sort(icons, {}, [](const Ref<IIcon>& icon) { return *icon->dataAs<int>(); });
        return icons;
    };
    std::map<int, std::string> tips;
    for (const Ref<IIcon>& icon : held("playerItems")) {
        tips[*icon->dataAs<int>()] = icon->tips();
    }
    const auto expectWhole = [&](const Ref<IIcon>& icon) {
        const int id = *icon->dataAs<int>();
        EXPECT_EQ(icon.as<IItemIcon>()->itemId(), id);
        EXPECT_FALSE(icon->tips().empty()) << id;
        EXPECT_EQ(icon->tips(), tips[id]);
        if (id > 901) {
            EXPECT_EQ(screen.within(icon).texts(), std::vector<std::string>{number::toText(id - 900)});
        }
    };
    const auto expectOneIconACell = [&] {
        std::set<std::pair<double, double>> cells;
        for (const Ref<IIcon>& icon : area("playerItems")->items()) {
            // insert() gives false as its second value when the position is already in the set,
            // which is how two icons in one place are found.
            EXPECT_TRUE(cells.insert({icon->x(), icon->y()}).second) << "two icons in one cell";
        }
    };

    // Twice over: out to the for-sale area, where a sixth is refused, and back by taps.
    for (int round = 0; round < 2; ++round) {
        const std::vector<Ref<IIcon>> before = held("playerItems");
        // Round 0 taps ids 901 to 906 and round 1 taps 902 to 907, so the second round moves a
        // different five and refuses a different sixth.
        for (int tap = 0; tap < 6; ++tap) {
            player.tap(before[static_cast<std::size_t>(round + tap)]);
        }
        ASSERT_EQ(area("forSale")->size(), 5);
        EXPECT_EQ(area("playerItems")->size(), 25);
        for (const Ref<IIcon>& icon : held("forSale")) {
            expectWhole(icon);
        }
        // Round 0 holds 1+2+3+4+5 = 15 fangs and round 1 holds 2+3+4+5+6 = 20; at 5 copper each
        // the totals are 75 and 100.
        EXPECT_EQ(view->saleTotal(), 5 * (round * 5 + 15));
        screen.shot("npc-shop-for-sale", {800, 480});
        for (const Ref<IIcon>& icon : held("forSale")) {
            player.tap(icon);
        }
        EXPECT_EQ(area("forSale")->size(), 0);
        EXPECT_EQ(view->saleTotal(), 0);
        ASSERT_EQ(area("playerItems")->size(), 30);
        EXPECT_FALSE(area("playerItems")->isFull() && area("playerItems")->size() < 30);
        for (const Ref<IIcon>& icon : held("playerItems")) {
            expectWhole(icon);
        }
        expectOneIconACell();
    }
    screen.shot("npc-shop-items-back", {800, 480});
}

/// Role creation offers 烈阳, 乾坤 and 皓月, so the smith sells no weapon of the other careers.
TEST_F(ShopsTest, TheSmithSellsTheWeaponsOfTheCareersThatARoleCanTake) {
    advance(600);
    bus().dispatchEvent(EventName::SHOW_UI_SHOP, {.id = kSmith, .subid = 1});
    settle();
    // These names give the absences below their meaning, since an empty window would pass the
    // second loop too.
    for (const char* weapon : {"青木大剑", "青木弓", "青木法剑"}) {
        EXPECT_TRUE(screen.has(std::string("shopWindow/goods/") + weapon)) << weapon;
    }
    for (const char* weapon : {"青木匕", "青木天剑"}) {
        EXPECT_FALSE(screen.has(std::string("shopWindow/goods/") + weapon)) << weapon;
    }
}

TEST_F(ShopsTest, ATipStandsBesideItsItemWithThePictureClearOfTheTextAndGoesAtTheNextTap) {
    advance(600);
    bus().dispatchEvent(EventName::SHOW_UI_SHOP, {.id = kSmith, .subid = 1});
    settle();
    player.useTouch();
    const Ref<IItemIcon> good = screen.get<IItemIcon>("shopWindow/goods/寒铁大剑");
    player.tap(good);
    const Rect tip = screen.get("firstBg")->stageBounds();
    // The two checks work together: the tip must not cover the item, and their tops must lie
    // within 10 pixels, so a tip above or below the item fails.
    EXPECT_FALSE(tip.intersects(good->stageBounds()));
    EXPECT_NEAR(tip.top(), good->stageBounds().top(), 10);
    const auto text = screen.within(&TipsCanvas::getInstance()).get<CustomTextfield>();
    EXPECT_FALSE(screen.get("displayItem1")->stageBounds().intersects(text->stageBounds()))
        << "the weapon's picture covers the first lines of its text";
    screen.shot("npc-shop-good-tip", {800, 480});

    std::vector<Ref<GoodsInfo>> fangs;
    for (int n = 1; n <= 6; ++n) {
        auto item = make<GoodsInfo>();
        item->id = 900 + n;
        item->typeId = kWolfFang;
        item->number = n;
        fangs.push_back(item);
    }
    ShopController::getInstance().shopView()->updatePlayerItems(fangs);
    const std::vector<Ref<IIcon>> items = screen.get<MultipleIconSlot>("shopWindow/playerItems")->items();
    for (const Ref<IIcon>& item : items) {
        player.tap(item);
    }
    // The sixth stays where it is, for the for-sale area is full, and shows its tip beside it.
    const Ref<IIcon> left = screen.get<MultipleIconSlot>("shopWindow/playerItems")->items().front();
    ASSERT_TRUE(TipsCanvas::getInstance().visible());
    const Rect beside = screen.get("firstBg")->stageBounds();
    EXPECT_FALSE(beside.intersects(left->stageBounds()));
    // The tip may open on either side, so the smaller of the two gaps counts: from the item's
    // right edge to the tip, or from the tip's right edge to the item.
    EXPECT_LT(std::min(std::abs(beside.left() - left->stageBounds().right()),
                       std::abs(left->stageBounds().left() - beside.right())),
              20);
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        screen.shot("npc-shop-full-tip-" + std::to_string(size.width), size);
    }
    player.tap(screen.get<MultipleIconSlot>("shopWindow/forSale")->items().front());
    EXPECT_FALSE(TipsCanvas::getInstance().visible()) << "the tip stayed through the next tap";
}

TEST_F(ShopsTest, TheHonourShopsSellForHonourInTheCareersList) {
    advance(600);
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kHonourShop);
    settle();
    player.within("dialogView").tapText("荣誉商店");
    settle();
    ASSERT_TRUE(screen.has("honorShopWindow"));
    screen.shot("honour-shop", {800, 480});
    player.within("honorShopWindow/大还丹").tap("buy");
    settle();
    EXPECT_TRUE(screen.shows("成功购买了1个大还丹"));
    EXPECT_EQ(role.record.zg_rongyu, 180);
    // Both orders go out before the exchange settles, and the 180 honour left cannot pay for two,
    // so a refusal has to come.
    player.within("honorShopWindow/高级武器灵石").tap("buy");
    player.within("honorShopWindow/高级武器灵石").tap("buy");
    settle();
    EXPECT_TRUE(screen.shows("您的荣誉不足"));

    bus().dispatchEvent(EventName::ZHUXIAN_HONOR_POP, kZhuXianShop);
    settle();
    ASSERT_TRUE(screen.has("zhuXianShopWindow"));
    // The move closes the honour shop but leaves the other window open. A player can thus still
    // order from a scene where buying is not allowed, and the refusal comes in answer to the
    // order.
    standin::moveToScene(role, 101, TilePoint{12, 22});
    settle();
    EXPECT_FALSE(screen.has("honorShopWindow"));
    EXPECT_TRUE(screen.has("zhuXianShopWindow"));
    player.within("zhuXianShopWindow/高级合成符").tap("buy");
    settle();
    EXPECT_TRUE(screen.shows("所在场景不能购买此物品"));
}

TEST_F(ShopsTest, TheMysteriousMerchantStandsOnTheSixthLayerOfTheArrayAndSellsHisStock) {
    constexpr int kTeleporter = 20204;
    constexpr int kSixthLayer = 1006;
    role.record.j_level = 45; // of 辟地阵
    advance(600);
    bus().dispatchEvent(EventName::SHOW_SHOP_VIEW, kMerchant + 1);
    settle();
    EXPECT_TRUE(screen.shows("神秘商店未开启")) << "the other three merchants are closed";
    EXPECT_FALSE(screen.has("mysteriousShopWindow"));

    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kTeleporter);
    settle();
    player.within("dialogView").tapText("花费元宝进入辟地阵六层");
    settle();
    player.tapText("是");
    // The scene is compared by its last four digits, so an id such as 21006 counts as layer 1006
    // too.
    ASSERT_TRUE(advanceUntil([&] { return role.sceneId() % 10000 == kSixthLayer; }, 20'000));
    // Being on the layer is not enough. The merchant is waited for separately, as his dialog is
    // opened next.
    ASSERT_TRUE(advanceUntil([&] { return screen.shows("神秘商人"); }, 20'000))
        << "the client calls the held-back merchant out there";
    EXPECT_EQ(role.record.z1_jin, 90) << "the jump's price";

    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kMerchant);
    settle();
    player.within("dialogView").tapText("神秘商店");
    settle();
    ASSERT_TRUE(screen.has("mysteriousShopWindow"));
    screen.shot("mysterious-shop", {800, 480});
    EXPECT_TRUE(screen.within("mysteriousShopWindow/pager").shows("1 / 2"));
    // The jump left 90 and the good costs 15, so 75 remain, in the record and in the window's own
    // line.
    player.within("mysteriousShopWindow/good20102").tap("buy");
    player.tapText("是");
    settle();
    EXPECT_EQ(role.record.z1_jin, 75) << "the good's price is gone";
    EXPECT_EQ(standin::countItems(role, 20102), 1) << "and the good is in the bag";
    EXPECT_TRUE(screen.within("mysteriousShopWindow/good20102").shows("剩余2件"));
    EXPECT_TRUE(screen.within("mysteriousShopWindow/ingots").shows("75"));
}

TEST_F(ShopsTest, AFashionOfTheOwnSexIsMadeFromDesignSheets) {
    constexpr int kDesignSheet = 28404;
    advance(600);
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kFashionShop);
    settle();
    player.within("dialogView").tapText("时装商店");
    settle();
    ASSERT_TRUE(screen.has("fashionShopWindow"));
    player.within("fashionShopWindow").tap("buy");
    settle();
    EXPECT_TRUE(screen.shows("请您购买时装制作图："));

    // The quick-buy gets the sheets from the mall on the spot, at their price in yuanbao.
    role.record.z1_jin = 200;
    // One tap on "more" raises the count to two sheets. They cost 2 * 68 = 136, which the
    // constructor's 100 would not cover, hence the 200 above.
    player.tap("buyAlert/more").tap("buyAlert/buy");
    player.tapText("确定");
    settle();
    EXPECT_EQ(standin::countItems(role, kDesignSheet), 2);
    EXPECT_EQ(role.record.z1_jin, 200 - 2 * 68);
    advance(3500);
    player.within("fashionShopWindow").tap("buy");
    settle();
    EXPECT_EQ(standin::countItems(role, kDesignSheet), 0);
    player.within("fashionShopWindow").tap("filter");
    settle();
    EXPECT_EQ(screen.findAll("fashionShopWindow/buy").size(), 8U);
    screen.shot("fashion-shop", {800, 480});
    player.within("fashionShopWindow/青云剑客装").tap("preview");
    settle();
    ASSERT_TRUE(screen.has("fashionPreview"));
    player.tap("fashionPreview/turnLeft");
    EXPECT_EQ(screen.get<ShiZhuangPreview>("fashionPreview")->angle(), 8);
    screen.shot("fashion-preview", {800, 480});
}

TEST_F(ShopsTest, TheSpecialShopsRefusalsAreToldByTheBag) {
    role.record.zg_rongyu = 0;
    advance(600);
    const std::pair<CCMD15020, const char*> refusals[] = {
        {{23001, 1, kHonourShop, 1}, "您的荣誉不足"},
        {{20102, 1, kZhuXianShop, 1}, "您的荣誉不足"},
        {{10904, 1, kFashionShop, 1}, "性别不符,无法购买"},
        {{20102, 1, kMerchant + 2, 1}, "商店还未开启"},
        {{20102, 9, kMerchant, 1}, "物品已经达到限购上限，不能购买"},
        {{12345, 1, kMerchant, 1}, "物品不存在"},
    };
    for (const auto& [order, text] : refusals) {
        send(15020, order);
        settle();
        EXPECT_TRUE(screen.shows(text)) << text;
        advance(3500);
    }

    // 10103 is the smith's id, and he does not stock the potion. 999 potions at 20 copper would
    // cost 19980 against the role's 1000.
    const std::pair<CCMD15071, const char*> npcRefusals[] = {
        {{10103, 1, {{kSmallPotion, 20}}}, "您要购买物品不存在"},
        {{kApothecary, 1, {{kSmallPotion, 0}}}, "购买物品失败"},
        {{kApothecary, 1, {{kSmallPotion, 999}}}, "您的资金不足"},
        {{kApothecary, 2, {{kSmallPotion, 1}}}, "您的背包容量不足"},
    };
    // The bag has no room for the whole loop, yet the first three rows expect other reasons.
    // Stock, count and money are therefore judged before room, and the last row is the one that
    // gets that far.
    role.state<standin::Inventory>().backpackCells = 0;
    for (const auto& [order, text] : npcRefusals) {
        send(15071, order);
        settle();
        EXPECT_TRUE(screen.shows(text)) << text;
        advance(3500);
    }
    send(15072, CCMD15072{{{424242, 1}}});
    settle();
    EXPECT_TRUE(screen.shows("出售物品失败"));
}

} // namespace
} // namespace korivan::test
