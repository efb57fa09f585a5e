/*
 * Follows a session from the list of lines through login, role choice and scene entry into the
 * world, and then through the ways it can end or start again. The tests act as the server: they
 * answer or push records, sometimes as exact bytes, and check what the client sends next and what
 * it tells the player. The road has a fixed order, 60000 for the lines, 10000 for the login, 10004
 * for the role and 12005 for the scene, and a reconnect or a change of line walks it again.
 * Singletons such as ConfigManager carry the settings along it, so a test must set them before the
 * step that reads them.
 */
#include "core/ConfigManager.hpp"
#include "game/login/view/LoginBoard.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/ChangeLineManager.hpp"
#include "game/session/GameManager.hpp"
#include "game/session/LoginModel.hpp"
#include "game/session/MainController.hpp"
#include "game/session/events.hpp"
#include "game/session/records.hpp"
#include "game/sync/fightRecords.hpp"
#include "game/sync/records.hpp"
#include "game/sync/view/DeadedView.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/hex.hpp"
#include "harness/startUp.hpp"
#include "ui/StageProxy.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <functional>
#include <random>

namespace korivan::test {
namespace {

using testing::ElementsAre;

constexpr int kServerTime = 1'700'000'000;

SCMD60000Node line(int id, int state = 1, int players = 345) {
    return {id, "line.test", 9000 + id, state, players};
}

class SessionTest : public BeforeWorld {
protected:
    // Stops with the login request still unanswered and hands it over, so that each test can
    // choose its own reply.
    SeenRequest reachLogin() {
        startClient();
        answerLineList();
        return server.expect(10000);
    }

