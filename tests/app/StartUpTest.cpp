/*
 * Runs the client from its logo through login and loading into the world, against a simulated web
 * server, game server and window. start() takes a test past the web login; the test then answers
 * the line list and the login and calls finishLoading(), often holding a file back to choose which
 * side is slower. Two parameterised suites spoil files of the start and follow the player through
 * the error notice, quitting and starting again. The fixture outlives restart(), so rules and
 * records kept in it carry over from one run of the client to the next. The closing tests cover
 * the background frame rate, the back key and Escape.
 */
#include "harness/startUp.hpp"
#include "app/ConfigFiles.hpp"
#include "app/Main.hpp"
#include "base/text.hpp"
#include "core/BlockWordHelper.hpp"
#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "core/GongGaoUtil.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "formats/Xml.hpp"
#include "formats/Zip.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/events.hpp"
#include "game/bag/view/BagView.hpp"
#include "game/daily/records.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/login/events.hpp"
#include "game/login/view/CreateRole.hpp"
#include "game/session/GameManager.hpp"
#include "game/session/records.hpp"
#include "game/session/view/ExitAchieve.hpp"
#include "game/session/view/ExitShow.hpp"
#include "harness/InWorld.hpp"
#include "platform/AppFolder.hpp"
#include "platform/Loop.hpp"
#include "ui/StageProxy.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/damagedAppFile.hpp"

#include <map>
#include <random>
#include <set>

namespace korivan::test {
namespace {

// The item that stands for the loaded goods data in expectSampleData(), and later the reward whose
// description is shown on leaving.
constexpr int kPotion = 23006;

class StartUpTest : public BeforeWorld {
protected:
    void start() {
        logInOnTheWeb(*this);
        startAfterLogin(*this);
    }

    /// Serves a file of the app folder again, after a rule that spoiled it.
    void mend(const std::string& path) {
        http.reply(path, Instances::require<AppFolder>().read(path).value());
    }

    static bool isLoaded() { return GameManager::getInstance().isLoadComplete; }

    /// What names a file of the app folder to the player.
    static std::string damageOf(const std::string& path) {
        return "游戏文件缺失或已损坏：\n" + appFolderPathOf(path);
    }

    /// The player is offered to quit, takes it, and starts the program again.
    void quitAndStartAgain(bool isPacked = false) {
        // isTest has to be set between restart() and start(), since loading goes by it: true reads
        // the separate files, false the packed archive. A caller that tests the archive must pass
        // true, or the second run would not read it at all.
        player.tapText("退出游戏");
        EXPECT_TRUE(Loop::getInstance().isQuitting());
        restart();
        ConfigManager::getInstance().isTest = !isPacked;
        start();
    }

