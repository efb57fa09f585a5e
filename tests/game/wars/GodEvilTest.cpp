/*
 * Plays the God and Evil event from the server's side: 391xx messages announce it, list the
 * damage, name the soul holders, drop coins and end it again, and the tests check what the client
 * shows and sends back. Apart from the announcement test, each begins by entering the event's
 * scene at a fixed tile, from which the coins' distances are reckoned. Counters and row movements
 * run on the harness clock, so the advances between messages are part of each check. The last test
 * covers the revive window, which is opened by the scene's death event and not by a message.
 */
#include "core/GameDispatcher.hpp"
#include "display/Sprite.hpp"
#include "game/actors/GodEvilGold.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/sync/SceneController.hpp"
#include "game/sync/fightRecords.hpp"
#include "game/wars/GodEvilFightingController.hpp"
#include "game/wars/GodEvilGoldModel.hpp"
#include "game/wars/records.hpp"
#include "game/wars/view/AttackOrderPanel.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "ui/widgets/CustomNumber.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

constexpr int kEvent = 780;
// The tile where the role stands; the coin test places its coins relative to it.
constexpr TilePoint kInside{16, 30};

class GodEvilTest : public InWorld {
protected:
    // Taps the icon's first child, not the icon sprite itself.
    void tapIcon() { player.tap(screen.get<Sprite>("godEvilFightingIcon")->getChildAt(0)); }
    void enterEvent() {
        enterScene(kEvent, kInside);
        settle();
    }
    /// Long enough for the old rows to slide out and the new ones in.
    void letRowsSettle() { advance(2000); }
    // Ranks count from 1, as in the names of the rows.
    std::string row(int rank, std::string_view part) {
        return screen.textOf(fmt::format("attackOrderPanel/rank{}/{}", rank, part));
    }
    // Keeps the entries in the order given, because the panel ranks by position. The names are
    // moved out of the by-value argument.
    SCMD39105 damage(int base, std::vector<std::pair<int, std::string>> entries) {
        SCMD39105 list{.a_base = base};
        for (auto& [attack, name] : entries) {
            list.b_list.push_back({.a_attack = attack, .b_name = std::move(name)});
        }
        return list;
    }
};

TEST_F(GodEvilTest, TheFirstAnnouncementOpensTheEnterPageOnceAndItsButtonEntersTheEvent) {
    server.push(39101, SCMD39101{600});
    ASSERT_TRUE(screen.has("godEvilFightingIcon"));
    ASSERT_TRUE(screen.has("godEvilFightingEnterPage"));
    EXPECT_TRUE(screen.within("godEvilFightingEnterPage").shows("37级及以上的角色均可参加"));
    screen.shot("godevil-enter-page");
    player.tap("godEvilFightingEnterPage/stayOut");
    EXPECT_FALSE(screen.has("godEvilFightingEnterPage"));

    server.push(39101, SCMD39101{500});
    EXPECT_FALSE(screen.has("godEvilFightingEnterPage")) << "only the first announcement opens it";
    tapIcon();
    ASSERT_TRUE(screen.has("godEvilFightingEnterPage"));
    player.tap("godEvilFightingEnterPage/enter");
    EXPECT_EQ(server.expect<CCMD39102>().a_stat, CCMD39102::kEnter);
    // One tap sends one command, and no second one follows it.
    server.expectNone(39102);
    EXPECT_FALSE(screen.has("godEvilFightingEnterPage"));
}

