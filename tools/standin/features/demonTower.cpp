// The demon tower: a run that waits for its first wave, mana for the tower skills, the solo ranking and its
// daily reward, and the merit that the merit shop takes.
#include "standin/features/demonTower.hpp"
#include "game/dungeons/records.hpp"
#include "game/map/SceneCommon.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/scene.hpp"

#include <algorithm>
#include <array>

namespace korivan::standin {
namespace {

constexpr int kSoloScene = 998;
constexpr int kOutside = 300;
constexpr int kFirstAttackSeconds = 30;
constexpr int kStartingMana = 300;
constexpr int kSkillCost = 50;
constexpr int kUpgradeCost = 100;
constexpr int kTopLevel = 5;
constexpr int kGuardsAtOnce = 3;
constexpr int kRope = 0;
constexpr std::array kStartWaves{1, 20, 30, 40};
/// The merit that a new role has earned in earlier runs.
constexpr int kStartingMerit = 1200;

namespace Result {
constexpr int kFailed = 0;
constexpr int kDone = 1;
constexpr int kManaShort = 2;
constexpr int kCalledOut = 5;
constexpr int kTopReached = 5;
constexpr int kStillMonsters = 2;
constexpr int kClaimed = 1;
constexpr int kNothingToClaim = 2;
} // namespace Result

struct Tower {
    int startWave = 0;
    int mana = kStartingMana;
    int called = 0;
    std::array<int, 4> levels{1, 1, 1, 1};
    int merit = kStartingMerit;
    bool rewardWaits = true;
};

bool inTower(const Role& role) {
    const int base = baseSceneId(role.sceneId());
    return base == kSoloScene || base == kSoloScene + 1;
}

void pushMana(Role& role, const Tower& tower) {
    role.push(43000, SCMD43000{.a_type = 1, .b_value = tower.mana});
}

void state(Request& request) {
    const Tower& tower = request.role.state<Tower>();
    request.reply(SCMD43001{.a_total = 0,
                            .b_less = kFirstAttackSeconds,
                            .c_mana = tower.mana,
                            .d_point = 0,
                            .e_called = static_cast<Int8>(tower.called)});
}

void levels(Request& request) {
    const auto& level = request.role.state<Tower>().levels;
    request.reply(SCMD43004{.a_key = static_cast<Int8>(level[0]),
                            .b_skill1 = static_cast<Int8>(level[1]),
                            .c_skill2 = static_cast<Int8>(level[2]),
                            .d_skill3 = static_cast<Int8>(level[3])});
}

void useSkill(Request& request, const CCMD43005& use) {
    Tower& tower = request.role.state<Tower>();
    const int skill = use.a_skill;
    int result = Result::kDone;
    if (skill < kRope || skill > 3 || !inTower(request.role)) {
        result = Result::kFailed;
    } else if (skill != kRope && tower.called >= kGuardsAtOnce) {
        result = Result::kCalledOut;
    } else if (tower.mana < kSkillCost) {
        result = Result::kManaShort;
    }
    if (result == Result::kDone) {
        tower.mana -= kSkillCost;
        pushMana(request.role, tower);
        if (skill != kRope) {
            ++tower.called;
            request.role.push(43000, SCMD43000{.a_type = 3, .b_value = tower.called});
        }
    }
    request.reply(SCMD43005{.a_result = static_cast<Int8>(result), .b_skill = use.a_skill});
}

void upgradeSkill(Request& request, const CCMD43006& upgrade) {
    Tower& tower = request.role.state<Tower>();
    const int skill = upgrade.a_skill;
    SCMD43006 reply{.a_result = Result::kDone, .b_skill = upgrade.a_skill};
    if (skill < kRope || skill > 3 || !inTower(request.role)) {
        reply.a_result = Result::kFailed;
    } else if (tower.levels.at(static_cast<std::size_t>(skill)) >= kTopLevel) {
        reply.a_result = Result::kTopReached;
    } else if (tower.mana < kUpgradeCost) {
        reply.a_result = Result::kManaShort;
    } else {
        tower.mana -= kUpgradeCost;
        reply.c_level = static_cast<Int8>(++tower.levels.at(static_cast<std::size_t>(skill)));
        pushMana(request.role, tower);
    }
    request.reply(reply);
}

void start(Request& request, const CCMD43009& chosen) {
    if (std::ranges::find(kStartWaves, static_cast<int>(chosen.a_level)) == kStartWaves.end()) {
        return;
    }
    Tower& tower = request.role.state<Tower>();
    tower = {.startWave = chosen.a_level, .merit = tower.merit, .rewardWaits = tower.rewardWaits};
    moveToScene(request.role, kSoloScene);
}

void ranking(Request& request) {
    const Tower& tower = request.role.state<Tower>();
    SCMD22018 reply{.a_curOrder = 4,
                    .b_timeToGet = 6 * 3600,
                    .c_preOrder = 7,
                    .d_preLingli =
                        tower.rewardWaits ? request.role.level() * 5333 - request.role.level() * 83 : 0,
                    .e_preLockCopper = tower.rewardWaits ? 78750 : 0};
    reply.f_orderList = {{1, "剑无痕", 62, 4200, 880},
                         {2, "慕容紫嫣", 58, 3900, 610},
                         {3, "狂刀", 51, 3100, 420},
                         {4, request.role.name(), 12, 240, 150}};
    request.reply(reply);
}

void claim(Request& request) {
    Tower& tower = request.role.state<Tower>();
    request.reply(
        SCMD22019{std::exchange(tower.rewardWaits, false) ? Result::kClaimed : Result::kNothingToClaim});
}

const Feature kDemonTower("demonTower", [](Handlers& handlers) {
    handlers.on(43001, state);
    handlers.on(43004, levels);
    handlers.on<CCMD43005>(useSkill);
    handlers.on<CCMD43006>(upgradeSkill);
    handlers.on(43007, [](Request& request) { request.reply(SCMD43007{demonTowerMerit(request.role)}); });
    handlers.on(43008, [](Request& request) { request.reply(SCMD43008{Result::kStillMonsters}); });
    handlers.on<CCMD43009>(start);
    handlers.on(43002, [](Request& request) {
        if (inTower(request.role)) {
            moveToScene(request.role, kOutside);
        }
    });
    handlers.on(22018, ranking);
    handlers.on(22019, claim);
});

} // namespace

int& demonTowerMerit(Role& role) {
    return role.state<Tower>().merit;
}

} // namespace korivan::standin
