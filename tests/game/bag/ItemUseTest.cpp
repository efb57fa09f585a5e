/*
 * Follows an item from the use event to its effect: a request to the server, a window or question
 * of another feature, or a refusal on the spot. The tests raise the event or tap the item, then
 * check both what was sent and what was not, since many items must be stopped before command
 * 15050. Replies are pushed by hand, and item counts change only when they arrive.
 */
#include "BagFixture.hpp"
#include "game/chat/events.hpp"
#include "game/festivals/events.hpp"
#include "game/mounts/events.hpp"
#include "game/mounts/records.hpp"
#include "game/pets/events.hpp"
#include "game/practice/records.hpp"
#include "game/quests/events.hpp"
#include "game/treasures/events.hpp"
#include "game/workshop/events.hpp"
#include "harness/EventLog.hpp"
#include "ui/events.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ItemUseTest : public BagFixture {
protected:
    /// The routing goes by what the event says, so the potion's stack stands in for any item.
    void useAs(int typeId, int type = 0, int subtype = 0, int count = 1) {
        use(potion.id, typeId, type, subtype, count);
    }
    // Takes type and subtype from the store, so the item must still be there: the entry is not
    // checked for null.
    void use(const SampleItem& item, int count = 1) {
        const Ref<GoodsInfo> entry = store().getGoods(item.id);
        use(item.id, item.typeId, entry->type, entry->subtype, count);
    }
    void use(int id, int typeId, int type, int subtype, int count) {
        bus().dispatchEvent(EventName::PACK_CHANGE, {PackUse::kUse, id, typeId, count, type, subtype});
        settle();
    }
};

