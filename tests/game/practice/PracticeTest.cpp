#include "core/GameDispatcher.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/hud/ActivityIconType.hpp"
#include "game/hud/view/ActivityIconButton.hpp"
#include "game/map/SceneManager.hpp"
#include "game/practice/events.hpp"
#include "game/practice/practicePrices.hpp"
#include "game/practice/view/GoOffLine.hpp"
#include "game/practice/view/OffLineView.hpp"
#include "game/quests/events.hpp"
#include "game/role/RoleManager.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/role.hpp"
#include "standin/world/World.hpp"
#include "ui/StageProxy.hpp"
#include "ui/controls/RadioButton.hpp"
#include "ui/events.hpp"
#include "ui/widgets/CustomComboBox.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace korivan::test {
namespace {

void askToOpen() {
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_OFFLINE);
}

// The client's own copy of the role's money and experience, as a reference, so a scripted test can
// set what the client believes. The server's side is role or role.record.
PlayerInfoVo& purse() {
    return *RoleManager::getInstance().roleInfo;
}

class OfflinePractice : public InWorld {
protected:
    OfflinePractice() {
        role.k_exp = 1000;
        role.l_exp_lim = 16'000;
        role.z1_jin = 100;
    }

    void open(int type = SCMD33000::kIdle) {
        // The reply reuses the whole status, so fields changed by a test before this call take
        // effect with it. The window must be asked for first, since that is what sends the
        // request.
        status.a_type = type;
        askToOpen();
        server.expect<CCMD33000>().reply(status);
    }

    void chooseHours(const std::string& entry) { player.tap("chooseTime").tapText(entry); }

    SCMD33000 status{0, 0, 0, 100, 40, 1440, 50, 150, 60, 200, 2, 10, 100, 30};
};

TEST(PracticePrices, GoldIsRoundedUpWithoutFloatNoise) {
    // The cases agree with 0.06 times both arguments: 17 x 1 gives 1.02 and is rounded up to 2,
    // while 110 x 5 gives 33 exactly and must not slip to 34 through a tiny excess in the
    // floating-point product.
    EXPECT_EQ(practiceGoldCost(17, 1), 2);
    EXPECT_EQ(practiceGoldCost(10, 5), 3);
    EXPECT_EQ(practiceGoldCost(110, 5), 33);
}

TEST_F(OfflinePractice, ARunThatReachesTheNextLevelIsPricedAtThatLevel) {
    open();
    chooseHours("2小时");
    screen.shot("practice-idle");
    // 120 minutes at 100 each. With the 1000 already held that makes 13,000, short of the 16,000
    // needed, so the target stays 30; three hours bring 19,000 and reach 31.
    EXPECT_EQ(screen.textOf("getExp"), "12000");
    EXPECT_EQ(screen.textOf("targetLevel"), "30");
    EXPECT_EQ(screen.textOf("goldNum"), "18");
    chooseHours("3小时");
    EXPECT_EQ(screen.textOf("targetLevel"), "31");
    EXPECT_EQ(screen.textOf("copperNum"), "1080");

    // Three hours at the rate of level 31 cost 0.06 x 200 x 3 = 36 gold, so 35 is one short. At
    // the rate of level 30 it would have been enough.
    purse().setGlod(35);
    player.tapText("开始修炼");
    EXPECT_TRUE(screen.shows("元宝不足，无法修炼！"));
    // Bound and free copper together make exactly the quoted 1080, so the run is allowed only if
    // both are counted.
    purse().setCopper(600);
    purse().setLockCopper(480);
    player.tapText("花费铜钱").tapText("开始修炼");
    const auto start = server.expect<CCMD33001>();
    // The first byte is the money chosen, here copper, and the second the number of hours.
    EXPECT_EQ(start.body(), (Bytes{2, 3}));
    start.reply(SCMD33001{1, 35, 0, 0, 180});
    advance(2000);
    // The reply grants 180 minutes, and two seconds have run off.
    EXPECT_TRUE(screen.shows("02 : 59 : 58"));
    EXPECT_EQ(purse().allcopper(), 0);

    player.tapText("停止修炼");
    server.expect<CCMD33002>().reply(SCMD33002{35, 1000});
    // About a second after the stop the window asks for the status by itself.
    advance(1100);
    server.expect<CCMD33000>();
    EXPECT_TRUE(screen.shows("开始修炼"));
}