TEST_F(GodEvilTest, TheDamageListRanksFromTheEndOfTheListAndShowsTheRestWhileThePointerIsOver) {
    enterEvent();
    std::vector<std::pair<int, std::string>> entries;
    // Written from 12 down to 1, so that the entry for rank n, counted from the end, is 侠客n. The
    // last one is then replaced by a name with markup, which has to appear letter for letter.
    for (int i = 12; i >= 1; --i) {
        entries.emplace_back(i * 10, fmt::format("侠客{}", i));
    }
    entries.back() = {100, "<b>剑无痕</b>"};
    server.push(39105, damage(300, entries));
    letRowsSettle();
    EXPECT_EQ(row(1, "name"), "第1名         <b>剑无痕</b>") << "the last entry is the first, and plain";
    // 100 of a base of 300 is 33.33%. Its 100 is less than the 120 of the first entry, and it
    // still ranks first: position decides, not the damage.
    EXPECT_EQ(row(1, "share"), "33.33%");
    EXPECT_TRUE(screen.has("attackOrderPanel/rank6"));
    EXPECT_FALSE(screen.has("attackOrderPanel/rank7"));
    screen.shot("godevil-damage-list");

    // The panel shows six rows by itself and all twelve only while the pointer rests on it; moving
    // off folds it again.
    player.moveTo("attackOrderPanel/title");
    advance(1000);
    EXPECT_TRUE(screen.has("attackOrderPanel/rank12"));
    EXPECT_EQ(row(9, "name"), "第9名         侠客9");
    EXPECT_EQ(row(10, "name"), "第10名       侠客10") << "two spaces fewer at rank 10";
    screen.shot("godevil-damage-list-expanded");
    player.moveTo(Point{100, 400});
    advance(1000);
    EXPECT_FALSE(screen.has("attackOrderPanel/rank7"));

    server.push(39105, damage(0, {{50, "狂刀"}}));
    letRowsSettle();
    EXPECT_EQ(row(1, "share"), "0.00%") << "a base of 0 is no share at all";
    // An empty list clears the rows but leaves the panel with its title standing.
    server.push(39105, damage(100, {}));
    letRowsSettle();
    EXPECT_TRUE(screen.has("attackOrderPanel/title"));
    EXPECT_FALSE(screen.has("attackOrderPanel/rank1"));
}

TEST_F(GodEvilTest, TheSoulHoldersShowUntilTheirCountEndsAndLeavingTakesThemAway) {
    enterEvent();
    server.push(39105, damage(100, {{40, "狂刀"}}));
    server.push(39103, SCMD39103{.a_limitTime = 2, .b_allPlayerName = {"剑无痕", "狂刀"}});
    auto& events = GodEvilFightingController::getInstance();
    EXPECT_EQ(events.soulHolders(), "剑无痕\n狂刀\n");
    advance(1000);
    EXPECT_TRUE(screen.shows("00:01 后将获得冥王之灵的奖励"));
    screen.shot("godevil-soul-holders");
    // A new message replaces both the names and the count. With a limit of 1 the count is at 0
    // after one second and the name still stands; the next second clears it together with the
    // damage panel.
    server.push(39103, SCMD39103{.a_limitTime = 1, .b_allPlayerName = {"狂刀"}});
    advance(1000);
    EXPECT_EQ(events.soulHolders(), "狂刀\n");
    advance(1000);
    EXPECT_EQ(events.soulHolders(), "") << "the tick after the count reached 0";
    EXPECT_FALSE(screen.has("attackOrderPanel"));

    server.push(39105, damage(100, {{40, "狂刀"}}));
    server.push(39103, SCMD39103{.a_limitTime = 30, .b_allPlayerName = {"狂刀"}});
    // Leaving has to clear at once, although 30 seconds were still to run.
    server.push(39104);
    EXPECT_EQ(events.soulHolders(), "");
    EXPECT_FALSE(screen.has("attackOrderPanel"));
}

