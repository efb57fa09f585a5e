#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/Player.hpp"
#include "game/actors/PoseState.hpp"
#include "game/daily/DailyTaskVo.hpp"
#include "game/daily/view/DailySimpleInfoItem.hpp"
#include "game/dialog/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "game/teams/TeamModel.hpp"
#include "game/teams/events.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/role.hpp"
#include "standin/features/teams.hpp"
#include "standin/world/World.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/Message.hpp"

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

namespace korivan::test {
namespace {

constexpr int kTowerKeeper = 21100;
constexpr int kRope = 46917;
constexpr int kDancer = 46940;
constexpr int kTeamRope = 46901;
constexpr int kDemon = 46930;
constexpr int kTeamTower = 999;
constexpr int kGoldenPool = 950;

class DemonTowerAgainstStandIn : public WithStandIn {
protected:
    DemonTowerAgainstStandIn() {
        role.record.j_level = 40;
        role.record.a_mapId = 300;
        role.record.b_x = 12;
        role.record.c_y = 35;
        role.record.o0_maxAttack = role.record.o1_minAttack = 90000;
        role.record.e_hp = role.record.f_hp_lim = 90000;
    }
    void enterSoloTower() {
        talkToKeeper("单人诛魔阵");
        player.tap("demonTowerSelectPage/oneBoBtn");
        settle();
        ASSERT_TRUE(screen.has("demonTowerPanel"));
        player.tap("demonTowerCountdown/ok");
        settle();
    }
    /// Strikes every monster that the client sees, the rope aside, until each has fallen.
    void slayTheWave() {
        for (const auto& [id, monster] : Scene::getInstance().MonsterDic()) {
            if (const int type = standin::zoneOf(role).findMob(id)->kind->record.c_typeId;
                type == kRope || type == kTeamRope) {
                continue;
            }
            Scene::getInstance().roleAttackMonsterID(id);
            ASSERT_TRUE(advanceUntil([&] { return standin::zoneOf(role).findMob(id) == nullptr; }, 20000));
        }
        settle();
    }
    /// The stand-in's monsters of the role's court of that kind.
    std::vector<standin::Mob*> mobsOfKind(int typeId) {
        std::vector<standin::Mob*> found;
        for (auto& [id, mob] : standin::zoneOf(role).mobs) {
            if (mob.record.c_typeId == typeId) {
                found.push_back(&mob);
            }
        }
        return found;
    }
    /// The dancers that the client shows.
    std::vector<Ref<Monster>> shownDancers() {
        std::vector<Ref<Monster>> found;
        for (const auto& [id, monster] : Scene::getInstance().MonsterDic()) {
            if (monster->monsterVo->typeId == kDancer) {
                found.push_back(monster);
            }
        }
        return found;
    }
    /// A second player of level 40 beside the role in the city.
    HeadlessClient& bringHerIn() {
        standin::Role& her = addRole({.name = "林月如", .career = 2, .sex = 2});
        while (her.level() < 40) {
            standin::growOneLevel(her.record);
        }
        her.record.a_mapId = 300;
        her.record.b_x = 14;
        her.record.c_y = 35;
        HeadlessClient& client = addPlayer(her);
        advance(2000);
        return client;
    }
    standin::Role& hers() { return *standIn.findRole("林月如"); }
    /// She opens the team tower's board at 诛魔使者.
    static void openTheTowersBoard(HeadlessClient& her) {
        her.run(
            [] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, kTowerKeeper); });
        her.advance(600);
        her.player.within("dialogView").tapText("组队诛魔阵");
        her.advance(600);
    }
    /// He goes in by the board's 进入副本, and she after him, into his run.
    void goInTogether(HeadlessClient& her) {
        player.tap("teamRecruitBoard/enterBtn");
        settle();
        ASSERT_EQ(baseSceneId(role.sceneId()), kTeamTower);
        player.tap("demonTowerCountdown/ok");
        her.player.tap("teamRecruitBoard/enterBtn");
        her.advance(3000);
        ASSERT_EQ(hers().sceneId(), role.sceneId()) << "she comes into his run";
        her.player.tap("demonTowerCountdown/ok");
    }
    void talkToKeeper(std::string_view answer) {
        advance(600);
        bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kTowerKeeper);
        settle();
        player.within("dialogView").tapText(std::string(answer));
        settle();
    }
};

