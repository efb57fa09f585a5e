/*
 * Checks the skill window and its commands with the test playing the server: requests are claimed
 * with server.expect, replies are pushed by hand, and the screen, the event bus or the next
 * request is then examined. A 21002 list sets the levels, 21001 learns or upgrades a skill, 21005
 * and 21004 serve the passive page, and 13008 puts an entry on the shortcut bar. After a
 * successful result for a known skill the client asks for its list again, so the tests claim that
 * request next. SHOW_UI_SKILL toggles the window, and whether it is open changes what the client
 * does by itself.
 */
#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/hud/records.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "game/skills/SkillAction.hpp"
#include "game/skills/SkillController.hpp"
#include "game/skills/events.hpp"
#include "game/skills/records.hpp"
#include "game/skills/view/SkillNotification.hpp"
#include "game/skills/view/SkillView.hpp"
#include "game/sync/events.hpp"
#include "harness/EventLog.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/items.hpp"
#include "ui/LayerManager.hpp"
#include "ui/events.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Ids travel as four bytes, high byte first. 25000 is 0x61A8, so the expected bodies end in 0x61,
// 0xA9 for kFlurry and 0x61, 0xAB for kGuard.
constexpr int kStrike = 25000;
constexpr int kFlurry = 25001;
constexpr int kSeaOfFire = 25002;
/// Cast on the role itself, and learned from a book.
constexpr int kGuard = 25003;
// Passive skills have their own id range and commands. 25501 is 0x639D, which is how kIronBones
// appears in the 21004 body.
constexpr int kMight = 25500;
constexpr int kIronBones = 25501;

class SkillWindow : public InWorld {
protected:
    // Ten short of the 100 that the next level of kFlurry takes, so its cost shows in red, yet
    // enough to keep the level condition as the other half of the comparison. The constructor runs
    // before the test body, so a test that needs another amount sets it afterwards.
    SkillWindow() { role.zh_xiuwei = 90; }

    static GameDispatcher& bus() { return GameDispatcher::getInstance(); }

    /// The skills of the career in order, at these levels.
    void pushLevels(const std::vector<int>& levels) {
        SCMD21002 list;
        // The position in the list gives the id: {1, 0, 0, 1} means 25000 and 25003 at level 1 and
        // the two between them unlearned.
        for (int id = kStrike; const int level : levels) {
            list.a_skillList.push_back({id++, level});
        }
        server.push(21002, list);
    }

    // Needs a closed window, since the same event would close an open one. The window asks for the
    // list with an empty body, and the levels pushed here answer that request. By default the
    // first skill is at its highest level, the second can be upgraded and the rest are unlearned.
    void open(const std::vector<int>& levels = {5, 1, 0, 0, 0, 0}) {
        bus().dispatchEvent(EventName::SHOW_UI_SKILL);
        EXPECT_TRUE(server.expect(21002).body().empty());
        pushLevels(levels);
        advanceFrames(3);
    }

    /// A slot of the shortcut bar, which an info panel may cover when a drag starts.
    Point slot(const char* name) { return screen.get(name)->stageBounds().center(); }
    Screen info() { return screen.within("skillInfo"); }
};

TEST_F(SkillWindow, ThePanelShowsTheSelectedSkillAndWhatItsNextLevelTakes) {
    open();
    for (const char* text : {"烈焰斩", "满级", "130%", "1秒", "消耗铜币：无", "人物等级：无"}) {
        EXPECT_TRUE(info().showsExactly(text));
    }
    // A skill at its highest level has nothing left to ask for, so neither the button nor the
    // arrow is there.
    EXPECT_FALSE(screen.has("__skillStdutyBtn"));
    EXPECT_FALSE(screen.has("upgradeArrow"));

    player.tap("__item2");
    for (const char* text : {"未满级", "修炼条件", "人物等级：10级", "消耗铜币：500", "消耗修为：100"}) {
        EXPECT_TRUE(info().showsExactly(text));
    }
    // The role has 90 of the 100 needed, so this condition is red, while the level condition is
    // met and stays white.
    EXPECT_EQ(screen.get<TextField>("__learnCultureTxt")->textColor(), 0xFF0000U);
    EXPECT_EQ(screen.get<TextField>("__learnLevTxt")->textColor(), 0xFFFFFFU);

    player.tap("__item4");
    advance(300);
    EXPECT_TRUE(info().showsExactly("学习条件"));
    EXPECT_TRUE(info().showsExactly("技能书掉落路径：副本首领掉落"));
    EXPECT_TRUE(screen.within("__item4").shows("技能等级:0级"));
    screen.shot("skills-tree");
    player.tap("__skillStdutyBtn");
    EXPECT_EQ(server.expect(21001).body(), (Bytes{0, 0, 0x61, 0xAB}));
    // A result of 0 is a refusal: its text is shown, and as no level has changed the list is not
    // asked for again.
    server.push(21001, SCMD21001{0, "修为不足", kGuard});
    EXPECT_TRUE(screen.shows("修为不足"));
    server.expectNone(21002);

    player.tap(screen.get("skillInfo")->localToGlobal({45, 45}));
    EXPECT_TRUE(screen.shows("可以学习该技能"));
    screen.shot("skills-tooltip");
}

