/*
 * Plays the wedding ceremony and what surrounds it: the question of readiness, the spoken lines,
 * the certificate, fireworks, flower rain and the call for help from a spouse. The ceremony runs
 * on a clock of 3 seconds a line, so most tests move time by multiples of that: 13 lines take 39
 * seconds, and the request for the certificate comes at 42. The server's reply to it shows the
 * certificate, and notices that come by themselves wait until both are over.
 */
#include "game/bag/view/BagView.hpp"
#include "game/chat/ChatController.hpp"
#include "game/chat/records.hpp"
#include "game/dating/view/FlowerEffect.hpp"
#include "game/festivals/records.hpp"
#include "game/guild/events.hpp"
#include "game/hud/view/ActivityPanelView.hpp"
#include "game/hud/view/ButtomView.hpp"
#include "game/leisure/records.hpp"
#include "game/marriage/MarryController.hpp"
#include "game/marriage/MarryShow.hpp"
#include "game/marriage/events.hpp"
#include "game/marriage/records.hpp"
#include "game/marriage/view/MarryBookView.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/teams/records.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"

namespace korivan::test {
namespace {

// The bride's id in every ceremony here. kBride + 1 serves as a groom who is not the player, which
// makes the player a guest.
constexpr int kBride = 9001;

class CeremonyTest : public InWorld {
protected:
    // Starts the show as the server does, with an accepted 48013. Passing the player's own id
    // makes this client the groom's, the one that sends the lines.
    void start(int groom) {
        server.push(48013, SCMD48013{.a_result = 1,
                                     .b_boyId = groom,
                                     .c_boyName = "云无涯",
                                     .d_girlId = kBride,
                                     .e_girlName = "赵灵儿"});
    }
    // Hearts and fireworks share this name, so the count covers both.
    int sparks() const { return static_cast<int>(screen.findAll("weddingSpark").size()); }
};

// Each of the two answers has its own packet: 稍等一下 sends 48012 and 开始拜堂 sends 48013. The question
// has to be pushed again for the second answer.
TEST_F(CeremonyTest, ReadinessIsAskedAndTheRefusalsAreTold) {
    server.push(48011, SCMD48011{.a_result = 4});
    EXPECT_TRUE(screen.shows("拜堂只能进行一次"));
    server.push(48011, SCMD48011{.a_result = 1});
    EXPECT_TRUE(screen.shows("您准备好拜堂了吗？"));
    player.tapText("稍等一下");
    server.expect(48012);
    server.push(48012, SCMD48012{.a_result = 0});
    EXPECT_TRUE(screen.shows("对方还没准备好拜堂！请稍等！"));
    server.push(48011, SCMD48011{.a_result = 1});
    player.tapText("开始拜堂");
    server.expect(48013);
    // The same message that starts the show can refuse it, and then no ceremony may be left
    // running.
    server.push(48013, SCMD48013{.a_result = 3});
    EXPECT_TRUE(screen.shows("正在吃饭不能拜堂"));
    EXPECT_FALSE(MarryShow::getInstance().marrying);
}

TEST_F(CeremonyTest, TheGroomsClientSpeaksThirteenLinesAndBothAskForTheCertificate) {
    start(ownRole().id);
    ASSERT_TRUE(MarryShow::getInstance().marrying);
    EXPECT_TRUE(screen.has("ceremonyCover"));
    std::vector<std::string> lines;
    for (int tick = 0; tick < MarryShow::kLines; ++tick) {
        // One step is one line. A line that came early, late or not at all would put the lines out
        // of step with their index.
        advance(3000);
        lines.push_back(server.expect<CCMD11080>().b_content);
        if (tick == 4) {
            screen.shot("marriage-ceremony");
        }
    }
    EXPECT_TRUE(lines[0].starts_with("月老：")) << lines[0];
    EXPECT_TRUE(lines[2].find("云无涯") != std::string::npos) << lines[2];
    EXPECT_TRUE(lines[4].starts_with("云无涯：")) << lines[4];
    EXPECT_TRUE(lines[5].find("赵灵儿") != std::string::npos) << lines[5];
    EXPECT_TRUE(lines[7].starts_with("赵灵儿：")) << lines[7];
    EXPECT_TRUE(screen.shows(lines[12]));
    EXPECT_EQ(server.count(48015), 0);

    // The fourteenth step sends no line. It asks for the certificate and ends the show.
    advance(3000);
    server.expect(48015);
    EXPECT_EQ(server.count(11080), 0);
    EXPECT_FALSE(MarryShow::getInstance().marrying);
    EXPECT_FALSE(screen.has("ceremonyCover"));
    // Three more steps' worth of time, in which a timer left running would ask again.
    advance(9000);
    EXPECT_EQ(server.count(48015), 0) << "once";
}

TEST_F(CeremonyTest, TheActivityStripAndTheRowOfRequestsKeepOffTheCoupleWhileTheCeremonyPlays) {
    // A friend request and a timed present put something in the row and on the strip beforehand,
    // so that their absence during the show means something.
    server.push(24007, SCMD24007{.a_id = 77, .b_name = "林月如", .c_level = 30});
    server.push(30900, SCMD30900{.a_result = 1, .b_time_stamp = 600});
    advance(3000);
    ASSERT_TRUE(screen.has("onlinePresentsIcon"));
    NotificationsManager& tray = NotificationsManager::getInstance();
    ASSERT_FALSE(tray.requestRow().isEmpty());
    const auto stripShown = [] { return ActivityPanelView::getInstance().visible(); };
    ASSERT_TRUE(stripShown());
    bus().dispatchEvent(EventName::GUILD_CHAT_SHOW_ICON);
    ASSERT_TRUE(screen.has("guildChatIcon"));

    start(kBride + 1);
    advance(3000);
    EXPECT_FALSE(stripShown());
    EXPECT_TRUE(tray.requestRow().isEmpty());
    EXPECT_FALSE(screen.has("guildChatIcon"))
        << "it stands beside the row and keeps off the show as the row does";
    EXPECT_FALSE(screen.has("onlinePresentsIcon")) << "the lines run where it stands on a wide screen";
    EXPECT_FALSE(LayerManager::giftLayer()->visible())
        << "nor do the presents beside the minimap stand there";
    screen.shot("marriage-ceremony-clear");
    // With the 3 seconds above this makes 42, the moment the show ends. The last bubble stands for
    // another 3.
    advance(3000 * MarryShow::kLines);
    ASSERT_FALSE(MarryShow::getInstance().marrying);
    EXPECT_FALSE(stripShown()) << "the matchmaker's last bubble still stands where the strip goes";
    advance(3000);
    EXPECT_TRUE(stripShown()) << "back when the last bubble has gone";
    EXPECT_FALSE(tray.requestRow().isEmpty());
    EXPECT_TRUE(screen.has("onlinePresentsIcon"));
    EXPECT_TRUE(screen.has("guildChatIcon"));
    EXPECT_TRUE(LayerManager::giftLayer()->visible());
}

// A raised bottom bar holds the chat up over the couple's feet and the matchmaker on a small screen: it folds
// for the show, with the chat low under it, and rises again after.
TEST_F(CeremonyTest, ARaisedBottomBarFoldsForTheShowAndRisesAgainAfterIt) {
    deviceWindow.resize({800, 480});
    advance(500);
    const auto raised = [] { return ButtomView::existing()->buttomShow(); };
    player.tap("barHandle");
    advance(1000);
    ASSERT_TRUE(raised());
    // Taken while the bar is up, as the height to which the chat has to return.
    const double chatRaised = ChatController::existing()->chatPanel()->stageBounds().y;

    start(kBride + 1);
    advance(3000);
    EXPECT_FALSE(raised());
    // y grows downwards, so a larger value means that the chat lies lower.
    EXPECT_GT(ChatController::existing()->chatPanel()->stageBounds().y, chatRaised)
        << "the chat rests low under it";
    screen.shot("marriage-ceremony-bar-folded", {800, 480});
    // 45 seconds in all: 42 of the show and 3 for the last bubble.
    advance(3000 * (MarryShow::kLines + 1));
    ASSERT_FALSE(MarryShow::getInstance().marrying);
    EXPECT_TRUE(raised()) << "back once the show is over";
    // The bar already counts as raised, but the chat gets a second to arrive before its place is
    // compared exactly.
    advance(1000);
    EXPECT_EQ(ChatController::existing()->chatPanel()->stageBounds().y, chatRaised);
}

TEST_F(CeremonyTest, AGuestSendsNoLinesAndCannotWalkByKeysMeanwhile) {
    start(kBride + 1);
    advance(3000);
    EXPECT_TRUE(screen.shows("月老：")) << "the caption shows";
    EXPECT_EQ(server.count(11080), 0);
    // Drops what was sent so far, so that the count of 12001 covers this key press alone.
    server.clear();
    player.keyDown(KeyCode::DOWN);
    advance(1500);
    player.keyUp(KeyCode::DOWN);
    EXPECT_EQ(server.count(12001), 0) << "the keys do not walk during the ceremony";
    // With the 4.5 seconds before, this is past the 42 at which the show ends.
    advance(13 * 3000);
    server.expect(48015);
    // The same press as before now walks, so it was the ceremony that held it back.
    player.keyDown(KeyCode::DOWN);
    advance(1500);
    player.keyUp(KeyCode::DOWN);
    EXPECT_GT(server.count(12001), 0);
}

TEST_F(CeremonyTest, TheCertificateShowsForTenSecondsWithSixHeartBursts) {
    server.push(
        48015,
        SCMD48015{.a_boyName = "云无涯", .b_girlName = "赵灵儿", .c_time = "2024-5-7", .d_num = 12345});
    ASSERT_TRUE(screen.has("marryBookView"));
    EXPECT_EQ(screen.textOf("marryBookView/certificate"),
              "新郎：云无涯\n新娘：赵灵儿\n于公元2024-5-7成婚，成为服务器第12345对结发夫妻");
    int bursts = 0;
    // Looks every 2 seconds for 16 in all. That is two looks more than there are bursts, so a
    // seventh would be counted.
    for (int tick = 0; tick < 8; ++tick) {
        advance(2000);
        bursts += sparks() > 0 ? 1 : 0;
        if (tick == 0) {
            EXPECT_EQ(sparks(), MarryController::kHeartsInBurst);
            screen.shot("marriage-certificate");
        }
        advance(0);
    }
    EXPECT_EQ(bursts, MarryController::kHeartBursts);
    EXPECT_FALSE(screen.has("marryBookView")) << "it went by itself";
}

// Escape is pressed twice, during the certificate and after it. The second press brings up the
// leave question, which shows that the first was stopped by the certificate.
TEST_F(CeremonyTest, EscapeStopsAtTheCertificateWhichStaysItsTenSeconds) {
    server.push(48015,
                SCMD48015{.a_boyName = "云无涯", .b_girlName = "赵灵儿", .c_time = "2024-5-7", .d_num = 1});
    ASSERT_TRUE(screen.has("marryBookView"));
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_FALSE(screen.shows("继续游戏")) << "the press went past the certificate to the leave question";
    EXPECT_TRUE(screen.has("marryBookView"));
    advance(MarryBookView::kShownFor);
    ASSERT_FALSE(screen.has("marryBookView"));
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_TRUE(screen.shows("继续游戏"));
}

// The hot spring's notice of 18:00 came over the hall as the ceremony ended and lay where the certificate
// then showed: what comes by itself waits through the ceremony and the certificate, and comes after them.
TEST_F(CeremonyTest, AnEventsNoticeWaitsForTheCeremonyAndTheCertificate) {
    start(kBride + 1);
    // Twelve steps, 36 seconds, bring the show to its last stretch before the notice is pushed.
    advance(3000 * (MarryShow::kLines - 1));
    server.push(12053, SCMD12053{.a_countDownStat = 1, .b_springCountDownSec = 1800});
    advance(300);
    EXPECT_FALSE(screen.has("hotspringEnterPage")) << "at the last line";
    // About 5.7 seconds remain until the show ends, within the 6 allowed. Stopping at the request
    // itself catches the moment between ceremony and certificate, when a waiting notice could slip
    // in.
    ASSERT_TRUE(advanceUntil([&] { return server.count(48015) > 0; }, 6000));
    EXPECT_FALSE(screen.has("hotspringEnterPage")) << "as the ceremony ends";
    server.expect(48015);
    server.push(48015,
                SCMD48015{.a_boyName = "云无涯", .b_girlName = "赵灵儿", .c_time = "2024-5-7", .d_num = 7});
    // Looks at the start of every second, ten times, so a notice that came up midway would be
    // seen.
    for (int second = 0; second < MarryBookView::kShownFor / 1000; ++second) {
        ASSERT_TRUE(screen.has("marryBookView"));
        EXPECT_FALSE(screen.has("hotspringEnterPage")) << second << " s into the certificate";
        if (second == 1) {
            screen.shot("marriage-certificate-with-a-notice-waiting");
        }
        advance(1000);
    }
    advance(300);
    EXPECT_FALSE(screen.has("marryBookView"));
    EXPECT_TRUE(screen.has("hotspringEnterPage")) << "it comes once the two are over";
    screen.shot("marriage-notice-after-the-certificate");
}

// A window the couple opens in the certificate's ten seconds, the hall's actions on the way to the chamber or
// the bag to look for the ring, came over it and hid it whole: it could not be seen again.
TEST_F(CeremonyTest, TheCertificateStaysInFrontOfAWindowOpenedWhileItShows) {
    enterScene(215, {10, 24});
    server.push(48015,
                SCMD48015{.a_boyName = "云无涯", .b_girlName = "赵灵儿", .c_time = "2024-5-7", .d_num = 1});
    const Ref<DisplayObject> certificate = screen.get("marryBookView");
    // The share before any window opens is the measure for the later check, as the certificate
    // need not be wholly uncovered to begin with.
    const double whole = screen.shownShare(certificate);
    ASSERT_GT(whole, 0.5);
    player.tap("barHandle");
    advance(500);
    player.tap("__btn_2_bag");
    advance(500);
    const Ref<DisplayObject> bag = screen.get<BagView>();
    // The two have to overlap, or the certificate would stay in view whatever the order of the
    // windows.
    ASSERT_TRUE(certificate->stageBounds().intersects(bag->stageBounds()));
    EXPECT_GE(screen.shownShare(certificate), whole * 0.98) << "the window opened over the certificate";
    screen.shot("marriage-certificate-before-the-bag");
    advance(MarryBookView::kShownFor);
    EXPECT_FALSE(screen.has("marryBookView"));
    EXPECT_GT(screen.shownShare(bag), 0.5) << "the window is whole once it has gone";
}

TEST_F(CeremonyTest, FireworksBurstAtOnceAndFromTheQueueInsideTheScreen) {
    // A type of 3 gives three bursts: one at once with 7 sparks, and two left in the queue.
    server.push(48018, SCMD48018{.a_type = 3});
    advance(100);
    EXPECT_EQ(sparks(), 7);
    for (const Ref<DisplayObject>& spark : screen.findAll("weddingSpark")) {
        // Every spark starts at least 100 from each edge, so none begins cut off.
        EXPECT_GE(spark->x(), 100);
        EXPECT_LE(spark->x(), StageProxy::width() - 100);
        EXPECT_GE(spark->y(), 100);
        EXPECT_LE(spark->y(), StageProxy::height() - 100);
    }
    screen.shot("marriage-fireworks");
    EXPECT_EQ(MarryShow::getInstance().queuedBursts(), 2);
    advance(4100);
    EXPECT_EQ(MarryShow::getInstance().queuedBursts(), 0);
    advance(4000);
    EXPECT_EQ(sparks(), 0);
}

TEST_F(CeremonyTest, TheFlowerRainFallsForSeventeenSeconds) {
    server.push(48017);
    // The start is awaited, not assumed, so the seconds below count from the moment the flowers
    // begin to fall.
    ASSERT_TRUE(advanceUntil([] { return FlowerEffect::getInstance().spawning(); }, 5000));
    advance(2000);
    screen.shot("marriage-flower-rain");
    // 16.5 seconds after the start the flowers still fall; a second later, at 17.5, they have
    // stopped.
    advance(14500);
    EXPECT_TRUE(FlowerEffect::getInstance().spawning());
    advance(1000);
    EXPECT_FALSE(FlowerEffect::getInstance().spawning());
}

TEST_F(CeremonyTest, ReachingLevelThirtyQueuesFiveBurstsOfThirtyFireworks) {
    // Set to 29 first, so that the next call is a step up to 30 whatever level the player began
    // with.
    ownRole().setLev(29);
    ownRole().setLev(30);
    // All five wait in the queue at first, unlike the server's fireworks, whose first burst shows
    // at once.
    EXPECT_EQ(MarryShow::getInstance().queuedBursts(), 5);
    int most = 0;
    // The highest count is kept over 2.5 seconds because sparks come and go. It reaches one
    // burst's 30, and the queue has gone down by one.
    for (int step = 0; step < 25; ++step) {
        advance(100);
        most = std::max(most, sparks());
    }
    EXPECT_EQ(most, 30);
    EXPECT_EQ(MarryShow::getInstance().queuedBursts(), 4);
    advance(8000);
    EXPECT_EQ(MarryShow::getInstance().queuedBursts(), 0);
}

TEST_F(CeremonyTest, AnAttackedSpouseCallsOnTheFeedAndTheCallTakesThePlayerThere) {
    Heard lines(bus(), EventName::MESSAGE);
    // The attacker's name holds angle brackets on purpose: the line is markup, so they have to be
    // escaped. The link carries scene, x and y as 300,41,17.
    server.push(48022, SCMD48022{.a_attacker = "<恶人>", .b_sex = 1, .c_sceneId = 300, .d_x = 41, .e_y = 17});
    ASSERT_EQ(lines.count(), 1);
    EXPECT_EQ(
        lines.last().content,
        "[peiouCall]@@<a href='event:300,41,17'><font color='#d4d200'>{传}</font></a>@@@&lt;恶人&gt;正在攻击您的丈夫,"
        "您是否要前往救助？");
    // The sex picks the word for the spouse: 1 is the husband, 2 the wife.
    server.push(48022, SCMD48022{.a_attacker = "甲", .b_sex = 2});
    EXPECT_TRUE(lines.last().content.ends_with("甲正在攻击您的妻子,您是否要前往救助？"));

    // At VIP level 2 the call goes out at once with type 1 and asks nothing. At level 0 the player
    // is asked about 5000 copper first, and 取消 sends no packet.
    ownRole().setVipType(2);
    bus().dispatchEvent(EventName::PEIOUCALL, {.sceneId = 300, .x = 41, .y = 17});
    const CCMD48023 free = server.expect<CCMD48023>();
    EXPECT_EQ(std::tuple(free.a_type.value, free.b_sceneId.value, free.c_x.value, free.d_y.value),
              std::tuple(1, 300, 41, 17));
    // The scene of the call is kept in the controller as well as sent.
    EXPECT_EQ(MarryController::getInstance().peiouSceneId, 300);
    ownRole().setVipType(0);
    bus().dispatchEvent(EventName::PEIOUCALL, {.sceneId = 101, .x = 1, .y = 2});
    EXPECT_TRUE(screen.shows("您确定要花5000铜币传送过去吗？"));
    player.tapText("取消");
    EXPECT_EQ(server.count(48023), 0);
}

} // namespace
} // namespace korivan::test
