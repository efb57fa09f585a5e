/*
 * Pushes item replies that no request preceded and checks what the client shows, which events it
 * raises and how its item store changes. Request 15010 serves as the sign that the client wants
 * fresh data.
 */
#include "BagFixture.hpp"
#include "game/pets/events.hpp"
#include "game/pets/records.hpp"
#include "ui/events.hpp"

namespace korivan::test {
namespace {

class ItemRepliesTest : public BagFixture {};

TEST_F(ItemRepliesTest, APetFromAnItemFliesToItsSpotAndOnlyARealPetCounts) {
    Heard loads(bus(), EventName::PET_LOAD_LIST);
    // 24599 lies just below the first id that counts as a pet, 24600.
    server.push(41033, SCMD41033{24599});
    EXPECT_FALSE(screen.has("lootFlight"));
    EXPECT_EQ(loads.count(), 0);

    server.push(41033, SCMD41033{24600});
    EXPECT_TRUE(screen.has("lootFlight"));
    EXPECT_EQ(loads.count(), 1);
    advance(2500);
    EXPECT_FALSE(screen.has("lootFlight"));
}

TEST_F(ItemRepliesTest, AServerTextIsShownUnlessItIsEmpty) {
    Heard lines(bus(), EventName::MESSAGE);
    server.push(15055, SCMD15055{""});
    EXPECT_EQ(lines.count(), 0);
    server.push(15055, SCMD15055{"<b>节日快乐"});
    EXPECT_TRUE(screen.shows("节日快乐"));
    EXPECT_EQ(lines.count(), 1);
}

TEST_F(ItemRepliesTest, AFestivalItemReplyTouchesOnlyWhatTheStoreHolds) {
    server.push(15054, SCMD15054{.a_result = 1, .c_goodId = 999, .d_goodLeft = 3});
    EXPECT_TRUE(screen.shows("使用成功"));
    server.expectNone(15010);

    // With none left the stack goes from the store, and 15010 follows.
    server.push(15054, SCMD15054{.a_result = 1, .c_goodId = potion.id, .d_goodLeft = 0});
    EXPECT_EQ(store().getGoods(potion.id), nullptr);
    server.expect(15010);

    // Result 11 is a refusal, so the zero left must be ignored and the gem's count kept.
    server.push(15054, SCMD15054{.a_result = 11, .c_goodId = gem.id, .d_goodLeft = 0});
    EXPECT_TRUE(screen.shows("对方已经变身了，您就饶过TA吧～"));
    EXPECT_EQ(store().getGoods(gem.id)->number, gem.count);
    server.expectNone(15010);
}

} // namespace
} // namespace korivan::test
