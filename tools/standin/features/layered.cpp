// The layered dungeons 辟地阵 and 开天阵: the rewards of a stay, the layer's clock, the statues of a layer's
// previous best players, leaving, and the paid jump to a layer.
#include "game/dungeons/records.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/sync/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"

#include <array>

namespace korivan::standin {
namespace {

constexpr int kEarthFirst = 1000;
constexpr int kEarthLast = 1030;
constexpr int kSkyFirst = 1046;
constexpr int kSkyLast = 1065;
constexpr int kSkyBase = 1045;

/// Every layer gives this much time.
constexpr int kLayerSeconds = 1800;
/// What each layer entered adds to the stay's rewards, times its number.
constexpr int kExperienceALayer = 120;
constexpr int kSpiritALayer = 15;
constexpr int kHonourALayer = 4;
/// Paid jumps a role may make before it logs in again.
constexpr int kJumpsAllowed = 5;

// Codes of reply 35003.
constexpr int kJumpRefused = 0;
constexpr int kJumpTooFewIngots = 1;
constexpr int kJumpDone = 2;
constexpr int kJumpsUsedUp = 3;

/// The stay that a role is on, counted from the first layer that it entered.
struct LayeredStay {
    int layerScene = 0;
    int experience = 0;
    int spirit = 0;
    int honour = 0;
    int jumps = 0;
};

bool isLayer(int scene) {
    return (scene >= kEarthFirst && scene <= kEarthLast) || (scene >= kSkyFirst && scene <= kSkyLast);
}

int layerNumber(int scene) {
    return scene <= kEarthLast ? scene - kEarthFirst : scene - kSkyBase;
}

/// Who stood best on each even layer before; the first stands on the first spot.
const std::array kLords{
    SCMDLordInfo{62, 2, 1, 1, 41, "剑破九霄", "听雨楼"},
    SCMDLordInfo{58, 1, 4, 2, 52, "月下小满", "逍遥"},
    SCMDLordInfo{55, 3, 3, 1, 12, "逐风", "落霞盟"},
    SCMDLordInfo{51, 100, 5, 1, 0, "白鹿书生", ""},
};

/// Counts the layer that the role is on into its stay, once, whichever comes first: its arrival, or its
/// client's question for the rewards as the scene is entered.
void countLayer(Role& role) {
    LayeredStay& stay = role.state<LayeredStay>();
    const int scene = baseSceneId(role.sceneId());
    if (!isLayer(scene)) {
        stay = {.jumps = stay.jumps};
        return;
    }
    if (scene == stay.layerScene) {
        return;
    }
    const int layer = layerNumber(scene);
    stay.layerScene = scene;
    stay.experience += layer * kExperienceALayer;
    stay.spirit += layer * kSpiritALayer;
    stay.honour += layer * kHonourALayer;
    role.record.zg_rongyu += layer * kHonourALayer;
    role.push(35004, SCMD35004{.a_time = kLayerSeconds, .b_total = 0});
    role.push(35005, SCMD35005{.a_honor = role.record.zg_rongyu});
}

void onArrival(const RoleArrived& arrival) {
    countLayer(arrival.role);
}

void tellRewards(Request& request) {
    countLayer(request.role);
    const LayeredStay& stay = request.role.state<LayeredStay>();
    const int scene = baseSceneId(request.role.sceneId());
    request.reply(SCMD35000{.a_result = static_cast<Int8>(isLayer(scene) ? layerNumber(scene) : 0),
                            .b_honor = static_cast<Int16>(stay.honour),
                            .c_exp = stay.experience,
                            .d_sprite = stay.spirit});
}

void tellLords(Request& request) {
    SCMD35002 reply;
    const int scene = baseSceneId(request.role.sceneId());
    if (isLayer(scene) && layerNumber(scene) % 2 == 0) {
        reply.a_records.assign(kLords.begin(), kLords.end());
    }
    request.reply(reply);
}

void leave(Request& request) {
    Role& role = request.role;
    const ScenePlan* plan = request.server.state<World>().plan.scene(baseSceneId(role.sceneId()));
    if (plan == nullptr || !isLayer(plan->id) || !plan->isDungeon()) {
        request.reply(SCMD35001{.a_result = 0});
        return;
    }
    request.reply(SCMD35001{.a_result = 1});
    moveToScene(role, plan->dungeonOf);
}

void jump(Request& request, const CCMD35003& order) {
    Role& role = request.role;
    LayeredStay& stay = role.state<LayeredStay>();
    const int target = kEarthFirst + order.a_target;
    const int price = order.a_target * 5 / 3;
    auto answer = [&](int result) {
        request.reply(SCMD35003{.a_result = static_cast<Int8>(result), .b_less = role.record.z1_jin});
    };
    if (order.a_target < 1 || target > kEarthLast ||
        request.server.state<World>().plan.scene(target) == nullptr) {
        answer(kJumpRefused);
    } else if (isTooYoungFor(role, target)) {
        // 无法跳到此层 alone would not say why; the level is what keeps the role out.
        answer(kJumpRefused);
        refuseTheTooYoung(role, target);
    } else if (stay.jumps >= kJumpsAllowed) {
        answer(kJumpsUsedUp);
    } else if (isEscorting(role)) {
        // No layer takes the cart in, and the ingots stay with the role.
        answer(kJumpRefused);
        role.push(12005, SCMD12005{.d_name = kNoDungeonWhileEscorting});
    } else if (!spendGold(role, price)) {
        answer(kJumpTooFewIngots);
    } else {
        ++stay.jumps;
        answer(kJumpDone);
        moveToScene(role, target);
    }
}

const Feature kLayered("layered", [](Handlers& handlers) {
    handlers.on(35000, tellRewards);
    handlers.on(35001, leave);
    handlers.on(35002, tellLords);
    handlers.on<CCMD35003>(jump);
    handlers.hear<RoleArrived>(onArrival);
});

} // namespace
} // namespace korivan::standin
