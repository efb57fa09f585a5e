/*
 * Drives the client through a marriage proposal with the server's side scripted: the tests push
 * server messages, advance the clock, tap the screen, then check the texts shown and the commands
 * sent. On the receiving side 48001 puts up a notice, touching it opens the question, and a button
 * or the time-out answers with 48002. On the proposing side the window picks a partner from the
 * friend list, checks the player, and sends 48000 after a confirmation. Clock steps add up within
 * a test, so changing one shifts the deadlines that later steps rely on.
 */
#include "game/friends/FriendModel.hpp"
#include "game/friends/records.hpp"
#include "game/marriage/MarryController.hpp"
#include "game/marriage/records.hpp"
#include "game/marriage/view/MarryMsg.hpp"
#include "game/role/PlayerInfoVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

// Milliseconds that propose() lets pass after its push. They already count towards the minute
// allowed for an answer, so the time-out test subtracts them.
constexpr int kFlight = 2100;

class ProposalTest : public InWorld {
protected:
    void propose(int id, std::string name) {
        server.push(48001, SCMD48001{.a_id = id, .b_name = std::move(name)});
        advance(kFlight);
    }
    void touchNotice() { player.tap(screen.get<MarryMsg>()); }
    CCMD48002 answer() { return server.expect<CCMD48002>(); }
};

TEST_F(ProposalTest, TouchingTheNoticeAsksAndEitherButtonAnswersOnce) {
    // The angle brackets in the name must reach the question as plain characters and not be taken
    // for markup.
    propose(77, "李<逍遥>");
    screen.shot("marriage-proposal-tray");
    touchNotice();
    EXPECT_FALSE(screen.has<MarryMsg>()) << "the notice leaves the tray";
    EXPECT_TRUE(screen.shows("李<逍遥>正式向您提亲，希望您能够接受。(若愿意，你们将成为夫妻)您是否愿意？"));
    screen.shot("marriage-proposal-question");
    // 2100 + 57000 = 59100 ms since the push, so the question is still open with 900 ms left.
    advance(57000);
    player.tapText("愿意");
    const CCMD48002 yes = answer();
    EXPECT_EQ(std::tuple(yes.a_type.value, yes.b_id.value), std::tuple(1, 77));
    // This carries the clock to 64100 ms, past the minute. The count is 0 only because answer()
    // has already taken the accepted reply.
    advance(5000);
    EXPECT_EQ(server.count(48002), 0) << "the time-out was cancelled";

    propose(78, "赵灵儿");
    touchNotice();
    player.tapText("拒绝");
    EXPECT_EQ(answer().a_type, 0);
}

TEST_F(ProposalTest, TheTimeOutRefusesAnOpenQuestionButLeavesAnUntouchedNotice) {
    propose(77, "李逍遥");
    advance(60000);
    EXPECT_EQ(server.count(48002), 0) << "no question was open";
    EXPECT_TRUE(screen.has<MarryMsg>());

    propose(78, "赵灵儿");
    EXPECT_EQ(screen.findAll<MarryMsg>().size(), 1U) << "the second notice is dropped";
    touchNotice();
    EXPECT_TRUE(screen.shows("李逍遥正式向您提亲")) << "the standing notice is the first proposer's";
    // With the 2100 ms inside propose(), this ends exactly 60000 ms after the second push. The
    // refusal still carries 77, the id of the standing notice.
    advance(60000 - kFlight);
    const CCMD48002 refusal = answer();
    EXPECT_EQ(std::tuple(refusal.a_type.value, refusal.b_id.value), std::tuple(0, 77));
    EXPECT_FALSE(screen.shows("正式向您提亲")) << "the question was closed";
    EXPECT_TRUE(screen.shows("您未及时答复，已自动拒绝对方的提亲"));
}

TEST_F(ProposalTest, OutcomesAreToldAndTheNewHusbandAsksForTheSlots) {
    server.push(48000, SCMD48000{.a_result = 10});
    EXPECT_TRUE(screen.shows("亲密度不足9000"));
    server.push(48002, SCMD48002{.a_result = 3});
    EXPECT_TRUE(screen.shows("结婚失败，您不是单身，不能接受提亲"));
    server.push(48016, SCMD48016{.a_result = 9});
    EXPECT_TRUE(screen.shows("结婚失败，对方拒绝了您的提亲请求"));
    // No request for the slots may precede the success, so the 48003 expected below can only come
    // from result 1.
    EXPECT_EQ(server.count(48003), 0);
    server.push(48016, SCMD48016{.a_result = 1});
    EXPECT_TRUE(screen.shows("结婚成功"));
    server.expect(48003);
    server.push(48019, SCMD48019{.a_result = 67});
    EXPECT_TRUE(screen.shows("你们结婚还未够三天"));
}