TEST_F(DemonTowerAgainstStandIn, DefendsTheTowerWithItsSkills) {
    talkToKeeper("单人诛魔阵");
    ASSERT_TRUE(screen.has("demonTowerSelectPage"));
    EXPECT_TRUE(screen.within("demonTowerSelectPage/orderList").shows("慕容紫嫣"));
    player.tap("demonTowerSelectPage/oneBoBtn");
    settle();
    ASSERT_TRUE(screen.has("demonTowerPanel"));
    EXPECT_TRUE(screen.within("demonTowerCountdown").shows("怪物30秒后开始攻击"));
    player.tap("demonTowerCountdown/ok");
    player.tap("demonTowerPanel/tab1").tap("demonTowerPanel/guards/item2/use");
    settle();
    EXPECT_TRUE(screen.shows("召唤1级术者成功"));
    EXPECT_EQ(screen.textOf("demonTowerPanel/guards/called"), "1/3");
    EXPECT_EQ(screen.textOf("demonTowerPanel/guards/mana"), "250");
    player.tap("demonTowerPanel/guards/item4/upgrade");
    settle();
    EXPECT_TRUE(screen.shows("恭喜成功将缚魔索升级为2"));
    screen.shot("demontower-standin");

    player.tap("ExitDemonTower").tapText("是");
    settle();
    EXPECT_FALSE(screen.has("demonTowerPanel"));
    EXPECT_FALSE(screen.has("ExitDemonTower"));
}

TEST_F(DemonTowerAgainstStandIn, TheMeritShopSellsForTheTowersMerit) {
    talkToKeeper("功勋兑换");
    ASSERT_TRUE(screen.has("demonTowerShopWindow"));
    EXPECT_EQ(screen.textOf("demonTowerShopWindow/points"), "1200");
    player.within("demonTowerShopWindow/大还丹").tap("plus").tap("buy");
    settle();
    EXPECT_TRUE(screen.shows("成功购买了2个大还丹"));
    EXPECT_EQ(screen.textOf("demonTowerShopWindow/points"), "1120") << "two at 40 merit each";
    screen.shot("demontower-shop-standin");
}

