/*
 * Exercises the hiring board and its publishing window from both sides: taking and deleting
 * offers, and putting up an offer with a fee, a term and rewards from the bag. The board is filled
 * by the reply to 30400, and the publisher opens from it with quests and a bag that must be in
 * place beforehand. The item stacks, the count chooser and the reward slots pass the same goods
 * among them, so the tests follow the numbers from one to the next and at last into the request.
 */
#include "game/quests/events.hpp"
#include "game/quests/hireRecords.hpp"
#include "game/quests/questFixtures.hpp"
#include "harness/items.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan::test {
namespace {

constexpr int kStranger = 9001;
constexpr int kCrystal = 21100;
constexpr int kCharm = 20100;

class HireTest : public WithQuestLists {
protected:
    // The quest id is 500 plus the index, so the two numbers cannot be mixed up in a request. An
    // acceptor other than 0 also sets the taken flag.
    static SCMD30400Node offer(int index, int employer = kStranger, int level = 30, int acceptor = 0) {
        return {index,
                employer,
                500 + index,
                "差事" + std::to_string(index),
                level,
                12,
                acceptor != 0 ? 1 : 0,
                kCrystal,
                2,
                0,
                0,
                1,
                30000,
                acceptor,
                0,
                1500};
    }

    void openBoard(const std::vector<SCMD30400Node>& offers = {}) {
        raise(EventName::HIRE_OPEN_VIEW);
        // The last two numbers are the offers accepted today and the daily limit, shown as 2/3.
        server.expect(30400).reply(SCMD30400{offers, 1, 3, 2, 3});
    }

    /// With a dungeon quest of level 40, two stacks of crystals, a charm, and two items that do not qualify.
    void openPublisher() {
        TaskList quest = questOf(600, {{}}, QuestType::kDaily);
        quest.c2_smallType = QuestSmallType::kDungeon;
        quest.b_level = 40;
        list({quest});
        // The goods that qualify become stack0 with 3 crystals, stack1 with 10 and stack2 with the
        // charm. The charm with bind 2 and the potion get no stack, so stack3 must not exist.
        stockBag(server, {{.id = 1, .typeId = kCrystal, .count = 3},
                          {.id = 2, .typeId = kCrystal, .count = 10},
                          {.id = 3, .typeId = kCharm},
                          {.id = 4, .typeId = kCharm, .bind = 2},
                          {.id = 5, .typeId = SampleGoods::kRedPotion}});
        openBoard();
        player.tapText("发布雇佣");
    }

    // For a stack of several items, where the tap opens the chooser. The single charm goes in by a
    // plain tap without it.
    void choose(const std::string& stack, std::string_view count) {
        player.tap(stack).fill("countChooser/count", count).within("countChooser").tapText("确定");
    }

