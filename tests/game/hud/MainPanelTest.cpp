/*
 * Drives the HUD with server packets, bus events, direct calls and taps, then checks its texts,
 * bar widths, positions, outgoing events and the object a tap would hit. The MainPanel cases start
 * from a client already in the world, while the two classes built on BeforeWorld set the window
 * size first and enter the world themselves. Within a test the state carries over, so a later
 * check often rests on the level, bar position or mode left by an earlier step. Calls to advance()
 * let motion finish before the next tap or check.
 */
#include "HudFixture.hpp"
#include "display/MovieClip.hpp"
#include "display/Stage.hpp"
#include "game/autofight/events.hpp"
#include "game/autofight/records.hpp"
#include "game/bag/events.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/daily/events.hpp"
#include "game/friends/events.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/hud/events.hpp"
#include "game/hud/records.hpp"
#include "game/hud/view/ButtonRings.hpp"
#include "game/mail/events.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/events.hpp"
#include "game/pets/events.hpp"
#include "game/role/events.hpp"
#include "game/scene/events.hpp"
#include "game/sealing/events.hpp"
#include "game/shops/events.hpp"
#include "game/skills/events.hpp"
#include "game/workshop/events.hpp"
#include "ui/events.hpp"
#include "ui/widgets/CustomNumber.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan::test {
namespace {

class MainPanel : public HudFixture {
protected:
    // The packet carries more than the level: it also brings exp 50 of 4000 and new hp and mp, so
    // checks made after this call must reckon with those numbers.
    void levelUp(int level) {
        server.push(13003,
                    SCMD13003{.a_hp = 900, .b_mp = 300, .c_lev = level, .d_exp = 50, .e_exp_lim = 4000});
    }
};

// Text and bar follow different limits. 1050 of 1000 exp reads as 105.00%, yet the bar is 101
// wide. After the level-up, 50 of 4000 is 1.25 percent and the bar is 1 wide.
TEST_F(MainPanel, ShowsTheRoleAndFollowsItsNumbers) {
    role.e_hp = 50;
    role.f_hp_lim = 200;
    role.k_exp = 1050;
    role.l_exp_lim = 1000;
    pushRole();
    EXPECT_EQ(screen.textOf("__txtName"), role.n_name);
    EXPECT_EQ(screen.textOf("__txtLV"), "30");
    EXPECT_EQ(screen.textOf("__txtHP"), "50/200");
    EXPECT_EQ(screen.textOf("__txtExp"), "105.00%");
    EXPECT_NEAR(screen.get("_roleHP")->width(), 25, 0.01);
    EXPECT_NEAR(screen.get("__expBar")->width(), 101, 0.01);
    EXPECT_NE(screen.textOf("__sceneNameTxt"), "");
    EXPECT_EQ(hud().fightValueTxt->number(), RoleManager::getInstance().roleInfo->fightingValue);

    server.push(13002, SCMD13002{.a_exp = 0, .b_spirit = "0"});
    EXPECT_EQ(screen.textOf("__txtExp"), "0.00%");
    levelUp(31);
    EXPECT_EQ(screen.textOf("__txtLV"), "31");
    EXPECT_NEAR(screen.get("_roleHP")->width(), 101, 0.01);
    EXPECT_NEAR(screen.get("__expBar")->width(), 1, 0.01);
}

TEST_F(MainPanel, TheRolePanelRaisesAndFoldsTheBarWithTheShortcuts) {
    const auto heights = [this] {
        // Both heights are compared as one pair, so the bar and the shortcuts must move together:
        // raising takes the bar from 465 to 414 and the shortcuts from 20 to -34.
        return std::pair(screen.get("UI_buttom")->y(), screen.get("UI_shortCut")->y());
    };
    EXPECT_EQ(heights(), std::pair(465.0, 20.0));
    toggleBar();
    EXPECT_EQ(heights(), std::pair(414.0, -34.0));
    toggleBar();
    EXPECT_EQ(heights(), std::pair(465.0, 20.0));
}

TEST_F(MainPanel, EachButtonAsksForItsWindow) {
    using namespace EventName;
    EventLog log;
    log.watch(bus(), SHOW_UI_FIGURE, SHOW_UI_PET, SHOW_UI_BAG, SHOW_UI_SKILL, SHOW_UI_FRIEND, SETTING_VIEW,
              SHOW_UI_GOODSBUILD, SHOW_UI_BUILD, SHOW_UI_MALL, SHOW_UI_HANG, SHOW_UI_EMAIL, SHOW_UI_MAP,
              SHOW_SEAL_VIEW, TASK_OPEN_DAILY_WINDOW);
    // This button is absent at the starting level and is tapped further down, so the level must
    // rise to 48 before the loop.
    EXPECT_FALSE(screen.has("PkTuLong_Btn"));
    levelUp(48);
    toggleBar();
    // The screen is blocked until the auto-fight settings have come.
    server.on(26002, [](const SeenRequest& request) { request.reply(SCMD26002{}); });
    const std::pair<const char*, std::string_view> doors[] = {
        {"__btn_1_figure", SHOW_UI_FIGURE.name},
        {"__btn_horseView", SHOW_UI_PET.name},
        {"__btn_2_bag", SHOW_UI_BAG.name},
        {"__btn_3_skill", SHOW_UI_SKILL.name},
        {"__btn_11_friend", SHOW_UI_FRIEND.name},
        {"__btn_14_more", SETTING_VIEW.name},
        {"__btn_7_faction", SHOW_UI_GOODSBUILD.name},
        {"__btn_buildView", SHOW_UI_BUILD.name},
        {"__btn_9_mall", SHOW_UI_MALL.name},
        {"UI_pkAutoBtn", SHOW_UI_HANG.name},
        {"UI_mailBtn", SHOW_UI_EMAIL.name},
        {"mapBtn", SHOW_UI_MAP.name},
        {"PkTuLong_Btn", SHOW_SEAL_VIEW.name},
        {"TaskDailyBtn", TASK_OPEN_DAILY_WINDOW.name},
    };
    for (const auto& [button, event] : doors) {
        player.tap(button);
        // Comparing with a one-element list demands exactly one watched event per tap: a second
        // event, or one left over from the button before, fails the case.
        EXPECT_EQ(log.take(), std::vector{std::string(event)}) << button;
        // Closes whatever the tap opened, so that it can't cover the next button in the table.
        PopManage::getInstance().removeAllContainer();
        // The window went by itself over the button; the next tap comes once the player has seen it go.
        advance(600);
    }
}

TEST_F(MainPanel, AWaitingPrivateChatTurnsTheFriendButtonToTheStrangersOnce) {
    Heard marked(bus(), EventName::FRIEND_STRANGER_FLASH);
    Heard strangers(bus(), EventName::SHOW_UI_RECOUNT_FRIEND);
    Heard friends(bus(), EventName::SHOW_UI_FRIEND);
    toggleBar();
    bus().dispatchEvent(EventName::FRIEND_PRIVATE_CHAT_FLASH_GLOW, 77);
    // Two taps must give one strangers event, carrying 3, and one plain friends event. A single
    // tap therefore uses up the waiting chat, and the button then goes back to its usual work.
    player.tap("__btn_11_friend").tap("__btn_11_friend");
    EXPECT_EQ(marked.all, std::vector{77});
    EXPECT_EQ(strangers.all, std::vector{3});
    EXPECT_EQ(friends.count(), 1);
}

TEST_F(MainPanel, TakesNoTapsWhileTheRoleIsDeadAndHidesForTheArena) {
    Heard mails(bus(), EventName::SHOW_UI_EMAIL);
    // The position is taken while the role is alive. Tapping this fixed point later needs no
    // lookup of the button, and the same point serves before and after the revival, so only the
    // role's state differs.
    const Point mailButton = player.locate("UI_mailBtn");
    bus().dispatchEvent(EventName::ROLE_DEADED);
    player.tap(mailButton);
    EXPECT_EQ(mails.count(), 0);
    bus().dispatchEvent(EventName::ROLE_RELIVE);
    player.tap(mailButton);
    EXPECT_EQ(mails.count(), 1);
    PopManage::getInstance().removeAllContainer();

    hud().hideSomeComponent();
    for (const char* part : {"UI_people", "mapBtn", "UI_pkAutoBtn", "UI_mailBtn", "TaskDailyBtn"}) {
        EXPECT_FALSE(screen.has(part)) << part;
    }
    // Hiding is partial: the shortcut slots stay on the screen while the parts listed above go.
    EXPECT_TRUE(screen.has("__short_1"));
    hud().recoverSomeComponent();
    EXPECT_TRUE(player.canReach("TaskDailyBtn"));
}

TEST_F(MainPanel, AnnouncesGains) {
    struct Case {
        int scene;
        int gain;
        const char* line;
    };
    // The announced number can differ from the gain applied. In scene 120 a gain of 1000 is
    // announced as 2000, but 5000 is announced unchanged; scene 123 turns 1000 into 1500, and
    // scene 121 leaves it alone. A loss is announced without its sign, so -40 reads as 40.
    const Case cases[] = {{120, 1000, "获得经验：2000"}, {123, 1000, "获得经验：1500"},
                          {120, 5000, "获得经验：5000"}, {120, 30000, "获得经验：30000"},
                          {121, 1000, "获得经验：1000"}, {120, -40, "减去经验：40"}};
    PlayerInfoVo& numbers = *RoleManager::getInstance().roleInfo;
    Heard lines(bus(), EventName::MESSAGE);
    for (const Case& each : cases) {
        // The scene must be set before the exp changes, because the line is worded during setExp.
        SceneManager::getInstance().currentId = each.scene;
        // setExp takes the new total and not the difference, so the gain is added to the present
        // value.
        numbers.setExp(numbers.exp() + each.gain);
        EXPECT_EQ(lines.last().content, "<font color='#00FF00'>" + std::string(each.line) + "</font>");
    }

    // Crossing a level: 900 of 1000 leaves 100 to the old limit, and 50 more in the new level
    // makes 150. The new limit is set before the new exp, and scene 121 keeps the sum
    // unmultiplied.
    SceneManager::getInstance().currentId = 121;
    numbers.setExpLim(1000);
    numbers.setExp(900);
    numbers.setExpLim(2000);
    numbers.setExp(50);
    EXPECT_EQ(lines.last().content, "<font color='#00FF00'>获得经验：150</font>");

    // The first call only fixes a known starting value; the line checked comes from the second, 35
    // to 30 giving a loss of 5.
    numbers.setLingli(35);
    numbers.setLingli(30);
    EXPECT_EQ(lines.last().content, "<font color='#0066FF'>减少灵力：5</font>");
    numbers.setXiuwei(20);
    numbers.setXiuwei(28);
    EXPECT_EQ(lines.last().content, "<font color='#0066FF'>获得修为：8</font>");
}

TEST_F(MainPanel, PkModeRepliesAreStoredAndToasted) {
    bus().dispatchEvent(EventName::CHANGE_PK_MODE, PkMode::kTeam);
    // The chosen mode goes out as a body of one byte, 4 for the team mode.
    EXPECT_EQ(server.expect(13012).body(), Bytes{4});

    struct Case {
        int code;
        int value;
        int stored;
        std::string toast;
    };
    // The rows run in order and build on each other. Code 4 uses the value as seconds to wait, 90
    // being 1 minute 30, so the stored mode stays at the 3 from the first row. The other codes
    // store the value, even where no toast follows, as with code 7 or mode 9.
    const Case cases[] = {
        {1, 3, 3, "成功切换到帮派模式！"},
        {4, 90, 3, "您还需要等待1分30秒才能切换为和平模式！"},
        {2, 1, 1, "没帮派，不能改为帮派模式！"},
        {7, 5, 5, ""},
        {1, 9, 9, ""},
    };
    Heard toasts(bus(), EventName::SYSTEM_MESSAGE);
    for (const Case& each : cases) {
        server.push(13012, SCMD13012{.a_succed = each.code, .b_pkmode = each.value});
        EXPECT_EQ(ownRole().pkmode, each.stored);
        // Taking the toasts empties the list for the next row; a silent row must then find
        // nothing, which reads as an empty string.
        const auto heard = toasts.take();
        EXPECT_EQ(heard.empty() ? "" : heard.front().content, each.toast);
    }
}

TEST_F(MainPanel, PromptsComeAndGoWithTheirButtons) {
    // With the bar folded, the guide arrow hangs on UI_people; the same call made once the bar is
    // raised puts it on UI_buttom.
    hud().mallViewOpenGuide();
    hud().addGJarrow();
    hud().showbonus();
    hud().addShowText("<font color='#FFFF00'>点击头像展开功能栏</font>");
    levelUp(35);
    advance(1500);
    screen.shot("hud-prompts");
    EXPECT_TRUE(screen.has("UI_people/guideArrow"));
    EXPECT_TRUE(screen.has("Bonus_tip"));
    EXPECT_TRUE(screen.shows("点击头像展开功能栏"));
    player.tapText("点击进入VIP界面！");
    EXPECT_TRUE(screen.has("dailyTaskWindow/welfarePage/dailyvipRewardView"));
    DailyTaskController::getInstance().hideDailyTaskView();
    advance(600); // The hub went by itself under the pointer; the player sees it go before the next tap.

    toggleBar();
    hud().mallViewOpenGuide();
    EXPECT_EQ(TaskArrowStatic::getInstance().arrowHolder(), hud().part("UI_buttom"));
    advance(200);
    screen.shot("hud-bar-arrow");
    player.tap("Checkvip");
    EXPECT_TRUE(screen.has("dailyTaskWindow/welfarePage/dailyRewardView"));
    DailyTaskController::getInstance().hideDailyTaskView();
    advance(600);
    player.tap("UI_pkAutoBtn");
    hud().removeShowTF();
    EXPECT_FALSE(screen.has("guideArrow"));
    EXPECT_FALSE(screen.has("Bonus_tip"));
    EXPECT_FALSE(screen.shows("点击头像展开功能栏"));

    server.push(42017, SCMD42017{.a_error = 1});
    // The ring may take a while to appear after the packet, so the test waits for it. The flag is
    // read straight after the second packet.
    EXPECT_TRUE(advanceUntil([] { return static_cast<bool>(hud().rings().farmRing); }));
    server.push(42017, SCMD42017{.a_error = 2});
    EXPECT_FALSE(hud().rings().isFarmFlag());
}

/// The bar's handle on each of the three kinds of screen.
class BarHandle : public BeforeWorld, public testing::WithParamInterface<WindowSize> {};

// A quick double tap on the handle must not fall through to the ground. The handle vanishes once
// the bar rises, so its place is measured before the first tap and probed afterwards.
TEST_P(BarHandle, ASecondTapOnItsPlaceOnceTheBarHasRisenStaysWithTheBar) {
    deviceWindow.resize(GetParam());
    enterWorld();
    // Its art runs on below the bottom edge.
    Rect handle = screen.get("barHandle")->stageBounds();
    // Cuts the handle to its visible part: on a stage 480 high, one reaching from 440 to 500 keeps
    // a height of 40. Points below the stage could not be tapped.
    handle.height = std::min<double>(handle.bottom(), Stage::getInstance().stageHeight()) - handle.y;
    player.tap("barHandle");
    advance(400);
    ASSERT_FALSE(screen.has("barHandle")) << "the bar has risen";
    // The raised bar stands a little above the bottom edge; the ground showing under it is still the bar's.
    for (const double x : {handle.x + 2, handle.x + handle.width / 2, handle.right() - 2}) {
        for (const double y : {handle.y + 1, handle.y + handle.height / 2, handle.bottom() - 1}) {
            const Ref<InteractiveObject> hit = Stage::getInstance().targetAt({x, y});
            // Hitting nothing counts as a failure too, since the tap must land on the HUD or
            // something inside it.
            EXPECT_TRUE(hit && ButtomView::getInstance().contains(hit))
                << x << "," << y << " goes to " << (hit ? hit->name() : "none");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BarHandle,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720},
                                         WindowSize{1920, 1080}));

class MainPanelOnAPhone : public BeforeWorld {};

TEST_F(MainPanelOnAPhone, KeepsEveryPartOnTheScreen) {
    deviceWindow.resize({1280, 720});
    enterWorld();
    // The bar is raised by hand because toggleBar belongs to HudFixture, which this class doesn't
    // extend.
    player.tap("UI_people");
    advance(400);
    screen.shot("hud-phone");
    for (const char* part : {"mapBtn", "UI_pkAutoBtn", "TaskDailyBtn", "__btn_1_figure", "__btn_14_more",
                             "__short_1", "__short_5", "SkillChangePageButton"}) {
        const Rect bounds = screen.get(part)->stageBounds();
        EXPECT_TRUE(bounds.x >= 0 && bounds.y >= 0 && bounds.right() <= 1280 && bounds.bottom() <= 720)
            << part;
        // Being within the screen is not enough, as another part could still cover this one.
        EXPECT_TRUE(player.canReach(part)) << part;
    }
}

} // namespace
} // namespace korivan::test