class ProposalWindowTest : public InWorld {
protected:
    void open() {
        MarryController::getInstance().openStartMarryView();
        server.expect(14000);
        // Friends 1 and 5 pass every filter, 1 exactly at the limit of 9000. Each of the others
        // fails a single condition: 2 is offline, 3 is one point short, 4 is male.
        server.push(14000, SCMD14000{{friendOf(1, "月如", 1, 2, 9000), friendOf(2, "灵儿", 0, 2, 20000),
                                      friendOf(3, "阿奴", 1, 2, 8999), friendOf(4, "天河", 1, 1, 9999),
                                      friendOf(5, "紫萱", 1, 2, 12000)}});
    }
    static SCMDFriend friendOf(int id, std::string name, int online, int sex, int intimacy) {
        return {.a_online = online,
                .b_id = id,
                .c_level = 40,
                .d_sex = sex,
                .f_name = std::move(name),
                .h_intimacy = intimacy};
    }
    // The cost is met by both kinds of copper together: 500000 + 18720 = 518720 is enough, 18719
    // is one short.
    void money(int copper, int bound) {
        RoleManager::getInstance().roleInfo->setCopper(copper);
        RoleManager::getInstance().roleInfo->setLockCopper(bound);
    }
    void tapPropose() { player.tap("startMarryView/startBtn"); }
};

TEST_F(ProposalWindowTest, TheBoxListsCloseFemaleFriendsOnlineAndFillsTheName) {
    open();
    player.tap("startMarryView/friendBox");
    screen.shot("marriage-proposal-window");
    EXPECT_TRUE(screen.shows("紫萱"));
    EXPECT_FALSE(screen.shows("灵儿")) << "offline";
    EXPECT_FALSE(screen.shows("阿奴")) << "8999";
    EXPECT_FALSE(screen.shows("天河")) << "male";
    player.tapText("月如");
    EXPECT_EQ(screen.textOf("startMarryView/partnerName"), "月如");
    player.tap("startMarryView/friendBox").tapText("好友列表");
    EXPECT_EQ(screen.textOf("startMarryView/partnerName"), "月如") << "the heading stands for no one";
}

TEST_F(ProposalWindowTest, ThePlayersSideIsCheckedInOrderBeforeTheConfirmation) {
    open();
    struct Case {
        int sex;
        int copper;
        int bound;
        std::string spouse;
        std::string name;
        std::string_view toast;
    };
    // Each row passes the checks of the rows above it and still breaks later ones, which pins the
    // order: sex, copper, spouse, name. The first row, for instance, also lacks money and a name.
    const Case kCases[] = {
        {2, 0, 0, "", "", "女方是无法主动发起提亲的"},
        {1, 500000, 18719, "某人", "", "您的铜币不足"},
        {1, 500000, 18720, "某人", "", "您已经结婚了"},
        {1, 500000, 18720, "", "", "请输入玩家的名字"},
    };
    for (const Case& test : kCases) {
        ownRole().setSex(test.sex);
        ownRole().setPeiou(test.spouse);
        money(test.copper, test.bound);
        player.fill("startMarryView/partnerName", test.name);
        tapPropose();
        EXPECT_TRUE(screen.shows(test.toast)) << test.toast;
        advance(4000);
    }
    // The last row's state still holds here: male, 518720 copper, no spouse. Only the name was
    // missing, so filling it leads to the confirmation.
    player.fill("startMarryView/partnerName", "无名氏");
    tapPropose();
    EXPECT_TRUE(screen.shows("您确定要向无名氏提亲吗？"));
    player.tapText("确定");
    EXPECT_EQ(server.expect<CCMD48000>().a_name, "无名氏");
    EXPECT_TRUE(screen.has("startMarryView")) << "the window waits for the answer";
    server.push(48000, SCMD48000{.a_result = 1});
    EXPECT_TRUE(screen.shows("提亲成功！"));
    EXPECT_FALSE(screen.has("startMarryView"));
}

} // namespace
} // namespace korivan::test
