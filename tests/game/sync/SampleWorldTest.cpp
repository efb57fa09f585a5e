#include "SyncFixture.hpp"

#include "display/text/TextField.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/NPC.hpp"
#include "game/dialog/events.hpp"
#include "game/map/FindVo.hpp"
#include "game/quests/events.hpp"
#include "game/sync/view/DeadedView.hpp"
#include "game/sync/view/FBLeaveView.hpp"
#include "game/sync/view/SceneLoading.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/hudCover.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"
#include "ui/StageProxy.hpp"

#include <array>
#include <map>
#include <optional>
#include <set>

namespace korivan::test {
namespace {

class SampleWorld : public WithStandIn {
protected:
    void SetUp() override {
        enterWorld();
        advance(2000);
    }

    void awaitScene(int baseId) {
        ASSERT_TRUE(advanceUntil(
            [&] { return baseSceneId(model().currentId) == baseId && !screen.has<SceneLoading>(); }, 60'000));
        advance(1500);
    }

    void goTo(int sceneId, TilePoint tile) {
        standin::moveToScene(role, sceneId, tile);
        settle();
        awaitScene(sceneId);
    }

    const standin::Mob& mobOfType(int typeId) {
        const auto& mobs = standin::zoneOf(role).mobs;
        return std::ranges::find(mobs, typeId, [](const auto& entry) { return entry.second.record.c_typeId; })
            ->second;
    }

    /// Stands the role beside a monster of that type, and taps it.
    int tapMonster(int typeId) {
        const int id = mobOfType(typeId).id();
        goTo(role.sceneId(), mobOfType(typeId).tile() + TilePoint{-3, 0});
        player.tap(bodyOf(scene().MonsterDic().at(id)));
        return id;
    }
};

TEST_F(SampleWorld, AWolfFightsBackDiesYieldsExperienceAndReturns) {
    screen.shot("world_village");
    const std::size_t population = standin::zoneOf(role).mobs.size();
    role.record.k_exp = 90;
    tapMonster(10101);
    ASSERT_TRUE(advanceUntil([] { return own().hp() < own().maxHp(); }));
    advance(150);
    screen.shot("world_fight");
    ASSERT_TRUE(advanceUntil([] { return own().lev() == 2; }));
    advance(700);
    screen.shot("world_kill");
    EXPECT_EQ(standin::zoneOf(role).mobs.size(), population - 1);
    advance(10'000);
    EXPECT_EQ(scene().MonsterDic().size(), role.state<standin::Sight>().monsters.size());
    EXPECT_EQ(standin::zoneOf(role).mobs.size(), population);
}

TEST_F(SampleWorld, AHerbIsGatheredWhenItsBarHasRun) {
    tapMonster(10103);
    ASSERT_TRUE(advanceUntil([&] { return static_cast<bool>(screen.shows("采集中")); }));
    advance(900);
    screen.shot("world_gather");
    EXPECT_FALSE(screen.showsExactly("成功"));
    EXPECT_TRUE(advanceUntil([&] { return static_cast<bool>(screen.showsExactly("成功")); }, 6000));
}

TEST_F(SampleWorld, TheBossKillsAndEachReliveWorks) {
    const auto awaitDeath = [&] { return advanceUntil([&] { return screen.has<DeadedView>(); }); };
    goTo(102, {20, 41});
    ASSERT_TRUE(awaitDeath());
    advance(1000);
    screen.shot("world_death");
    player.tap("relive1");
    EXPECT_EQ(own().hp(), own().maxHp());
    // The herb of the half relive is spent, not gold, and stands the role up at half its health and mana.
    constexpr int kHerb = 28400;
    ASSERT_TRUE(awaitDeath());
    const int herbs = standin::countItems(role, kHerb);
    const int gold = role.record.z1_jin;
    ASSERT_GT(herbs, 0);
    player.tap("relive2");
    EXPECT_EQ(std::tuple(own().hp(), own().mp()), std::tuple(own().maxHp() / 2, own().maxMp() / 2));
    EXPECT_EQ(std::tuple(standin::countItems(role, kHerb), role.record.z1_jin), std::tuple(herbs - 1, gold));
    ASSERT_TRUE(awaitDeath());
    player.tapText("安全复活(");
    awaitScene(102);
    screen.shot("world_relived");
    EXPECT_FALSE(screen.has<DeadedView>());
    EXPECT_EQ(own().hp(), own().maxHp());
    EXPECT_EQ(tileUnder(scene().role()), standin::zoneOf(role).plan.arrival);
}

TEST_F(SampleWorld, PortalsLeadIntoTheDungeonWhichIsClearedAndLeft) {
    role.record.o0_maxAttack = role.record.o1_minAttack = 500;
    scene().roleToExitById(102);
    awaitScene(102);
    screen.shot("world_ridge");
    advance(5000);
    goTo(102, {25, 14});
    const std::vector<ExitNode>& portals = standin::zoneOf(role).plan.portals;
    const auto intoTheDungeon = std::ranges::find(portals, 920, &ExitNode::b_id);
    ASSERT_NE(intoTheDungeon, portals.end());
    const ExitNode& portal = *intoTheDungeon;
    player.tap(onStage({portal.d_x, portal.e_y}));
    awaitScene(920);
    screen.shot("world_dungeon");
    for (const auto& [id, mob] : std::map(standin::zoneOf(role).mobs)) {
        scene().roleAttackMonsterID(id);
        ASSERT_TRUE(advanceUntil([&] { return standin::zoneOf(role).findMob(id) == nullptr; }));
    }
    ASSERT_TRUE(advanceUntil([&] { return screen.has<FBLeaveView>(); }));
    screen.shot("world_cleared");
    player.tapText("离开(");
    awaitScene(102);
}

// A role that fights the monsters of a hunting ground walks up to them wherever they roam, and a walk that
// ends on a portal goes through it: no portal lies in a ground or within two tiles of it, where a role
// chasing the ridge's foxes stepped into 赤焰谷.
TEST_F(SampleWorld, NoPortalLiesWhereARoleHuntsTheMonstersOfASpawn) {
    constexpr int kAround = 2;
    for (const auto& [id, plan] : role.server.state<standin::World>().plan.scenes) {
        for (const standin::Spawn& spawn : plan.spawns) {
            for (const ExitNode& portal : plan.portals) {
                const int across = std::abs(portal.d_x - spawn.centre.x);
                const int down = std::abs(portal.e_y - spawn.centre.y);
                EXPECT_TRUE(across > spawn.radius + kAround || down > spawn.radius + kAround) << fmt::format(
                    "{}: the portal to {} at ({}, {}) lies where the monsters {} of ({}, {}) are hunted",
                    plan.name, portal.b_id, portal.d_x, portal.e_y, spawn.monsterType, spawn.centre.x,
                    spawn.centre.y);
            }
        }
    }
}

constexpr int kGoldenPool = 950;

// Where the camera stops at a map's edge, what stands near that edge comes down the screen's side, under the
// presents, the quest tracker and the bars. Whichever way a veteran comes to an NPC and talks to him, he, his
// name and the role with its own stay clear of the HUD, on each kind of screen: from where the role arrives,
// from three tiles east of him, where the talk opens with no walk, and by the tracker's walk from the map
// next door, which comes in at the edge. What an NPC says comes and goes, and is not counted.
class VeteranWorld : public BeforeStandIn {
protected:
    /// A role of 65 that has done the story up to 金鳞池 comes into it at `at`; false if the scene never
    /// showed.
    [[nodiscard]] bool comeIntoTheGoldenPoolAt(TilePoint at) {
        for (int id = 10001; id <= 10009; ++id) {
            standin::acceptQuest(role, id);
            standin::meetQuestTargets(role, id);
            standin::handInQuest(role, id);
        }
        role.record.j_level = 65;
        enterWorld();
        advance(3000);
        standin::moveToScene(role, kGoldenPool, at);
        if (!advanceUntil(
                [&] { return baseSceneId(model().currentId) == kGoldenPool && !screen.has<SceneLoading>(); },
                60'000)) {
            return false;
        }
        advance(1500);
        return true;
    }

    enum class Road { kFromTheArrival, kFromTheEast, kFromNextDoor };

    struct Talk {
        NPCNode node;
        Road road;
    };

    /// The escort masters open their own window rather than a talk, the mysterious merchant stands there only
    /// while his shop is open, the league's rest area lies on the event server, and a dungeon's NPCs are met
    /// on a run of it, which a role put into its map does not begin.
    static bool talksHere(const standin::ScenePlan& plan, const NPCNode& node) {
        return plan.id != 760 && !plan.isDungeon() &&
               !std::set{20920, 20922, 20924, 21048}.contains(node.b_typeId);
    }

    static std::vector<Talk> talksIn(const standin::ScenePlan& plan) {
        std::vector<Talk> talks;
        for (const NPCNode& node : plan.npcs) {
            if (talksHere(plan, node)) {
                for (const Road road : {Road::kFromTheArrival, Road::kFromTheEast, Road::kFromNextDoor}) {
                    talks.push_back({node, road});
                }
            }
        }
        return talks;
    }

    /// A scene with a portal into `id`, where the walk to one of its NPCs begins; none for a scene that is
    /// entered otherwise.
    static std::optional<standin::ScenePlan> nextDoorTo(const std::map<int, standin::ScenePlan>& scenes,
                                                        int id) {
        for (const auto& [other, plan] : scenes) {
            if (other != id && !plan.isDungeon() &&
                std::ranges::any_of(plan.portals,
                                    [id](const ExitNode& portal) { return portal.b_id == id; })) {
                return plan;
            }
        }
        return std::nullopt;
    }

    static const char* nameOf(Road road) {
        switch (road) {
        case Road::kFromTheArrival: return "the arrival";
        case Road::kFromTheEast: return "the east";
        case Road::kFromNextDoor: return "next door";
        }
        return "";
    }
};

TEST_F(VeteranWorld, EveryNpcAndTheRoleTalkingToHimStandClearOfTheHud) {
    for (int id = 10001; id <= 10009; ++id) {
        standin::acceptQuest(role, id);
        standin::meetQuestTargets(role, id);
        standin::handInQuest(role, id);
    }
    role.record.j_level = 65;
    enterWorld();
    advance(3000);
    const std::map<int, standin::ScenePlan> scenes(role.server.state<standin::World>().plan.scenes.begin(),
                                                   role.server.state<standin::World>().plan.scenes.end());
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        deviceWindow.resize(size);
        for (const auto& [id, plan] : scenes) {
            const std::optional<standin::ScenePlan> nextDoor = nextDoorTo(scenes, id);
            for (const auto& [node, road] : talksIn(plan)) {
                if (road == Road::kFromNextDoor && !nextDoor) {
                    continue;
                }
                SCOPED_TRACE(fmt::format("{} x {}, {} in {} from {}", size.width, size.height, node.c_name,
                                         plan.name, nameOf(road)));
                if (road == Road::kFromNextDoor) {
                    standin::moveToScene(role, nextDoor->id, nextDoor->arrival);
                } else {
                    standin::moveToScene(role, id,
                                         road == Road::kFromTheEast ? TilePoint{node.d_x + 3, node.e_y + 1}
                                                                    : plan.arrival);
                }
                const int first = road == Road::kFromNextDoor ? nextDoor->id : id;
                ASSERT_TRUE(advanceUntil(
                    [&] { return baseSceneId(model().currentId) == first && !screen.has<SceneLoading>(); },
                    60'000));
                advance(1500);
                Heard dialogs(bus(), EventName::SHOW_NPC_DIALOG);
                bus().dispatchEvent(EventName::FIND_ELEMENT, FindTarget(FindVo{.type = FindVo::kNpc,
                                                                               .sceneId = id,
                                                                               .npcId = node.b_typeId,
                                                                               .x = node.d_x,
                                                                               .y = node.e_y}));
                if (!advanceUntil([&] { return !dialogs.all.empty(); }, 120'000)) {
                    ADD_FAILURE() << "no talk";
                    continue;
                }
                advance(3000);
                const std::vector<Ref<NPC>> npcs = screen.findAll<NPC>();
                const auto npc = std::ranges::find_if(npcs, [&](const Ref<NPC>& each) {
                    return each->npcVo && each->npcVo->typeId == node.b_typeId;
                });
                // The quiz master and the trade run's merchant answer the tracker from wherever the role is.
                if (npc == npcs.end() && road == Road::kFromNextDoor) {
                    player.key(KeyCode::ESCAPE);
                    advance(300);
                    continue;
                }
                if (npc == npcs.end()) {
                    ADD_FAILURE() << "not shown";
                    continue;
                }
                const Ref<korivan::Player> own = scene().role();
                std::vector<Ref<DisplayObject>> parts{own, own->nameLayer};
                for (const Ref<DisplayObject>& piece : (*npc)->children()) {
                    if (piece != (*npc)->bubble()) {
                        parts.push_back(piece);
                    }
                }
                for (const Ref<DisplayObject>& part : parts) {
                    for (const Covering& covering : hudPartsOver(screen, part)) {
                        ADD_FAILURE() << describe(*part) << ": " << describe(covering);
                    }
                }
                screen.shot(
                    fmt::format("talk-{}-{}-{}-{}", size.width, id, node.b_typeId, static_cast<int>(road)));
                player.key(KeyCode::ESCAPE);
                advance(300);
            }
        }
    }
}

constexpr int kPoolWolf = 95001;

std::vector<Ref<Monster>> poolWolves() {
    std::vector<Ref<Monster>> wolves;
    for (const auto& [id, monster] : scene().MonsterDic()) {
        if (monster->monsterVo->typeId == kPoolWolf && monster->isOnStage() &&
            monster->pose() != PoseState::DEAD) {
            wolves.push_back(monster);
        }
    }
    return wolves;
}

/// Each standing wolf's name stands off the others' names, and where asked off their figures too; those that
/// walk by each other pass.
void expectNamesApart(const std::vector<Ref<Monster>>& wolves, const std::string& when, bool offFigures) {
    for (const Ref<Monster>& one : wolves) {
        for (const Ref<Monster>& other : wolves) {
            if (one == other || one->isMoving() || other->isMoving()) {
                continue;
            }
            const TilePoint at = tileUnder(one);
            const TilePoint by = tileUnder(other);
            const Rect name = one->nameLayer->stageBounds();
            EXPECT_FALSE(name.intersects(other->nameLayer->stageBounds()))
                << fmt::format("{} the names of the wolves at ({}, {}) and ({}, {}) run into each other",
                               when, at.x, at.y, by.x, by.y);
            EXPECT_FALSE(offFigures && name.intersects(other->bodyLayer->stageBounds()))
                << fmt::format("{} the name of the wolf at ({}, {}) lies on the wolf at ({}, {})", when, at.x,
                               at.y, by.x, by.y);
        }
    }
}

// The wolves of 金鳞池 wait on the path below its lake, where those who come up the path see them from afar:
// wherever they stand, and as they stroll there, their names stay apart, each over its own wolf. Two in one
// row a tile or two apart read 池畔妖池畔妖狼(66级), and one a row up and beside another had its name on that
// one's back.
TEST_F(VeteranWorld, TheGoldenPoolsWolvesKeepTheirNamesApartWhereTheyWait) {
    // Below those that wait halfway up the path to 金鳞龙王, out of their sight and of the two by the way in.
    constexpr TilePoint kUpThePath{16, 23};
    role.record.j_level = 65;
    enterWorld();
    advance(3000);
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}}) {
        deviceWindow.resize(size);
        SCOPED_TRACE(fmt::format("{} x {}", size.width, size.height));
        standin::moveToScene(role, kGoldenPool, kUpThePath);
        ASSERT_TRUE(advanceUntil(
            [&] { return baseSceneId(model().currentId) == kGoldenPool && !screen.has<SceneLoading>(); },
            60'000));
        int seen = 0;
        for (int waited = 0; waited <= 30'000 && !HasFailure(); waited += 500) {
            std::vector<Ref<Monster>> standing;
            for (const auto& [id, monster] : scene().MonsterDic()) {
                if (monster->monsterVo->typeId == kPoolWolf && monster->isOnStage() && !monster->isMoving()) {
                    standing.push_back(monster);
                }
            }
            seen = std::max(seen, static_cast<int>(standing.size()));
            expectNamesApart(standing, fmt::format("after {} ms", waited), false);
            advance(500);
        }
        if (HasFailure()) {
            break;
        }
        EXPECT_GE(seen, 3) << "the wolves are out of sight";
        screen.shot(fmt::format("world-golden-pool-wolves-{}", size.width));
    }
}

/// 金鳞池 on a screen of each size, chosen before the game starts, as a player's window is: a window resized
/// later only magnifies the picture of the first size.
class GoldenPoolEntry : public VeteranWorld, public testing::WithParamInterface<WindowSize> {};

// Where one comes into 金鳞池 the two wolves that wait up the path are the first that one sees: from the
// first frame on, and as they stroll, their names stand each over its own wolf, off the others' names and
// figures, and clear of the HUD and of 退出副本; and once the role goes for one and the other comes at it
// too, their names stay apart as they strike. As the role landed two of them flanked it, reading
// 池畔妖狼(66级)池畔妖狼(66级), at 1280x720 one's name lay across the back of another a row up, and at
// 1920x1080 one's faded under 退出副本. Those further up that the screen shows at its edge are met as the
// role walks up.
TEST_P(GoldenPoolEntry, TheWolvesStandApartAndInSightWhereOneComesIn) {
    deviceWindow.resize(GetParam());
    role.record.j_level = 65;
    enterWorld();
    advance(3000);
    standin::moveToScene(role, kGoldenPool);
    ASSERT_TRUE(advanceUntil(
        [&] { return baseSceneId(model().currentId) == kGoldenPool && !screen.has<SceneLoading>(); },
        60'000));
    const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
    const std::string size = std::to_string(GetParam().width);
    int seen = 0;
    for (int waited = 0; waited <= 20'000 && !HasFailure(); waited += 100) {
        std::vector<Ref<Monster>> wolves = poolWolves();
        std::erase_if(wolves, [&](const Ref<Monster>& wolf) {
            const Rect body = wolf->bodyLayer->stageBounds();
            return body.x < 0 || body.y < 0 || body.right() > stage.right() || body.bottom() > stage.bottom();
        });
        seen = std::max(seen, static_cast<int>(wolves.size()));
        const std::string when = fmt::format("{} ms after landing", waited);
        expectNamesApart(wolves, when, true);
        const Rect exit = screen.get("__exitFBbtn")->stageBounds();
        for (const Ref<Monster>& wolf : wolves) {
            const TilePoint at = tileUnder(wolf);
            const std::string what = fmt::format("{} the wolf at ({}, {})", when, at.x, at.y);
            EXPECT_LE(at.y, 29) << what << " comes at the role as it lands";
            EXPECT_FALSE(wolf->bodyLayer->stageBounds().intersects(exit) ||
                         wolf->nameLayer->stageBounds().intersects(exit))
                << what << " stands under 退出副本";
            EXPECT_GE(wolf->nameLayer->stageBounds().y, 0) << what << " has its name off the top";
            EXPECT_EQ(wolf->nameLayer->alpha(), 1) << what << " has its name faded under the HUD";
            // What a walking wolf draws changes from one picture to the next.
            if (wolf->isMoving()) {
                continue;
            }
            for (const Ref<DisplayObject>& part :
                 {Ref<DisplayObject>(wolf), Ref<DisplayObject>(wolf->nameLayer)}) {
                for (const Covering& covering : hudPartsOver(screen, part)) {
                    ADD_FAILURE() << what << ": " << describe(covering);
                }
            }
        }
        if (waited == 1500) {
            screen.shot("world-golden-pool-entry-" + size);
        }
        advance(100);
    }
    EXPECT_GE(seen, 2) << "the wolves by the way in are out of sight";
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenPoolEntry,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const testing::TestParamInfo<WindowSize>& size) {
                             return std::to_string(size.param.width);
                         });

class GoldenPoolHerd : public VeteranWorld, public testing::WithParamInterface<WindowSize> {
protected:
    /// The monster of the pool nearest the role: a wolf up the path while one stands, else 金鳞龙王.
    static const standin::Mob* nextFoe(standin::Role& role) {
        const standin::Mob* nearest = nullptr;
        const auto distance = [&](const standin::Mob& mob) {
            return standin::tilesBetween(mob.tile(), standin::tileOf(role)) +
                   (mob.record.c_typeId == kPoolWolf ? 0 : 100);
        };
        for (const auto& [id, mob] : standin::zoneOf(role).mobs) {
            // The two by the way in are met as one comes in.
            if (mob.record.d_hp > 0 && mob.tile().y < kByTheWayIn &&
                (!nearest || distance(mob) < distance(*nearest))) {
                nearest = &mob;
            }
        }
        return nearest;
    }

    /// Every name over the monsters that stand apart from the others', and from the role's but for that of
    /// the wolf it fights, which may stand a row up behind it, as any monster fought from below; none faded
    /// under the HUD, and the role's figure and name clear of it. Names whose boxes share a pixel or two of
    /// their margins still read apart.
    void expectEveryNameApart(const std::string& when, int fought, bool isWolf) {
        const Ref<korivan::Player> own = scene().role();
        const auto meet = [](const Ref<DisplayObject>& one, const Ref<DisplayObject>& other) {
            const Rect shared = one->stageBounds().intersection(other->stageBounds());
            return !shared.isEmpty() && shared.height > one->stageBounds().height / 5;
        };
        std::vector<Ref<Monster>> standing;
        for (const auto& [id, monster] : scene().MonsterDic()) {
            if (monster->isOnStage() && monster->pose() != PoseState::DEAD && !monster->isMoving()) {
                standing.push_back(monster);
            }
        }
        for (const Ref<Monster>& one : standing) {
            const TilePoint at = tileUnder(one);
            const std::string what =
                fmt::format("{} the name of {} at ({}, {})", when, one->monsterVo->name(), at.x, at.y);
            for (const Ref<Monster>& other : standing) {
                const TilePoint by = tileUnder(other);
                EXPECT_FALSE(one != other && meet(one->nameLayer, other->nameLayer))
                    << what
                    << fmt::format(" runs into that of {} at ({}, {})", other->monsterVo->name(), by.x, by.y);
            }
            const TilePoint by = tileUnder(own);
            EXPECT_FALSE(!own->isMoving() && !(isWolf && one->id() == fought) &&
                         meet(one->nameLayer, own->nameLayer))
                << what << fmt::format(" lies on the role's at ({}, {})", by.x, by.y);
            EXPECT_EQ(one->nameLayer->alpha(), 1) << what << " is faded under the HUD";
            const Rect body = one->bodyLayer->stageBounds();
            EXPECT_FALSE(one->id() == fought && body.y >= 0 && body.bottom() <= StageProxy::height() &&
                         one->nameLayer->stageBounds().y < 0)
                << what << " is off the screen's top";
        }
        if (own->isMoving()) {
            return;
        }
        // Its feet may come to a button's corner at the bottom, as the camera lets them; its figure above
        // them and its name may not.
        const Rect figure = own->bodyLayer->stageBounds();
        for (const Ref<DisplayObject>& part :
             {Ref<DisplayObject>(own->bodyLayer), Ref<DisplayObject>(own->nameLayer)}) {
            for (const Covering& covering : hudPartsOver(screen, part)) {
                EXPECT_FALSE(part != own->bodyLayer || covering.area.y < figure.y + figure.height * 3 / 4)
                    << when << ", the role: " << describe(covering);
            }
        }
    }

    static constexpr int kByTheWayIn = 25;
};

// Up the path between the lakes the wolves wait before 金鳞龙王's causeway. The role that walks up to them
// and fights them one after another, and then the king, sees every name over its own figure, and the role
// stands clear of the HUD: at 1280x720 two wolves that came at it together stood with their names one on the
// other, 金鳞龙王 came too and his name lay on the role's, and a wolf's name faded under 退出副本.
TEST_P(GoldenPoolHerd, WhoFightsTheWolvesUpThePathSeesEveryNameApartAndClearOfTheHud) {
    // Below the wolves, out of their sight, as one comes up the path.
    constexpr TilePoint kUpThePath{16, 23};
    deviceWindow.resize(GetParam());
    ASSERT_TRUE(comeIntoTheGoldenPoolAt(kUpThePath));
    const std::string size = std::to_string(GetParam().width);
    int wolves = 0;
    for (const standin::Mob* foe = nextFoe(role); foe != nullptr && !HasFailure(); foe = nextFoe(role)) {
        const int id = foe->id();
        const bool isWolf = foe->record.c_typeId == kPoolWolf;
        const std::string name =
            fmt::format("{} {} ({}, {})", isWolf ? "wolf" : "king", wolves, foe->tile().x, foe->tile().y);
        // Up the path a few tiles at a time until it shows, then a tap on it.
        for (int steps = 0; steps < 10; ++steps) {
            const auto shown = scene().MonsterDic().find(id);
            if (shown != scene().MonsterDic().end() && screen.shownShare(shown->second) > 0.3) {
                player.tap(bodyOf(shown->second));
                break;
            }
            const standin::Mob* mob = standin::zoneOf(role).findMob(id);
            if (mob == nullptr) {
                break;
            }
            const TilePoint at = standin::tileOf(role);
            const TilePoint to = mob->tile();
            player.tap(
                onStage(at + TilePoint{std::clamp(to.x - at.x, -2, 2), std::clamp(to.y - at.y, -3, 3)}));
            advance(1500);
        }
        for (int waited = 0; waited <= 8000 && !HasFailure(); waited += 100) {
            expectEveryNameApart(fmt::format("{} ms into the fight with the {}", waited, name), id, isWolf);
            if (waited == 3000) {
                screen.shot(
                    fmt::format("world-golden-pool-herd-{}-{}{}", size, isWolf ? "wolf" : "king", wolves));
            }
            advance(100);
        }
        role.record.e_hp = role.record.f_hp_lim;
        if (!isWolf) {
            break;
        }
        // Felled as by the role's blows, where they have not felled it yet.
        if (standin::zoneOf(role).findMob(id) != nullptr) {
            standin::killMonster(role, id);
        }
        ++wolves;
        advance(1500);
    }
    EXPECT_EQ(wolves, 3);
}

// 金鳞龙王 waits at the head of the causeway, above the wolves. The role that goes up past them to him, and
// turns to fell what came after it before it takes him on, fights him alone: two wolves waited a few steps
// from him, and with the one that had come after the role all three stood round it through his fight, two
// of them with their names run together on one line. While the role fights him, no wolf that still stands is
// within sight of it or of him, and every name stands apart.
TEST_P(GoldenPoolHerd, WhoGoesUpToTheKingFightsHimAlone) {
    constexpr TilePoint kUpThePath{16, 23};
    constexpr TilePoint kBelowTheKing{16, 10};
    constexpr int kKing = 95002;
    deviceWindow.resize(GetParam());
    ASSERT_TRUE(comeIntoTheGoldenPoolAt(kUpThePath));
    int king = 0;
    for (const auto& [id, mob] : standin::zoneOf(role).mobs) {
        king = mob.record.c_typeId == kKing ? id : king;
    }
    ASSERT_NE(king, 0);
    const auto kingFights = [&] {
        const standin::Mob* mob = standin::zoneOf(role).findMob(king);
        return mob != nullptr && mob->foeId == role.id();
    };
    // Up the causeway, a tap further wherever a blow stopped the walk. Near the king, what came after the
    // role falls, as by its blows, and the role chooses him.
    for (int waited = 0; waited <= 60'000 && !kingFights(); waited += 100) {
        if (waited % 1000 == 0 && !scene().role()->isMoving()) {
            if (standin::tilesBetween(standin::tileOf(role), standin::zoneOf(role).findMob(king)->tile()) <=
                3) {
                std::vector<int> following;
                for (const auto& [id, mob] : standin::zoneOf(role).mobs) {
                    if (id != king && mob.foeId == role.id() && mob.record.d_hp > 0) {
                        following.push_back(id);
                    }
                }
                for (const int id : following) {
                    standin::killMonster(role, id);
                }
                scene().roleAttackMonsterID(king);
            } else {
                scene().roleMove(TileUtil::centreOf(kBelowTheKing));
            }
        }
        advance(100);
        role.record.e_hp = role.record.f_hp_lim;
    }
    ASSERT_TRUE(kingFights()) << "金鳞龙王 never came for the role";
    const std::string size = std::to_string(GetParam().width);
    for (int waited = 0; waited <= 8000 && !HasFailure(); waited += 100) {
        const std::string when = fmt::format("{} ms into the fight with the king", waited);
        const TilePoint at = standin::tileOf(role);
        const TilePoint kingAt = standin::zoneOf(role).findMob(king)->tile();
        for (const auto& [id, mob] : standin::zoneOf(role).mobs) {
            if (id == king || mob.record.d_hp <= 0) {
                continue;
            }
            EXPECT_FALSE(standin::tilesBetween(mob.tile(), at) <= mob.kind->sight ||
                         standin::tilesBetween(mob.tile(), kingAt) <= mob.kind->sight)
                << fmt::format(
                       "{} a wolf at ({}, {}) stands by the role at ({}, {}) and the king at ({}, {})", when,
                       mob.tile().x, mob.tile().y, at.x, at.y, kingAt.x, kingAt.y);
        }
        expectEveryNameApart(when, king, false);
        if (waited == 3000) {
            screen.shot(fmt::format("world-golden-pool-king-alone-{}", size));
        }
        advance(100);
        role.record.e_hp = role.record.f_hp_lim;
    }
}

// The role that walks on up the causeway, a tap further wherever a blow stopped it, has the wolf that saw it
// come after it and strike it where the walk had brought it: beside the place of the next one up, where the
// two names ran together on one line at 1920x1080. Those that stand stand with their names apart.
TEST_P(GoldenPoolHerd, WhoWalksOnUpTheCausewaySeesTheWolvesNamesApart) {
    constexpr TilePoint kUpThePath{16, 23};
    constexpr TilePoint kPastTheKing{15, 5};
    deviceWindow.resize(GetParam());
    ASSERT_TRUE(comeIntoTheGoldenPoolAt(kUpThePath));
    for (int waited = 0; waited <= 20'000 && !HasFailure(); waited += 100) {
        if (waited % 1000 == 0 && !scene().role()->isMoving()) {
            scene().roleMove(TileUtil::centreOf(kPastTheKing));
        }
        advance(100);
        role.record.e_hp = role.record.f_hp_lim;
        expectNamesApart(poolWolves(), fmt::format("{} ms up the causeway", waited), false);
    }
}

// The role that walks up past the wolves on the causeway to 金鳞龙王 without stopping to fight them meets
// them one at a time, as the one who fights its way up does: each that saw it go by came after it, and the
// king too, so that all four struck it at once. One comes; the others wait at their places while it stands.
TEST_F(VeteranWorld, WhoWalksPastTheGoldenPoolsWolvesMeetsThemOneAtATime) {
    constexpr TilePoint kUpThePath{16, 23};
    constexpr TilePoint kPastTheKing{18, 5};
    ASSERT_TRUE(comeIntoTheGoldenPoolAt(kUpThePath));
    int most = 0;
    for (int waited = 0; waited <= 20'000; waited += 100) {
        // On and on up the causeway, a tap further wherever a blow stopped the walk.
        if (waited % 1000 == 0 && !scene().role()->isMoving()) {
            scene().roleMove(TileUtil::centreOf(kPastTheKing));
        }
        advance(100);
        role.record.e_hp = role.record.f_hp_lim;
        int count = 0;
        std::string coming;
        for (const auto& [id, mob] : standin::zoneOf(role).mobs) {
            if (mob.foeId == role.id() && mob.record.d_hp > 0) {
                ++count;
                coming += fmt::format(" {} at ({}, {})", mob.kind->record.i_name, mob.tile().x, mob.tile().y);
            }
        }
        most = std::max(most, count);
        if (count > 1) {
            ADD_FAILURE() << waited << " ms on, " << count << " come at once:" << coming;
            break;
        }
    }
    EXPECT_GE(most, 1) << "none of the herd came";
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenPoolHerd,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const testing::TestParamInfo<WindowSize>& size) {
                             return std::to_string(size.param.width);
                         });

TEST_F(SampleWorld, TwoPlayersSeeEachOtherComeWalkAndGo) {
    standin::Role& friendRole = addRole({.name = "阿离", .career = 4, .sex = 2});
    HeadlessClient& other = addPlayer(friendRole);
    advance(1000);
    EXPECT_TRUE(screen.shows("阿离"));
    EXPECT_TRUE(other.screen.shows(role.name()));
    other.player.tap(other.run([] { return onStage({14, 23}); }));
    advance(2000);
    EXPECT_EQ(tileUnder(scene().getPlayerById(friendRole.id())), (TilePoint{14, 23}));
    standin::moveToScene(friendRole, 300);
    advance(2500);
    other.screen.shot("world_city");
    EXPECT_FALSE(scene().getPlayerById(friendRole.id()));
}

// A player beside one who gains a level sees the new level, in the chosen player's frame and the list of
// players nearby alike.
TEST_F(SampleWorld, ThoseBesideAPlayerSeeTheLevelItGains) {
    standin::Role& friendRole = addRole({.name = "阿离", .career = 4, .sex = 2});
    addPlayer(friendRole);
    advance(1000);
    const int level = friendRole.level();
    standin::grantExperience(friendRole, friendRole.record.l_exp_lim);
    ASSERT_EQ(friendRole.level(), level + 1);
    advance(500);
    EXPECT_EQ(scene().getPlayerById(friendRole.id())->playerVo->lev(), level + 1);
}

TEST_F(SampleWorld, SittingHealsAndAFlightLandsOnItsTile) {
    role.record.e_hp = 100;
    bus().dispatchEvent(EventName::ROLE_ACTION_SIT_DOWN, 1);
    advance(2500);
    EXPECT_EQ(scene().getRolePose(), PoseState::SIT);
    EXPECT_THAT(own().hp(), testing::AllOf(testing::Gt(100), testing::Lt(own().maxHp())));
    player.tap(onStage({14, 22}));
    advance(2000);
    EXPECT_EQ(standin::tileOf(role), (TilePoint{14, 22}));

    role.record.j_level = 30;
    scene().dispatchEvent(Scene::FLY_START, TileUtil::centreOf({11, 20}));
    advance(2500);
    EXPECT_EQ(tileUnder(scene().role()), (TilePoint{11, 20}));
}

TEST_F(SampleWorld, ASittingRoleThatTapsAnNpcOutOfReachGetsUpWalksThereAndTalks) {
    constexpr int kSoothsayer = 20205;
    // Four steps west of her, east of the stalls below the square.
    goTo(300, {25, 39});
    bus().dispatchEvent(EventName::ROLE_ACTION_SIT_DOWN, 1);
    advance(1500);
    ASSERT_EQ(scene().getRolePose(), PoseState::SIT);
    const std::vector<Ref<NPC>> npcs = screen.findAll<NPC>();
    const auto soothsayer = std::ranges::find_if(
        npcs, [](const Ref<NPC>& npc) { return npc->npcVo && npc->npcVo->typeId == kSoothsayer; });
    ASSERT_NE(soothsayer, npcs.end());
    Heard dialogs(bus(), EventName::SHOW_NPC_DIALOG);
    player.tap(bodyOf(*soothsayer));
    EXPECT_TRUE(advanceUntil([&] { return !dialogs.all.empty(); }, 10'000))
        << "the talk at the end of the walk";
    EXPECT_EQ(role.record.zn1_state, 0) << "stood up on the server too";
    EXPECT_FALSE(screen.shows("自动寻路中…"));
}

using CrowdedWorld = BeforeStandIn;

TEST_F(CrowdedWorld, TheCrowdStrollsRoundTheArrivalPoint) {
    standIn.settings.crowd = 60;
    enterWorld();
    advance(6000);
    screen.shot("world_crowd");
    EXPECT_GE(model().playerDic().size(), 60U);
}

} // namespace
} // namespace korivan::test