    // The chooser has a button with the same label, so the search is kept to the publisher.
    void confirm() { player.within("hirePublisher").tapText("确定"); }
    std::string field(std::string_view name) const { return screen.get<CustomTextInput>(name)->text(); }
};

TEST_F(HireTest, TheBoardSortsOffersAndShowsOnlyTheButtonsThatApply) {
    openBoard({offer(1, kStranger, 31), offer(2, kStranger, 30, 9002), offer(3), offer(4, role.d_id),
               offer(5, kStranger, 30, role.d_id), offer(6, kStranger, 31), offer(7, kStranger, 31),
               offer(8)});
    EXPECT_TRUE(screen.shows("今日已接受雇佣任务数： 2/3"));
    EXPECT_TRUE(screen.within("ownOffers").shows("差事5"));
    // Offers 2 and 5 are taken, 4 is the role's own, and 1, 6 and 7 ask for level 31. The one
    // button in sight belongs to offer 3, as the request below shows.
    EXPECT_EQ(screen.within("offers").findByText("接受").size(), 1U);
    screen.shot("quests-hire-board");
    player.within("offers").tapText("接受");
    // The answer is about the offer that was asked about, whatever its row shows by then.
    server.push(30400, SCMD30400{{offer(11), offer(12), offer(13), offer(14), offer(15), offer(16),
                                  offer(4, role.d_id)}});
    player.tapText("确定");
    // Index 3 and quest 0x01F7, which is 503 = 500 + 3; the list pushed in between no longer holds
    // this offer.
    EXPECT_EQ(server.expect(30402).body(), (Bytes{0, 0, 0, 3, 0, 0, 1, 0xF7}));
    server.push(30402, SCMD30402{112});
    EXPECT_TRUE(screen.showsExactly("您的背包空间不足，不能接!"));

    player.tapText("下一页").tapText("下一页");
    EXPECT_TRUE(screen.shows("已经是最后一页"));
    EXPECT_TRUE(screen.within("offers").shows("差事16"));
    player.tapText("已发雇佣任务").tapText("删除").tapText("确定");
    // Offer 4 is the one that the role itself put up, so it is the one to delete from the role's
    // own list.
    EXPECT_EQ(server.expect<CCMD30403>().index, 4);
    advance(4000);
    player.tapText("雇佣规则说明");
    screen.shot("quests-hire-rules");
    player.tapText("确 定");
    EXPECT_FALSE(screen.has("chooseAlert"));
}

TEST_F(HireTest, AnOfferCarriesItsTermAndItsTwoNewestRewards) {
    openPublisher();
    EXPECT_EQ(field("fee"), "14000");
    EXPECT_FALSE(screen.has("stack3"));
    player.tap("term").tapText("24");
    // The fee follows the term: 24 makes it 56000, four times the 14000 at the start.
    EXPECT_EQ(field("fee"), "56000");
    choose("stack0", "1");
    player.tap("stack2");
    // There is room for two rewards, so this third one pushes out the oldest. The crystal taken
    // first goes back and stack0 reads 3 again, while stack1 keeps 10 - 4 = 6.
    choose("stack1", "4");
    EXPECT_EQ(screen.textOf("stack0"), "3");
    EXPECT_EQ(screen.textOf("stack1"), "6");
    player.fill("amount", "500");
    screen.shot("quests-hire-publish");
    confirm();
    // Quest 0x0258 = 600 and term 24, then the rewards with the newest first: four of 0x526C =
    // 21100, the crystal, and one of 0x4E84 = 20100, the charm. The last four bytes are the money,
    // 0x01F4 = 500.
    EXPECT_EQ(server.expect(30401).body(), (Bytes{0, 0, 2,    0x58, 0, 24, 0, 0, 0x52, 0x6C, 0, 4,
                                                  0, 0, 0x4E, 0x84, 0, 1,  0, 1, 0,    0,    1, 0xF4}));
    EXPECT_FALSE(screen.has("hireFilter"));
}

TEST_F(HireTest, TheChooserKeepsToItsStackAndClosesWithItsWindow) {
    openPublisher();
    // One more than the stack holds. The chooser stays open and sets its field to 10, so the next
    // confirmation takes the whole stack.
    choose("stack1", "11");
    EXPECT_TRUE(screen.shows("选择数量大于您拥有的数量！"));
    EXPECT_EQ(field("count"), "10");
    advance(4000);
    screen.shot("quests-hire-count");
    player.within("countChooser").tapText("确定");
    EXPECT_EQ(screen.textOf("stack0"), "3");
    player.tap("reward1");
    // Goods taken back join the first stack of their type rather than the one they came from: 3 +
    // 10 = 13.
    EXPECT_EQ(screen.textOf("stack0"), "13");

    // The tap opens the chooser again, and cancelling the publisher must not leave it behind.
    player.tap("stack0").within("hirePublisher").tapText("取消");
    EXPECT_FALSE(screen.has("countChooser"));
}

// The board's close button, in sight beside the publisher and its filter, closes all three; a press on the
// board leaves the two in front of it. Before, the publisher was modal and the button did nothing.
TEST_F(HireTest, TheBoardsCloseButtonTakesThePublisherAndTheFilterWithIt) {
    openPublisher();
    ASSERT_TRUE(screen.has("hirePublisher"));
    ASSERT_TRUE(screen.has("hireFilter"));
    const Ref<PopContainer> board = screen.get<PopContainer>("hireBoard");
    player.tap(board->closeBtn);
    EXPECT_FALSE(screen.has("hireBoard"));
    EXPECT_FALSE(screen.has("hirePublisher"));
    EXPECT_FALSE(screen.has("hireFilter"));

    openPublisher();
    // Its lower right corner, clear of the two.
    const Rect bounds = board->stageBounds();
    player.tap(Point(bounds.right() - 20, bounds.bottom() - 20));
    const Ref<DisplayObjectContainer> layer = board->parent();
    ASSERT_TRUE(layer);
    // A higher child index is drawn later and so lies in front. All three windows must share the
    // layer for the numbers to be comparable.
    const auto depthOf = [&](const char* name) { return layer->getChildIndex(screen.get(name)); };
    EXPECT_GT(depthOf("hirePublisher"), depthOf("hireBoard"));
    EXPECT_GT(depthOf("hireFilter"), depthOf("hireBoard"));
}

TEST_F(HireTest, UnsoundOffersAreRefused) {
    openPublisher();
    confirm();
    EXPECT_TRUE(screen.shows("您必须放入一种奖励"));
    // This is 2^32 + 5, which would wrap to 5 in 32 bits and look like a fair sum, so the limit
    // has to be applied to the full number.
    player.fill("amount", "4294967301");
    confirm();
    EXPECT_TRUE(screen.shows("金钱奖励数额过大"));
    // The one quest listed is a dungeon quest, so this kind has nothing to offer and the fee falls
    // to 0.
    player.tap("kind").tapText("帮派任务");
    EXPECT_EQ(field("fee"), "0");
    confirm();
    EXPECT_TRUE(screen.shows("您无可雇佣的任务"));
    // Stands for all three refusals above: none of them may have reached the server.
    server.expectNone(30401);

    player.within("hirePublisher").tapText("取消");
    // One level short of 30, so the button gives the message and neither the publisher nor its
    // filter opens.
    role.j_level = 29;
    pushRole();
    player.tapText("发布雇佣");
    EXPECT_TRUE(screen.shows("30级以上才能发布委托！"));
    EXPECT_FALSE(screen.has("hireFilter"));
}

} // namespace
} // namespace korivan::test