TEST_F(DemonTowerAgainstStandIn, TheFirstWaveAttacksWhenTheCountdownEndsAndTheNextComesAtTheEarlyCall) {
    enterSoloTower();
    EXPECT_TRUE(screen.within("demonTowerPanel").shows("当前第0波攻击"));
    player.within("demonTowerPanel").tapText(">>");
    player.tapText("是");
    settle();
    EXPECT_TRUE(screen.shows("召唤成功！")) << "no demon stands in the court before the first wave";
    EXPECT_TRUE(screen.within("demonTowerPanel").shows("当前第1波攻击"));
    player.tap("ExitDemonTower").tapText("是");
    settle();

    enterSoloTower();
    advance(31'000);
    ASSERT_TRUE(screen.within("demonTowerPanel").shows("当前第1波攻击"));
    EXPECT_TRUE(screen.shows("第1波怪物正在接近！"));
    ASSERT_TRUE(advanceUntil([] { return Scene::getInstance().MonsterDic().size() == 5; }, 3000))
        << "the rope and the wave's four demons";
    player.within("demonTowerPanel").tapText(">>");
    player.tapText("是");
    settle();
    EXPECT_TRUE(screen.shows("请先把当前的怪物清除完毕！"));
    advance(2500);

    slayTheWave();
    EXPECT_TRUE(screen.within("demonTowerPanel").shows("诛魔功勋: 40"));
    screen.shot("demontower-first-wave-standin");
    player.within("demonTowerPanel").tapText(">>");
    player.tapText("是");
    settle();
    EXPECT_TRUE(screen.within("demonTowerPanel").shows("当前第2波攻击"));
    EXPECT_TRUE(screen.within("demonTowerPanel").shows("诛魔功勋: 40")) << "the merit of the run stays";
}

// The waves besiege the rope, whoever defends it; the run ends when it breaks.
TEST_F(DemonTowerAgainstStandIn, TheDemonsGoForTheRopeAndTheRunEndsWhenItBreaks) {
    enterSoloTower();
    const auto rope = [&] {
        for (auto& [id, mob] : standin::zoneOf(role).mobs) {
            if (mob.record.c_typeId == kRope) {
                return &mob;
            }
        }
        return static_cast<standin::Mob*>(nullptr);
    };
    ASSERT_NE(rope(), nullptr);
    const int ropeHealth = rope()->record.f_hp_lim;
    advance(31'000);
    ASSERT_TRUE(screen.within("demonTowerPanel").shows("当前第1波攻击"));
    ASSERT_TRUE(advanceUntil([&] { return rope()->record.d_hp < ropeHealth; }, 20'000))
        << "the wave walks up to the rope and strikes it";
    advance(6000);
    EXPECT_EQ(role.record.e_hp, role.record.f_hp_lim) << "no demon turns on the role standing by";
    settle();
    EXPECT_FALSE(screen.within("demonTowerPanel").shows("缚魔索血量: 100.0%"));
    EXPECT_TRUE(screen.within("demonTowerPanel").shows("缚魔索血量: "));
    screen.shot("demontower-rope-besieged-standin");

    rope()->record.d_hp = ropeHealth / 2;
    const int before = rope()->record.d_hp;
    player.tap("demonTowerPanel/tab1").tap("demonTowerPanel/guards/item4/use");
    settle();
    EXPECT_TRUE(screen.shows("修复成功"));
    EXPECT_GT(rope()->record.d_hp, before + 1000) << "a tenth of its health comes back, less a few blows";

    rope()->record.d_hp = 1;
    ASSERT_TRUE(advanceUntil([&] { return rope() == nullptr; }, 20'000));
    advance(61'000);
    settle();
    EXPECT_TRUE(screen.shows("诛魔阵活动结束，您抵御了0波攻击")) << "the first wave broke it";
    screen.shot("demontower-rope-broken-standin");
    EXPECT_TRUE(standin::zoneOf(role).mobs.size() == 4) << "no next wave comes after the end";
}

// A called guard stands before the rope, fights the wave for the role and leaves the count when it falls or
// when the run ends.
TEST_F(DemonTowerAgainstStandIn, ACalledGuardFightsTheWaveAndGoesWhenItFallsOrTheRunEnds) {
    enterSoloTower();
    player.tap("demonTowerPanel/tab1").tap("demonTowerPanel/guards/item1/use");
    settle();
    EXPECT_TRUE(screen.shows("召唤1级舞姬成功"));
    ASSERT_TRUE(advanceUntil([&] { return shownDancers().size() == 1; }, 2000)) << "the dancer comes out";
    const Ref<Monster> dancer = shownDancers().front();
    EXPECT_EQ(dancer->monsterVo->name(), "舞姬");
    EXPECT_FALSE(dancer->monsterVo->isSelectable()) << "the role's own guard is not a target";
    EXPECT_EQ(screen.textOf("demonTowerPanel/guards/called"), "1/3");
    const int mana = number::parseInt(screen.textOf("demonTowerPanel/guards/mana"));

    advance(31'000);
    player.tap("demonTowerPanel/tab0");
    ASSERT_TRUE(screen.within("demonTowerPanel").shows("当前第1波攻击"));
    ASSERT_TRUE(advanceUntil([&] { return mobsOfKind(kDemon).size() < 4; }, 40'000))
        << "the dancer fells a demon while the role stands by";
    settle();
    EXPECT_TRUE(screen.within("demonTowerPanel").shows("诛魔功勋: 10")) << "the guard's kill is counted";
    screen.shot("demontower-guard-fights-standin");
    player.tap("demonTowerPanel/tab1");
    EXPECT_EQ(number::parseInt(screen.textOf("demonTowerPanel/guards/mana")), mana + 10)
        << "a slain demon gives the tower skills mana";

    ASSERT_EQ(mobsOfKind(kDancer).size(), 1U);
    standin::Mob& guard = *mobsOfKind(kDancer).front();
    EXPECT_LT(guard.record.d_hp, guard.record.f_hp_lim) << "the demons that it strikes strike back";
    guard.record.d_hp = 0;
    advance(600);
    settle();
    EXPECT_TRUE(mobsOfKind(kDancer).empty());
    EXPECT_EQ(screen.textOf("demonTowerPanel/guards/called"), "0/3") << "a fallen guard leaves the count";
    EXPECT_TRUE(advanceUntil([&] { return shownDancers().empty(); }, 5000)) << "and the court";

    player.tap("demonTowerPanel/guards/item1/use");
    settle();
    EXPECT_EQ(screen.textOf("demonTowerPanel/guards/called"), "1/3");
    for (standin::Mob* rope : mobsOfKind(kRope)) {
        rope->record.d_hp = 0;
    }
    advance(600);
    settle();
    EXPECT_TRUE(screen.shows("诛魔阵活动结束"));
    EXPECT_TRUE(mobsOfKind(kDancer).empty()) << "the guards go with the end of the run";
    EXPECT_EQ(screen.textOf("demonTowerPanel/guards/called"), "0/3");
}

// The wave walked down one column to the rope and the guards went up it to meet the demons, so that where
// they stood and fought all their names lay on each other: the demons come at the rope in lanes of their own,
// and a guard strikes a demon from where the two names stand apart. (Walking past each other they may cross.)
TEST_F(DemonTowerAgainstStandIn, TheNamesOfTheWaveAndTheGuardsStandApartWhereTheyFight) {
    deviceWindow.isWatched = true;
    enterSoloTower();
    player.tap("demonTowerPanel/tab1");
    for (const char* guard : {"item1", "item2", "item3"}) {
        player.tap(fmt::format("demonTowerPanel/guards/{}/use", guard));
        settle();
    }
    EXPECT_EQ(screen.textOf("demonTowerPanel/guards/called"), "3/3");
    advance(31'000);
    ASSERT_EQ(mobsOfKind(kDemon).size(), 4U) << "the first wave";
    int piled = 0;
    std::string first;
    std::map<int, Point> before;
    // From the wave's way down the court to its fight, until the guards have felled it.
    for (int step = 0; step < 160 && !mobsOfKind(kDemon).empty(); ++step) {
        advance(250);
        std::vector<std::pair<std::string, Rect>> names;
        std::map<int, Point> now;
        for (const auto& [id, monster] : Scene::getInstance().MonsterDic()) {
            now[id] = monster->position();
            const auto was = before.find(id);
            const bool stands = was != before.end() && was->second == now[id];
            if (stands && monster->nameLayer && monster->nameLayer->isShown() &&
                !monster->poseState->isDyingOrDead()) {
                names.emplace_back(monster->monsterVo->name(), monster->nameLayer->stageBounds());
            }
        }
        before = now;
        for (std::size_t a = 0; a < names.size(); ++a) {
            for (std::size_t b = a + 1; b < names.size(); ++b) {
                if (!names[a].second.intersection(names[b].second).isEmpty()) {
                    ++piled;
                    if (first.empty()) {
                        first = fmt::format("at {} ms {} on {}", step * 250, names[a].first, names[b].first);
                        screen.shot("demontower-names-piled-standin");
                    }
                }
            }
        }
    }
    EXPECT_EQ(piled, 0) << first;
    screen.shot("demontower-wave-names-standin");
}

// On the smallest screen, with the role where it comes in, the wave and the guards fight in sight: no demon
// or guard stands under the tower's panel at the left, under 提升 and 好友, the chat or the potions at the
// bottom, and no name of theirs is cut.
TEST_F(DemonTowerAgainstStandIn, OnTheSmallestScreenTheWaveAndTheGuardsFightInSight) {
    deviceWindow.resize({800, 480});
    deviceWindow.isWatched = true;
    enterSoloTower();
    player.tap("demonTowerPanel/tab1");
    for (const char* guard : {"item1", "item2", "item3"}) {
        player.tap(fmt::format("demonTowerPanel/guards/{}/use", guard));
        settle();
    }
    advance(31'000);
    ASSERT_EQ(mobsOfKind(kDemon).size(), 4U) << "the first wave";
    // The wave comes down the court and stands at the rope.
    std::map<int, Point> before;
    bool standing = false;
    for (int step = 0; step < 160 && !standing; ++step) {
        advance(250);
        std::map<int, Point> now;
        for (const auto& [id, monster] : Scene::getInstance().MonsterDic()) {
            if (monster->monsterVo->typeId == kDemon) {
                now[id] = monster->position();
            }
        }
        standing = now.size() == 4 && now == before;
        before = now;
    }
    ASSERT_TRUE(standing) << "the wave stands at the rope";
    screen.shot("demontower-800-wave-standin");
    // How much of what is drawn of the object the HUD leaves in sight.
    const Ref<Sprite> hud = LayerManager::uiLayer();
    const auto inSight = [&](const Ref<DisplayObject>& object) {
        const double shown = screen.shownShare(object);
        hud->setVisible(false);
        const double bare = screen.shownShare(object);
        hud->setVisible(true);
        return bare > 0 ? shown / bare : 1.0;
    };
    for (const auto& [id, monster] : Scene::getInstance().MonsterDic()) {
        if (monster->poseState->isDyingOrDead()) {
            continue;
        }
        const std::string name = monster->monsterVo->name();
        EXPECT_GT(inSight(monster), 0.9)
            << name << " lies under the HUD at " << monster->position().x << "," << monster->position().y;
        if (monster->nameLayer && monster->nameLayer->isShown()) {
            EXPECT_GT(inSight(monster->nameLayer), 0.99) << name << "'s name is cut";
        }
    }
}

// Under the scrolling notices' row, where it keeps out of their way, the notice of the first wave lay on the
// rope's name with its 确定, the very rope that it tells the player to guard. On every screen, with the
// bottom bar folded and raised, it stands clear of the rope, its name and the notices' row.
TEST_F(DemonTowerAgainstStandIn, TheEntryNoticeLeavesTheRopeAndItsNameInSight) {
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        for (const bool raised : {false, true}) {
            SCOPED_TRACE(
                fmt::format("{}x{}, the bar {}", size.width, size.height, raised ? "raised" : "folded"));
            deviceWindow.resize(size);
            deviceWindow.isWatched = true;
            advance(500);
            if (raised) {
                player.tap("UI_people");
                advance(1000);
            }
            // A notice of the tray down the left, which the notices' row keeps above, raises the row.
            NotificationsManager::getInstance().addPopNotify(
                make<PopNotification>("双倍跑商已经开启，请前往跑商吧！"));
            talkToKeeper("单人诛魔阵");
            player.tap("demonTowerSelectPage/oneBoBtn");
            settle();
            ASSERT_TRUE(screen.has("demonTowerCountdown"));
            advance(1000);
            screen.shot(fmt::format("demontower-entry-notice-{}{}", size.width, raised ? "-raised" : ""));
            const Rect notice = screen.get("demonTowerCountdown")->stageBounds();
            const Rect strip = Message::stripArea();
            const auto where = [](const char* what, const Rect& box) {
                return fmt::format("{} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", what, box.x, box.y,
                                   box.right(), box.bottom());
            };
            int ropes = 0;
            for (const auto& [id, monster] : Scene::getInstance().MonsterDic()) {
                if (monster->monsterVo->typeId == kRope) {
                    ++ropes;
                    for (const Ref<Sprite>& part : {monster->nameLayer, monster->bodyLayer}) {
                        const Rect box = part->stageBounds();
                        EXPECT_FALSE(notice.intersects(box))
                            << where("the notice", notice) << " lies on " << where("the rope", box);
                    }
                }
            }
            EXPECT_EQ(ropes, 1);
            EXPECT_FALSE(notice.intersects(strip))
                << where("the notice", notice) << " lies on " << where("the notices' row", strip);
            EXPECT_TRUE(notice.x >= 0 && notice.y >= 0 && notice.right() <= StageProxy::width() &&
                        notice.bottom() <= StageProxy::height())
                << where("the notice", notice) << " leaves the screen";
            player.tap("demonTowerCountdown/ok");
            player.tap("ExitDemonTower");
            player.tapText("是");
            settle();
            if (raised) {
                player.tap("UI_people");
                advance(1000);
            }
        }
    }
}

// 舞姬's post lay two rows under where the role comes in, so that her name, over her head, stood on the
// role's chest as she came out. Called while the role stands where it came in, each guard comes out with its
// name clear of the role's figure and name, on every screen.
TEST_F(DemonTowerAgainstStandIn, TheGuardsNamesStandClearOfTheRoleWhereItCameIn) {
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        deviceWindow.resize(size);
        deviceWindow.isWatched = true;
        enterSoloTower();
        player.tap("demonTowerPanel/tab1");
        for (const char* guard : {"item1", "item2", "item3"}) {
            player.tap(fmt::format("demonTowerPanel/guards/{}/use", guard));
            settle();
        }
        advance(2000);
        screen.shot(fmt::format("demontower-guards-by-the-role-{}", size.width));
        const Ref<korivan::Player> own = Scene::getInstance().role();
        const Rect figure = own->bodyLayer->stageBounds();
        const Rect ownName = own->nameLayer->stageBounds();
        int guards = 0;
        for (const auto& [id, monster] : Scene::getInstance().MonsterDic()) {
            const int type = monster->monsterVo->typeId;
            if (type != kRope && type != kDemon) {
                ++guards;
                const Rect name = monster->nameLayer->stageBounds();
                const std::string where = fmt::format(
                    "{}'s name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}), the role at ({:.0f}, {:.0f}) to "
                    "({:.0f}, {:.0f}), its name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                    monster->monsterVo->name(), name.x, name.y, name.right(), name.bottom(), figure.x,
                    figure.y, figure.right(), figure.bottom(), ownName.x, ownName.y, ownName.right(),
                    ownName.bottom());
                EXPECT_FALSE(name.intersects(figure)) << where;
                EXPECT_FALSE(name.intersects(ownName)) << where;
            }
        }
        EXPECT_EQ(guards, 3);
        player.tap("ExitDemonTower");
        player.tapText("是");
        settle();
    }
}

// A team formed at 金鳞池's board is found on the team tower's board once its leader opens it, and she joins
// it there by 快速加入. Inside, she is shown how much of the rope the run has left, the leader takes the
// waves to the last, and both are shown what the run gave them; the tower's entry of the day is used by each.
TEST_F(DemonTowerAgainstStandIn, ATeamFormedAtAnotherBoardIsJoinedOnTheTowersBoardAndPlaysTheRunToItsEnd) {
    // The server is set to end its tower runs with the second wave, to come to the end sooner.
    standIn.settings.towerWaves = 2;
    HeadlessClient& her = bringHerIn();

    // He forms the team at 金鳞池's board.
    bus().dispatchEvent(EventName::ENTER_DUNGEON, kGoldenPool);
    settle();
    ASSERT_TRUE(screen.has("teamRecruitBoard"));
    player.tap("teamRecruitBoard/createBtn");
    settle();
    ASSERT_TRUE(standin::leadsTeam(role));
    player.tap("teamRecruitBoard/closeBtn");

    // He opens the tower's board: his team is among those recruited for it.
    talkToKeeper("组队诛魔阵");
    ASSERT_TRUE(screen.has("teamRecruitBoard"));
    EXPECT_TRUE(screen.within("teamRecruitBoard/allTeamPanel").shows(role.name()));
    openTheTowersBoard(her);
    ASSERT_TRUE(her.screen.has("teamRecruitBoard"));
    EXPECT_TRUE(her.screen.within("teamRecruitBoard/allTeamPanel").shows(role.name()));
    her.screen.shot("demontower-team-board-standin");
    her.player.tap("teamRecruitBoard/quickJoinBtn");
    her.advance(600);
    ASSERT_EQ(standin::teammatesOf(role).size(), 1U) << "she has joined his team by 快速加入";
    EXPECT_TRUE(her.screen.within("teamRecruitBoard/teammatePanel").shows(role.name()));

    player.tap("teamRecruitBoard/enterBtn");
    settle();
    ASSERT_EQ(baseSceneId(role.sceneId()), kTeamTower);
    player.tap("demonTowerCountdown/ok");
    // The rope has been struck before she comes in.
    for (standin::Mob* rope : mobsOfKind(kTeamRope)) {
        rope->record.d_hp = rope->record.f_hp_lim / 2;
    }
    her.player.tap("teamRecruitBoard/enterBtn");
    her.advance(3000);
    ASSERT_EQ(hers().sceneId(), role.sceneId()) << "she comes into his run";
    her.player.tap("demonTowerCountdown/ok");
    EXPECT_TRUE(her.screen.within("demonTowerPanel").shows("缚魔索血量: 50.00%"))
        << "the rope as the run has left it, not a whole one";

    // He calls each wave early and slays it, to the last.
    for (int wave = 1; wave <= 2; ++wave) {
        player.within("demonTowerPanel").tapText(">>");
        player.tapText("是");
        settle();
        ASSERT_TRUE(screen.within("demonTowerPanel").shows(fmt::format("当前第{}波攻击", wave)));
        ASSERT_TRUE(advanceUntil([&] { return mobsOfKind(kDemon).size() == 4; }, 3000));
        advance(1000);
        slayTheWave();
        advance(2500);
    }
    const std::string end = "诛魔阵活动结束，您抵御了2波攻击";
    ASSERT_TRUE(advanceUntil([&] { return screen.shows(end); }, 3000));
    ASSERT_TRUE(her.screen.shows(end)) << "the end is told to each inside";
    EXPECT_TRUE(screen.shows("80诛魔功勋")) << "eight demons slain, 10 merit each";
    her.screen.shot("demontower-team-end-standin");

    for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &her}) {
        each->player.tapText("离开副本");
        each->advance(3000);
    }
    ASSERT_EQ(role.sceneId(), 300);
    ASSERT_EQ(hers().sceneId(), 300);
    for (HeadlessClient* each : {static_cast<HeadlessClient*>(this), &her}) {
        each->player.tap("TaskDailyBtn");
        each->advance(600);
        each->player.tap("dailyTaskWindow/page3");
        each->advance(600);
        std::string count;
        for (const Ref<DailySimpleInfoItem>& row : each->screen.findAll<DailySimpleInfoItem>()) {
            if (row->dailyTaskVo()->name == "诛魔阵") {
                count = each->screen.within(row).textOf("time");
            }
        }
        EXPECT_EQ(count, "1/1") << "each used the tower's entry of the day";
    }
    her.screen.shot("demontower-team-count-standin");
}

// The team stays together in the tower; when the leader leaves the run, she who stays leads it.
TEST_F(DemonTowerAgainstStandIn, WithTheLeaderGoneFromTheTeamTowerTheMemberInsideLeadsTheRun) {
    HeadlessClient& her = bringHerIn();
    talkToKeeper("组队诛魔阵");
    player.tap("teamRecruitBoard/createBtn");
    settle();
    openTheTowersBoard(her);
    her.player.tap("teamRecruitBoard/quickJoinBtn");
    her.advance(600);
    ASSERT_EQ(standin::teammatesOf(role).size(), 1U);
    goInTogether(her);
    EXPECT_TRUE(screen.shows("缚魔索(40级)")) << "the rope keeps its name";
    EXPECT_TRUE(her.screen.shows("缚魔索(40级)")) << "also for her, who came into the run";

    her.player.tap("demonTowerPanel/tab1").tap("demonTowerPanel/guards/item1/use");
    her.advance(600);
    EXPECT_TRUE(her.screen.shows("您不是队长不能召唤护卫")) << "while he leads it inside";
    her.run([] { GameDispatcher::getInstance().dispatchEvent(TeamModel::CCMD_24005); });
    her.advance(600);
    EXPECT_TRUE(her.screen.shows("您在诛魔阵中，无法中途离开队伍"));
    ASSERT_EQ(standin::teammatesOf(role).size(), 1U);

    player.tap("ExitDemonTower").tapText("是");
    settle();
    ASSERT_EQ(role.sceneId(), 300);
    EXPECT_FALSE(screen.shows("诛魔阵活动结束")) << "one who leaves before the end is shown no result";
    her.advance(1000);
    her.player.tap("demonTowerPanel/guards/item1/use");
    her.advance(600);
    EXPECT_TRUE(her.screen.shows("召唤1级舞姬成功"));
    her.player.tap("demonTowerPanel/tab0");
    her.player.within("demonTowerPanel").tapText(">>");
    her.player.tapText("是");
    her.advance(600);
    EXPECT_TRUE(her.screen.shows("召唤成功！"));
    EXPECT_TRUE(her.screen.within("demonTowerPanel").shows("当前第1波攻击"));
    her.screen.shot("demontower-team-member-leads-standin");
}

// A role that has never been in the solo tower is not in its ranking and has no place's reward to claim; a
// run of its own puts it there, with the waves it came through, and the claim pays the place shown.
TEST_F(DemonTowerAgainstStandIn, TheTimeToClaimRunsToTheSettlementAtTenInTheEvening) {
    talkToKeeper("单人诛魔阵");
    ASSERT_TRUE(screen.within("demonTowerSelectPage").shows("每天22点，结算宝箱奖励"));
    advance(1000);
    // The server's clock is that of UTC+8, the test's morning.
    const int secondOfDay = (standIn.seconds() + 8 * 3600) % 86'400;
    ASSERT_LT(secondOfDay, 22 * 3600);
    const std::vector<std::string> parts = text::split(screen.textOf("demonTowerSelectPage/timeToGet"), ":");
    ASSERT_EQ(parts.size(), 3U);
    const int shown = std::stoi(parts[0]) * 3600 + std::stoi(parts[1]) * 60 + std::stoi(parts[2]);
    EXPECT_NEAR(shown, 22 * 3600 - secondOfDay, 2) << screen.textOf("demonTowerSelectPage/timeToGet");
    screen.shot("demontower-solo-claim-time-standin");
}

TEST_F(DemonTowerAgainstStandIn, TheSoloRankingListsTheRoleOnceItHasARunOfItsOwnAndPaysItsPlace) {
    talkToKeeper("单人诛魔阵");
    ASSERT_TRUE(screen.has("demonTowerSelectPage"));
    EXPECT_FALSE(screen.within("demonTowerSelectPage/orderList").shows(role.name()));
    EXPECT_FALSE(screen.has("demonTowerSelectPage/curOrder")) << "not ranked";
    EXPECT_FALSE(screen.has("demonTowerSelectPage/claimBlock")) << "no place, no reward";
    player.tap("demonTowerSelectPage/oneBoBtn");
    settle();
    player.tap("demonTowerCountdown/ok");
    player.within("demonTowerPanel").tapText(">>");
    player.tapText("是");
    settle();
    ASSERT_TRUE(advanceUntil([&] { return mobsOfKind(kDemon).size() == 4; }, 3000));
    advance(1000);
    slayTheWave();
    // The wave's experience brought an achievement, whose frame fades.
    advance(8000);
    player.tap("ExitDemonTower").tapText("是");
    settle();
    ASSERT_EQ(role.sceneId(), 300);

    talkToKeeper("单人诛魔阵");
    ASSERT_TRUE(screen.has("demonTowerSelectPage"));
    EXPECT_TRUE(screen.within("demonTowerSelectPage/orderList").shows(role.name()));
    EXPECT_EQ(screen.textOf("demonTowerSelectPage/curOrder"), "4")
        << "one wave, below the three of the server";
    screen.shot("demontower-solo-ranking-standin");
    // The fourth place: level × 6666 − 2 × level × 266 spirit power, 100000 − 2 × 4000 bound copper.
    const int level = role.level();
    const int placeSpirit = level * 6666 - 2 * level * 266;
    const int spirit = number::parseInt(role.record.z5_lingli);
    const int boundCopper = role.record.z3a_lockCopper;
    player.tap("demonTowerSelectPage/claimBlock/preBox");
    settle();
    EXPECT_TRUE(screen.shows(fmt::format(
        "恭喜您在诛魔阵（单人）排行上获得4名，获得了灵力奖励:{}，绑定铜奖励:92000", placeSpirit)));
    player.tapText("确定");
    settle();
    EXPECT_FALSE(screen.has("demonTowerSelectPage/claimBlock")) << "the refreshed page has nothing to claim";
    EXPECT_EQ(number::parseInt(role.record.z5_lingli), spirit + placeSpirit)
        << "what the alert named is paid";
    EXPECT_EQ(role.record.z3a_lockCopper, boundCopper + 92000);
}

} // namespace
} // namespace korivan::test