    void loseConnection() {
        server.peer().close();
        settle();
    }
};

TEST_F(SessionTest, TheRoadIntoTheWorldByteForByte) {
    logInOnTheWeb(*this);
    // The ticket k=junk is cut at its second equals sign: the login below carries it as 0001 6B,
    // the single letter k. The accid 1001 travels as 000003E9 and the tstamp 86400 as 00015180.
    ConfigManager::getInstance().parameters =
        ConfigManager::getLoginInfo2("accid=1001&accname=abc&tstamp=86400&ticket=k=junk&sn=3");
    startAfterLogin(*this);
    finishLoading(*this);

    EXPECT_TRUE(server.expect(60000).body().empty());
    // One line: id 1, host "h" (68), port 0x2329 = 9001, state 1 and 0x1388 = 5000 players. That
    // is one player below the 5001 that gets a list refused in another test, and a single line is
    // joined without a window.
    server.pushBody(60000, hex("0001 01 0001 68 2329 01 1388"));
    EXPECT_EQ(server.peer().host(), "h");
    EXPECT_EQ(server.peer().port(), 9001);
    EXPECT_EQ(server.expect(10000).body(), hex("0003 000003E9 00015180 0003616263 00016B 00066C756D6F7261"));
    // No server time has arrived yet, so the first heartbeat carries zero.
    EXPECT_EQ(server.expect(10006).body(), hex("00000000"));

    server.clear();
    // The list holds the roles 0x32C = 812 and 0x4D = 77. The client enters with 77, and asking
    // for the unlisted id 99 gives 77 as well.
    server.pushBody(10000, hex("0001 00000064 0002 0000032C 0000 0001 0001 0001 0001 0000"
                               "                   0000004D 0000 0001 0001 0001 0001 0000"));
    EXPECT_EQ(server.expect(10004).body(), hex("0003 0000004D"));
    EXPECT_EQ(LoginModel::getInstance().getRoleById(99)->a_roleId, 77);

    server.pushBody(10004, hex("0002"));
    // The two 10008 records belong to the two side connections, whose ports lie 100 and 200 below
    // the game port: 9001 gives 8901 and 8801.
    EXPECT_THAT(server.commands(), ElementsAre(12080, 10008, 10008));
    EXPECT_EQ(server.peer(2).port(), 8901);
    EXPECT_EQ(server.peer(3).port(), 8801);
    server.expect(12080).reply(worldGraph);
    EXPECT_EQ(server.expect(13001).body(), hex("0001"));
    server.push(13001, role);
    EXPECT_EQ(server.count(34000), 1);
    EXPECT_EQ(server.expect<CCMD12005>().a_id, role.a_mapId);
    server.expectNone(10000);
}

TEST_F(SessionTest, TheHeartbeatCarriesTheServerClock) {
    const SeenRequest login = reachLogin();
    // A clock that comes before the login is answered is ignored; the same record moves the login
    // time once the player is logged in, as the last lines show.
    server.push(10032, SCMD10032{kServerTime});
    EXPECT_EQ(MainController::getInstance().loginTime(), 0);

    login.reply(SCMD10000{1, kServerTime, {{.a_roleId = 7}}});
    server.clear();
    advance(20'000);
    // The login reply set the clock to kServerTime, and 20 seconds later one heartbeat reports
    // that sum. The tolerance of 1 allows for rounding to whole seconds.
    EXPECT_NEAR(server.expect<CCMD10006>().a_local_times, kServerTime + 20, 1);
    server.expectNone(10006);
    server.push(10032, SCMD10032{kServerTime + 500});
    EXPECT_EQ(MainController::getInstance().loginTime(), kServerTime + 500);
}

TEST_F(SessionTest, RefusalsAreExplainedAndEndTheRoad) {
    reachLogin();
    // Drops the requests sent on the way to the login, because expectAlert demands that nothing at
    // all was sent after the player confirms.
    server.clear();
    const auto expectAlert = [&](int command, RecordView reply, const char* text) {
        server.push(command, reply);
        EXPECT_TRUE(screen.shows(text));
        player.tapText("确定");
        server.expectNone();
    };
    expectAlert(10000, SCMD10000{.a_state = 2}, "您的累计下线时间不满5小时");
    expectAlert(10000, SCMD10000{.a_state = 3}, "您选择的服务器满了哦");
    // State 1 accepts the login, but with no role in the list and none configured there is nobody
    // to enter with, so the player gets a hint instead.
    expectAlert(10000, SCMD10000{.a_state = 1}, "没有角色，请在accid后加&r=0");
    expectAlert(10004, SCMD10004{0}, "登录失败，帐号异常，请与GM联系。");
    expectAlert(10005, SCMD10005{0}, "删除失败。");
}

TEST_F(SessionTest, ARefusalThatAsksForARefreshStartsTheGameAgainAtTheLogin) {
    const SCMD10000 refusedLogin{.a_state = 9, .c_roles = {{.a_roleId = 7}}};
    const SCMD10004 refusedEntry{-1};
    const std::pair<int, RecordView> refusals[] = {{10000, refusedLogin}, {10004, refusedEntry}};
    for (const auto& [command, reply] : refusals) {
        reachLogin();
        server.clear();
        // Watches the controller without keeping it alive. Once the player confirms, it must be
        // gone, which shows that the old game was really torn down and not merely covered by the
        // login board.
        const Weak<MainController> session = &MainController::getInstance();
        server.push(command, reply);
        EXPECT_TRUE(screen.shows(command == 10000 ? "登录失败，请刷新重试" : "登录失败，点击确定刷新。"));
        player.tapText("确定");
        EXPECT_FALSE(session) << command;
        EXPECT_TRUE(advanceUntil([this] { return screen.has<LoginBoard>(); })) << command;
        server.expectNone();
        restart();
    }
}

TEST_F(SessionTest, ARoleThatWasJustCreatedEntersThoughTheListIsEmpty) {
    const SeenRequest login = reachLogin();
    // The configured role id stands in for the empty list. Without it the same reply ends in the
    // alert about a missing role.
    ConfigManager::getInstance().roleId = 55;
    login.reply(SCMD10000{1, kServerTime});
    EXPECT_EQ(server.expect<CCMD10004>().a1_roleId, 55);
    EXPECT_FALSE(screen.has<Alert>());
}

TEST_F(SessionTest, AnUnreachableServerIsTriedFiveTimesAndThenOnRequest) {
    network.refusesAll = true;
    startClient();
    // Nine seconds are enough for all five automatic attempts. After them the client waits for the
    // player, and each confirmation buys one more attempt: the sixth fails too and brings the
    // alert back, the seventh succeeds.
    advance(9000);
    EXPECT_EQ(network.attempts(), 5);
    EXPECT_TRUE(screen.shows("暂时不能连接服务器，请稍后再试"));
    player.tapText("确定");
    EXPECT_EQ(network.attempts(), 6);

    network.refusesAll = false;
    player.tapText("确定");
    server.expect(60000);
}

TEST_F(SessionTest, ALossInTheWorldOffersTheWholeRoadAgain) {
    // The markup in the name must appear letter by letter in the notice and not be read as
    // formatting.
    role.n_name = "<b>侠";
    enterWorld();
    // The listener is set after the first entry, so the one start it counts comes from the way
    // back.
    Heard starts(GameDispatcher::getInstance(), EventName::GAME_START);
    loseConnection();
    EXPECT_TRUE(screen.shows("<b>侠 少侠您的网络不稳定\n请确认网络正常后，点击重新连接"));
    screen.shot("session-lost");

    player.tapText("重新连接");
    answerLineList();
    answerLogin();
    answerSceneEntry();
    EXPECT_EQ(server.count(10008), 2);
    EXPECT_EQ(starts.count(), 1);
}

TEST_F(SessionTest, ALossInTheWorldIsToldWhateverIsOnScreenAndLeadsBackIn) {
    // Each case brings the client into a state that could hide or swallow the notice: a request
    // still open, a death window on screen, or a role without usable values. All of them run in
    // the same client, so every return must leave it fit for the next loss.
    const struct {
        const char* what;
        std::function<void()> before;
    } cases[] = {
        {"the lines asked for",
         [this] {
             GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_LINE);
             server.expect(60000);
         }},
        {"the role dead",
         [this] {
             server.push(
                 20003,
                 SCMD20001{.a_attackId = 50,
                           .b_hp = 100,
                           .g_hitList = {
                               {.c_type = 2, .d_hitedId = role.d_id, .e_hp = 0, .f_mp = 0, .g_damage = 30}}});
             ASSERT_TRUE(advanceUntil([this] { return screen.has<DeadedView>(); }));
         }},
        {"a role record of nothing but zeros", [this] { server.push(13001, SCMD13001{}); }},
    };
    enterWorld();
    for (const auto& [what, before] : cases) {
        before();
        loseConnection();
        // Longer than the client waits before it connects again by itself.
        advance(3000);
        ASSERT_TRUE(screen.shows("少侠您的网络不稳定")) << what << ":\n" << screen.outline();
        player.tapText("重新连接");
        answerLineList();
        answerLogin();
        answerSceneEntry();
        EXPECT_TRUE(GameManager::getInstance().isInWorld()) << what;
        EXPECT_FALSE(screen.has<DeadedView>()) << what;
        EXPECT_FALSE(screen.has<Alert>()) << what;
        server.clear();
    }
}

TEST_F(SessionTest, ADamagedReplyEndsInAShortNoticeWhoseButtonIsOnTheStageAndTakesEnter) {
    role.n_name = std::string(2000, 'W'); // As a damaged role record can bring it.
    enterWorld();
    // Raw bytes, not a record the client could read. They end in the same notice as a lost
    // connection.
    server.pushRaw(hex("FFFFFFFF 2711"));
    settle();
    // The reference keeps the alert alive after it closes, so it can still be asked whether it is
    // on the stage.
    const Ref<Alert> notice = screen.get<Alert>();
    EXPECT_TRUE(screen.showsExactly("WWWWWWWWWWWWWWWW… 少侠您的网络不稳定\n请确认网络正常后，点击重新连接"));
    // With the name uncut, the text could grow so tall that the button leaves the stage and the
    // player has no way back. The bounds are checked for that reason.
    const Rect box = screen.within<Alert>().get<CustomButton>()->stageBounds();
    EXPECT_TRUE(box.y >= 0 && box.bottom() <= StageProxy::height()) << box.y << " " << box.bottom();
    screen.shot("session-lost-after-damage");

    player.key(KeyCode::ESCAPE);
    EXPECT_TRUE(notice->isOnStage()) << "the way back is not closed by Escape";
    player.key(KeyCode::ENTER);
    EXPECT_FALSE(notice->isOnStage());
    server.expect(60000);
}

TEST_F(SessionTest, AForcedLogOutNamesItsReasonAndOffersNoWayBack) {
    enterWorld();
    const std::pair<int, const char*> reasons[] = {
        {0, "服务器维护中"}, {6, "请稍后登录（2）!"}, {10, "不稳定(4)"}, {12, "请稍后登录!"}};
    for (const auto& [code, text] : reasons) {
        server.push(10007, SCMD10007{code});
        EXPECT_TRUE(screen.shows(text));
        player.tapText("确定");
    }
    EXPECT_TRUE(browser.opened.empty());

    // The connection drops right after the log-out, yet the reason stays on screen in place of the
    // offer to reconnect. Code 5 is also the one tried here whose confirmation opens the identity
    // page.
    server.push(10007, SCMD10007{5});
    loseConnection();
    EXPECT_TRUE(screen.shows("您已进入不健康游戏时间"));
    player.tapText("确定");
    EXPECT_THAT(browser.opened, ElementsAre(ConfigManager::getInstance().SERVER_URL + "user/identity.php"));
}

TEST_F(SessionTest, TheLineWindowStandsAboveTheLoadingScreen) {
    startClient();
    // State 4 is shown as full and refuses the tap even with 4999 players, state 1 as smooth, and
    // the unlisted state 9 falls back to 无. The window also spells the number out, 12 as 第十二.
    server.expect(60000).reply(SCMD60000{{line(1, 4, 4999), line(2), line(12, 9)}});
    EXPECT_TRUE(screen.shows("第十二战区12线(无 345人)"));
    screen.shot("session-lines");

    player.tapText("第一战区1线(爆满 4999人)");
    EXPECT_TRUE(screen.shows("该战域已经爆满"));
    player.tapText("确定");
    server.expectNone(10000);

    player.tapText("第二战区2线(顺畅 345人)");
    EXPECT_FALSE(screen.has("lineWindow"));
    EXPECT_EQ(server.peer().port(), 9002);
    server.expect(10000);
}

TEST_F(SessionTest, OneOverfullLineRefusesTheListUnlessTheAccountIsPrivileged) {
    startClient();
    const SCMD60000 lines{{line(1), line(2, 3, 5001)}};
    server.push(60000, lines);
    EXPECT_TRUE(screen.shows("当前服务器人数已满，请稍后再进入。"));
    EXPECT_FALSE(screen.has("lineWindow"));

    ConfigManager::getInstance().parameters.set("t", "1");
    server.push(60000, lines);
    EXPECT_TRUE(screen.has("lineWindow"));
}

TEST_F(SessionTest, ALossOnAnOverfullServerOffersNoReconnect) {
    enterWorld();
    // The list arrives while the player is in the world, and its player count is remembered until
    // the loss, where it decides which notice appears.
    server.push(60000, SCMD60000{{line(1, 3, 5001)}});
    loseConnection();
    EXPECT_TRUE(screen.shows("当前服务器人数已爆满，请稍后再进入。"));
}

TEST_F(SessionTest, AnEmptyLineListIsAnAlertThatAsksAgain) {
    startClient();
    server.expect(60000).reply(SCMD60000{});
    player.tapText("确定");
    server.expect(60000);
}

TEST_F(SessionTest, ChangingLineInTheWorldLogsInThere) {
    enterWorld();
    GameDispatcher& bus = GameDispatcher::getInstance();
    SceneManager::getInstance().setIsFighting(true);
    bus.dispatchEvent(EventName::SHOW_UI_LINE);
    EXPECT_TRUE(screen.shows("正在战斗中，不能换线"));
    player.tapText("确定");

    SceneManager::getInstance().setIsFighting(false);
    bus.dispatchEvent(EventName::SHOW_UI_LINE);
    const SCMD60000 lines{{line(1), line(2)}};
    // The same list comes three times. The window is gone after the second and back after the
    // third, so a list that arrives while the window is open closes it.
    server.expect(60000).reply(lines);
    server.push(60000, lines);
    EXPECT_FALSE(screen.has("lineWindow"));
    server.push(60000, lines);
    const auto buttons = screen.within("lineWindow").findAll<CustomButton>();
    EXPECT_EQ(std::ranges::count_if(buttons, [](const auto& button) { return button->selected(); }), 1);

    player.tapText("第二战区");
    answerLogin();
    answerSceneEntry();
    EXPECT_EQ(server.peer(2).port(), 8902);
    EXPECT_EQ(ChangeLineManager::getInstance().currentLine(), 2);
}

TEST_F(SessionTest, OnlyALoginRecordEntersAScene) {
    enterWorld();
    role.z1_jin = 77;
    // The record updates the role, with z1_jin turning up as glod(), but being in the world
    // already it must not request a scene again.
    pushRole();
    EXPECT_EQ(RoleManager::getInstance().roleInfo->glod(), 77);
    server.expectNone(12005);
    server.push(13011, SCMD13011{.a_hp = 1, .b_hp_lim = 9, .e_gold = 5});
    EXPECT_EQ(RoleManager::getInstance().roleInfo->glod(), 5);
}

TEST_F(SessionTest, ARoleRecordWhoseValuesCannotBeIsADamagedReply) {
    enterWorld();
    // A reference to the live role, while the health is copied, so that each check compares the
    // present value with the one from before the damage.
    const PlayerBaseVo& own = ownRole();
    const int health = own.hp();
    const struct {
        const char* what;
        void (*damage)(SCMD13001&);
    } cases[] = {
        {"level 0", [](SCMD13001& record) { record.j_level = 0; }},
        {"level -2689", [](SCMD13001& record) { record.j_level = -2689; }},
        {"health below 0", [](SCMD13001& record) { record.e_hp = -1400143691; }},
        {"health above its maximum", [](SCMD13001& record) { record.e_hp = record.f_hp_lim + 1; }},
        {"no role", [](SCMD13001& record) { record.d_id = 0; }},
    };
    for (const auto& [what, damage] : cases) {
        SCMD13001 damaged = role;
        // A changed amount of gold goes along with each damaged value. If the client took over
        // part of a record before refusing it, the gold would read 99.
        damaged.z1_jin = 99;
        damage(damaged);
        server.push(13001, damaged);
        EXPECT_EQ(RoleManager::getInstance().roleInfo->glod(), role.z1_jin) << what;
        EXPECT_EQ(own.id, role.d_id) << what;
        EXPECT_EQ(own.lev(), role.j_level) << what;
        EXPECT_EQ(own.hp(), health) << what;
    }
    // The fixed seed yields the same 65,536 bytes on every run, so a failure can be repeated.
    std::mt19937 random(47);
    Bytes noise(1 << 16);
    std::ranges::generate(noise, [&] { return static_cast<std::uint8_t>(random()); });
    server.pushBody(13001, noise);
    EXPECT_EQ(own.lev(), role.j_level) << "random bytes";
    EXPECT_EQ(own.hp(), health) << "random bytes";

    // The smaller record obeys the same limits: -5 is below zero and 10 is above the maximum of 9.
    // The gold of 5 must not get through either.
    server.push(13011, SCMD13011{.a_hp = -5, .b_hp_lim = 9, .e_gold = 5});
    server.push(13011, SCMD13011{.a_hp = 10, .b_hp_lim = 9, .e_gold = 5});
    EXPECT_EQ(own.hp(), health);
    EXPECT_EQ(RoleManager::getInstance().roleInfo->glod(), role.z1_jin);
    // A refused role record is dropped quietly, with no failure noted and no alert, and the
    // session goes on.
    EXPECT_TRUE(takeFailures().empty());
    EXPECT_FALSE(screen.has<Alert>());
}

} // namespace
} // namespace korivan::test
