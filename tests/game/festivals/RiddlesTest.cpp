#include "formats/Xml.hpp"
#include "game/battlefield/records.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/festivals/CDMQuestionManager.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/yuanxiao/CaiDengMiView.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/ownRole.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "ui/controls/RadioButton.hpp"
#include "ui/widgets/CustomRadioButton.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan::test {
namespace {

class Riddles : public InWorld {
protected:
    KaiFuActivityController& events() const { return KaiFuActivityController::getInstance(); }
    CaiDengMiView& view() const { return *events().caidengmiView(); }

    void ask() {
        events().onClickCaiDengMiHandler();
        settle();
    }

    void riddle(int id, int remain, int current) {
        server.expect(30020).reply(
            SCMD30020{.a_result = 1, .b_dengmiId = id, .c_remainNum = remain, .d_current = current});
        advance(50);
    }
};

TEST_F(Riddles, ARiddleIsShownWithNoAnswerChosenAndAnAnswerAsksForTheNext) {
    ask();
    riddle(3, 1, 3);
    EXPECT_TRUE(view().isPop());
    EXPECT_TRUE(screen.shows("第3题：身穿绿衣裳"));
    EXPECT_TRUE(screen.shows("您剩余答错的机会：1次"));
    EXPECT_TRUE(screen.shows("西瓜"));
    for (const Ref<CustomRadioButton>& button : view().selector()->buttons()) {
        EXPECT_FALSE(button->selected());
    }
    screen.shot("festivals-riddle");

    player.tap("answer2");
    EXPECT_EQ(server.expect<CCMD30021>().a_answerType, 2);
    EXPECT_TRUE(view().isAnswering());
    server.push(30021, SCMD30021{.a_result = 1});
    advance(50);
    EXPECT_TRUE(screen.shows("获得胭脂*3、汤圆*2!"))
        << "the goddess's food by the name that the bag gives it";
    settle();
    riddle(4, 2, 4);
    EXPECT_FALSE(view().isAnswering());
    EXPECT_TRUE(screen.shows("第4题："));
}

TEST_F(Riddles, ARiddleThatComesByItselfUnderABusyFingerTakesNoneOfItsTaps) {
    ownRole().setLev(45);
    // At entry the battlefield's sign-up comes first, and the riddle waits its turn behind it.
    server.push(23001, SCMD23001{.a_lastTime = 600, .b_state = 0});
    advance(200);
    ask();
    riddle(1, 2, 1);
    ASSERT_TRUE(screen.has("sportEnterWindow"));
    ASSERT_FALSE(view().isPop());
    // 暂不报名 closes it, and the riddle comes up in its place as the finger goes on tapping: that tap was
    // aimed at what was there, not at an answer.
    player.tapText("暂不报名");
    ASSERT_TRUE(view().isPop());
    player.tap("answer2");
    {
        SCOPED_TRACE("in turn");
        server.expectNone(30021);
    }
    EXPECT_FALSE(view().isAnswering()) << "a tap aimed at the sign-up answered the riddle";
    // Seen, the riddle takes its answers.
    advance(PopManage::kReachMilliseconds + 100);
    player.tap("answer2");
    EXPECT_EQ(server.expect<CCMD30021>().a_answerType, 2);
    server.push(30021, SCMD30021{.a_result = 7});
    settle();
    const Rect answer1 = view().selector()->buttons().front()->stageBounds();
    server.expect(30020).reply(SCMD30020{.a_result = 3});
    advance(50);
    ASSERT_FALSE(view().isPop());

    // The server sends the riddle unasked just after a tap elsewhere: the same.
    advance(2000);
    player.tap(answer1.center());
    server.push(30020, SCMD30020{.a_result = 1, .b_dengmiId = 2, .c_remainNum = 2, .d_current = 2});
    advance(50);
    ASSERT_TRUE(view().isPop());
    player.tap("answer1");
    {
        SCOPED_TRACE("pushed");
        server.expectNone(30021);
    }

    // One that comes while the player has not touched the screen takes the first tap at once.
    view().setIsPop(false);
    advance(2000);
    server.push(30020, SCMD30020{.a_result = 1, .b_dengmiId = 3, .c_remainNum = 2, .d_current = 3});
    advance(50);
    ASSERT_TRUE(view().isPop());
    player.tap("answer1");
    EXPECT_EQ(server.expect<CCMD30021>().a_answerType, 1);
}

// A quick second tap on the spot of an answer is still the first tap's: the next riddle's answers take taps
// once it has been seen.
TEST_F(Riddles, ASecondQuickTapAnswersOnlyTheRiddleItWasAimedAt) {
    ask();
    riddle(1, 2, 1);
    advance(1000);
    for (const int result : {1, 2, 7}) {
        player.tap("answer1");
        EXPECT_EQ(server.expect<CCMD30021>().a_answerType, 1) << result;
        server.push(30021, SCMD30021{.a_result = static_cast<Int8>(result)});
        advance(50);
        riddle(2, 2, 2);
        ASSERT_FALSE(view().isAnswering()) << result;
        player.tap("answer1");
        server.expectNone(30021);
        advance(PopManage::kReachMilliseconds + 100);
        player.tap("answer3");
        EXPECT_EQ(server.expect<CCMD30021>().a_answerType, 3) << result;
        server.push(30021, SCMD30021{.a_result = 7});
        advance(50);
        riddle(3, 2, 3);
        advance(PopManage::kReachMilliseconds + 100);
    }
}

TEST_F(Riddles, AnUnknownRiddleKeepsTheTextsButShowsTheWindow) {
    ask();
    riddle(3, 1, 3);
    player.tap("answer1");
    server.expect<CCMD30021>();
    server.push(30020, SCMD30020{.a_result = 1, .b_dengmiId = 999, .c_remainNum = 1, .d_current = 4});
    advance(50);
    EXPECT_TRUE(view().isPop());
    EXPECT_TRUE(screen.shows("第3题："));
    EXPECT_FALSE(view().isAnswering());
}

TEST_F(Riddles, RepliesOtherThanARiddleAreToldAndTheLastOneClosesTheWindow) {
    ask();
    riddle(1, 2, 1);
    server.push(30021, SCMD30021{.a_result = 7});
    settle();
    server.expect(30020).reply(SCMD30020{.a_result = 3});
    advance(50);
    EXPECT_TRUE(screen.shows("您今天猜灯谜的次数已经超过上限了"));
    EXPECT_FALSE(view().isPop());
    server.push(30021, SCMD30021{.a_result = 5});
    advance(50);
    EXPECT_TRUE(screen.shows("丫的，乱发数据！"));
}

TEST_F(Riddles, TheCrossServerShieldKeepsTheRiddlesShut) {
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    ask();
    EXPECT_TRUE(screen.shows("跨服活动不能使用该功能"));
    server.expectNone(30020);
}

TEST_F(Riddles, TheFirstRiddleOfANumberWins) {
    const Xml root = Xml::parse(R"(<activitys>
        <item id="1"><question><![CDATA[甲]]></question><answers><answerItem>a</answerItem><answerItem>b</answerItem>
        <answerItem>c</answerItem><answerItem>d</answerItem></answers></item>
        <item id="1"><question>乙</question><answers/></item></activitys>)");
    CDMQuestionManager& riddles = CDMQuestionManager::getInstance();
    riddles.parseXML(root);
    ASSERT_NE(riddles.getQuestionVOById(1), nullptr);
    EXPECT_EQ(riddles.getQuestionVOById(1)->question(), "甲");
    EXPECT_EQ(riddles.getQuestionVOById(1)->answersList(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(riddles.getQuestionVOById(2), nullptr);
}

class RiddlesWithStandIn : public WithStandIn {};

TEST_F(RiddlesWithStandIn, ARightAnswerIsRewardedAndAWrongOneLeavesOneMoreChance) {
    KaiFuActivityController::getInstance().onClickCaiDengMiHandler();
    advance(500);
    EXPECT_TRUE(screen.shows("第1题：一口咬掉牛尾巴"));
    player.tap("answer1");
    advance(2000);
    EXPECT_TRUE(screen.shows("第2题：千里相逢"));
    player.tap("answer3");
    advance(2000);
    EXPECT_TRUE(screen.shows("您答错了，幸好还有一次机会噢！"));
    EXPECT_TRUE(screen.shows("您剩余答错的机会：1次"));
}

/// The stand-in puts the riddle that is due at each login in the riddle hours, as `scripts/play` has it.
class RiddlesAtEntry : public BeforeStandIn {
protected:
    /// A role past the village's opening story, in the city.
    RiddlesAtEntry() {
        standIn.settings.riddles = true;
        role.record.j_level = 10;
        role.record.a_mapId = 300;
        role.record.b_x = 16;
        role.record.c_y = 33;
    }
};

TEST_F(RiddlesAtEntry, ARoleStillInTheVillagesOpeningStoryIsNotAsked) {
    role.record.j_level = 9;
    enterWorld();
    advance(3000);
    EXPECT_FALSE(screen.shows("第1题：一口咬掉牛尾巴"));
}

// A newcomer who grows out of the opening story during the session is not stopped by a riddle at the next
// scene, in the middle of the walk that the guide takes it on: its first riddle comes at its next login.
TEST_F(RiddlesAtEntry, ARoleThatGrowsOutOfTheOpeningStoryMeetsItsFirstRiddleAtTheNextLogin) {
    role.record.j_level = 9;
    enterWorld();
    advance(3000);
    standin::growOneLevel(role.record);
    standin::sendRecord(role);
    advance(500);
    constexpr int kRidge = 102;
    ASSERT_TRUE(standin::moveToScene(role, kRidge));
    ASSERT_TRUE(advanceUntil([] { return SceneManager::getInstance().currentId == kRidge; }, 5000));
    advance(3000);
    EXPECT_FALSE(screen.shows("第1题：一口咬掉牛尾巴")) << "no riddle comes at an arrival in the session";
    restart();
    enterWorld();
    EXPECT_TRUE(advanceUntil([this] { return screen.shows("第1题：一口咬掉牛尾巴"); }, 5000))
        << "the riddle that is due comes at the next login";
}

// The riddle comes unasked before the client has read the riddle file, and still shows its text and answers;
// a right answer pays what the toast tells.
TEST_F(RiddlesAtEntry, TheRiddleThatIsDueComesAtEntryWithItsTextAndARightAnswerPays) {
    enterWorld();
    ASSERT_TRUE(advanceUntil([this] { return screen.shows("第1题：一口咬掉牛尾巴"); }, 5000));
    EXPECT_TRUE(screen.shows("您剩余答错的机会：2次"));
    screen.shot("festivals-riddle-at-entry");
    player.tap("answer1");
    ASSERT_TRUE(advanceUntil([this] { return screen.shows("获得胭脂*3、汤圆*2!"); }, 5000));
    ASSERT_TRUE(advanceUntil([this] { return screen.shows("第2题：千里相逢"); }, 5000));
    EXPECT_EQ(standin::countItems(role, 24000), 3);
    EXPECT_EQ(standin::countItems(role, 28057), 2) << "两个汤圆";
}

// The hours are 8:00 to 22:00 in UTC+8: an answer after 22:00 is refused, and a login then brings no riddle.
TEST_F(RiddlesAtEntry, TheRiddlesCloseAtTen) {
    standIn.settings.clockShift = *standin::clockShiftTo("22:00", kStartTime) - 5000;
    standIn.advanceTo(kStartTime);
    enterWorld();
    ASSERT_TRUE(advanceUntil([this] { return screen.shows("第1题：一口咬掉牛尾巴"); }, 4000));
    advance(5000);
    player.tap("answer1");
    advance(500);
    EXPECT_TRUE(screen.shows("目前不是猜灯谜时间，请于每天8时至22时准时参与！"));
    EXPECT_EQ(standin::countItems(role, 24000), 0);
}

} // namespace
} // namespace korivan::test
