/*
 * Plays the play-time protection through as a player meets it: the server pushes a state, the
 * client asks its question or shows a notice, and the tests tap an answer and check the screen,
 * the web requests and the records sent. The identity form speaks to two parties in order, first
 * the web page and then the game server, so the checks pin down which of them hears what. The
 * controller is a singleton whose state outlives the windows, so it is read at the end of a
 * scenario.
 */
#include "base/SingleGuard.hpp"
#include "core/ConfigManager.hpp"
#include "game/session/EnthrallmentController.hpp"
#include "game/session/records.hpp"
#include "harness/InWorld.hpp"
#include "harness/hex.hpp"
#include "ui/windows/Alert.hpp"

#include <gmock/gmock.h>

namespace korivan::test {
namespace {

constexpr const char* kQuestion = "帐号已纳入防沉迷系统，是否需要进行身份证信息填写？";
constexpr const char* kId = "00000019800101001X";

class PlayTimeTest : public InWorld {
protected:
    // 10,050 ms is just past the delay of the question, which is still absent after 9,900 ms and
    // there by 10,100 ms. Its buttons can be tapped straight after this call.
    void flag(int state) {
        server.push(10040, SCMD10040{state});
        advance(10'050);
    }

    void openForm() {
        flag(EnthrallmentController::kUnregistered);
        player.tapText("填写");
    }

    void submit(const char* name, const char* id) {
        player.fill("playTimeWindow/name", name).fill("playTimeWindow/id", id).tapText("提交");
    }
};

TEST_F(PlayTimeTest, TheQuestionComesAfterItsDelayAndAgainWhenTheFormIsCancelled) {
    server.push(10040, SCMD10040{2});
    advance(9900);
    EXPECT_FALSE(screen.shows(kQuestion));
    advance(200);
    screen.shot("playtime-question");
    player.tapText("填写").tapText("取消");
    EXPECT_TRUE(screen.shows(kQuestion));
    player.tapText("我未成年");
    EXPECT_TRUE(server.expect(29003).body().empty());
    EXPECT_EQ(EnthrallmentController::getInstance().state(), 4);
    EXPECT_THAT(
        [] { make<EnthrallmentController>(); },
        testing::ThrowsMessage<TryInstanceASinglableError>(testing::StrEq(
            "EnthrallmentController不允许通过new方式创建实例，请使用getInstance()获得该对象的实例。")))
        << "there is one, reached by getInstance()";
}

TEST_F(PlayTimeTest, AFlawedFormIsNotSent) {
    openForm();
    player.tapText("提交");
    EXPECT_TRUE(screen.shows("您没有填写您的真实姓名"));
    // The digit is dropped from the name and 张三 stays, so the complaint moves on to the number,
    // which is still empty.
    player.fill("playTimeWindow/name", "张3三").tapText("提交");
    EXPECT_TRUE(screen.showsExactly("张三"));
    EXPECT_TRUE(screen.shows("您的身份证号码不正确"));
    // 14, 16 and 17 digits are refused on the spot, while the next test gets 15 digits and 18
    // characters through to the page.
    for (const char* id : {"12345678901234", "1234567890123456", "12345678901234567"}) {
        submit("张三", id);
        EXPECT_TRUE(screen.shows("身份证长度不足"));
    }
    EXPECT_TRUE(http.requests("identity").empty());
}

TEST_F(PlayTimeTest, ThePageDecidesWhatTheServerIsTold) {
    openForm();
    const std::pair<const char*, const char*> refusals[] = {
        {"-3", "身份证号码无效"}, {"-4", "不允许同一身份证号码重复验证"}, {"<html>", "认证失败，请重新尝试"}};
    for (const auto& [answer, toast] : refusals) {
        http.reply("identity", answer);
        submit("张三", "123456789012345");
        EXPECT_TRUE(screen.shows(toast));
        advance(4000);
    }
    server.expectNone(29000);

    // A page that cannot be reached does not stop the form: the server gets result 0 with the full
    // number and judges it itself.
    http.fail("identity");
    submit("张三", kId);
    screen.shot("playtime-form");
    const auto unchecked = server.expect<CCMD29000>();
    EXPECT_EQ(unchecked.a_result, 0);
    EXPECT_EQ(unchecked.b_id, kId);
    unchecked.reply(SCMD29000{3});
    EXPECT_TRUE(screen.shows("您填写的信息无效"));

    http.reply("identity", "1");
    // The refusal left the window open with its fields filled, so a tap alone sends the same name
    // and number again.
    player.tapText("提交");
    const HttpRequest check = http.requests("identity").back();
    EXPECT_EQ(check.fields, (FormFields{{"account", "tester"}, {"card", kId}, {"truename", "张三"}}));
    // Result 1, then a string of length 1 holding 0x30, the character 0: once the page has
    // approved the number, the number itself is not passed on.
    EXPECT_EQ(server.expect(29000).body(), hex("01 0001 30"));
    server.push(29000, SCMD29000{1});
    EXPECT_FALSE(screen.has("playTimeWindow"));
    EXPECT_FALSE(screen.shows(kQuestion));
    EXPECT_EQ(EnthrallmentController::getInstance().state(), 1);
}

TEST_F(PlayTimeTest, ARegisteredMinorSeesTheTimeLeftAndTheLastWarning) {
    flag(EnthrallmentController::kRegisteredMinor);
    server.expect(29002);
    // 0x1CD8 is 7384 seconds, which is 2 × 3600 + 3 × 60 + 4.
    server.pushBody(29002, hex("02 00001CD8"));
    EXPECT_TRUE(screen.shows("您的游戏剩余时间为: 2小时3分4秒"));
    EXPECT_FALSE(screen.shows("提交"));
    screen.shot("playtime-left");
    server.push(29002, SCMD29002{1, 0});
    EXPECT_TRUE(screen.shows("不需要纳入防沉迷系统保护。"));
    server.push(29001);
    EXPECT_TRUE(screen.shows("将在5分钟后进入沉迷状态"));
}

TEST_F(PlayTimeTest, ThePublisherWithItsOwnPageOpensThatAndAsksAgain) {
    ConfigManager::getInstance().platform = ConfigManager::TELMARK;
    ConfigManager::getInstance().username = "a&b";
    openForm();
    EXPECT_THAT(browser.opened, testing::ElementsAre("http://web.test/admin/fcm.php?accname=a%26b&sn=1"));
    EXPECT_TRUE(screen.shows(kQuestion));
}

TEST_F(PlayTimeTest, AnUnfinishedRestIsTheLastAlertOfTheRun) {
    server.push(10040, SCMD10040{0});
    EXPECT_TRUE(screen.shows("您的累计下线时间不满5小时"));
    player.tapText("确定");
    server.push(29001);
    EXPECT_FALSE(screen.has<Alert>());
}

} // namespace
} // namespace korivan::test