    // Looks for one known piece of the goods data, the block words and the announcement, so a
    // start that skipped one of these sources fails here.
    static void expectSampleData() {
        EXPECT_TRUE(GoodsListManage::getInstance().getBasicGood(kPotion));
        EXPECT_TRUE(BlockWordHelper::checkBlockWord("私服"));
        EXPECT_THAT(GongGaoUtil::getInstance().content(), testing::HasSubstr("本次更新"));
    }
};

TEST_F(StartUpTest, NothingHappensUntilTheLogoHasPlayed) {
    Stage::getInstance().add<Main>();
    advanceFrames(20);
    screen.shot("start-logo");
    EXPECT_TRUE(screen.shows("Korivan"));
    EXPECT_TRUE(deviceWindow.keepsAwake);
    // The service is missing while the logo plays, so its appearance marks the moment when Main
    // has begun its real work.
    EXPECT_EQ(Instances::service<IMain>(), nullptr);

    ASSERT_TRUE(advanceUntil([] { return Instances::service<IMain>() != nullptr; }));
    EXPECT_EQ(deviceWindow.landscapeLocks, 1);
}

TEST_F(StartUpTest, OnlyLargeScreensKeepTheStretchedDesignStage) {
    // An upright 480x800 screen gets its longer side, 800, as the width. At 1449 the stage still
    // takes the window's own width, and from 1450 on it falls back to 800 and is stretched.
    const std::pair<WindowSize, int> screens[] = {{{480, 800}, 800}, {{1449, 900}, 1449}, {{1450, 900}, 800}};
    for (const auto& [size, logicalWidth] : screens) {
        restart();
        deviceWindow.resize(size);
        start();
        EXPECT_EQ(StageProxy::width(), logicalWidth);
        EXPECT_EQ(Stage::getInstance().stageWidth(), logicalWidth);
    }
}

// A window that stands upright gets the landscape stage of its two sides, which it shows whole and
// unsqueezed, between bars above and below, where a device would have turned.
TEST_F(StartUpTest, AnUprightWindowShowsTheLandscapeStageUnsqueezed) {
    deviceWindow.resize({700, 900});
    start();
    const Stage& stage = Stage::getInstance();
    EXPECT_EQ(StageProxy::width(), 900);
    EXPECT_EQ(StageProxy::height(), 700);
    // The 900x700 stage is scaled by 700 / 900, about 0.78, in both directions and so fills the
    // width. Its height becomes about 544, which leaves bars of about 178 above and below.
    EXPECT_DOUBLE_EQ(stage.deviceScale().x, stage.deviceScale().y);
    EXPECT_EQ(stage.stageToWindow({0, 0}).x, 0);
    EXPECT_GT(stage.stageToWindow({0, 0}).y, 0) << "no bar above";
    // With equal bars the top and bottom edges lie at about 178 and 722, which add up to the
    // window's 900. The tolerance of 2 allows for rounding.
    EXPECT_NEAR(stage.stageToWindow({0, 0}).y +
                    stage.stageToWindow({0, static_cast<double>(stage.stageHeight())}).y,
                900, 2)
        << "not in the middle";
    screen.shot("start-upright-window");
}

TEST_F(StartUpTest, TheSceneIsAskedForWhenTheSlowerOfDataAndRoleHasCome) {
    // Holding one data file makes loading the slower side, so the login is answered first and must
    // not ask for the scene by itself.
    http.hold("suit.xml");
    start();
    answerLineList();
    answerLogin();
    EXPECT_TRUE(screen.shows("正在加载套装配置"));
    screen.shot("start-loading");
    server.expectNone(12005);

    http.release("suit.xml");
    finishLoading(*this);
    // The two conditions are met at different times, and the request may go out just once, when
    // the second is met.
    EXPECT_EQ(server.count(12005), 1);
    expectSampleData();
}

TEST_F(StartUpTest, ARefusedLoginDoesNotPassForAnAccountWithoutARole) {
    http.hold("suit.xml");
    start();
    answerLineList();
    // State 3 is a refusal, while state 1 in the next test means an account without a role. After
    // a refusal the end of loading must neither ask for the scene nor offer to create a role.
    server.expect(10000).reply(SCMD10000{.a_state = 3});
    player.tapText("确定");
    http.release("suit.xml");
    finishLoading(*this);
    server.expectNone(12005);
    EXPECT_FALSE(screen.has<CreateRole>());
}

TEST_F(StartUpTest, ALoadedClientWithoutARoleOffersToCreateOne) {
    deviceWindow.resize({1280, 720});
    http.hold("suit.xml");
    start();
    answerLineList();
    server.expect(10000).reply(SCMD10000{.a_state = 1});
    player.tapText("确定");
    http.release("suit.xml");
    finishLoading(*this);
    screen.shot("start-late-creation");

    // The test plays the part of a successful creation: it sets the new role's number and lets the
    // view send its event. The client must then enter with that number and close the view.
    ConfigManager::getInstance().roleId = 9;
    screen.get<CreateRole>()->bubbleEvent(EventName::CREATE_SUC);
    EXPECT_EQ(server.expect<CCMD10004>().a1_roleId, 9);
    EXPECT_FALSE(screen.has<CreateRole>());
}

TEST_F(StartUpTest, ThePackedArchiveBringsTheSameData) {
    ConfigManager::getInstance().isTest = false;
    startClient();
    expectSampleData();
    // The archive holds the data files, so none of them may be requested separately.
    EXPECT_TRUE(http.requests("suit.xml").empty());
}

TEST_F(StartUpTest, AnArchiveThatLacksAnEntryIsNamedWithItsPath) {
    const std::string path = "assets/config/config.orkz";
    ConfigManager::getInstance().isTest = false;
    // This is a sound archive without the expected entries, so unpacking works and the failure
    // comes from the lookup. The notice must still name the archive and offer no retry.
    http.reply("config.orkz", ZipArchive::pack({{"other.xml", toBytes("<a/>")}}));
    start();
    EXPECT_TRUE(screen.shows(damageOf(path)));
    EXPECT_FALSE(screen.shows("重试"));
    screen.shot("start-damaged-file");
    // The file is served properly again before the restart, otherwise the second run would stop at
    // the same notice.
    mend(path);
    quitAndStartAgain(true);
    finishLoading(*this);
}

enum class Damage { Missing, CutShort, Garbage };

std::string nameOf(Damage damage) {
    switch (damage) {
    case Damage::Missing: return "Missing";
    case Damage::CutShort: return "CutShort";
    case Damage::Garbage: return "Garbage";
    }
    return {};
}

/// Cut between two characters, if the file is a text.
Bytes cutShort(Bytes bytes) {
    constexpr std::uint8_t kContinuation = 0x80;
    constexpr std::uint8_t kContinuationMask = 0xC0;
    std::size_t size = bytes.size() / 2;
    // Steps back while the byte at the cut is a UTF-8 continuation byte, of the form 10xxxxxx. For
    // "a关闭", 7 bytes long, the middle is 3, inside the first Chinese character; the loop goes back
    // to 1, where that character starts, and keeps "a". The test for 0 comes first, so an empty
    // input is not indexed.
    while (size > 0 && (bytes[size] & kContinuationMask) == kContinuation) {
        --size;
    }
    bytes.resize(size);
    return bytes;
}

// Turns sound contents into the reply for the chosen damage. Garbage leaves the switch and keeps
// the length, with each byte replaced by the low eight bits of the generator's next number. The
// generator is passed by reference, so a second read gets different garbage from the first.
HttpResponse damaged(Bytes sound, Damage damage, std::mt19937& noise) {
    switch (damage) {
    case Damage::Missing: return {.status = 404};
    case Damage::CutShort: return {.status = 200, .body = cutShort(std::move(sound))};
    case Damage::Garbage: break;
    }
    for (std::uint8_t& byte : sound) {
        byte = static_cast<std::uint8_t>(noise());
    }
    return {.status = 200, .body = sound};
}

// Shared by both suites below, so a new kind of damage added here is tried on the archive and on
// the separate files alike.
const auto kDamages = testing::Values(Damage::Missing, Damage::CutShort, Damage::Garbage);

std::string nameOfDamage(const testing::TestParamInfo<Damage>& info) {
    return nameOf(info.param);
}

class DamagedArchive : public StartUpTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedArchive, IsNamedWithItsPathAndOffersToQuit) {
    const std::string path = "assets/config/config.orkz";
    const Bytes sound = Instances::require<AppFolder>().read(path).value();
    // The fixed seed gives the same garbage in each run, so a failure can be repeated.
    std::mt19937 noise(7);
    int reads = 0;
    http.on(path, [&](const HttpRequest& /*request*/) {
        ++reads;
        return damaged(sound, GetParam(), noise);
    });
    ConfigManager::getInstance().isTest = false;
    start();
    ASSERT_TRUE(advanceUntil([this, &path] { return screen.shows(damageOf(path)); })) << screen.outline();
    // A copy that could not be read is fetched afresh once, in case the cache's was the damaged one.
    if (GetParam() != Damage::Missing) {
        // The count is taken before the file is mended and covers the first start alone. For a
        // missing file the number of reads is left open.
        EXPECT_EQ(reads, 2);
    }
    mend(path);
    quitAndStartAgain(true);
    finishLoading(*this);
    expectSampleData();
}

INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedArchive, kDamages, nameOfDamage);