TEST_F(OfflinePractice, TheHoursOfferedFollowTheDaysAllowance) {
    // Begun hours count whole, so 61 minutes offer two entries. 2000 minutes are held at 24, and a
    // negative allowance offers none. The case without any hours stays last, because the refusals
    // after the loop depend on it.
    for (const auto& [minutes, entries] : {std::pair{61, 2}, {600, 10}, {2000, 24}, {-5, 0}}) {
        status.f_enableTime = minutes;
        open();
        EXPECT_EQ(screen.get<CustomComboBox>("chooseTime")->length(), entries);
    }
    player.tapText("开始修炼");
    EXPECT_TRUE(screen.shows("您今天的修炼时间已经24小时"));
    player.tap("addSpeed");
    EXPECT_TRUE(screen.shows("您当前没在修炼，无法加速！"));
    // Both refusals come from the client itself; neither a start nor a speed-up may reach the
    // server.
    server.expectNone(33001);
    server.expectNone(33004);
}

TEST_F(OfflinePractice, ARefusedSpeedUpCanBeTriedAgainAndALongOneEndsTheRun) {
    status.b_remainTime = 3000;
    status.c_totalTime = 60;
    open(SCMD33000::kRunning);
    screen.shot("practice-running");
    player.tap("addSpeed");
    // A refusal must leave the button usable, which the second tap proves by sending a new
    // request.
    server.expect<CCMD33004>().reply(SCMD33004{2, 0, 0});
    player.tap("addSpeed");
    server.expect<CCMD33004>().reply(SCMD33004{1, 98, 1});
    // 3000 seconds are 50 minutes, and the short speed-up takes off ten.
    EXPECT_TRUE(screen.shows("00 : 40 : 00"));

    player.tapText("加速60分钟").tap("addSpeed");
    const auto speedUp = server.expect<CCMD33004>();
    EXPECT_EQ(speedUp.a_speed, 2);
    speedUp.reply(SCMD33004{1, 88, 2});
    // Sixty minutes are taken from the forty left; the countdown stops at zero and does not go
    // below it.
    EXPECT_EQ(screen.textOf("remainTime"), "00:00:00");
    EXPECT_EQ(purse().glod(), 88);
    advance(1100);
    server.expect<CCMD33000>();
}

// The window is made anew after a login, and only the status can tell it how the run under way was paid.
TEST_F(OfflinePractice, ARunUnderWayShowsTheMoneyItWasPaidIn) {
    status.b_remainTime = 3000;
    status.c_totalTime = 60;
    // Copper comes first and again last, so the selection has to change in both directions while
    // the window is reused.
    for (const auto& [type, paidIn] :
         {std::pair{SCMD33000::kAlsoRunning, "useCopper"}, std::pair{SCMD33000::kRunning, "useGold"},
          std::pair{SCMD33000::kAlsoRunning, "useCopper"}}) {
        SCOPED_TRACE(paidIn);
        open(type);
        EXPECT_TRUE(screen.get<RadioButton>(paidIn)->selected());
        EXPECT_EQ(screen.get<RadioButton>("useCopper")->selected(), type == SCMD33000::kAlsoRunning);
    }
}

TEST_F(OfflinePractice, AClosedWindowPausesButALevelUpAsksAgain) {
    status.b_remainTime = 2;
    open(SCMD33000::kRunning);
    player.tap(screen.get<OffLineView>()->closeBtn);
    // The two seconds left run out while the window is closed, and this alone must not make it ask
    // for the status.
    advance(5000);
    // During a league match a request to open is dropped as well, so nothing is sent until the
    // level changes.
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    askToOpen();
    server.expectNone(33000);
    role.j_level = 31;
    pushRole();
    server.expect<CCMD33000>();
}

