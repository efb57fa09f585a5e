#include "BagFixture.hpp"
#include "formats/Xml.hpp"
#include "game/bag/ClothesRoomManage.hpp"
#include "game/bag/view/ClothesPreView.hpp"
#include "game/bag/view/ClothesRoomView.hpp"
#include "game/bag/view/clothesItems.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/records.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"
#include "ui/StageProxy.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

constexpr int kSwordsmanOutfit = 10901;
constexpr int kButterfly = 10971;

// The mall look 10901 sits between two activity looks, so a list in document order would fail the
// mall-first check. The entries for career 2 and for sex 2 must be dropped, while the one with
// career 6 and sex 3 has to appear. An item's type is one above its tab: type 3 is read through
// tab 2.
constexpr std::string_view kCatalogue = R"(<root>
  <item career="1" sex="1" type="1">
    <clothes typeid="10902" gettype="活动获取" name="甲衣"/>
    <clothes typeid="10901" gettype="商城购买" name="乙衣"/>
    <clothes typeid="10903" gettype="活动获取" name="丙衣"/>
  </item>
  <item career="2" sex="1" type="1"><clothes typeid="10904" gettype="商城购买" name="他职"/></item>
  <item career="1" sex="2" type="1"><clothes typeid="10905" gettype="商城购买" name="女装"/></item>
  <item career="6" sex="3" type="3"><clothes typeid="10971" gettype="活动获取" name="灵蝶"/></item>
</root>)";

class FashionTest : public BagFixture {
protected:
    static ClothesRoomManage& model() { return ClothesRoomManage::getInstance(); }

    // The event comes first because it sends the 15142 that the reply answers.
    void open(std::vector<SCMD15142Node> activated) {
        bus().dispatchEvent(EventName::SHOW_UI_ClothesRoom);
        server.expect(15142).reply(SCMD15142{std::move(activated)});
        advance(400);
    }
    void offer(const std::vector<int>& typeIds) {
        SCMD15013 reply{.a_shopSort = 1, .b_shopType = 10};
        for (const int typeId : typeIds) {
            reply.c_shopGoods.push_back({.a_typeID = typeId});
        }
        server.push(15013, reply);
    }
    // A plus marks an activated look, as in "丙衣+". std::get throws if the tab holds another kind
    // of entry.
    static std::vector<std::string> looksOf(int tab) {
        std::vector<std::string> looks;
        for (const ClothesEntry& entry : model().getGoodsByType(tab)) {
            const auto& look = std::get<ClothesItemVO>(entry);
            looks.push_back(look.clothesName + (look.activation != 0 ? "+" : ""));
        }
        return looks;
    }
};

TEST_F(FashionTest, TheRoleSeesItsOwnLooksMallFirstAndActivationsStay) {
    model().parseXMLList(Xml::parse(kCatalogue).children("item"));
    // Only a pair whose type and id both fit a listed look counts: {1, 10903} marks 丙衣, but {2,
    // 10901} leaves 乙衣 unmarked because that look is of type 1. 10904 belongs to another career.
    model().createData({{1, 10903}, {1, 10904}, {2, 10901}, {3, kButterfly}});
    // An empty list must not clear the marks set just before.
    model().createData({});
    EXPECT_THAT(looksOf(0), ElementsAre("乙衣", "甲衣", "丙衣+"));
    EXPECT_THAT(looksOf(1), ElementsAre());
    EXPECT_THAT(looksOf(2), ElementsAre("灵蝶+"));

    open({});
    EXPECT_EQ(screen.findAll<ClothesPanelItem>().size(), 2U);
    // Three looks at two to a page make two pages.
    EXPECT_TRUE(screen.shows("1 / 2"));
    player.tapText("时装武器");
    EXPECT_TRUE(screen.shows("您的衣橱现在还是空的哦！"));
    screen.shot("fashion_empty");
}

