/*
 * Tests the acupoint window and the meridian reminder against a server that the test plays itself:
 * it checks the messages the client sends and pushes the replies by hand. The window first asks
 * for meridian 1 and can do little until a record arrives, so tests begin with open(), which
 * supplies one. Replies name their meridian, and several checks depend on which one is selected at
 * that moment.
 */
#include "core/GameDispatcher.hpp"
#include "game/meridians/MeridianManager.hpp"
#include "game/meridians/events.hpp"
#include "game/role/events.hpp"
#include "game/shops/records.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/items.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan::test {
namespace {

class AcupointWindow : public InWorld {
protected:
    // Requires that the window asks for meridian 1 on opening, then answers with the given
    // linggen. Afterwards the window is ready for an attempt, unless the value is already full.
    void open(int linggen) {
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_MERDIAN__VIEW);
        EXPECT_EQ(server.expect<CCMD25030>().b_meridianId, 1);
        pushRecord(1, linggen);
    }

    void pushRecord(int id, int linggen) {
        server.push(25030,
                    SCMD25030{.a_playerId = role.d_id, .b_mId = id, .c_currLev = 1, .d_linggen = linggen});
    }

    bool canRaise() { return screen.get<CustomButton>("raise")->enabled(); }
};

// With a linggen of 40 the fourth flame is lit and the fifth is not. The chance is the sum of its
// two parts, 60% + 14% = 74%. At 100 nothing is left to raise, so the button is disabled.
TEST_F(AcupointWindow, ShowsTheBonusCostAndChanceOfTheNextAttempt) {
    role.zp1_vipLevel = 12;
    pushRole();
    open(40);
    for (const char* text : {"气血上限+200", "2500", "60% +14%", "成功率：74%", "等级1"}) {
        EXPECT_TRUE(screen.showsExactly(text));
    }
    EXPECT_TRUE(screen.has("_fire4"));
    EXPECT_FALSE(screen.has("_fire5"));
    advanceFrames(3);
    screen.shot("meridians-acupoints");

    player.tapText("阴脉");
    pushRecord(2, 0);
    EXPECT_TRUE(screen.showsExactly("防御上限+116"));
    pushRecord(2, 100);
    EXPECT_TRUE(screen.showsExactly("防御上限+165"));
    EXPECT_FALSE(canRaise());
}

TEST_F(AcupointWindow, ARiskyAttemptAsksFirstUnlessItIsProtected) {
    open(70);
    player.tap("protection");
    EXPECT_TRUE(screen.shows("您背包中没有奇穴保护符！"));
    player.tap("raise").tapText("否");
    server.expectNone(25070);
    player.tap("raise").tapText("是");
    // The last two bytes are 0 here and 1 in the later attempt, made with protection and automatic
    // buying switched on. The button stays disabled while the answer is outstanding.
    EXPECT_EQ(server.expect(25070).body(), (Bytes{0, 1, 0, 0}));
    EXPECT_FALSE(canRaise());

    // No answer is pushed for the first attempt; once this time has passed the button works again,
    // which the second attempt relies on.
    advance(2600);
    stockBag(server, {{.id = 501, .typeId = 22007, .count = 2}});
    // The 是 answers a question that comes before the raise. The protected raise itself asks
    // nothing and is sent at once.
    player.tap("protection").tap("autoBuy").tapText("是").tap("raise");
    EXPECT_EQ(server.expect(25070).body(), (Bytes{0, 1, 1, 1}));
    server.pushBody(25070, Bytes{0, 1, 0, 3, 0, 80, 0, 0, 0, 0});
    EXPECT_TRUE(screen.shows("提升奇穴成功！"));
    server.expect(25030);
    server.expect(25020);
}

TEST_F(AcupointWindow, AReplyIsAppliedOnlyToItsOwnMeridian) {
    open(60);
    player.tapText("阴脉").tap("raise");
    // The newly chosen meridian has no record yet, so the tap must not send anything.
    server.expectNone(25070);
    pushRecord(2, 30);
    // A record and a reply for meridian 1 arrive while meridian 2 is shown. Neither may replace
    // the 30 or cause the list to be requested again.
    pushRecord(1, 90);
    server.push(25070, SCMD25070{.b_mid = 1, .c_errorCode = 2, .d_linggen = 0});
    EXPECT_EQ(screen.textOf("_JMlinggen"), "30");
    server.expectNone(25020);

    server.push(25070, SCMD25070{.b_mid = 2, .c_errorCode = 1, .d_linggen = 0});
    EXPECT_EQ(screen.textOf("_JMlinggen"), "0");
    server.expect(25020);
}

TEST_F(AcupointWindow, APurchaseSendsTheQuantityThatWasConfirmed) {
    open(0);
    player.fill("quantity", "-2").tapText("购买");
    EXPECT_TRUE(screen.shows("请输入购买的数量！"));

    player.fill("quantity", "3").tapText("购买");
    EXPECT_TRUE(screen.shows("您确定要花费54元宝购买3个奇穴提升符吗？"));
    // A bag update arrives while the question is open. The order must still carry the 3 that was
    // confirmed.
    stockBag(server, {});
    player.tapText("是");
    EXPECT_EQ(server.expect(15020).body(), (Bytes{0, 0, 0x55, 0xF0, 0, 3, 0, 1, 0, 0}));
    server.push(15020,
                SCMD15020{.a_result = 1,
                          .b_type = 22000,
                          .c_num = 3,
                          .d_shopID = 1,
                          .g0_gold = 446,
                          .h_goodsList = {{.a_id = 9, .b_typeId = 22000, .c_sitGrid = 1, .d_number = 3}}});
    EXPECT_EQ(screen.textOf("_JMgrowupCount"), "3个");

    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits. It is limited to 32767 instead, the
    // largest signed 16-bit number, in the question as well as in the message.
    player.fill("quantity", "4294967297").tapText("购买");
    EXPECT_TRUE(screen.shows("购买32767个"));
    player.tapText("是");
    EXPECT_EQ(server.expect<CCMD15020>().b_num, 32767);
}

class MeridianReminder : public InWorld {};

TEST_F(MeridianReminder, ComesOneAtATimeFromLevel16UntilThePlayerDeclinesIt) {
    // Makes one round of level change and meridian list, waits, and returns how many reminders are
    // on screen. A count above 1 would mean that they pile up.
    const auto remindAt = [this](int level) {
        role.j_level = level;
        pushRole();
        server.push(25010, SCMD25010{});
        advance(1500);
        return screen.findByText("修炼经脉，提升属性！").size();
    };
    EXPECT_EQ(remindAt(15), 0U);
    EXPECT_EQ(remindAt(16), 1U);
    EXPECT_EQ(remindAt(16), 1U);
    server.push(25011, SCMD25011{"阳脉修炼完成"});
    // Has to exist before the tap, since it counts the events sent from then on.
    Heard openings(GameDispatcher::getInstance(), EventName::SHOW_UI_FIGURE);
    player.tapText("阳脉修炼完成");
    EXPECT_EQ(openings.count(), 1);

    // Clears the open windows, so the reminder counted next must be a new one.
    PopManage::getInstance().removeAllContainer();
    EXPECT_EQ(remindAt(16), 1U);
    player.tapText("不再提示");
    EXPECT_EQ(remindAt(16), 0U);
}

} // namespace
} // namespace korivan::test