TEST_F(OfflinePractice, TheTransferPromptHidesWhatLiesBehindIt) {
    // The hub's pages are answered, so that no wait for the server stands over the prompt.
    for (const int command : {13024, 12100, 35010}) {
        server.on(command, [](const SeenRequest& request) { request.reply(); });
    }
    role.j_level = 40;
    pushRole();
    player.tap("TaskDailyBtn");
    advance(300);
    player.tap("dailyTaskWindow/page4");
    advance(300);
    open(SCMD33000::kOutsideMainCity);
    advance(3000);
    const auto prompt = screen.get<GoOffLine>();
    screen.shot("practice-transfer-over-hub");
    // Drawn in by six on each side, so that the edge of the prompt, where the background may
    // rightly show, is not sampled.
    const Rect inside = prompt->stageBounds().inflated(-6, -6);
    // Reads the colours on a grid of three units, in the same order at each call, so that two
    // readings can be compared point by point.
    const auto colours = [&] {
        std::vector<std::uint32_t> seen;
        for (double y = inside.top(); y < inside.bottom(); y += 3) {
            for (double x = inside.left(); x < inside.right(); x += 3) {
                seen.push_back(screen.colorAt({x, y}));
            }
        }
        return seen;
    };
    const std::vector<std::uint32_t> overHub = colours();
    screen.get("dailyTaskWindow")->setVisible(false);
    // The stage has to be drawn again before the second reading, or it would see the picture with
    // the hub still in it.
    advanceFrames();
    EXPECT_EQ(colours(), overHub) << "the hub's rows show through the prompt";
}

TEST_F(OfflinePractice, TheTransferNeedsAStone) {
    open(SCMD33000::kOutsideMainCity);
    screen.shot("practice-transfer");
    stockBag(server, {{.id = 7, .typeId = 28201}});
    player.tapText("传送");
    const auto transfer = server.expect<CCMD33005>();
    EXPECT_EQ(transfer.a_type, 1);
    // The stone lets the request out, and the server then refuses it for its own reason, which the
    // client puts into words.
    transfer.reply(SCMD33005{31, 0});
    EXPECT_TRUE(screen.shows("您正在副本中，无法传送！"));

    const Heard offers(GameDispatcher::getInstance(), EventName::SHOW_JINGDOWIN_BUY);
    // With the bag emptied the same tap offers the stone for sale and sends no request.
    stockBag(server, {});
    open(SCMD33000::kOutsideMainCity);
    player.tapText("传送");
    EXPECT_EQ(offers.count(), 1);
    server.expectNone(33005);
}