/// Every file of the start is spoiled until the player has been told of it: the block words, both
/// configuration files, and each data file that the source configuration lists. The block words are read
/// twice, first alone and then with the data files under a version query, and each read is spoiled in its
/// turn.
class DamagedStartUpFile : public StartUpTest, public testing::WithParamInterface<Damage> {
protected:
    DamagedStartUpFile() {
        // The listing is read straight from the app folder and not over http, so it is sound even
        // though the same file is spoilt for the client.
        const AppFolder& folder = Instances::require<AppFolder>();
        files_ = {ConfigFiles::pingbiURL, ConfigFiles::mainConfigURL, ConfigFiles::sourceConfigURL};
        const Xml listing = Xml::parse(ByteView(folder.read(ConfigFiles::sourceConfigURL).value()));
        for (const Xml& entry : listing.select("xml/item")) {
            const std::string path = "assets/config/" + entry.text();
            // A file that is listed twice, or is already among the three above, is entered once.
            // Otherwise it would get a second rule and count twice towards the limit on rounds.
            if (std::ranges::find(files_, path) == files_.end()) {
                files_.push_back(path);
            }
        }
        for (const std::string& path : files_) {
            http.on(path, [this](const HttpRequest& request) { return answer(request); });
        }
    }

    /// A text file has no form by which a copy that was cut between two characters would show.
    static bool canTell(Damage damage, const std::string& path) {
        // Such a file is accepted in its shortened form, so the start goes on and the player is
        // told nothing. The test leaves it out of the notices it expects.
        return damage != Damage::CutShort || !path.ends_with(".dat");
    }

