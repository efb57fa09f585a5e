#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/anniversary/AnniversaryBlessBoard.hpp"
#include "game/festivals/view/anniversary/BlessGoodsView.hpp"
#include "game/festivals/view/anniversary/BlessWordsItem.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan::test {
namespace {

class BlessBoard : public InWorld {
protected:
    AnniversaryBlessBoard& board() const { return *KaiFuActivityController::getInstance().blessBoard(); }

    // The event makes the board ask for the wishes, so the request is expected after it. The short
    // advance lets the reply reach the screen before a test looks.
    void open(std::vector<SCMD30016Node> wishes) {
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_BLESS_WORDSBOARD);
        server.expect(30016).reply(SCMD30016{.a_allBless = std::move(wishes)});
        advance(50);
    }

    // Each cell is named after its type id, for example blessGood31215, so the item must be on the
    // page that the picker opens with.
    void chooseDreamItem(int typeId) {
        player.tap("chooseBlessGood");
        player.tap("blessGood" + std::to_string(typeId) + "/wishBtn");
    }
};

TEST_F(BlessBoard, TheWishesOfEveryoneAreShownWithTheirNamesKeptAsText) {
    open({{.a_name = "<b>林月如</b>", .b_blesswords = "愿大家新年快乐", .c_goodId = 21600},
          {.a_name = "云无涯", .b_blesswords = "早日得到神驹", .c_goodId = 16004}});
    EXPECT_TRUE(board().isPop());
    EXPECT_EQ(board().wishes().size(), 2U);
    EXPECT_TRUE(screen.shows("<b>林月如</b>的祝福："));
    // The message carries only an item id; the board turns it into the item's name.
    EXPECT_TRUE(screen.shows("并希望获得：鳞羽"));
    screen.shot("festivals-blessBoard");
    // A second reply replaces the list instead of adding to it.
    open({});
    EXPECT_TRUE(board().wishes().empty());
}

TEST_F(BlessBoard, AWishIsPostedTrimmedWithItsDreamItem) {
    open({});
    chooseDreamItem(31215);
    EXPECT_FALSE(screen.has("blessGoodsView"));
    player.fill("blessInput", "  早日飞升  ");
    player.tap("sendBless");
    const auto wish = server.expect<CCMD30017>();
    EXPECT_EQ(wish.a_goodId, 31215);
    EXPECT_EQ(wish.b_blesswords, "早日飞升");
    wish.reply(SCMD30017{.a_result = 1});
    advance(50);
    EXPECT_TRUE(screen.shows("许愿成功"));
    EXPECT_EQ(board().input()->text(), "");
    // Success also drops the chosen item, so the next wish needs a new choice.
    EXPECT_TRUE(screen.within("blessBoard").shows("无"));
}

TEST_F(BlessBoard, TheClientRefusesEmptyAndIllegalWordsAndAsksForADreamItem) {
    open({});
    // The checks run in order: words first, then the filter, then the dream item. Each step here
    // passes one check more than the last.
    player.tap("sendBless");
    EXPECT_TRUE(screen.shows("请先输入祝福语句"));
    // The filter also catches full-width letters in mixed case.
    player.fill("blessInput", "我是ｇＭ");
    player.tap("sendBless");
    EXPECT_TRUE(screen.shows("输入的祝福语句含有非法字符"));
    player.fill("blessInput", "心想事成");
    player.tap("sendBless");
    EXPECT_TRUE(screen.shows("您还没有选择祈愿物品，是否选择祈愿物品？"));
    player.tapText("否");
    server.expectNone(30017);
    EXPECT_EQ(board().input()->text(), "心想事成");

    // Three spaces count as entered words here, and the trimming then leaves an empty string to
    // send.
    player.fill("blessInput", "   ");
    chooseDreamItem(21600);
    player.tap("sendBless");
    EXPECT_EQ(server.expect<CCMD30017>().b_blesswords, "");
}

TEST_F(BlessBoard, ThePickerShowsTenItemsAndThenFive) {
    open({});
    player.tap("chooseBlessGood");
    const BlessGoodsView& picker = *KaiFuActivityController::getInstance().blessGoodView();
    ASSERT_EQ(picker.cells().size(), 10U);
    EXPECT_EQ(picker.cells().front()->typeId(), 31215);
    screen.shot("festivals-blessGoods");
    // The page change is raised directly with page 2. It rebuilds the cells, 10 and then 5, so 15
    // items in all.
    screen.within("blessGoodsView").get<CustomPages>()->dispatchEvent(CustomPages::PAGES_CHANGE, 2);
    ASSERT_EQ(picker.cells().size(), 5U);
    EXPECT_EQ(picker.cells().back()->typeId(), 21704);
}

TEST_F(BlessBoard, ClosingForgetsTheChoice) {
    open({});
    chooseDreamItem(21600);
    player.fill("blessInput", "花好月圆");
    player.tap("blessCloseBtn");
    EXPECT_FALSE(board().isPop());
    EXPECT_EQ(board().input()->text(), "");
}

class BlessBoardWithStandIn : public BeforeStandIn {
protected:
    // The level is set before enterWorld, so the client enters with it.
    BlessBoardWithStandIn() { role.record.j_level = 40; }
};

TEST_F(BlessBoardWithStandIn, AWishIsPostedAndShowsOnTheBoard) {
    enterWorld();
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_BLESS_WORDSBOARD);
    advance(300);
    EXPECT_TRUE(screen.shows("愿桃源村岁岁平安"));
    player.tap("chooseBlessGood").tap("blessGood21600/wishBtn");
    player.fill("blessInput", "愿天下有情人终成眷属").tap("sendBless");
    advance(300);
    EXPECT_TRUE(screen.shows("许愿成功"));
    // The list is asked for again, which shows that the server kept the wish.
    player.tap("refreshBless");
    advance(300);
    EXPECT_TRUE(screen.shows("愿天下有情人终成眷属"));
    // The item is chosen anew, so the refusal can only be about the second wish.
    player.fill("blessInput", "再许一个")
        .tap("chooseBlessGood")
        .tap("blessGood21600/wishBtn")
        .tap("sendBless");
    advance(300);
    EXPECT_TRUE(screen.shows("您已经许过愿了亲"));
}

} // namespace
} // namespace korivan::test