TEST_F(OfflinePractice, ASecondDoubleExperienceNoticeRenewsTheOneIcon) {
    const auto before = screen.findAll<ActivityIconButton>().size();
    server.push(13061, SCMD13061{0, 0, 5});
    // The second notice replaces the first one's 5 seconds with 90. After six seconds the first
    // would have run out, while the renewed icon shows 84 left, as 01:24.
    server.push(13061, SCMD13061{1715738400, 1715742000, 90});
    advance(6000);
    ASSERT_EQ(screen.findAll<ActivityIconButton>().size(), before + 1);
    player.tap(screen.findByText("01:24").at(0)->parent().as<ActivityIconButton>()->getTipDisplayObject());
    // The two times are an hour apart and are shown in the zone eight hours ahead of UTC.
    EXPECT_TRUE(screen.shows("活动时间：2024-05-15 10:00:00 ~ 2024-05-15 11:00:00"));
    screen.shot("practice-doubleExp");
    // One second more than the 84 left, so the icon has to be gone.
    advance(85'000);
    EXPECT_EQ(screen.findAll<ActivityIconButton>().size(), before);
}

class PracticeWithStandIn : public BeforeStandIn {};

TEST_F(PracticeWithStandIn, ARoleIsCarriedToTheCityAndPractisesAnHour) {
    role.record.j_level = 26;
    role.record.l_exp_lim = 100'000;
    role.record.z1_jin = 50;
    enterWorld();
    askToOpen();
    advance(300);
    // The role starts outside the city, so the first request brings the prompt; only after the
    // transfer does the second bring the practice window.
    player.tapText("传送");
    advance(4000);
    askToOpen();
    advance(300);
    player.tapText("开始修炼");
    advance(300);
    EXPECT_TRUE(SceneManager::getInstance().isXiuLian());

    // The run lasts an hour, so this one speed-up finishes it.
    player.tapText("加速60分钟").tap("addSpeed");
    advance(1600);
    EXPECT_TRUE(screen.shows("恭喜您修炼完成！"));
    EXPECT_TRUE(screen.showsExactly("开始修炼"));
    EXPECT_FALSE(SceneManager::getInstance().isXiuLian());
    EXPECT_GT(purse().exp(), 0);
}

// "实际修炼费用每1分钟扣取1次，不足1分钟按1分钟计算": a run stopped early pays for the minutes begun, and the
// rest comes back in the money it was paid in, copper as copper, gold as gold.
TEST_F(PracticeWithStandIn, ARunStoppedEarlyPaysOnlyForTheMinutesBegun) {
    role.record.j_level = 60;
    role.record.l_exp_lim = 10'000'000;
    // On this map the practice window opens at once, with no transfer before it.
    role.record.a_mapId = 300;
    role.record.z1_jin = 500;
    role.record.z3_tong = 100'000;
    // Less than the hour's 720, so that the price takes both.
    role.record.z3a_lockCopper = 500;
    enterWorld();
    for (const bool inGold : {false, true}) {
        SCOPED_TRACE(inGold ? "gold" : "copper");
        // After the first round the window is still open and ready to start, so it is asked for
        // only when needed.
        if (!screen.shows("开始修炼")) {
            askToOpen();
            advance(300);
        }
        const int copper = role.record.z3_tong + role.record.z3a_lockCopper;
        const int gold = role.record.z1_jin;
        player.tapText(inGold ? "花费元宝" : "花费铜钱").tapText("开始修炼");
        advance(300);
        ASSERT_TRUE(SceneManager::getInstance().isXiuLian());
        const int paid =
            inGold ? gold - role.record.z1_jin : copper - role.record.z3_tong - role.record.z3a_lockCopper;
        ASSERT_GT(paid, 0);
        // Asked again, the server tells how the run under way was paid.
        player.tapText(inGold ? "花费铜钱" : "花费元宝");
        askToOpen();
        advance(300);
        EXPECT_TRUE(screen.get<RadioButton>(inGold ? "useGold" : "useCopper")->selected());
        // Five seconds past ten minutes, so the eleventh is begun and must be paid.
        advance(10 * 60 * 1000 + 5000);
        player.tapText("停止修炼");
        advance(1100);
        EXPECT_FALSE(SceneManager::getInstance().isXiuLian());
        const int kept =
            inGold ? gold - role.record.z1_jin : copper - role.record.z3_tong - role.record.z3a_lockCopper;
        // The refund is rounded down in whole numbers. For 720 copper it is 720 x 49 / 60 = 588,
        // so 132 are kept. Of the refund 220 refill the free copper and 368 go back to bound
        // copper, which is 500 - 132.
        EXPECT_EQ(kept, paid - paid * (60 - 11) / 60) << "eleven minutes begun of sixty";
        if (!inGold) {
            EXPECT_EQ(role.record.z3_tong, 100'000) << "the copper taken comes back as copper";
            EXPECT_EQ(role.record.z3a_lockCopper, 500 - kept)
                << "the minutes begun are charged to bound copper";
        }
        EXPECT_EQ(purse().copper(), role.record.z3_tong);
        EXPECT_EQ(purse().lockCopper(), role.record.z3a_lockCopper);
    }
}

// A level from 41 on takes far more than the hundred a level of the opening story, and an hour of practice
// pays a tenth of it there, where it pays six fifths of a level below.
class PracticeAtEachLevel : public PracticeWithStandIn, public testing::WithParamInterface<int> {};

TEST_P(PracticeAtEachLevel, AnHourPaysAPartOfTheLevelAsTheWindowShows) {
    // Growing level by level gives the record the experience limit that belongs to the level, on
    // which the expected pay depends above 40.
    while (role.level() < GetParam()) {
        standin::growOneLevel(role.record);
    }
    role.record.k_exp = 0;
    role.record.a_mapId = 300;
    role.record.z3_tong = 10'000;
    enterWorld();
    askToOpen();
    advance(300);
    player.tap("chooseTime").tapText("1小时");
    // A minute: two a level of the role below, a six-hundredth of the level's experience above.
    const int aMinute =
        GetParam() <= 40 ? 2 * GetParam() : static_cast<int>(std::lround(role.record.l_exp_lim / 600.0));
    EXPECT_EQ(screen.textOf("getExp"), std::to_string(60 * aMinute));
    player.tapText("花费铜钱").tapText("开始修炼");
    advance(300);
    ASSERT_TRUE(SceneManager::getInstance().isXiuLian());
    advance(10 * 60 * 1000 + 5000);
    EXPECT_EQ(role.level(), GetParam());
    // Only full minutes pay experience: the five seconds of the eleventh add nothing here,
    // although a begun minute is charged in full when a run is stopped.
    EXPECT_EQ(role.record.k_exp, 10 * aMinute) << "ten minutes of the hour";
}

// 40 is the last level under the lower rule; 60 and 90 fall under the upper one.
INSTANTIATE_TEST_SUITE_P(PracticeWithStandIn, PracticeAtEachLevel, testing::Values(40, 60, 90));

TEST_F(PracticeWithStandIn, ARunCostsWhatTheWindowQuotedEvenWhenItReachesTheNextLevel) {
    role.record.j_level = 37;
    role.record.a_mapId = 300;
    // All the copper is bound, so the whole charge shows in one field.
    role.record.z3_tong = 0;
    role.record.z3a_lockCopper = 100'000;
    enterWorld();
    // An hour gives 4440: the run stays within the level, then reaches the next.
    for (const int exp : {100, 6000}) {
        SCOPED_TRACE(exp);
        role.record.k_exp = exp;
        role.record.l_exp_lim = 10'000;
        // The record was changed behind the client's back, so it is sent before the window works
        // out its quote.
        standin::sendRecord(role);
        advance(300);
        askToOpen();
        advance(300);
        player.tapText("花费铜钱");
        // Read before the start, since the server's charge is to be held against what the player
        // was shown.
        const int quoted = std::stoi(screen.textOf("copperNum"));
        const int copper = role.record.z3a_lockCopper;
        player.tapText("开始修炼");
        advance(300);
        ASSERT_TRUE(SceneManager::getInstance().isXiuLian());
        EXPECT_EQ(copper - role.record.z3a_lockCopper, quoted);
        player.tapText("停止修炼");
        advance(1100);
    }
}

/// The stand-in's clock at 18:59:40, twenty seconds before the evening's double experience.
class DoubleExperienceWithStandIn : public BeforeStandIn {
protected:
    DoubleExperienceWithStandIn() {
        standIn.settings.clockShift = *standin::clockShiftTo("19:00", kStartTime) - 20'000;
        standIn.advanceTo(kStartTime);
        role.record.j_level = 30;
        role.record.k_exp = 0;
        role.record.l_exp_lim = 1'000'000;
    }
};

// The icon comes to a player already in the game when the event begins, and a kill in the open field then
// pays its experience twice.
TEST_F(DoubleExperienceWithStandIn, BeginsForThoseInTheGameAndDoublesAKillInTheField) {
    enterWorld();
    advance(2000);
    const auto iconShown = [this] {
        // An icon that is hidden or taken off its parent may still be found, so both are checked
        // along with the type.
        return std::ranges::any_of(screen.findAll<ActivityIconButton>(), [](const auto& icon) {
            return icon->iconType == ActivityIconType::ICON_doubleExp && icon->visible() && icon->parent();
        });
    };
    EXPECT_FALSE(iconShown());
    // Searches the zone afresh at each call, because a kill can change the list and an iterator
    // kept from before might no longer hold. Monsters without experience are passed over, as
    // doubling nothing would prove nothing.
    const auto firstMob = [this] {
        auto& mobs = standin::zoneOf(role).mobs;
        return std::ranges::find_if(mobs, [](const auto& each) { return each.second.kind->experience > 0; });
    };
    ASSERT_NE(firstMob(), standin::zoneOf(role).mobs.end());
    // Noted before the kill, while the monster is certain to be there.
    const int once = firstMob()->second.kind->experience;
    ASSERT_GT(once, 0);
    standin::killMonster(role, firstMob()->first);
    EXPECT_EQ(role.record.k_exp, once) << "before the event";

    // The event is less than twenty seconds off by now, so thirty leave room for the notice to
    // arrive.
    ASSERT_TRUE(advanceUntil(iconShown, 30'000));
    screen.shot("practice-doubleExp-begun");
    const int before = role.record.k_exp;
    ASSERT_NE(firstMob(), standin::zoneOf(role).mobs.end());
    const int twice = 2 * firstMob()->second.kind->experience;
    // Listening starts only now, so the line from the first kill is not counted.
    Heard lines(bus(), EventName::MESSAGE);
    standin::killMonster(role, firstMob()->first);
    EXPECT_EQ(role.record.k_exp, before + twice);
    advance(500);
    std::vector<std::string> gains;
    for (const auto& line : lines.all) {
        if (line.content.find("获得经验") != std::string::npos) {
            gains.push_back(line.content);
        }
    }
    // The doubled sum must come as one line; two lines of the single amount would fail here.
    ASSERT_EQ(gains.size(), 1U) << "one kill, one line of what it paid";
    EXPECT_NE(gains[0].find("获得经验：" + std::to_string(twice)), std::string::npos) << gains[0];
}

/// The transfer prompt on each of the three kinds of screen.
class TransferPrompt : public BeforeWorld, public testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        // The size is set before the world is entered, so that the stage is laid out for it from
        // the start.
        deviceWindow.resize(GetParam());
        enterWorld();
    }
};

// Drawn for the design screen as every window and question is, the prompt and its words grow with the screen:
// at 1280 x 720 they stood at the design's size, smaller than the hub's rows and any question.
TEST_P(TransferPrompt, GrowsWithTheScreenAsTheWindowsDo) {
    // 1.5 is 720 over the design height of 480, which makes the prompt 600 wide there; at the
    // other two sizes 400 stage units are expected.
    const double scale = GetParam().width == 1280 ? 1.5 : 1;
    askToOpen();
    server.expect<CCMD33000>().reply(SCMD33000{.a_type = SCMD33000::kOutsideMainCity});
    const auto prompt = screen.get<GoOffLine>();
    const Rect bounds = prompt->stageBounds();
    EXPECT_NEAR(bounds.width, 400 * scale, 1);
    // The middle must match the middle of the stage to within one unit, so growing may not push
    // the prompt to one side.
    EXPECT_NEAR(bounds.x + bounds.width / 2, StageProxy::width() / 2, 1);
    EXPECT_NEAR(bounds.y + bounds.height / 2, StageProxy::height() / 2, 1);
    screen.shot(fmt::format("practice-transfer-{}", GetParam().width));
    player.tapText("关闭");
    EXPECT_FALSE(screen.has<GoOffLine>());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TransferPrompt,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720},
                                         WindowSize{1920, 1080}));

} // namespace
} // namespace korivan::test
