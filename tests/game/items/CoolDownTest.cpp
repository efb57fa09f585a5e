/*
 * Checks how cooldowns start, count down in 200 ms ticks and end. The fixture loads items 1 and 2
 * as a 60 s group and item 3 alone with 3 s, and records change events as id, total ticks and
 * ticks left. Tests move time with advance(), then read the list or that record.
 */
#include "formats/Xml.hpp"
#include "game/items/GoodsCDList.hpp"
#include "harness/ClientTest.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

class CoolDowns : public ClientTest {
public:
    CoolDowns() {
        list.initCDTypeList(
            Xml::parse("<root><item ids='1,2' time='60'/><item ids='3' time='3'/></root>").children());
        list.addEventListener(GoodsCDList::GOODS_CD_CHANGE, &list, [this](const CoolDownChange& change) {
            changes.emplace_back(change.goodsID, change.allTime, change.lastTime);
        });
    }

    bool isCooling(int id) const { return bool(list.getCDGoods(GoodsCDList::kItem, id)); }

    GoodsCDList& list = GoodsCDList::getInstance();
    std::vector<std::tuple<int, int, int>> changes;
};

TEST_F(CoolDowns, AGroupCoolsTogetherAndEndsALittleEarly) {
    list.setGoodsCD(2);
    EXPECT_FALSE(isCooling(3));
    // 60 s makes 300 ticks. After 57,599 ms 287 have passed, leaving 13; one more millisecond
    // completes tick 288, and the cooldown ends with 12 unspent.
    advance(57'599);
    EXPECT_EQ(list.getCDGoods(GoodsCDList::kItem, 1)->lastTimes(), 13);
    advance(1);
    EXPECT_FALSE(isCooling(1) || isCooling(2));
    EXPECT_THAT(changes, ElementsAre(std::tuple(1, 300, 300), std::tuple(2, 300, 300), std::tuple(1, 0, 0),
                                     std::tuple(2, 0, 0)));
}

TEST_F(CoolDowns, NextToNoTimeLeftEndsAtTheFirstTick) {
    list.setGoodsCD(1, true, 0);
    list.pushSkillCD(GoodsCDList::kSkill, 9, 399);
    advance(200);
    EXPECT_FALSE(isCooling(1) || isCooling(9));
}

TEST_F(CoolDowns, ARestartedItemOutlivesItsOldTimer) {
    list.setGoodsCD(1, true, 1);
    list.setGoodsCD(1, true, 30);
    EXPECT_EQ(changes.back(), std::tuple(2, 300, 150));
    advance(5000);
    EXPECT_TRUE(isCooling(1));
}

TEST_F(CoolDowns, ARunningSkillIsNotRestarted) {
    list.pushSkillCD(GoodsCDList::kSkill, 9, 1000);
    advance(600);
    // Three of five ticks are gone here; a restart would record a second (9, 5, 5).
    list.pushSkillCD(GoodsCDList::kSkill, 9, 1000);
    advance(200);
    EXPECT_THAT(changes, ElementsAre(std::tuple(9, 5, 5), std::tuple(9, 0, 0)));
}

} // namespace
} // namespace korivan::test