TEST_F(SkillWindow, UnknownSkillsEmptySlotsAndSkillsWithoutLevelsArePassedOver) {
    // Gives 7000 a name but no levels, while 999 stays unknown to the skill data. The two go into
    // the first and second places of the list below.
    SkillManager::getInstance().parseSkillXML(
        Xml::parse("<skill><item><id>7000</id><name>空</name></item></skill>"));
    open();
    server.push(21002, SCMD21002{{{999, 1}, {7000, 0}}});
    // An empty list must not wipe the panel: the tap on the second item that follows still finds
    // the skill named 空.
    server.push(21002, SCMD21002{});
    player.tap("__item1").tap("__item3").tap("__item2");
    EXPECT_TRUE(screen.within("__item1").texts().empty());
    EXPECT_TRUE(info().showsExactly("空"));
    EXPECT_FALSE(screen.has("__skillStdutyBtn"));
}

// The level of kFlurry is never raised here, because the repeated 21002 requests are claimed but
// not answered. Each round is therefore a learning from level 0 at the base price of 100, and a
// third line appears when the vip type saves something, as with type 1, which pays 92.
TEST_F(SkillWindow, LearningReportsItsCostsLessTheSavingOfAVip) {
    pushLevels({1, 0});
    Heard lines(bus(), EventName::MESSAGE);
    const std::tuple<int, int, std::size_t> cases[] = {
        {0, 100, 2}, {1, 92, 3}, {3, 85, 3}, {4, 95, 3}, {9, 100, 2}};
    for (const auto& [vipType, copper, count] : cases) {
        ownRole().setVipType(vipType);
        server.push(21001, SCMD21001{1, "", kFlurry});
        server.expect(21002);
        const std::vector<MessageLine> heard = lines.take();
        ASSERT_EQ(heard.size(), count);
        // The content carries markup, and the '<' after the number pins its end, so that a price
        // of 1000 could not pass for 100.
        EXPECT_THAT(heard[0].content,
                    testing::AllOf(HasSubstr("学习消耗"), HasSubstr(fmt::format("铜币{}<", copper))));
        EXPECT_THAT(heard[1].content, HasSubstr("修为20<"));
        EXPECT_TRUE(screen.shows(fmt::format("学习消耗铜币{}", copper))) << "the player sees what it cost";
        EXPECT_TRUE(screen.shows("学习消耗修为20"));
        // The 修为20 line is the same in each round, so time passes here to keep an old toast from
        // satisfying the next check.
        advance(3500);
    }
    // A success for an id that the client does not know is dropped without asking for the list.
    server.push(21001, SCMD21001{1, "", 999});
    server.expectNone(21002);
}

