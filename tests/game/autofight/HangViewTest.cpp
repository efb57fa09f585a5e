/*
 * Plays the auto-fight window as a user would, with taps, drags and typed text, and checks the
 * records that the client sends to a scripted server. Nothing answers by itself here: a test takes
 * a request with expect() and replies to it, or pushes a record unasked, and then looks at the
 * screen and at the model. Most tests start with open(), which feeds the window its settings and
 * monsters, and several end with save(), whose request shows what the window has kept. Model,
 * scene and guide are singletons, so a test sets their state directly before the step that reads
 * it.
 */
#include "game/autofight/view/HangView.hpp"
#include "core/GameDispatcher.hpp"
#include "game/autofight/AutoMFController.hpp"
#include "game/autofight/HangManager.hpp"
#include "game/autofight/events.hpp"
#include "game/autofight/potionOrders.hpp"
#include "game/autofight/view/HangGood.hpp"
#include "game/autofight/view/HangSelectSceneView.hpp"
#include "game/autofight/view/HangTimeEnterView.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/daily/records.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/hud/records.hpp"
#include "game/hud/view/ActivityIconButton.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/skills/SkillManager.hpp"
#include "harness/InWorld.hpp"
#include "net/RecordCodec.hpp"
#include "ui/widgets/CustomCheckBox.hpp"

namespace korivan::test {
namespace {

using Ids = std::vector<int>;

constexpr int kFirstSkill = 25001;
constexpr int kSecondSkill = 25002;
constexpr int kWolf = 10101;
constexpr int kBoar = 10102;

// The initialiser goes by position, so a value must stay in the place of its field. The two skill
// lists differ on purpose: the ordinary one fills slots 0 and 2, the arena one only slot 1, so a
// mix-up between them shows in the saved record.
SCMD26002 storedSettings() {
    return {1,
            {kFirstSkill, 0, kSecondSkill, 0, 0},
            {0, kSecondSkill, 0, 0, 0},
            5,
            {1, 0, 1, 0},
            {0, 0, 0, 1},
            1,
            1,
            0,
            1,
            1,
            60,
            0,
            35,
            1,
            2,
            0,
            1,
            -1,
            0,
            1,
            1};
}

class AutoFightWindow : public InWorld {
protected:
    // The window needs two answers, first its settings and then the monsters to choose from. Both
    // requests are consumed here, so a later expect() in the test sees only what the test itself
    // causes.
    void open(const SCMD26002& settings = storedSettings()) {
        player.tap("UI_pkAutoBtn");
        server.expect(26002).reply(settings);
        server.expect<CCMD26001>().reply(SCMD26001{101, {{kWolf, "灰狼", 18, 34}, {kBoar, "山猪", 19, 43}}});
    }

    // Hands back the request unanswered, so the caller can compare single fields or the whole
    // body. It needs a page that shows the save button, which the PK page does not.
    Seen<CCMD26004> save() {
        player.tapText("保存设置");
        return server.expect<CCMD26004>();
    }

    static HangManager& model() { return HangManager::getInstance(); }

