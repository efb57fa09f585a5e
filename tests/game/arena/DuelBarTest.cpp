/*
 * Drives the bar shown above a duel directly, without a server: its names, gauges and countdown,
 * and the place it gives the buff row. Each test owns a new bar, while the buff row and the
 * championship manager are shared singletons that the bar moves or reads. Calling initInfo brings
 * the bar up with full gauges, the setters then change it, and hiding it discards its contents and
 * sends the buff row home.
 */
#include "core/GameDispatcher.hpp"
#include "game/arena/BattleCommonValueBar.hpp"
#include "game/arena/BattleValueBarInitDataVO.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/hud/view/BuffContainer.hpp"
#include "harness/InWorld.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"

#include <climits>

namespace korivan::test {
namespace {

class DuelBarTest : public InWorld {
protected:
    Ref<BattleCommonValueBar> bar = make<BattleCommonValueBar>();

    // Hiding the bar returns the shared buff row to its usual place, which would otherwise stay
    // moved after the test.
    ~DuelBarTest() override { bar->setIsPop(false); }

    std::string text(std::string_view part) { return screen.textOf(fmt::format("duelBar/{}", part)); }
    // Width of the gauge's mask, which is what grows and shrinks with the value.
    double shown(std::string_view gauge) {
        return screen.find<DisplayObject>(fmt::format("duelBar/{}/_mask", gauge))->width();
    }
    double full(std::string_view gauge) {
        return screen.find<DisplayObject>(fmt::format("duelBar/{}", gauge))->width() - 3;
    }
    static Point buffRow() { return BuffContainer::getInstance().position(); }