/// Such upgrades come at a level gained, often as a quest is handed in with its dialog up.
TEST_F(SkillWindow, UpgradesThatComeByThemselvesTellTheirCostsInTheChatRatherThanAsToasts) {
    pushLevels({1, 1, 0});
    advance(100);
    // Enough of both for the two skills at level 1, so the check that sendNotication sets off
    // sends two upgrade requests without a press.
    RoleManager::getInstance().roleInfo->setCopper(100'000);
    RoleManager::getInstance().roleInfo->setXiuwei(10'000);
    RoleManager::getInstance().sendNotication();
    server.expect<CCMD21001>();
    server.expect<CCMD21001>();
    Heard lines(bus(), EventName::MESSAGE);
    server.push(21001, SCMD21001{1, "", kFlurry});
    server.expect(21002);
    EXPECT_EQ(lines.take().size(), 2U) << "the lines still go out on the bus";
    advance(500);
    EXPECT_FALSE(screen.within(LayerManager::ensureTopLayer()).shows("升级消耗")) << "no toast";
    EXPECT_TRUE(screen.within("chatPanel").shows("升级消耗铜币"));
    EXPECT_TRUE(screen.within("chatPanel").shows("升级消耗修为"));
    screen.shot("skills-upgraded-by-themselves");

    // The first result used up the automatic request, so the same message now counts as an answer
    // to the player and becomes a toast.
    server.push(21001, SCMD21001{1, "", kFlurry});
    server.expect(21002);
    EXPECT_TRUE(screen.within(LayerManager::ensureTopLayer()).shows("升级消耗铜币"))
        << "an upgrade that the player asked for is told where they pressed";
}

TEST_F(SkillWindow, OnlyOneNewlyLearnedSkillAListGoesToItsShortcutSlot) {
    pushLevels({1, 0, 0, 0});
    // The fourth skill is newly learned here, yet nothing is sent for the bar.
    pushLevels({1, 0, 0, 1});
    server.expectNone(13008);
    pushLevels({1, 1, 1, 1});
    // The second and third skills are both new, but one entry goes out: place 1, type 2, id 25001.
    // Places count from 0. A further entry for the third skill would be caught by the expectNone
    // at the end.
    EXPECT_EQ(server.expect(13008).body(), (Bytes{1, 2, 0, 0, 0x61, 0xA9}));
    pushLevels({1, 1, 1, 1});
    server.expectNone(13008);
}

TEST_F(SkillWindow, OnlyALearnedSkillCanBeDraggedToTheShortcutBar) {
    open();
    // The third skill is at level 0, so pressing and moving it must not create a dragged icon.
    player.press("__item3/skill_item").moveTo(slot("__short_2"));
    EXPECT_FALSE(screen.has("draggedSkill"));
    player.release().press("__item2/skill_item").moveTo(Point(300, 300)).moveTo(slot("__short_3"));
    // The info panel is away while the drag lasts, which uncovers the bar, and it is back after
    // the release.
    EXPECT_FALSE(screen.has("skillInfo"));
    screen.shot("skills-drag");
    player.release();
    const auto entry = server.expect<CCMD13008>();
    // The name __short_3 counts from 1 and a_sit from 0, hence 2.
    EXPECT_EQ((std::tuple<int, int, int>(entry.a_sit, entry.b_type, entry.c_id)), std::tuple(2, 2, kFlurry));
    EXPECT_TRUE(screen.has("skillInfo"));
    EXPECT_FALSE(screen.has("draggedSkill"));
}

TEST_F(SkillWindow, AListThatArrivesDuringADragLeavesTheDropPanelsAlive) {
    open();
    player.press("__item1/skill_item").moveTo(slot("__short_1"));
    ASSERT_FALSE(OverPanelManage::getInstance().mouseMode());
    // The list ends the drag under the pressed pointer. Mouse mode has to come back with it, and
    // the later release must not drop anything on the bar.
    pushLevels({5, 1, 0});
    EXPECT_TRUE(OverPanelManage::getInstance().mouseMode());
    EXPECT_TRUE(screen.has("skillInfo"));
    player.release();
    server.expectNone(13008);
}

TEST_F(SkillWindow, ThePassivePageFollowsTheLevelsAndEndsItsGuide) {
    open();
    player.tap("skillWindow/1");
    // The page shows zero costs until its own list has arrived.
    EXPECT_TRUE(screen.within("passiveInfo").showsExactly("消耗铜币：0"));
    // Level 100 is the top, and at 4 points a level it gives the 400 shown below. The unknown 999
    // must be passed over.
    server.expect(21005).reply(SCMD21005{{{kMight, 100}, {kIronBones, 0}, {25502, 40}, {999, 3}}});
    EXPECT_TRUE(screen.showsExactly("当前技能：永久增加400点攻击"));
    EXPECT_TRUE(screen.showsExactly("升级说明：无"));
    EXPECT_FALSE(screen.get<CustomButton>("levelUp")->enabled());
    player.tapText("固本");
    EXPECT_FALSE(screen.get<CustomButton>("levelUp")->enabled());
    advanceFrames(3);
    screen.shot("skills-passive");

    NoviceGuideModel::getInstance().SubSkillFirstLearn = true;
    player.tapText("铁骨").tapText("学习");
    EXPECT_EQ(server.expect(21004).body(), (Bytes{0, 0, 0x63, 0x9D}));
    // With the guide flag set, the window closes as soon as the request is out, before any result.
    EXPECT_FALSE(SkillController::isWindowOpen());
    server.push(21004, SCMD21004{1, "", kIronBones});
    server.expect(21005);

    open();
    // A reopened window starts on the active skills, not on the page it was closed on.
    EXPECT_FALSE(screen.has("passiveInfo"));
}

TEST_F(SkillWindow, AGreyedPassiveButtonSaysWhyWhenTapped) {
    open();
    player.tap("skillWindow/1");
    server.expect(21005).reply(SCMD21005{{{kMight, 100}, {kIronBones, 5}, {25502, 40}}});
    const struct {
        const char* skill;
        // Each skill fails for a different reason: 强攻 is at level 100, 固本 at 40 is held back by
        // the role's level, and 铁骨 at 5 lacks 修为, of which the role has 90.
        const char* reason;
    } cases[] = {{"强攻", "技能已是最高等级"}, {"固本", "人物等级不足"}, {"铁骨", "修为不足"}};
    for (const auto& [skill, reason] : cases) {
        SCOPED_TRACE(skill);
        player.tapText(skill);
        const Ref<CustomButton> button = screen.get<CustomButton>("levelUp");
        ASSERT_FALSE(button->enabled());
        // Taps the spot rather than the widget, as a player would press a disabled button.
        player.tap(button->stageBounds().center());
        EXPECT_TRUE(screen.shows(reason));
        advance(5000);
        EXPECT_FALSE(screen.shows(reason));
    }
    screen.shot("skills-passive-greyed");
    server.expectNone(21004);
}

TEST_F(SkillWindow, ActionsExplainThemselvesAndCanBeDraggedExceptAtTheGuidedLevel) {
    // One level below the change: the tap on the third tab leaves the skill panel up. At 18 the
    // same tap brings the actions.
    role.j_level = 17;
    pushRole();
    open();
    player.tap("skillWindow/2");
    EXPECT_TRUE(screen.has("skillInfo"));

    role.j_level = 18;
    pushRole();
    player.tap("skillWindow/2");
    advanceFrames(3);
    screen.shot("skills-actions");
    EXPECT_TRUE(screen.has("action_6"));
    player.drag("action_4", slot("__short_1"));
    // Place 0, type 3 and action 4, where a dragged skill is sent as type 2.
    EXPECT_EQ(server.expect(13008).body(), (Bytes{0, 3, 0, 0, 0, 4}));
    player.tap("action_5");
    EXPECT_TRUE(screen.shows("骑乘当前出战坐骑。"));
}

TEST_F(SkillWindow, ASkillOnTheRoleItselfIsCastAtOnceAfterStandingUp) {
    pushLevels({1, 1, 1, 1});
    EventLog log;
    log.watch(bus(), EventName::ROLE_ACTION_SIT_DOWN, EventName::USESKILL);
    SceneManager::getInstance().setIsRoleSit(true);
    // This skill is merely chosen. The log already runs, so its exact two entries also prove that
    // this press neither cast anything nor made the role stand up.
    bus().dispatchEvent(EventName::PRESSSKILL, kSeaOfFire);
    EXPECT_EQ(SkillManager::getInstance().currentSkillId(), kSeaOfFire);
    bus().dispatchEvent(EventName::PRESSSKILL, kGuard);
    EXPECT_THAT(log.take(), ElementsAre("roleActionSitDown", "useSkill"));
}

TEST_F(SkillWindow, TheSpouseTeleportCoolsDownOrSaysWhyNot) {
    // The second value is in seconds: 90 reads as 1分30秒. A refusal must not start a cooldown,
    // which is checked before the success with 600.
    server.push(21006, SCMD21006{3, 90});
    EXPECT_TRUE(screen.shows("该技能还有1分30秒的冷却时间。"));
    server.push(21006, SCMD21006{44, 0});
    EXPECT_TRUE(screen.shows("洞房中,不能使用夫妻传送技能"));

    const auto isCooling = [] {
        return static_cast<bool>(GoodsCDList::getInstance().getCDGoods(2, SkillAction::kSpouseTeleport));
    };
    EXPECT_FALSE(isCooling());
    server.push(21006, SCMD21006{1, 600});
    EXPECT_TRUE(isCooling());
    ShortListManage::getInstance().addItem(0, ShortInfoVo::kAction, SkillAction::kSpouseTeleport);
    SkillController::getInstance().resetSkillCD();
    EXPECT_FALSE(isCooling());
}

TEST_F(SkillWindow, AGainUpgradesAFirstSkillByItselfUnlessTheWindowIsOpen) {
    // The first skill is at its highest level, so kFlurry is the candidate, and 100 is just what
    // its next level takes. The open window is then what holds the request back.
    open({5, 1});
    RoleManager::getInstance().roleInfo->setXiuwei(100);
    advance(3000);
    server.expectNone(21001);

    // Closes the window. The amount then changes once more, to 101, to give the client a new gain
    // to react to.
    bus().dispatchEvent(EventName::SHOW_UI_SKILL);
    RoleManager::getInstance().roleInfo->setXiuwei(101);
    advance(3000);
    EXPECT_EQ(server.expect<CCMD21001>().a_id, kFlurry);
}

TEST_F(SkillWindow, ABookInTheBagBringsTheNoticeThatOpensTheWindowOnItsSkill) {
    pushLevels({5, 5, 5, 0});
    // A book has the id of its skill as its typeId.
    stockBag(server, {{.id = 501, .typeId = kGuard}});
    RoleManager::getInstance().roleInfo->setXiuwei(5000);
    advance(6000);
    player.tap(screen.get<SkillNotification>());
    // Answers the list request of the window that the notice opened. The fourth skill must be the
    // selected one, not the first.
    pushLevels({5, 5, 5, 0});
    EXPECT_TRUE(info().showsExactly("金乌护体"));
}

} // namespace
} // namespace korivan::test