TEST_F(FashionTest, AnActivatedLookCanBePutOnAndAnyPreviewed) {
    open({{1, kSwordsmanOutfit}});
    player.tapText("换装");
    const auto order = server.expect<CCMD15143>();
    EXPECT_EQ(order.a_type, 1);
    EXPECT_EQ(order.b_typeId, kSwordsmanOutfit);
    order.reply(SCMD15143{1});
    // A successful change makes the client ask for the worn items again.
    EXPECT_EQ(server.expect<CCMD15017>().a_location, BagId::kWorn);

    advance(4000);
    player.tapText("时装挂饰");
    EXPECT_TRUE(screen.shows("未激活"));
    player.tapText("预览").tapText("时装衣服");
    advance(400);
    EXPECT_TRUE(screen.has("clothesPreview"));
    screen.shot("fashion");
}

TEST_F(FashionTest, TheShopAsksForItsOffersOnceAndListsThemById) {
    openBag();
    open({});
    player.tapText("个性热卖");
    advance(1000);
    player.tapText("个性热卖");
    offer({1});
    EXPECT_EQ(server.expect<CCMD15013>().b_shopType, 10);
    // Two taps came before any offer arrived, yet only one request went out.
    server.expectNone(15013);

    offer({kButterfly, 10961, 1, 10902, kSwordsmanOutfit});
    advance(400);
    screen.shot("fashion_shop");
    const auto cells = screen.findAll<MallClothesItem>();
    // Five offers give four cells. Id 1 would sort first, but the first cell buys 10901, which was
    // offered last, so the order follows the ids and not the arrival.
    ASSERT_EQ(cells.size(), 4U);
    player.within(cells.front()).tapText("购买");
    EXPECT_EQ(server.expect<CCMD15020>().a_id, kSwordsmanOutfit);
}

TEST_F(FashionTest, TheWardrobeIsShutAcrossServersAndAsksForItsLooksAtEveryToggle) {
    auto& league = ServerGymkManager::getInstance();
    league.state = ServerGymkManager::kInLeague;
    bus().dispatchEvent(EventName::SHOW_UI_ClothesRoom);
    EXPECT_TRUE(screen.shows(league.message));
    EXPECT_FALSE(screen.has<ClothesRoomView>());
    server.expectNone(15142);
    // The state must be put back, or the wardrobe would stay shut for the rest of the test.
    league.state = ServerGymkManager::kLeftLeague;

    bus().dispatchEvent(EventName::OPEN_CLOTHES_ROMM_VIEW, kButterfly);
    const auto preview = screen.get<ClothesPreView>();
    EXPECT_NEAR(preview->x() + preview->width() / 2, StageProxy::width() / 2, 1);
    EXPECT_NEAR(preview->y() + preview->height() / 2, StageProxy::height() / 2, 1);
    preview->setIsPop(false);

    open({});
    EXPECT_TRUE(screen.has<ClothesRoomView>());
    bus().dispatchEvent(EventName::SHOW_UI_ClothesRoom);
    // The toggle that closes the window sends the request too, and does so before the closing has
    // run its time.
    server.expect(15142);
    advance(400);
    EXPECT_FALSE(screen.has<ClothesRoomView>());
}

class FashionOnStandIn : public WithStandIn {};

TEST_F(FashionOnStandIn, WearingAFashionShowsAndActivatesItsLook) {
    standin::giveItems(role, kButterfly);
    advance(100);
    // The result is dereferenced at once, so the item must have reached the client's store during
    // the wait above.
    const int id = GoodsListManage::getInstance().getGoodsByType(kButterfly)->id;
    CustomSocket::getInstance().sendMessage(15030, CCMD15030{.a_id = id});
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_ClothesRoom);
    advance(500);
    EXPECT_EQ(ownRole().strap(), kButterfly);

    player.tapText("时装挂饰").tapText("换装");
    advance(100);
    EXPECT_TRUE(screen.showsExactly("成功"));

    player.tapText("个性热卖");
    advance(100);
    EXPECT_TRUE(screen.shows("霓裳羽衣"));
}

} // namespace
} // namespace korivan::test
