/*
 * Drives the login from the logo to the chosen server, through a store's kit as well as through
 * the account form. A login has two steps: the first goes to the API host and brings the server
 * list, the second goes to the chosen server's own host and opens the way to role creation or the
 * world. The tests act on the screen and read the requests that the scripted web has recorded.
 * Several of them replace the web's answers for a while and call serveWeb() to bring the real API
 * back.
 */
#include "core/LocalDB.hpp"
#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "game/login/LoginFixture.hpp"
#include "game/login/channel/IChannelSdk.hpp"
#include "game/login/channel/PlatformManager.hpp"
#include "game/login/view/CreateRole.hpp"
#include "game/login/view/LoginWait.hpp"
#include "game/login/view/ServersPanel.hpp"
#include "game/role/ownRole.hpp"
#include "harness/startUp.hpp"
#include "platform/Input.hpp"
#include "platform/Random.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <gmock/gmock.h>

namespace korivan::test {
namespace {

using testing::ElementsAre;

/// A store's kit that answers only when the test says so.
class ScriptedSdk : public Object, public IChannelSdk {
public:
    // Keeps the client's listener for the test to call in the kit's place. It is set while the
    // client starts, so onStatus can be used only after that.
    void subscribe(Callback<const NativeStatus&> listener) override { onStatus = std::move(listener); }
    void initialize(const std::string& id, const std::string& key, bool /*online*/,
                    bool /*landscape*/) override {
        // Joined into one text so that a single comparison covers both values: 19 and 13 give
        // 19/13.
        credentials = id + "/" + key;
    }
    void login(int /*mode*/) override { ++logins; }
    void openUserCenter() override {}
    void exit(int /*mode*/) override {}

    Callback<const NativeStatus&> onStatus;
    std::string credentials;
    int logins = 0;
};

class WebLoginRoad : public LoginFixture {
public:
    // Takes the newest request to the address, so at least one must have been sent. The text stays
    // encoded, which lets the tests see how special characters travel.
    std::string body(const std::string& url) const {
        return url::encodeForm(http.requests(url).back().fields);
    }