    // Keeps the order of the model's list, so a comparison with an Ids literal checks order and
    // number as well as membership.
    static Ids targets() {
        Ids ids;
        for (const SelectedMonster& monster : model().selectedMonsterList.value()) {
            ids.push_back(monster.id);
        }
        return ids;
    }
};

// The level decides which potions are listed: the mana list has six entries at 39 and eight at 40,
// where 23108 and 23109 take the front. Low to high is not the plain reverse of high to low.
// Potions come in pairs that keep their inner order, so 23005, 23002 stays together and only the
// pairs change places.
TEST(PotionOrders, FollowTheLevel) {
    EXPECT_EQ(heightToLowHpList(39), (Ids{23005, 23002, 23004, 23001, 23003, 23000}));
    EXPECT_EQ(LowToheightHpList(50),
              (Ids{23003, 23000, 23004, 23001, 23005, 23002, 23008, 23009, 23011, 23013}));
    EXPECT_EQ(heightToLowHpList(60).front(), 23012);
    EXPECT_EQ(heightToLowMpList(40), (Ids{23108, 23109, 23105, 23102, 23104, 23101, 23103, 23100}));
    EXPECT_EQ(LowToheightMpList(39), (Ids{23103, 23100, 23104, 23101, 23105, 23102}));
}

TEST_F(AutoFightWindow, EverySettingSurvivesASaveAlsoThoseOfHiddenPages) {
    open();
    screen.shot("autofight-skills");
    // The comparison covers the encoded bytes, so a field that belongs to a page never opened in
    // this test counts too.
    EXPECT_EQ(save().body(), packageData(storedSettings()));

    player.tap("hangTab3");
    screen.shot("autofight-potions");
    // The letter is dropped and the number cut to two digits, so 8x59 becomes 85. The label can be
    // found more than once on this page; the first one belongs to health, as s_hpStyle shows.
    player.fill("__hpTxt", "8x59").tap(screen.findByText("从高到低自动使用药品").front());
    const auto saved = save();
    EXPECT_EQ(saved.k_hpNum, 85);
    EXPECT_EQ(saved.s_hpStyle, 1);
    EXPECT_EQ(saved.t_mpStyle, 1);
    // From high to low, 23000 comes last, as in the list for level 39.
    EXPECT_EQ(model().hpList().back()->id, 23000);

    player.tap("UI_pkAutoBtn");
    EXPECT_FALSE(screen.has<HangView>());
}

TEST_F(AutoFightWindow, ABlankRecordIsSetUpAndKeepsItsArenaSkills) {
    // Of these two only the skill with a 1 is put into the slots; the one with a 0 is left out.
    SkillManager::getInstance().setCurrentList({{kFirstSkill, 1}, {kSecondSkill, 0}});
    SCMD26002 blank{};
    blank.b1_arenaSkillList = {kSecondSkill};
    // A style of -1 is saved again as -1, yet the model still offers mana potions.
    blank.s_hpStyle = blank.t_mpStyle = -1;
    open(blank);

    // Nobody taps the save button here: the blank record itself makes the client fill in defaults
    // and send them. The arena list arrives with one entry and goes back padded to five slots.
    const auto saved = server.expect<CCMD26004>();
    EXPECT_EQ(saved.b0_skillList, (Ids{kFirstSkill, 0, 0, 0, 0}));
    EXPECT_EQ(saved.b1_arenaSkillList, (Ids{kSecondSkill, 0, 0, 0, 0}));
    EXPECT_EQ(saved.d_eqipList, (Ids{1, 1, 1, 1}));
    EXPECT_EQ((Ids{saved.a_useskill, saved.j_hpEat, saved.m_mpNum, saved.s_hpStyle, saved.o_reliveType}),
              (Ids{1, 1, 74, -1, -1}));
    EXPECT_FALSE(model().mpList().empty());
}

TEST_F(AutoFightWindow, TheGuidesSkillGoesIntoTheFirstSlotInOneSave) {
    // Must be set before the push, because the arriving record triggers the change, and the flag
    // is cleared by it.
    NoviceGuideModel::getInstance().autoPutInSkill = true;
    SCMD26002 settings = storedSettings();
    settings.a_useskill = 0;
    // The guide's skill sits in slot 3 and another one holds slot 0. Afterwards the guide's skill
    // is in slot 0 alone: its old slot is emptied and the other skill gives way, with one request
    // for the whole change.
    settings.b0_skillList = {kSecondSkill, 0, 0, kFirstSkill, 0};
    server.push(26002, settings);

    const auto saved = server.expect<CCMD26004>();
    EXPECT_EQ(saved.b0_skillList, (Ids{kFirstSkill, 0, 0, 0, 0}));
    EXPECT_EQ(saved.a_useskill, 1);
    server.expectNone(26004);
    EXPECT_FALSE(NoviceGuideModel::getInstance().autoPutInSkill);
}

TEST_F(AutoFightWindow, DraggingMovesSwapsAndRemovesTheSkillsOfTheListShown) {
    open();
    // A drag of 130 goes two slots to the right. The first one swaps slots 0 and 2, giving second,
    // 0, first; the next takes the skill now in slot 2 on to the empty slot 4.
    player.dragBy(screen.findAll<HangGood>().at(0), {130, 0});
    player.dragBy(screen.findAll<HangGood>().at(1), {130, 0});
    player.tapText("竞技场设置");
    screen.shot("autofight-arena");
    // Dropping a skill below the slots removes it, here from the arena list that the tap has just
    // brought up.
    player.dragBy(screen.get<HangGood>(), {0, 120});

    const auto saved = save();
    EXPECT_EQ(saved.b0_skillList, (Ids{kSecondSkill, 0, 0, 0, kFirstSkill}));
    // With parentheses this is a list of five zeros; braces would make it a list holding the
    // number 5.
    EXPECT_EQ(saved.b1_arenaSkillList, Ids(5));
}

TEST_F(AutoFightWindow, OnlyTheServerSwitchesAndTheRangeFollows) {
    open();
    AutoMFController::getInstance().addHangArrow();
    screen.shot("autofight-arrow");
    SceneManager& scene = SceneManager::getInstance();
    scene.sceneInfoVo()->type = SceneKind::kDemonTower;
    // The second tap comes before any answer and must not send a second request. Until the server
    // agrees, the scene does not count as fighting.
    player.tapText("开始挂机").tapText("开始挂机");
    EXPECT_EQ(server.expect<CCMD26003>().hang, 1);
    server.expectNone(26003);
    EXPECT_FALSE(scene.isAutoFight());

    server.push(26003, SCMD26003{1, 0});
    EXPECT_TRUE(scene.isAutoFight());
    EXPECT_FALSE(screen.has<HangView>());
    EXPECT_EQ(model().hangeRange, Rect(7, 17, 10, 10));

    advance(1500);
    open();
    player.tapText("停止挂机");
    EXPECT_EQ(server.expect<CCMD26003>().hang, 0);
    // This answer brings the message for a dead role, and it also ends the running fight and drops
    // the range.
    server.push(26003, SCMD26003{2, 3});
    EXPECT_TRUE(screen.shows("死亡状态不能挂机！"));
    EXPECT_FALSE(scene.isAutoFight());
    EXPECT_FALSE(model().hangeRange);
}

TEST_F(AutoFightWindow, ASiegeAndACrossServerContestRefuse) {
    SceneManager::getInstance().currentId = 800;
    // The event takes the place of the button here, so the refusal holds for that way in as well.
    GameDispatcher::getInstance().dispatchEvent(EventName::AOTO_FIGHT);
    EXPECT_TRUE(screen.shows("攻城战不能使用该功能"));
    // The scene is still 800, but the button now answers with the message for the contest.
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    player.tap("UI_pkAutoBtn");
    EXPECT_TRUE(screen.shows("跨服活动不能使用该功能"));
    server.expectNone(26002);
    server.expectNone(26003);
}

TEST_F(AutoFightWindow, QuestMonstersAreHuntedUntilTheirQuestIsDone) {
    TaskDataModel::getInstance().addMonsterId(kBoar);
    open();
    player.tapText("一键设置");
    EXPECT_EQ(targets(), Ids{kBoar});
    // A fresh monster list must not undo the choice made from the quest.
    server.push(26001, SCMD26001{101, {{kWolf, "灰狼", 18, 34}, {kBoar, "山猪", 19, 43}}});
    EXPECT_EQ(targets(), Ids{kBoar});
    TaskDataModel::getInstance().deleteMonsterId(kBoar);
    EXPECT_EQ(targets(), Ids{});

    AutoMFController::getInstance().hangView()->autoFightMonsterById(kWolf);
    EXPECT_EQ(targets(), Ids{kWolf});
    // In a dungeon the same kind of list clears the choice, even though the chosen wolf is in it.
    SceneManager::getInstance().sceneInfoVo()->type = SceneKind::kDungeon;
    server.push(26001, SCMD26001{101, {{kWolf, "灰狼", 18, 34}}});
    EXPECT_EQ(targets(), Ids{});
}

TEST_F(AutoFightWindow, ThePkTickMovesOnlyWhenTheServerAgrees) {
    open();
    player.tap("hangTab5");
    EXPECT_FALSE(screen.shows("保存设置"));
    const auto alliance = screen.within<HangView>().findAll<CustomCheckBox>().at(3);
    player.tap(alliance);
    EXPECT_TRUE(screen.shows("您确定要切换为联盟模式吗？"));
    player.tapText("确定");
    const auto request = server.expect<CCMD13012>();
    EXPECT_EQ(request.pkmode, 6);
    // Confirming only sends the request; the tick waits for the reply.
    EXPECT_FALSE(alliance->selected());
    request.reply(SCMD13012{1, 6});
    // The mode is already the current one, so this tap asks nothing and leaves the tick in place.
    player.tap(alliance);
    EXPECT_TRUE(alliance->selected());
    EXPECT_FALSE(screen.shows("您确定"));
    screen.shot("autofight-pk");
}

TEST_F(AutoFightWindow, TheAreaIconWorksAgainAfterTheAreaReopens) {
    // The icon is shown, taken away and shown again, so the taps below meet the one from the
    // second showing.
    for (const bool isOpen : {true, false, true}) {
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_HANGTIME_ICON, isOpen);
    }
    advance(500);
    player.tap(screen.get<ActivityIconButton>()->getTipDisplayObject());
    screen.shot("autofight-area");
    player.tapText("进入挂机");
    EXPECT_TRUE(screen.shows("等级35级才能传送到挂机园！"));
    // The level changes in the server's record first; pushRole() then brings it to the client,
    // whose check reads its own copy.
    role.j_level = 35;
    pushRole();
    player.tapText("进入挂机");
    EXPECT_EQ(server.expect<CCMD30091>().b_id, 20902);
    EXPECT_FALSE(screen.has<HangTimeEnterView>());

    const auto icon = screen.get<ActivityIconButton>();
    // Of 62 seconds, 61 are left after one second, shown as 01:01. Another 61 seconds bring the
    // count to zero and the icon leaves the screen; the reference held here allows its parent to
    // be checked after that.
    server.push(26006, SCMD26006{62});
    advance(1000);
    EXPECT_TRUE(screen.within(icon).shows("01:01"));
    advance(61'000);
    EXPECT_FALSE(icon->parent());
}

TEST_F(AutoFightWindow, ThePickerAsksForTheChosenGarden) {
    Scene::getInstance().dispatchEvent(MapEvent::ENTER_TO_HANG_SCENE, {});
    screen.shot("autofight-gardens");
    player.tapText("芷园（40级）");
    EXPECT_EQ(server.expect<CCMD12400>().a_sceneId, 122);
    EXPECT_FALSE(screen.has<HangSelectSceneView>());
}

} // namespace
} // namespace korivan::test
