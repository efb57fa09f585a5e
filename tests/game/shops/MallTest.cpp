#include "core/GameDispatcher.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/quiz/records.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/shops/view/DressUpPreview.hpp"
#include "game/shops/view/GoodView.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"

namespace korivan::test {
namespace {

constexpr int kHorn = 28013;
constexpr int kWeaponStone = 21101;
/// Listed by no tab of the mall.
constexpr int kOrb = 32000;

/// A role of level 36 with some ingots, in the city.
class MallTest : public WithStandIn {
protected:
    // Level 36 is past the mall's limit of 30, and the 100 ingots are the starting sum for the
    // prices checked below.
    MallTest() {
        role.record.j_level = 36;
        role.record.z1_jin = 100;
        role.record.z2_yin = 50;
        role.record.a_mapId = 300;
        role.record.b_x = 16;
        role.record.c_y = 33;
    }

    // It does not check that the window has opened, so the test of a role below the limit can use
    // it too.
    void openMall() {
        advance(600);
        player.tap("UI_people");
        advance(400);
        player.tap("__btn_9_mall");
        settle();
    }
};

TEST_F(MallTest, AHotGoodIsBoughtAfterTheQuestion) {
    // The role may hold some horns already, so the purchase is measured against this count.
    const int horns = standin::countItems(role, kHorn);
    openMall();
    ASSERT_TRUE(screen.has("mallWindow"));
    screen.shot("mall-hot", {800, 480});
    player.within("mallWindow/good28013").tap("buy");
    EXPECT_TRUE(screen.shows("确定购买 1个 传音符，共消费5元宝"));
    player.tapText("是");
    settle();
    EXPECT_TRUE(screen.shows("购买成功！"));
    EXPECT_EQ(standin::countItems(role, kHorn), horns + 1);
    EXPECT_EQ(role.record.z1_jin, 95);
    EXPECT_TRUE(screen.within("mallWindow/glod").shows("95"));
}

TEST_F(MallTest, AQuizSummaryThatArrivesWaitsUntilThePurchaseIsAnswered) {
    const int horns = standin::countItems(role, kHorn);
    openMall();
    player.within("mallWindow/good28013").tap("buy");
    // The summary arrives while the question is open. Were it to take the question's place, the
    // tap on 是 below would no longer make the purchase.
    role.push(37009, SCMD37009{.a_num = 12, .b_score = 150, .c_exp = 7500, .d_spirit = 300});
    advance(300);
    EXPECT_TRUE(screen.shows("确定购买 1个 传音符，共消费5元宝")) << "the question stays";
    EXPECT_FALSE(screen.shows("答题结束，答对：12题；得分：150；\n获得经验：7500；获得灵力：300。"));
    player.tapText("是");
    settle();
    EXPECT_EQ(standin::countItems(role, kHorn), horns + 1) << "the purchase is made";
    EXPECT_TRUE(screen.shows("答题结束，答对：12题；得分：150；\n获得经验：7500；获得灵力：300。"))
        << "then its turn";
    screen.shot("mall-quiz-summary-after-purchase");
}

TEST_F(MallTest, TheCountOfTheStepperIsBoughtAndTooFewIngotsAreRefusedBeforeSending) {
    const int stones = standin::countItems(role, kWeaponStone);
    openMall();
    // The stepper starts at 1, so two taps make 3 pieces at 10 ingots each.
    player.within("mallWindow/good21101").tap("plus").tap("plus");
    player.within("mallWindow/good21101").tap("buy");
    EXPECT_TRUE(screen.shows("确定购买 3个 中级武器灵石，共消费30元宝"));
    player.tapText("是");
    settle();
    EXPECT_EQ(standin::countItems(role, kWeaponStone), stones + 3);

    role.record.z1_jin = 0;
    // The client has to be told of the empty purse, since it is the client that refuses here,
    // before any question is asked.
    standin::sendHealthAndMoney(role);
    // The event toggles the mall: the first closes the open window, the second opens it afresh.
    bus().dispatchEvent(EventName::SHOW_UI_MALL, std::nullopt);
    bus().dispatchEvent(EventName::SHOW_UI_MALL, std::nullopt);
    settle();
    player.within("mallWindow/good21101").tap("buy");
    EXPECT_TRUE(screen.shows("您的元宝不足，请充值后再购买。"));
}

TEST_F(MallTest, TheOpeningEventTogglesAndChoosesATabAndTheVipTabNeedsAHalfYearCard) {
    advance(600);
    bus().dispatchEvent(EventName::SHOW_UI_MALL, std::nullopt);
    settle();
    EXPECT_FALSE(screen.has("mallWindow/p_5"));
    // With the mall open, even an event that names a tab closes it; the tab counts when the event
    // opens the window, as with 3 below.
    bus().dispatchEvent(EventName::SHOW_UI_MALL, 2);
    settle();
    EXPECT_FALSE(screen.has("mallWindow"));
    bus().dispatchEvent(EventName::SHOW_UI_MALL, 3);
    settle();
    EXPECT_TRUE(screen.has("mallWindow/good28201"));
    EXPECT_FALSE(screen.has("mallWindow/good28620"))
        << "a ban hides its good after its last second as well as before its first";
    EXPECT_EQ(screen.findAll<GoodView>().size(), 7U) << "the drug 31021 is listed but not drawn";

    role.record.zp1_vipLevel = 3;
    // The card's end is given as a point in time, here an hour ahead of the server's clock, not as
    // a length.
    role.record.zp2_vipRemainTime = standIn.seconds() + 3600;
    standin::sendRecord(role);
    settle();
    // The window is closed and reopened so that it is built with the new card, after which the
    // fifth tab is there to tap.
    bus().dispatchEvent(EventName::SHOW_UI_MALL, std::nullopt);
    bus().dispatchEvent(EventName::SHOW_UI_MALL, std::nullopt);
    settle();
    player.tap("mallWindow/p_5");
    settle();
    EXPECT_TRUE(screen.has("mallWindow/good28602"));
}

// 常用道具 lists the league's three drugs last, which the mall does not draw. They keep their places on a
// page, but make none of their own.
TEST_F(MallTest, TheDrugsThatTheMallDoesNotDrawMakeNoPageOfTheirOwn) {
    openMall();
    player.tap("mallWindow/p_3");
    settle();
    // Seven goods are drawn and two drugs hold places, which makes nine places to a page.
    EXPECT_EQ(screen.findAll<GoodView>().size(), 7U) << "two drugs take places on the first page";
    EXPECT_TRUE(screen.within("mallWindow/pager").shows("1 / 1")) << "the third drug alone is no page";
    screen.shot("mall-everyday", {800, 480});

    // A good listed after them comes on the next page, after the third drug's place.
    role.push(15013, SCMD15013{.a_shopSort = 1, .b_shopType = 4, .c_shopGoods = {{.a_typeID = kOrb}}});
    settle();
    // The third drug has the tenth place and the orb the eleventh, so the second page now exists
    // and shows one good.
    EXPECT_TRUE(screen.within("mallWindow/pager").shows("1 / 2"));
    player.tap("mallWindow/pager/btn_pageNext");
    settle();
    EXPECT_EQ(screen.findAll<GoodView>().size(), 1U);
    EXPECT_TRUE(screen.has("mallWindow/good" + std::to_string(kOrb)));
}

TEST_F(MallTest, BelowLevelThirtyTheMallStaysShut) {
    // One level short of the limit. The changed record is sent before the mall button is tapped.
    role.record.j_level = 29;
    standin::sendRecord(role);
    openMall();
    EXPECT_FALSE(screen.has("mallWindow"));
    EXPECT_TRUE(screen.shows("玩家等级达到30级开启商城功能！"));
}

TEST_F(MallTest, TheFashionTabDressesTheFigureAndItsFashionsAreMadeFromDesignSheets) {
    openMall();
    player.tap("mallWindow/p_2");
    settle();
    player.within("mallWindow/good10901").tap("picture");
    settle();
    const auto preview = screen.get<DressUpPreview>("dressUp");
    EXPECT_EQ(preview->bodyId(), 10901);
    EXPECT_TRUE(preview->isDressed());
    player.within("mallWindow/good16000").tap("picture");
    // The figure starts at angle 1, as the last test checks, and stands at 3 after this turn.
    player.tap("mallWindow/turnRight");
    settle();
    EXPECT_TRUE(preview->isMounted());
    EXPECT_EQ(preview->angle(), 3);
    screen.shot("mall-fashion", {800, 480});
    // A second tap on the same picture takes the fashion off again.
    player.within("mallWindow/good10901").tap("picture");
    EXPECT_FALSE(preview->isDressed());

    // Fashions are paid for with design sheets. The shortage is told after the question has been
    // confirmed, unlike a lack of ingots, which stops the purchase before it.
    player.within("mallWindow/good10901").tap("buy");
    EXPECT_TRUE(screen.shows("确定购买 1个 青云剑客装，共需要3张时装制作图"));
    player.tapText("是");
    settle();
    EXPECT_TRUE(screen.shows("时装制作图数量不足，无法购买此物品。"));
}

TEST_F(MallTest, ASearchListsWhatItFindsAndTellsWhenItFindsNothing) {
    openMall();
    player.fill("mallWindow/searchInput", "还魂").tap("mallWindow/search");
    settle();
    EXPECT_TRUE(screen.has("mallWindow/good28400"));
    EXPECT_TRUE(screen.has("mallWindow/good28401"));
    EXPECT_EQ(screen.get<CustomTextInput>("mallWindow/searchInput")->textField()->defaultTextFormat().align,
              TextAlign::Left)
        << "the words typed start at the box's left, as in the game's other text boxes";
    // A lit tab button has more children than an unlit one. The first tab serves as the measure,
    // so this works while that tab is not lit itself.
    const auto lit = [&](int tab) {
        return screen.get<CustomButton>("mallWindow/p_" + std::to_string(tab))->numChildren() >
               screen.get<CustomButton>("mallWindow/p_1")->numChildren();
    };
    player.tap("mallWindow/p_4");
    settle();
    ASSERT_TRUE(lit(4));
    // Results belong to no tab, so a search puts out the light of the tab that was open; tapping
    // the tab lights it again.
    player.fill("mallWindow/searchInput", "还魂").tap("mallWindow/search");
    settle();
    EXPECT_TRUE(screen.has("mallWindow/good28400"));
    EXPECT_FALSE(lit(4));
    screen.shot("mall-search", {800, 480});
    player.tap("mallWindow/p_4");
    settle();
    EXPECT_TRUE(lit(4));
    player.fill("mallWindow/searchInput", "龙").tap("mallWindow/search");
    settle();
    EXPECT_TRUE(screen.shows("没有找到相关物品。"));
    EXPECT_TRUE(screen.within("mallWindow").findAll<GoodView>().empty())
        << "the tab's goods are not left listed as if the search had found them";
    EXPECT_FALSE(lit(4));

    // The empty search above started from a tab's goods; this one starts from an earlier search's
    // finds, which must be cleared just the same.
    player.fill("mallWindow/searchInput", "还魂").tap("mallWindow/search");
    settle();
    ASSERT_TRUE(screen.has("mallWindow/good28400"));
    player.fill("mallWindow/searchInput", "龙").tap("mallWindow/search");
    settle();
    EXPECT_TRUE(screen.within("mallWindow").findAll<GoodView>().empty()) << "nor the last search's finds";
    screen.shot("mall-search-nothing", {800, 480});
}

TEST_F(MallTest, TheFlashSaleSellsOnePieceAndRefusesWhatIsSoldOut) {
    openMall();
    // The sold-out piece is refused at once, with no question to answer.
    player.within("mallWindow/sale1").tap("buy");
    EXPECT_TRUE(screen.shows("该优惠道具已被抢购完。"));
    EXPECT_EQ(screen.textOf("mallWindow/sale0/stock"), "剩余数量：5");
    player.within("mallWindow/sale0").tap("buy");
    EXPECT_TRUE(screen.shows("确定购买  1 个 玫瑰花束，共消费3元宝"));
    player.tapText("是");
    settle();
    // One piece at 3 ingots: 100 - 3 = 97.
    EXPECT_EQ(role.record.z1_jin, 97);
    EXPECT_EQ(screen.textOf("mallWindow/sale0/stock"), "剩余数量：4") << "the stock follows the purchase";
}

TEST_F(MallTest, TheFlashSaleCountsDownFromItsStartAcrossOpenings) {
    // Finds the countdown by its colon among the sale's texts. Without one it returns an empty
    // string, in which the searches below find nothing, so the test fails.
    const auto timeLeft = [&] {
        for (const std::string& text : screen.within("mallWindow/sale0").texts()) {
            if (text.find(':') != std::string::npos) {
                return text;
            }
        }
        return std::string();
    };
    openMall();
    const std::string first = timeLeft();
    // The sale runs for two hours, and opening the mall takes some seconds of them; anything from
    // 01:59:50 to 01:59:59 passes.
    EXPECT_NE(first.find("01:59:5"), std::string::npos) << first;
    player.tap("mallWindow/closeBtn");
    // Ten minutes pass with the window closed, and they must be missing from the countdown
    // afterwards: 01:59 becomes 01:49.
    advance(10 * 60 * 1000);
    bus().dispatchEvent(EventName::SHOW_UI_MALL, std::nullopt);
    settle();
    EXPECT_NE(timeLeft().find("01:49:"), std::string::npos) << timeLeft();
    screen.shot("mall-flash-sale", {800, 480});
}

TEST_F(MallTest, EachRefusalOfTheServerHasItsText) {
    role.record.z1_jin = 1000;
    openMall();
    // The order of the rows matters, because purchases add up: the same order for 28040 succeeds
    // once and is then refused, and so it goes with 28620.
    const std::pair<CCMD15020, const char*> refusals[] = {
        {{28040, 1, 1, 1}, "购买成功！"},
        {{28040, 1, 1, 1}, "每个角色只能购买一次！"},
        {{28042, 2, 1, 4}, "物品只能购买一个！"},
        {{28620, 1, 1, 4}, "购买成功！"},
        {{28620, 1, 1, 4}, "一天只能购买一个！"},
        {{99999, 1, 1, 4}, "购买失败，物品不存在！"},
        {{28602, 1, 1, 3}, "元宝不足，请充值！"},
        {{28045, 9, 1, 7}, "购买失败！无法携带更多！"},
        {{10902, 1, 1, 9}, "时装制作图数量不足，无法购买此物品。"},
        {{23203, 1, 1, 6}, "购买失败！无法携带更多！"},
    };
    for (const auto& [order, text] : refusals) {
        // The order goes onto the bus directly, past the window's buttons and its question, so
        // that the answer shown is the server's.
        bus().dispatchEvent(EventName::BUY_GOOD, {.id = order.a_id,
                                                  .num = order.b_num,
                                                  .mallType = order.c_shopID,
                                                  .mallSubType = order.d_shopTypeID});
        settle();
        EXPECT_TRUE(screen.shows(text)) << text;
        // Some rows expect the same text, so the last message is given time to go before the next
        // order; otherwise it could pass for the new answer.
        advance(3500);
    }
    // With no cells in the backpack, a purchase has nowhere to go.
    role.state<standin::Inventory>().backpackCells = 0;
    bus().dispatchEvent(EventName::BUY_GOOD, {.id = 28401, .num = 1, .mallType = 1, .mallSubType = 4});
    settle();
    EXPECT_TRUE(screen.shows("背包已滿！"));
}

TEST_F(MallTest, TheFittingRoomOpensOnTheOwnFigureFacingTheViewer) {
    openMall();
    player.tap("mallWindow/p_2");
    settle();
    const auto body = screen.get<ArtClip>("dressUp/body");
    EXPECT_EQ(screen.get<DressUpPreview>("dressUp")->angle(), 1);
    // A width above 0 shows that the figure has a picture and is not an empty clip.
    EXPECT_GT(body->width(), 0);
}

} // namespace
} // namespace korivan::test