    /// The labels of the highlighted server buttons.
    std::vector<std::string> highlighted() const {
        std::vector<std::string> labels;
        // Looks through the whole screen, so a highlight left behind on a second button makes the
        // list longer and fails the comparison.
        for (const Ref<CustomButton>& button : screen.findAll<CustomButton>()) {
            if (button->selected()) {
                labels.push_back(button->label());
            }
        }
        return labels;
    }
};

TEST_F(WebLoginRoad, ANewPlayerGoesFromTheLogoIntoTheWorldAndIsReportedAtEachStep) {
    start("lumora");
    EXPECT_FALSE(player.canReach("__returnBtn"));
    screen.shot("login-servers");
    player.tap("__enterBtn");
    ASSERT_TRUE(advanceUntil([this] { return screen.has<CreateRole>(); }));
    // Avatar 22 stands for career 4 and sex 2, the values expected of the own role below.
    player.tap("__role22").fill("__nameInput", "慕容雪").tap("__intobtn");
    finishLoading(*this);
    finishEntering(*this);

    const PlayerBaseVo& own = ownRole();
    EXPECT_EQ(std::tuple(own.name(), own.career, own.sex()), std::tuple("慕容雪", 4, 2));
    EXPECT_FALSE(config().username);
    std::vector<std::string> reports;
    for (const HttpRequest& report : http.requests("http://api.test/user/beforelogin.php")) {
        reports.push_back(url::decode(url::encodeForm(report.fields)));
    }
    const std::string mac = "&macid=02:00:00:4B:52:01";
    // The list is exact: a report missing, added or out of order fails. Step 5 still has an empty
    // player name, and step 6 brings the chosen one.
    EXPECT_THAT(reports, ElementsAre("step=1&step=1" + mac + "&fenbian=480X800&banben=1.1.12&qudao=lumora",
                                     "step=3" + mac + "&username=" + PlatformManager::userId(),
                                     "step=4" + mac + "&sn=9",
                                     "step=5" + mac + "&playername=", "step=6" + mac + "&playername=慕容雪"));

    // The guest has to be found again in what the device has stored; a new guest would have no
    // role on any server.
    restart();
    start("lumora");
    EXPECT_TRUE(screen.has("n_3")) << "the same guest finds the server of their role";
}

TEST_F(WebLoginRoad, ADeviceThatHasPlayedReportsNothing) {
    // The step has to be stored before the start, because the client decides then whether this
    // device is a new one.
    LocalDB::init();
    LocalDB::writeStep(7);
    LocalDB::save();
    start("lumora");
    EXPECT_TRUE(api.funnelSteps().empty());
    EXPECT_EQ(config().macid, "1");
}

TEST_F(WebLoginRoad, TheChannelLoginCanBeTriedAgainAfterEveryFailure) {
    const auto sdk = make<ScriptedSdk>();
    // The kit and its settings must be in place before start(), which subscribes to the kit and
    // initializes it.
    Instances::provide<IChannelSdk>(sdk);
    config().setSettingsData("<settings><appId>19</appId><appKey>13</appKey></settings>");
    start("lumora");
    EXPECT_EQ(sdk->credentials, "19/13");
    sdk->onStatus({"LumoraInit", ""});
    screen.shot("login-channel");
    player.tapText("登录游戏");
    EXPECT_EQ(sdk->logins, 1) << "a login is in progress";

    // The part after the first star is the result, and 1 is the one that leads on. With 0, -2, 77
    // or no result, the waiting view has to go and the button has to work again.
    for (const char* level : {"login*0", "login*-2", "login*77", "login"}) {
        // Counted before the failure is reported, so a login that the client started by itself
        // would show up as one too many.
        const int before = sdk->logins;
        sdk->onStatus({"LumoraLogin", level});
        EXPECT_FALSE(screen.has<LoginWait>()) << level;
        player.tapText("登录游戏");
        EXPECT_EQ(sdk->logins, before + 1) << level;
    }

    // The kit now agrees, with 42 as uin and s&s as session, but the web step behind it fails.
    http.fail("login.php");
    sdk->onStatus({"LumoraLogin", "login*1*42*s&s"});
    settle();
    EXPECT_TRUE(screen.shows("服务器连接失败！"));
    serveWeb();
    // The kit reports nothing more from here on, so this try has to use the uin and session kept
    // from its last report.
    player.tapText("登录游戏");
    EXPECT_EQ(body("http://api.test/api/lumora/login.php"), "step=1&uin=42&session=s%26s");
    player.tap("__enterBtn");
    EXPECT_EQ(body("http://s.test/api/lumora/login.php"), "step=2&sn=9&uin=42&session=s%26s");
    EXPECT_FALSE(screen.has<LoginBoard>());
}

TEST_F(WebLoginRoad, TheAccountLoginSendsBothStepsAndACopyThatMayFail) {
    start("");
    logInAs("li_bai9", "a&b =%+");
    // The underscore of the name and the space of the password are dropped before sending: li_bai9
    // becomes libai9. The other signs are kept and encoded.
    EXPECT_EQ(body("http://api.test/user/login.php"), "username=libai9&step=1&pwd=a%26b%3D%25%2B");
    http.fail(kApiHost);
    player.tap("n_1").tap("__enterBtn");

    const std::vector<HttpRequest> sent = http.requests("user/login.php");
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[1].url, "http://s.test/user/login.php");
    EXPECT_EQ(url::encodeForm(sent[1].fields), "username=libai9&step=2&sn=8&pwd=a%26b%3D%25%2B");
    EXPECT_EQ(url::encodeForm(sent[1].headers), "pragma=no-cache");
    // The copy has the address of the first step and the fields of the second. Its failure must
    // not spoil the login, whose data is checked next.
    EXPECT_EQ(std::tie(sent[2].url, sent[2].fields), std::tie(sent[0].url, sent[1].fields));
    EXPECT_EQ(config().parameters["accname"].toString(), "libai9");
    EXPECT_EQ(std::tie(config().ip, config().port), std::tie(standIn.settings.host, standIn.settings.port));
}

TEST_F(WebLoginRoad, NoFailureOfEitherStepHangsOrCountsAsSuccess) {
    start("");
    logInAs("libai", "secret");
    // The login has led on to the server list; going back to the form lets its button be tried
    // against refusals.
    player.tap("__returnBtn");
    const auto expectRefusal = [this](const char* button, const char* toast) {
        // Gives the toast of the try before time to go, so that it is not taken for the new one.
        advance(5000);
        player.tap(button);
        EXPECT_TRUE(screen.showsExactly(toast));
        EXPECT_FALSE(screen.has<LoginWait>());
    };
    const std::vector<const char*> junk{"", "<html>502</html>", "[]", "{}", R"({"error":3})", "7"};

    // The line break at the end must not keep the 1 from being understood.
    http.reply("login.php", "1\r\n");
    expectRefusal("__intobtn", "密码错误！！");
    http.reply("login.php", "2");
    expectRefusal("__intobtn", ".");
    // The order of the buttons matters: each round ends with a tap that succeeds, and the one on
    // the form brings up the server list that the second round needs.
    for (const char* button : {"__intobtn", "__enterBtn"}) {
        for (const char* reply : junk) {
            SCOPED_TRACE(reply);
            http.reply("login.php", reply);
            expectRefusal(button, "服务器连接失败！");
        }
        http.fail("login.php");
        expectRefusal(button, "服务器连接失败！");
        serveWeb();
        player.tap(button);
    }
    EXPECT_FALSE(screen.has<LoginBoard>());
}

TEST_F(WebLoginRoad, TheFormMakesUpAnAccountAndRemembersWhatWasTyped) {
    start("");
    advance(27000);
    screen.shot("login-form", {1366, 768});
    // Three draws make up the account: the first gives the x and the second the 42 of the name,
    // and 0 gives the password 100000.
    Random::getInstance().queue({0.999999, 0.000042, 0});
    player.tap("btn_registration");
    EXPECT_EQ(std::pair(LocalDB::readName(), LocalDB::readPwd()),
              std::pair(std::string("x42"), std::string("100000")));
    const auto password = screen.get<TextField>("__pwdInput");
    EXPECT_FALSE(password->displayAsPassword());

    // Empties the password field by selecting its text and deleting it, then switches to hidden
    // letters before trying to log in.
    player.tap("__pwdInput")
        .key('A', {.ctrl = true})
        .key(KeyCode::BACKSPACE)
        .tap("changemode")
        .tap("__intobtn");
    EXPECT_TRUE(password->displayAsPassword());
    EXPECT_TRUE(screen.shows("账号密码不能为空"));
    EXPECT_TRUE(http.requests("user/login.php").empty());
    EXPECT_THAT(api.funnelSteps(), ElementsAre(1, 3));

    restart();
    start("");
    // The name made up before the restart is filled in again, and with an account remembered the
    // button that makes one up is gone.
    EXPECT_EQ(screen.textOf("__nameInput"), "x42");
    EXPECT_FALSE(screen.has("btn_registration"));
    EXPECT_EQ(screen.get<MovieClip>("changemode")->currentFrame(), 1);
}

TEST_F(WebLoginRoad, AFirstStartChoosesTheExactFitOnlyOnA720Screen) {
    for (const auto& [size, mode] :
         {std::pair(WindowSize{1280, 720}, "EXACT_FIT"), {{1920, 1080}, "NO_SCALE"}}) {
        // Emptied before the restart, so that the second size does not find the mode stored for
        // the first.
        store.records.clear();
        restart();
        deviceWindow.resize(size);
        start("");
        EXPECT_EQ(LocalDB::readmode(), mode);
    }
}

TEST_F(WebLoginRoad, TheHighlightFollowsTheChoiceAcrossPages) {
    start("");
    logInAs("libai", "secret");
    // The first page is already open, so preBtn can only give its message and must leave the
    // choice alone.
    player.tap("p_1/changeBtn").tap("s_1").tap("preBtn");
    EXPECT_THAT(highlighted(), ElementsAre("8区 瑶池月影"));
    EXPECT_TRUE(screen.shows("当前是第一面！"));
    screen.shot("login-all-servers");

    // The first tap opens the last page and the second finds no further one. Nine servers leave a
    // single entry there, so s_1 is missing.
    player.tap("nextBtn").tap("nextBtn");
    EXPECT_TRUE(screen.shows("当前是最后一面！"));
    EXPECT_FALSE(screen.has("s_1"));
    EXPECT_TRUE(highlighted().empty());
    // The choice made on the last page is kept as 1, but its button is not on the page now shown,
    // so nothing there is highlighted.
    player.tap("s_0").tap("preBtn");
    EXPECT_TRUE(highlighted().empty());
    EXPECT_EQ(screen.get<ServersPanel>()->currSelected(), 1);

    player.tap("p_2/changeBtn").tap("__enterBtn");
    EXPECT_EQ(config().sn, 9) << "the page that is shown decides";
}

TEST_F(WebLoginRoad, NothingIsSentWhileNoListedServerIsChosen) {
    start("");
    const std::string server = R"("sn":[{"sn":"4","url":"h","serverport":"9","phpurl":"p","wangluo":"四"}])";
    // Neither list gives a server to start with: the first recommends none, and the second
    // recommends 5 while 4 is the only one listed.
    for (const std::string& list : {"{" + server + "}", "{" + server + R"(,"tui":[{"sn":5}]})"}) {
        http.reply("login.php", list);
        logInAs("libai", "secret");
        player.tap("__enterBtn").tap("__returnBtn");
    }
    // Two logins of the first step and nothing more: the taps on __enterBtn sent no request.
    EXPECT_EQ(http.requests("user/login.php").size(), 2U);

    // Picking the server's page by hand makes the choice that was missing. The request then goes
    // to the host p from the list's phpurl.
    player.tap("__intobtn").tap("p_1/changeBtn").tap("__enterBtn");
    EXPECT_EQ(fieldOf(http.requests("http://p/user/login.php").at(0), "sn"), "4");
}

} // namespace
} // namespace korivan::test
