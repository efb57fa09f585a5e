/*
 * Tests the mall's data without any window: prices read from a template's text, the order and
 * hiding of goods in a tab, and the lists for search and fast buying. Goods are fed straight into
 * the shared MallModel under a tab key, and the results are mostly compared as lists of ids.
 */
#include "game/shops/MallModel.hpp"
#include "game/shops/Good.hpp"
#include "harness/ClientTest.hpp"

namespace korivan::test {
namespace {

class MallModelTest : public ClientTest {
protected:
    MallModel& model = MallModel::getInstance();

    static std::vector<int> idsOf(const std::vector<Good>& goods) {
        std::vector<int> ids;
        for (const Good& good : goods) {
            ids.push_back(good.id);
        }
        return ids;
    }

    // The key serves both as the tab and as the node type of the goods.
    void stock(int key, std::initializer_list<int> ids) {
        for (const int id : ids) {
            model.addMallGood({.mallNodeType = key, .id = id}, key);
        }
    }
};

TEST_F(MallModelTest, PriceTagsAreReadFromTheTemplatesText) {
    // A missing tag or one without a number reads as 0. Where a tag occurs twice the first counts,
    // so jf gives 12 and not 99.
    const struct {
        const char* otherData;
        int teHui, liQuan, jifen, tcs, busi;
    } cases[] = {
        {"[shop,lq,30];[shop,th,80]", 80, 30, 0, 0, 0},
        {"", 0, 0, 0, 0, 0},
        {"[shop,th,abc]", 0, 0, 0, 0, 0},
        {"[shop,jf,12];[shop,jf,99];[busi,7]", 0, 0, 12, 0, 7},
        {"[shop,tcs,3]", 0, 0, 0, 3, 0},
    };
    for (const auto& each : cases) {
        const Good good{.otherData = each.otherData};
        EXPECT_EQ(good.teHuiPrice(), each.teHui) << each.otherData;
        EXPECT_EQ(good.liQuanPrice(), each.liQuan) << each.otherData;
        EXPECT_EQ(good.jifenPrice(), each.jifen) << each.otherData;
        EXPECT_EQ(good.tcs(), each.tcs) << each.otherData;
        EXPECT_EQ(good.mysteriousBusi(), each.busi) << each.otherData;
    }
}

TEST_F(MallModelTest, PinnedGoodsComeFirstLastPinFirstAndBansHideForTheirTime) {
    constexpr int kKey = 3;
    // Keys start at 1 but the lists at 0, hence kKey - 1. Read from the back, the pins give 102,
    // 103, then 101, as the earlier 102 is a repeat; the unpinned 104 follows.
    model.setFirstGoods[kKey - 1] = {101, 102, 103, 102};
    stock(kKey, {104, 103, 102, 101});
    model.sort();
    EXPECT_EQ(idsOf(model.getGoodByType(kKey)), (std::vector<int>{102, 103, 101, 104}));

    // Clearing the pins does not reorder the tab, because sort() is not called again. The ban on
    // 101 without times hides it, while the one on 104 with a start of 0 does not until its start
    // becomes 5.
    model.setFirstGoods[kKey - 1].clear();
    model.bandGoods[kKey - 1] = {
        {.id = 101}, {.id = 101}, {.id = 104, .lastTime = 2'000'000'000, .startTime = 0}};
    EXPECT_EQ(idsOf(model.getGoodByType(kKey)), (std::vector<int>{102, 103, 104}));
    model.bandGoods[kKey - 1][2].startTime = 5;
    EXPECT_EQ(idsOf(model.getGoodByType(kKey)), (std::vector<int>{102, 103}));
    EXPECT_TRUE(model.getGoodByType(5).empty());
}

TEST_F(MallModelTest, AGoodOfTheSameTabIsReplacedAndTheFastBuyMatchesItsSubtypes) {
    // Four calls leave two goods: the second replaces the first, as both id and node type agree;
    // node type 2 makes a separate entry; the id 0 is dropped.
    model.addMallGood({.mallNodeType = 6, .id = 7, .leftNum = 1}, MallModel::kSearch);
    model.addMallGood({.mallNodeType = 6, .id = 7, .leftNum = 2}, MallModel::kSearch);
    model.addMallGood({.mallNodeType = 2, .id = 7}, MallModel::kSearch);
    model.addMallGood({.id = 0}, MallModel::kSearch);
    const std::vector<Good> found = model.getGoodByType(MallModel::kSearch);
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found[0].leftNum, 2);

    const auto stone = [](int id, int subtype, int color) {
        return Good{.id = id, .color = color, .goodType = 15, .goodSubType = subtype};
    };
    model.setMallGoodType({stone(5, 12, 3), stone(4, 10, 1), stone(3, 110, 2), stone(2, 11, 1)},
                          MallModel::kFastBuy);
    const std::vector<int> subtypes{10, 12};
    // Subtype 110 is accepted for 10, but 11 matches neither 10 nor 12. With 1 as the last
    // argument the goods come by color, 1, 2, 3, which gives ids 4, 3, 5; without it they come by
    // id.
    EXPECT_EQ(idsOf(model.getFastGoodOfType(15, &subtypes, 1)), (std::vector<int>{4, 3, 5}));
    EXPECT_EQ(idsOf(model.getFastGoodOfType(15, &subtypes)), (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(model.getFastGoodOfType(15, nullptr).empty());
    EXPECT_TRUE(model.checkIsHot(21101) == false);
}

} // namespace
} // namespace korivan::test