TEST_F(ItemUseTest, DrinkingAPotionLowersItsCountAndStartsTheCoolDown) {
    player.tap("barHandle");
    advance(500);
    player.tapText("背包");
    // Drops what opening the bag has sent, so that the checks below see only the use.
    server.clear();
    player.tapItem(potion).tapText("使用道具");
    const auto request = server.expect(15050);
    // Four bytes of item id, 0x01F5 or 501, then two bytes of count, 1.
    EXPECT_EQ(request.body(), (Bytes{0, 0, 0x01, 0xF5, 0, 1}));
    request.reply(used(potion));
    EXPECT_TRUE(screen.slotOf(potion).showsExactly("4"));
    EXPECT_EQ(store().getDynamic(potion.id)->d_number, 4);
    advance(20'000);
    EXPECT_TRUE(screen.slotOf(potion).isCoolingDown());
    screen.shot("bag_cooling");

    player.tapItem(potion).tapText("使用道具");
    EXPECT_TRUE(screen.shows("还在冷却中！"));
    server.expectNone(15050);
    server.expectNone(15010);
    // The cool-down still runs after 20 seconds and must be over after 62.
    advance(42'000);
    EXPECT_FALSE(screen.slotOf(potion).isCoolingDown());
}

TEST_F(ItemUseTest, EachReplyLowersItsOwnItemByItsOwnCount) {
    use(potion);
    use(pouch, 5);
    use(pouch, 3);
    // The pouch uses were sent later, but the potion must drop by its own 1, from 5 to 4. Taking
    // the latest count, 3, would leave 2.
    server.push(15050, used(potion));
    server.push(15050, SCMD15050{.a_result = 12, .b_id = pouch.id});
    server.push(15050, used(pouch));
    EXPECT_EQ(store().getGoods(potion.id)->number, 4);
    EXPECT_EQ(store().getGoods(pouch.id)->number, 5);
    server.expectNone(15010);

    // No potion use is waiting any more, so the count stays and the client sends 15010 instead.
    server.push(15050, used(potion));
    EXPECT_EQ(store().getGoods(potion.id)->number, 4) << "somebody else asked";
    server.expect(15010);
}

TEST_F(ItemUseTest, ItemsThatStandForAFeatureSendNothing) {
    EventLog log;
    log.watch(bus(), EventName::PET_OPEN_SHOP, EventName::SHOW_UI_SUBWEAPON_LEARNSKILL,
              EventName::SHOW_UI_BLESSVIEW, ChatEvent::SHOW_UI_HORN, EventName::USE_LUCKWHELL,
              EventName::USE_ROLLBOOKCARD, EventName::USE_CHANGECARD, EventName::SHOW_UI_GOODSSMELT,
              EventName::PET_USE_STONE_SKILL, EventName::SHOW_UI_BUILD, EventName::SHOW_UI_STONEBUILD,
              EventName::SHOW_UI_GOODSBUILD);
    struct Case {
        int typeId;
        int type;
        int subtype;
        std::vector<std::string> events;
    };
    // An empty list means that none of the watched events may come. Two such rows answer with the
    // messages checked after the loop; 28046 is refused here because the role has no spouse, and
    // asks about a divorce in the next test.
    const Case cases[] = {
        {24302, 30, 13, {"pet_open_shop"}},
        {1, 83, 12, {"ShowLearnskill"}},
        {20401, 20, 16, {"showUIBlessView"}},
        {28013, 80, 10, {"show_ui_horn"}},
        {28750, 80, 10, {"use_luckwheel"}},
        {28055, 80, 10, {"use_rollbookcard"}},
        {28056, 80, 10, {"use_changecard"}},
        {21600, 15, 24, {"showUIGoodsSmelt"}},
        {24020, 30, 10, {"pet_use_stone_skill"}},
        {1, 15, 11, {"showUIBuild"}},
        {1, 15, 14, {"showUIStoneBuild"}},
        {1, 20, 15, {"showUIGoodsBuild"}},
        {1, 15, 19, {}},
        {1, 20, 18, {}},
        {28304, 80, 10, {}},
        {28046, 80, 10, {}},
    };
    for (const Case& row : cases) {
        useAs(row.typeId, row.type, row.subtype);
        EXPECT_EQ(log.take(), row.events) << row.typeId << " " << row.subtype;
        server.expectNone(15050);
    }
    EXPECT_TRUE(screen.shows("沒有帮派，不能使用"));
    EXPECT_TRUE(screen.shows("您是未婚人士"));

    // Subtype 16 does go to the server, with its full count, although its neighbours 14 and 19 of
    // the same type do not.
    useAs(1, 15, 16, 2);
    EXPECT_EQ(server.expect<CCMD15050>().b_num, 2);
    // Id 999 is not in the store, so the use ends in a message.
    use(999, 1, 0, 0, 1);
    EXPECT_TRUE(screen.shows("物品不能使用。"));
    useAs(28200);
    server.expect<CCMD31002>().reply(SCMD31002{1});
    useAs(28200);
    // After the answer 1, a second use sends no further 31002.
    server.expectNone(31002);
}

TEST_F(ItemUseTest, SomeItemsAskFirst) {
    self().setPeiou("<b>月如");
    struct Case {
        int typeId;
        int vipLevel;
        const char* text;
        // The count that the request must carry once the player agrees, or 0 where no question may
        // open. Each row uses three: 31214 sends all 3, while 28029 sends 1.
        int count;
    };
    const Case cases[] = {
        {28029, 0, "确定要进入中级秘境副本？", 1},  {31214, 0, "是否确定使用此物品更换时装？", 3},
        {28046, 0, "您确定要和<b>月如离婚吗？", 1}, {28603, 0, "确定使用VIP周卡?", 1},
        {28600, 1, "您当前已经是VIP月卡用户", 1},   {28604, 6, "您当前已经是VIP体验卡用户", 1},
        {28603, 1, "您已经是更高级的VIP", 0},       {28601, 3, "您已经是更高级的VIP", 0},
        {28604, 4, "您已经是更高级的VIP", 0},
    };
    for (const Case& row : cases) {
        // Set before the use, because the level decides between question and refusal: 28603 asks
        // at level 0 and is refused at level 1.
        money().setVipVo({.vipLevel = row.vipLevel});
        useAs(row.typeId, 80, 10, 3);
        EXPECT_TRUE(screen.shows(row.text));
        server.expectNone(15050);
        ASSERT_EQ(screen.has<Alert>(), row.count > 0) << row.typeId;
        if (row.count > 0) {
            player.within(screen.get<Alert>()).tapText("是");
            EXPECT_EQ(server.expect<CCMD15050>().b_num, row.count);
        }
    }
}

TEST_F(ItemUseTest, ADisguiseAsksOnlyWhileAnotherIsActive) {
    useAs(28043);
    server.expect(15050);
    // Command 13014 is pushed with the record of 13013. It makes 28047 active, so the same item
    // that went straight through above now has to ask.
    server.push(13014, SCMD13013{{{.a_id = 28047, .c_time = 60}}});
    useAs(28043);
    EXPECT_TRUE(screen.shows("原【圣诞雪人】的幻化效果将永久消失"));
    server.expectNone(15050);
}

TEST_F(ItemUseTest, AnUnboundMountIsRiddenAfterAWarning) {
    Heard mountWindow(bus(), EventName::SHOW_UI_HORSE);
    use(horse);
    player.within(screen.get<Alert>()).tapText("是");
    server.expect<CCMD16002>().reply(SCMD16002{.a_result = 11});
    // The mount window is called for even though result 11 refuses the ride.
    EXPECT_TRUE(mountWindow.last().gotoOpen);
    EXPECT_TRUE(screen.shows("温泉内不能使用坐骑"));
    server.expectNone(15030);
}

TEST_F(ItemUseTest, ThePlayerIsOfferedATransferToWhereTheItemWorks) {
    useAs(24700);
    screen.shot("bag_transfer");
    player.tapText("传送");
    EXPECT_EQ(server.expect<CCMD33005>().a_type, 3);

    Heard walks(bus(), EventName::FIND_ELEMENT);
    // Result 22 offers a link that walks to scene 300, where the item above offered a transfer by
    // 33005.
    server.push(15050, SCMD15050{.a_result = 22});
    player.tapLink("2");
    EXPECT_EQ(std::get<FindVo>(walks.last()).sceneId, 300);
    EXPECT_FALSE(screen.shows("只有在开天城才能使用"));
    server.expectNone(33005);
}

TEST_F(ItemUseTest, RefusalsAreReported) {
    Heard reports(bus(), EventName::MESSAGE);
    // These two codes must pass without a message.
    for (const int code : {7, 77}) {
        server.push(15050, SCMD15050{.a_result = code});
    }
    EXPECT_THAT(reports.all, IsEmpty());
    for (const auto& [code, text] :
         {std::pair(76, "圣诞鹿不能变身"), {78, "错误的操作。"}, {2, "物品不存在"}}) {
        server.push(15050, SCMD15050{.a_result = code});
        EXPECT_EQ(reports.last().content, text);
    }
    // The five refusals together cause a single request.
    EXPECT_THAT(server.commands(), ElementsAre(15010));
    // A reply without a body cannot be read and is reported as a format error.
    server.push(15050);
    EXPECT_TRUE(screen.shows("格式错误"));
}

} // namespace
} // namespace korivan::test