    // Without a question mark find() gives npos, and substr() then returns the whole address.
    static std::string pathOf(const std::string& url) { return url.substr(0, url.find('?')); }
    /// The same file stands for another read with a query.
    static std::string readOf(const std::string& url) {
        // "a.dat" stays as it is and "a.dat?v=1" becomes "a.dat?", so the version does not matter
        // but the two kinds of read are kept apart.
        return url.find('?') == std::string::npos ? url : pathOf(url) + "?";
    }

    // Serves a read damaged until that very read has been mended. Spoilt reads are noted first,
    // because mend() can release only what is in that record. A path that is not on the list gets
    // its sound contents.
    HttpResponse answer(const HttpRequest& request) {
        const std::string path = pathOf(request.url);
        const Bytes sound = Instances::require<AppFolder>().read(path).value();
        if (std::ranges::find(files_, path) == files_.end() || mended_.contains(readOf(request.url))) {
            return {.status = 200, .body = sound};
        }
        spoilt_.insert(readOf(request.url));
        return damaged(sound, GetParam(), noise_);
    }

    /// The file that the screen names as failed, if any.
    std::optional<std::string> namedFile() const {
        for (const std::string& path : files_) {
            if (screen.shows(damageOf(path))) {
                return path;
            }
        }
        return std::nullopt;
    }

    /// Serves the reads of that file that were spoilt from now on as they are.
    void mend(const std::string& path) {
        for (const std::string& read : spoilt_) {
            if (pathOf(read) == path) {
                mended_.insert(read);
            }
        }
    }

    std::vector<std::string> files_;
    std::set<std::string> spoilt_;
    std::set<std::string> mended_;
    std::mt19937 noise_{7};
};

