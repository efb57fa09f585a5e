// What a frame of a crowded scene costs, step and drawing together: half the crowd are walking players, half
// fighting monsters, all on screen at 800 x 480. The aims, for 200: at most four times the bare Cairo loop
// and under 4 ms, the slowest frame in a hundred under 12 ms; and from 50 to 800 no rise in the cost of an
// actor.
#include "BareCairoLoop.hpp"

#include "display/Stage.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/Player.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/FightVo.hpp"
#include "harness/GameViewTest.hpp"
#include "platform/Random.hpp"
#include "ui/LayerManager.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fmt/format.h>

namespace korivan::bench {
namespace {

constexpr int kVillage = 101;
constexpr int kOwnId = 100'000;
constexpr TilePoint kCentre{12, 22};
/// In tiles from the centre, so that every figure is on screen.
constexpr TilePoint kSpread{5, 5};
constexpr int kFullHealth = 1000;
/// Each monster strikes once in this many frames.
constexpr int kFramesPerBlow = 24;

class CrowdedScene {
public:
    explicit CrowdedScene(int actors) : pairs_(actors / 2) {
        test::showGameView(client_);
        Random::getInstance().seed(1);
        enterVillage();
        for (int id = 1; id <= pairs_; ++id) {
            addPlayer(id);
            addMonster(id);
        }
        // Until everyone has been let onto the display, and a little longer for the art of every pose.
        while (!isEveryoneShown()) {
            play();
        }
        for (int frame = 0; frame < 10 * kFramesPerBlow; ++frame) {
            paintFrame();
        }
    }

    void paintFrame() {
        play();
        Stage::getInstance().render();
    }

private:
    static Scene& scene() { return Scene::getInstance(); }

    static TilePoint anyTile() {
        Random& random = Random::getInstance();
        return kCentre +
               TilePoint{random.between(-kSpread.x, kSpread.x), random.between(-kSpread.y, kSpread.y)};
    }

    static void describe(LiveThingVo& record, int id, const std::string& name, TilePoint tile) {
        record.id = id;
        record.setName(name);
        record.setLev(30);
        record.setMaxHp(kFullHealth);
        record.setHp(kFullHealth);
        record.x = tile.x;
        record.y = tile.y;
    }

    static void describePlayer(PlayerBaseVo& record, int id, TilePoint tile) {
        describe(record, id, fmt::format("云游剑客{}", id), tile);
        record.realm = id % 3 + 1;
        record.career = id % 5 + 1;
        record.setSex(id % 2 + 1);
        record.setEvil(1);
        record.setSpeed(170);
    }

    void enterVillage() {
        LayerManager::sceneLayer()->addChild(&scene());
        describePlayer(ownRole(), kOwnId, kCentre);
        const auto map = make<SceneInfoVo>();
        map->id = std::to_string(kVillage);
        map->width = 2100;
        map->height = 1700;
        map->maskData = WalkGrid(56, std::vector<int>(35, TileValue::kWalkable));
        SceneManager::getInstance().currentId = kVillage;
        SceneManager::getInstance().buildScene(map);
        if (!client_.advanceUntil([] { return static_cast<bool>(scene().role()); })) {
            throw std::runtime_error("the village has no background picture");
        }
    }

    static void addPlayer(int id) {
        const auto record = make<PlayerBaseVo>();
        describePlayer(*record, id, anyTile());
        SceneManager::getInstance().addPlayer(record);
    }

    static void addMonster(int id) {
        const auto record = make<MonsterVo>();
        describe(*record, id, "灰狼", anyTile());
        record->bigType = 1;
        record->resId = 1001;
        record->speed = 100;
        SceneManager::getInstance().addMonster(record);
    }

    bool isEveryoneShown() const {
        return scene().getPlayerById(pairs_)->isOnStage() && scene().MonsterDic().at(pairs_)->isOnStage();
    }

    /// The server's broadcasts for one frame, and the frame's step.
    void play() {
        ++frame_;
        for (int id = 1; id <= pairs_; ++id) {
            if (!scene().getPlayerById(id)->isMoving()) {
                scene().playerMove(id, anyTile());
            }
            if ((frame_ + id) % kFramesPerBlow == 0) {
                strike(id, id % pairs_ + 1);
            }
        }
        client_.advanceFrames();
    }

    static void strike(int attackerId, int victimId) {
        const int damage = Random::getInstance().between(100, kFullHealth - 1);
        const HitedVo hit{.type = HitedVo::kMonster,
                          .hitedId = victimId,
                          .hitedhp = kFullHealth - damage,
                          .damage = damage};
        scene().playFightMovie({.type = FightVo::kMonsterAttack, .attackId = attackerId, .hitedList = {hit}});
    }

    test::HeadlessClient client_;
    int pairs_;
    int frame_ = 0;
};

void SceneCrowd(benchmark::State& state) {
    const auto actors = static_cast<int>(state.range(0));
    CrowdedScene crowd(actors);
    std::vector<double> milliseconds;
    BareCairoLoop().compare(state, [&](int /*frame*/) {
        const auto start = std::chrono::steady_clock::now();
        crowd.paintFrame();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(taken.count());
    });
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds.at(milliseconds.size() * 99 / 100);
    state.counters["us_per_actor"] = milliseconds.at(milliseconds.size() / 2) * 1000 / actors;
}

BENCHMARK(SceneCrowd)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1000)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800);

} // namespace
} // namespace korivan::bench