TEST_F(GodEvilTest, ACoinWithinReachIsAskedForUntilItIsTakenAndTheCounterRolls) {
    enterEvent();
    server.push(39111, SCMD39111{.a_type = SCMD39111::kShow, .b_currentCopper = 300});
    // Coin 7 lies one tile off on both axes, within reach; coin 8 lies two tiles along and is
    // never asked for, not even when it is the only one left.
    server.push(39107, SCMD39107{{{.a_goldIndex = 7, .b_goldX = kInside.x + 1, .c_goldY = kInside.y + 1},
                                  {.a_goldIndex = 8, .b_goldX = kInside.x + 2, .c_goldY = kInside.y}}});
    advanceFrames(30);
    EXPECT_EQ(screen.findAll<GodEvilGold>().size(), 2U);
    EXPECT_EQ(server.expect<CCMD39108>().a_goldKey, 7) << "the diagonal coin is within reach";
    advanceFrames(10);
    EXPECT_EQ(server.expect<CCMD39108>().a_goldKey, 7) << "asked again while it lies there";
    screen.shot("godevil-coins");

    const int copper = RoleManager::getInstance().roleInfo->lockCopper();
    // Set up before the two replies so that both would be counted if both were announced.
    Heard heads(GameDispatcher::getInstance(), EventName::ROLE_HEAD_MESSAGE);
    // A result of 0 must change nothing: its 99 is neither added to the copper nor told over the
    // head.
    server.push(39108, SCMD39108{.a_result = 0, .b_addGold = 99});
    server.push(39108, SCMD39108{.a_result = SCMD39108::kPicked, .b_addGold = 1200});
    EXPECT_EQ(RoleManager::getInstance().roleInfo->lockCopper(), copper + 1200);
    ASSERT_EQ(heads.count(), 1) << "only the picked coin is told over the head";
    EXPECT_EQ(heads.last().playerID, role.d_id);
    // The message is a sprite whose second child holds the number.
    const Ref<CustomNumber> figure = heads.last().msg.as<Sprite>()->getChildAt(1).as<CustomNumber>();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->number(), 1200) << "the head shows the copper just added";
    server.push(39109, SCMD39109{.a_goldKey = 7, .b_playerID = role.d_id});
    advance(1000);
    EXPECT_EQ(screen.findAll<GodEvilGold>().size(), 1U);
    // The counter started at 300 and gained 1200, and shows its digits apart.
    EXPECT_EQ(screen.textOf("godEvilGoldNumbers/number"), "1 5 0 0");
    screen.shot("godevil-counter");
    // Drops the repeated requests sent while coin 7 still lay there, so the check below sees only
    // what is sent after it was taken.
    server.clear();
    advanceFrames(20);
    server.expectNone(39108);

    server.push(39110);
    advanceFrames(1);
    EXPECT_TRUE(screen.findAll<GodEvilGold>().empty());
    EXPECT_FALSE(GodEvilGoldModel::getInstance().allGolds());
    server.push(39111, SCMD39111{.a_type = SCMD39111::kHide});
    EXPECT_FALSE(screen.has("godEvilGoldNumbers"));
}

TEST_F(GodEvilTest, ADefeatIsToldAndTheSpeakersSpeak) {
    enterEvent();
    // The name carries markup, which has to be shown as plain characters and not take effect.
    server.push(39106, SCMD39106{"<i>狂刀</i>"});
    EXPECT_TRUE(screen.shows("您被[<i>狂刀</i>]击败"));
    server.push(39100, SCMD39100{.a_typeID = 99, .b_msg = "冥王降临"});
    EXPECT_TRUE(screen.shows("冥王降临"));
}

TEST_F(GodEvilTest, TheReviveWindowCountsDownToTheSafeReliveOrRelivesAtOnceForItsPrice) {
    enterEvent();
    // One short of the price of 3, so the press is refused and the countdown goes on undisturbed.
    RoleManager::getInstance().roleInfo->setGlod(2);
    Scene::getInstance().dispatchEvent(FightEvent::ROLE_DEAD);
    ASSERT_TRUE(screen.has("roleRelivePage"));
    EXPECT_TRUE(
        screen.shows("您已经阵亡，等待30秒后将自动安全复活，也可以使用立即复活并获得20%的气血及法力值"));
    advance(1000);
    EXPECT_EQ(screen.textOf("roleRelivePage/relive"), "立刻复活（3元宝）\n        （29）");
    screen.shot("godevil-revive");
    player.tap("roleRelivePage/relive");
    server.expectNone(20004);
    EXPECT_TRUE(screen.has("roleRelivePage")) << "too few yuanbao change nothing";
    // 29 of the 30 seconds have passed after this advance. One more takes the figure off the
    // button, and only the second after that sends the safe relive, so the command goes out 31
    // seconds after the death.
    advance(28000);
    EXPECT_EQ(screen.textOf("roleRelivePage/relive"), "立刻复活（3元宝）\n        （1）");
    advance(1000);
    EXPECT_EQ(screen.textOf("roleRelivePage/relive"), "立刻复活（3元宝）");
    server.expectNone(20004);
    advance(1000);
    EXPECT_EQ(server.expect<CCMD20004>().a_type, 3);
    EXPECT_FALSE(screen.has("roleRelivePage"));

    // Exactly the price is enough, and the relive at once is sent as type 10 where the timed one
    // was type 3.
    RoleManager::getInstance().roleInfo->setGlod(3);
    Scene::getInstance().dispatchEvent(FightEvent::ROLE_DEAD);
    PopManage::getInstance().removeAllContainer();
    ASSERT_TRUE(screen.has("roleRelivePage")) << "no close-all leaves the player dead";
    player.tap("roleRelivePage/relive");
    EXPECT_EQ(server.expect<CCMD20004>().a_type, 10);
    EXPECT_FALSE(screen.has("roleRelivePage"));
}

} // namespace
} // namespace korivan::test