TEST_P(DamagedStartUpFile, IsNamedWithItsPathUntilItIsMended) {
    deviceWindow.resize({1280, 720});
    start();
    std::map<std::string, int> named;
    // A file is expected to be named twice at most, so three rounds for each leave room to spare.
    // The limit ends the loop if the same file keeps being reported after it was mended.
    for (std::size_t round = 0; round < 3 * files_.size() && !isLoaded(); ++round) {
        // A round ends in one of two ways, with loading complete or with a file named. Reaching
        // neither means the client hangs without telling the player why.
        ASSERT_TRUE(advanceUntil([this] { return isLoaded() || namedFile(); }))
            << "the start stops without naming a file:\n"
            << screen.outline();
        if (const std::optional<std::string> file = namedFile()) {
            // The increment has to come first in the condition, since it must count each notice
            // whatever the kind of damage. Pictures are taken only for missing files, once for
            // each.
            if (++named[*file] == 1 && GetParam() == Damage::Missing) {
                screen.shot("start-failed-" + text::replaceAll(*file, "/", "-"));
            }
            EXPECT_FALSE(isLoaded());
            mend(*file);
            quitAndStartAgain();
            // The window gets its size again after the restart, so pictures from later rounds are
            // as large as those from the first.
            deviceWindow.resize({1280, 720});
        }
    }
    finishLoading(*this);
    expectSampleData();
    EXPECT_TRUE(takeFailures().empty());

    std::map<std::string, int> told;
    for (const std::string& path : files_) {
        if (canTell(GetParam(), path)) {
            // The block words are read in two ways and so are named twice, the other files once.
            told[path] = path == ConfigFiles::pingbiURL ? 2 : 1;
        }
    }
    // Comparing the whole maps also catches a file that was named too often, or one whose damage
    // should have gone unnoticed.
    EXPECT_EQ(named, told);
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedStartUpFile, kDamages, nameOfDamage);

TEST_F(StartUpTest, ALoadThatALostConnectionStoppedGoesOnAfterTheReconnect) {
    http.hold("suit.xml");
    start();
    answerLineList();
    answerLogin();
    // The connection goes while suit.xml is still on its way. The file then arrives, but the next
    // one must not be asked for, even after five seconds.
    server.peer().close();
    settle();
    http.release("suit.xml");
    advance(5000);
    EXPECT_FALSE(isLoaded());
    EXPECT_TRUE(http.requests("goodsCDConfig.xml").empty());

    player.tapText("重新连接");
    answerLineList();
    answerLogin();
    finishLoading(*this);
    answerSceneEntry();
    expectSampleData();
    // A single request for this file over both connections shows that loading went on from where
    // it stopped instead of starting over.
    EXPECT_EQ(http.requests("goods.xmlbak").size(), 1U);
}

TEST_F(StartUpTest, TheBackgroundSlowsTheGameDown) {
    startClient();
    Loop& loop = Loop::getInstance();
    loop.setIsActive(false);
    EXPECT_EQ(loop.frameRate(), 6);
    loop.setIsActive(true);
    EXPECT_EQ(loop.frameRate(), 24);
    // One lock comes from the start and the second from the return to the foreground.
    EXPECT_EQ(deviceWindow.landscapeLocks, 2);
    EXPECT_EQ(audio.music, "");
}

TEST_F(StartUpTest, TheBackKeyAsksBeforeTheWorld) {
    startClient();
    // The second press finds the question already open and must not put another on top of it.
    player.key(KeyCode::BACK).key(KeyCode::BACK);
    EXPECT_EQ(screen.findAll<ExitShow>().size(), 1U);
    screen.shot("start-exit");
    player.tap("no");
    EXPECT_FALSE(screen.has<ExitShow>());
    EXPECT_FALSE(Loop::getInstance().isQuitting());
    player.key(KeyCode::BACK).tap("yes");
    EXPECT_TRUE(Loop::getInstance().isQuitting());
}

TEST_F(StartUpTest, TheBackKeyShowsTheLoginRewardsInTheWorld) {
    enterWorld();
    // Builds the reward list of one day with a single item in it, whose number decides which
    // description is shown.
    const auto day = [](int item) { return RewardGoodsList{1, {{.a_id = item}}}; };
    GoodsListManage::getInstance().getBasicGood(kPotion)->intro = "回春丹五颗，绑定铜币一千，灵力三百";
    const ConfigManager& config = ConfigManager::getInstance();

    player.key(KeyCode::BACK);
    const SeenRequest request = server.expect(30081);
    // For these day numbers there is no text to show. The two strings are joined in the check, so
    // it passes only if both are empty.
    for (const int daysOutOfRange : {-5, 3, 400}) {
        request.reply(SCMD30081{1, daysOutOfRange, {}, {day(kPotion), day(kPotion), day(-1), {}}});
        EXPECT_EQ(config.todayAchieve + config.tomorrowAchieve, "");
    }
    // Day 2 of the three picks the second entry, the potion, for today and the third, 23106, for
    // tomorrow. The potion's description, set above, is split at its commas and each part ends
    // with a carriage return.
    request.reply(SCMD30081{0, 2, {day(-1), day(kPotion), day(23106)}, {}});
    EXPECT_EQ(config.todayAchieve, "回春丹五颗\r绑定铜币一千\r灵力三百\r");
    EXPECT_NE(config.tomorrowAchieve, "");
    screen.shot("start-exit-rewards");

    player.tapText("继续游戏");
    EXPECT_FALSE(screen.has<ExitAchieve>());
    player.key(KeyCode::BACK);
    EXPECT_TRUE(screen.shows("灵力三百"));
    // The rewards are kept from the first answer, so opening the dialog again shows them without
    // asking the server a second time.
    server.expectNone(30081);
    player.tapText("暂时离开");
    EXPECT_TRUE(Loop::getInstance().isQuitting());
}