    // The two sides differ in each field, so a value drawn on the wrong side or in the wrong place
    // shows up in the texts.
    static BattleValueBarInitDataVO fighters() {
        return {.leftPlayerName = "林月如",
                .leftPlayerLevel = 45,
                .leftPlayerCareer = 3,
                .leftPlayerSex = 2,
                .leftPlayerHPMax = 1200,
                .leftPlayerMPMax = 800,
                .rightPlayerName = "赵灵儿",
                .rightPlayerLevel = 44,
                .rightPlayerCareer = 1,
                .rightPlayerSex = 1,
                .rightPlayerHPMax = 1500,
                .rightPlayerMPMax = 600};
    }
};

TEST_F(DuelBarTest, InitInfoShowsBothFightersFullAndNinetyNine) {
    bar->setIsPop(true);
    EXPECT_EQ(text("__playerNameTxt"), "----") << "the art's own texts until the fight's data";
    EXPECT_EQ(bar->shownSeconds(), 0);
    // Only maxima are handed over, and the current values start equal to them: 1200 becomes
    // "1200/1200".
    bar->initInfo(fighters());
    EXPECT_TRUE(bar->isPop());
    EXPECT_EQ(text("__playerNameTxt"), "林月如");
    EXPECT_EQ(text("__playerLevelTxt"), "45");
    EXPECT_EQ(text("__challengerNameTxt"), "赵灵儿");
    EXPECT_EQ(text("_leftBloodValueTxt"), "1200/1200");
    EXPECT_EQ(text("_leftFaliValueTxt"), "800/800");
    EXPECT_EQ(text("_rightBloodValueTxt"), "1500/1500");
    EXPECT_EQ(text("_rightFaliValueTxt"), "600/600");
    EXPECT_EQ(bar->shownSeconds(), 99);
    // The picture's name is the career followed by the sex: career 3 and sex 2 give 32, career 1
    // and sex 1 give 11.
    EXPECT_EQ(screen.within("duelBar/__leftHeadImage").find<PicLoadingContent>()->url(),
              "assets/icon/avatar/32.png");
    EXPECT_EQ(screen.within("duelBar/__rightHeadImage").find<PicLoadingContent>()->url(),
              "assets/icon/avatar/11.png");
    EXPECT_NEAR(bar->x() + bar->width() / 2, StageProxy::width() / 2, 1) << "centred at the top";
    EXPECT_EQ(bar->y(), 0);
    settle();
    screen.shot("arena-duel-bar");
}

TEST_F(DuelBarTest, BarsFollowTheirShareAndClampIt) {
    bar->initInfo(fighters());
    // Measured while the gauge is full, straight after initInfo, and used below as the full length
    // of all four gauges.
    const double length = shown("__leftBloodValue");
    // The share is current divided by maximum, held between 0 and 1: 250 of 1000 gives 0.25, 130
    // of 120 gives 1, and -5 of 100 gives 0. A maximum of zero or less counts as full. The words
    // are not clamped and print the raw numbers, current first, although the setter takes the
    // maximum first.
    const std::tuple<int, int, double, const char*> kCases[] = {
        {1000, 250, 0.25, "250/1000"}, {0, 0, 1, "0/0"},     {120, 130, 1, "130/120"},
        {100, -5, 0, "-5/100"},        {-10, 3, 1, "3/-10"}, {INT_MAX, INT_MIN, 0, "-2147483648/2147483647"}};
    for (const auto& [max, current, share, words] : kCases) {
        bar->setMyPlayerHPState(max, current);
        EXPECT_NEAR(shown("__leftBloodValue"), share * length, 0.01) << words;
        EXPECT_EQ(text("_leftBloodValueTxt"), words);
    }
    // Three different shares, a half, a tenth and nine tenths, so that a setter reaching the wrong
    // gauge would be noticed.
    bar->setMyPlayerMPState(100, 50);
    bar->setOtherPlayerHPState(100, 10);
    bar->setOtherPlayerMPState(100, 90);
    EXPECT_NEAR(shown("__leftFaliValue"), length / 2, 0.01);
    EXPECT_NEAR(shown("__rightBloodValue"), length / 10, 0.01);
    EXPECT_NEAR(shown("__rightFaliValue"), length * 0.9, 0.01);
    EXPECT_EQ(text("_rightFaliValueTxt"), "90/100");
}

TEST_F(DuelBarTest, TheCountdownFreezesAtNinetyNineThenCountsToZeroAndStops) {
    bar->initInfo(fighters());
    // Type 2 holds the display at 99 whatever seconds come with it; here 0 is passed and three
    // seconds change nothing.
    bar->setCountDownTimeByType(2, 0);
    advance(3000);
    EXPECT_EQ(bar->shownSeconds(), 99);
    bar->setCountDownTimeByType(3, 3);
    EXPECT_EQ(bar->shownSeconds(), 3) << "stored at once";
    advance(1000);
    EXPECT_EQ(bar->shownSeconds(), 2);
    // Five seconds with only two left: the count stops at 0 and does not go negative.
    advance(5000);
    EXPECT_EQ(bar->shownSeconds(), 0);

    // Type 1 counts down as well, from 40 to 39 in the next second. The loop then tries seconds of
    // 100 and -1 and the types 4 and 0. None of them restarts or stops the count, so one more
    // second gives 38.
    bar->setCountDownTimeByType(1, 40);
    advance(1000);
    for (const auto& [type, seconds] : {std::pair{1, 100}, {1, -1}, {4, 30}, {0, 5}}) {
        bar->setCountDownTimeByType(type, seconds);
    }
    advance(1000);
    EXPECT_EQ(bar->shownSeconds(), 38) << "ignored calls leave the countdown running";
    // Stopping keeps the last number on show instead of clearing it.
    bar->stopTimer();
    advance(3000);
    EXPECT_EQ(bar->shownSeconds(), 38);
}

TEST_F(DuelBarTest, TheBuffRowSitsUnderTheOwnSideAndGoesHomeOnHiding) {
    bar->initInfo(fighters());
    EXPECT_NEAR(buffRow().x, bar->x() + 70, 0.5);
    EXPECT_NEAR(buffRow().y, bar->y() + bar->height(), 0.5) << "right under the bar, clear of its frame";
    SerGymkSingleManager& championship = SerGymkSingleManager::getInstance();
    championship.state = 2;
    // With state 2 and mySide 1 the row moves from 70 to 300 units right of the bar's edge. The
    // new offset is expected once the screen size event makes the bar lay itself out again.
    championship.mySide = 1;
    bus().dispatchEvent(EventName::SCREENSIZE_CHANGE, true);
    EXPECT_NEAR(buffRow().x, bar->x() + 300, 0.5);
    // The manager is a singleton, so the state is put back before the row's home position is
    // checked.
    championship.state = 0;

    bar->setIsPop(false);
    EXPECT_FALSE(bar->isPop());
    EXPECT_FALSE(screen.has("duelBar"));
    EXPECT_EQ(buffRow(), (Point{static_cast<double>(AssetManagement::getWidth(10)),
                                static_cast<double>(AssetManagement::getHeight(115))}));
    // Setters and a second hide must be harmless while the bar is down; no countdown starts from
    // the 50 seconds.
    bar->setMyPlayerHPState(100, 1);
    bar->setCountDownTimeByType(3, 50);
    bar->setIsPop(false);
    EXPECT_EQ(bar->shownSeconds(), 0) << "a hidden bar has nothing to change";

    // Nothing of the earlier fight survives hiding: texts, seconds and head pictures start over
    // until initInfo is called again.
    bar->setIsPop(true);
    EXPECT_EQ(text("__playerNameTxt"), "----") << "built afresh";
    EXPECT_EQ(text("_leftBloodValueTxt"), "0/0");
    EXPECT_EQ(bar->shownSeconds(), 0);
    EXPECT_FALSE(screen.within("duelBar/__leftHeadImage").has<PicLoadingContent>());
}

} // namespace
} // namespace korivan::test
