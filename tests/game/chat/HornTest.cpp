/*
 * Drives the horn window from typing to sending, refusal and purchase. The fixture gives two horns
 * and opens the window, and the tests then fill its input and look at message 11060 or at the hint
 * shown instead. Horn count, the time since the last line, and the role's standing decide whether
 * a line leaves the client.
 */
#include "ChatFixture.hpp"
#include "game/chat/events.hpp"
#include "game/chat/view/HornTextField.hpp"
#include "game/items/events.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"

namespace korivan::test {
namespace {

class Horn : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        giveHorns(2);
        bus().dispatchEvent(ChatEvent::SHOW_UI_HORN);
    }

    void blow(std::string_view text) { player.fill("hornWindow/input", text).key(KeyCode::ENTER); }
};

TEST_F(Horn, SendsAColouredLineWithFacesAndItemsOnceASecond) {
    player.fill("hornWindow/input", "<看>").tap("hornWindow/FaceIcon");
    screen.shot("horn-faces");
    player.tap("a001").tap("ColorList_Button");
    bus().dispatchEvent(EventName::SEND_GOOD, {.id = 5, .typeId = 9, .name = "剑"});
    screen.shot("horn");
    EXPECT_TRUE(screen.shows("(还可以输入38个字)"));
    player.tap("color5").within("hornWindow").tapText("发送");
    const auto sent = server.expect<CCMD11060>();
    EXPECT_EQ(sent.a_color, 5);
    // The typed signs are escaped, the face stays a code, and the item token is expanded to id,
    // type, name and 1.
    EXPECT_EQ(sent.b_content, "&lt;看&gt;a001[5,9,剑,1]");

    blow("再来");
    EXPECT_TRUE(screen.shows("您发言太快了，请1秒后再发言！"));
    server.expectNone(11060);
}

TEST_F(Horn, TheLastHornCanBeUsedAlthoughItsCountFellTwice) {
    giveHorns(1);
    // The line carries the own role's id, so it reports a used horn on top of the count already
    // given as 1. The remaining horn must still work.
    server.push(11060, SCMD11060{.a_id = role.d_id, .k_content = "上一句"});
    blow("最后一句");
    server.expect(11060);

    giveHorns(0);
    // Lets the one-second limit pass, so that the refusal is about the missing horn and not about
    // haste.
    advance(1000);
    blow("没了");
    EXPECT_TRUE(screen.shows("传音符个数不足，请购买！"));
    server.expectNone(11060);
}

TEST_F(Horn, ANewcomersAdvertStaysOnHisOwnScreen) {
    role.j_level = 14;
    pushRole();
    RoleManager::getInstance().roleInfo->xiuweijingjie = 2;
    blow("加我123");
    advance(kShown);
    server.expectNone(11060);
    EXPECT_TRUE(screen.within<HornTextField>().shows(role.n_name + ": 加我123"));
    // No horn is spent, since nothing was sent.
    EXPECT_EQ(screen.textOf("hornWindow/count"), "2个");
}

TEST_F(Horn, BuysAfterAskingAndReopensWhenTheServerFindsNoHorn) {
    Heard purchases(bus(), EventName::BUY_GOOD);
    // Three glod cover three horns but not four.
    RoleManager::getInstance().roleInfo->setGlod(3);
    player.fill("quantity", "4").tapText("购买");
    EXPECT_TRUE(screen.shows("您的元宝不足，无法购买！"));
    player.fill("quantity", "3").tapText("购买");
    EXPECT_TRUE(screen.shows("您确定要购买  3个传音符吗"));
    player.tapText("是");
    EXPECT_EQ(purchases.last().id, kHornItem);
    EXPECT_EQ(purchases.last().num, 3);
    server.expect(15020).reply(SCMD15020{.a_result = 4, .d_shopID = SCMD15020::kMall});

    player.tapText("关闭");
    // The second refusal finds the window already open and must not close it.
    for (int refusal = 0; refusal < 2; ++refusal) {
        server.push(11061, SCMD11061{.a_error_type = 4});
        EXPECT_TRUE(screen.has("hornWindow"));
    }
}

} // namespace
} // namespace korivan::test