TEST_F(StartUpTest, EscapeLeavesTheFieldAndClosesWhatIsInFrontThenAsksAndCloses) {
    enterWorld();
    Stage& stage = Stage::getInstance();
    player.tap("ChatAutoButton").fill("chatPanel/input", "写了一半");
    // Filling the chat input leaves the focus on it. The reference is kept so that its text can be
    // read after the chat has folded.
    const Ref<TextField> field = stage.focus().as<TextField>();
    ASSERT_TRUE(field);
    // The field gives up its caret and the chat that the player opened, in front, folds at the same press.
    player.key(KeyCode::ESCAPE);
    EXPECT_EQ(field->text(), "写了一半");
    EXPECT_FALSE(stage.focus());
    EXPECT_FALSE(screen.has("chatPanel/input"));
    EXPECT_FALSE(screen.has<ExitAchieve>());

    // The bag is opened first and the question after it, which puts the question in front. The
    // next two presses must close them one at a time, the question first.
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    ASSERT_TRUE(BagController::getInstance().myBagView()->isPop());
    const Ref<Alert> question = Alert::show("丢弃？", "提示", Alert::kQuestion, Callback<>::untied([] {}));
    player.key(KeyCode::ESCAPE);
    EXPECT_TRUE(BagController::getInstance().myBagView()->isPop()) << "a question is answered first";
    EXPECT_FALSE(question->isOnStage()) << "no, as its button says";
    player.key(KeyCode::ESCAPE);
    EXPECT_FALSE(BagController::getInstance().myBagView()->isPop());
    EXPECT_FALSE(screen.has<ExitAchieve>());

    // Nothing is left in front to close, so this press brings up the question whether to leave.
    player.key(KeyCode::ESCAPE);
    EXPECT_TRUE(screen.has<ExitAchieve>());
    // It asks whether to leave, with the login rewards as a reminder: its title is the question's own.
    EXPECT_TRUE(screen.within(screen.findAll<ExitAchieve>().front()).shows("退出游戏"));
    EXPECT_FALSE(screen.shows("每日登录 好礼相送"));
    // While it asks, the game's own keys wait: no window opens beneath it.
    player.key('B');
    EXPECT_FALSE(BagController::getInstance().myBagView()->isPop())
        << "the bag opened under the leave question";
    // Nor does what lies beneath it answer a tap.
    EXPECT_TRUE(screen.has("ChatAutoButton"));
    EXPECT_FALSE(player.canReach("ChatAutoButton")) << "the chat took a tap beside the leave question";
    // Escape declines the question just as it did the alert: the dialog goes and the program keeps
    // running.
    player.key(KeyCode::ESCAPE);
    EXPECT_FALSE(screen.has<ExitAchieve>());
    EXPECT_FALSE(Loop::getInstance().isQuitting());
    player.key('B');
    EXPECT_TRUE(BagController::getInstance().myBagView()->isPop()) << "and they work again once it has gone";
    // Closes the bag again, so that no window is open when the back key is tried.
    player.key('B');

    // The device's back key shows the one dialog again and again.
    player.key(KeyCode::BACK).key(KeyCode::BACK);
    EXPECT_EQ(screen.findAll<ExitAchieve>().size(), 1U);
}

} // namespace
} // namespace korivan::test
