// Auto-fight's stored settings and its switch. The client does the fighting; the server picks up what the
// kills leave, when the settings ask it to.
#include "game/autofight/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/world/World.hpp"

namespace korivan::standin {
namespace {

constexpr int kSaved = 1;
constexpr int kWhileDead = 3;
constexpr int kWhileSitting = 6;
constexpr int kHighExperienceSeconds = 30 * 60;

/// A new role's settings, with the pick-up on: a role that fights on its own comes by what it wins.
CCMD26004 firstSettings() {
    HangSetVO settings;
    settings.pickGoods = 1;
    return saveRequestOf(settings);
}

/// The request that stores the settings has the layout of the reply that loads them.
struct HangSettings {
    CCMD26004 stored = firstSettings();
    bool isOn = false;
};

void listMonsters(Request& request, const CCMD26001& query) {
    const WorldPlan& world = request.server.state<World>().plan;
    SCMD26001 list{.a_sceneID = query.sceneId, .b_monstList = {}};
    if (const ScenePlan* scene = world.scene(query.sceneId)) {
        for (const Spawn& spawn : scene->spawns) {
            if (const MonsterKind& kind = world.monsters.at(spawn.monsterType); !kind.isGathered()) {
                list.b_monstList.push_back(
                    {spawn.monsterType, kind.record.i_name, spawn.centre.x, spawn.centre.y});
            }
        }
    }
    request.reply(list);
}

void switchAutoFight(Request& request, const CCMD26003& wish) {
    bool& isOn = request.role.state<HangSettings>().isOn;
    isOn = false;
    if (wish.hang != CCMD26003::kOn) {
        request.reply(SCMD26003{SCMD26003::kOff, 0});
    } else if (isDead(request.role)) {
        request.reply(SCMD26003{SCMD26003::kRefused, kWhileDead});
    } else if (request.role.record.zn1_state != 0) {
        request.reply(SCMD26003{SCMD26003::kRefused, kWhileSitting});
    } else {
        isOn = true;
        request.reply(SCMD26003{SCMD26003::kOn, 0});
    }
}

void saveSettings(Request& request, const CCMD26004& settings) {
    request.role.state<HangSettings>().stored = settings;
    request.reply(SCMD26004{kSaved});
}

const Feature kAutoFight("autofight", [](Handlers& handlers) {
    handlers.on<CCMD26001>(listMonsters);
    handlers.on(26002, [](Request& request) { request.reply(request.role.state<HangSettings>().stored); });
    handlers.on<CCMD26003>(switchAutoFight);
    handlers.on<CCMD26004>(saveSettings);
    handlers.on(26006, [](Request& request) { request.reply(SCMD26006{kHighExperienceSeconds}); });
    // A client that comes in fights on its own only once it asks again.
    handlers.hear<RoleEntered>(
        [](const RoleEntered& entry) { entry.role.state<HangSettings>().isOn = false; });
});

} // namespace

bool picksUpAsItFights(Role& role) {
    const HangSettings& settings = role.state<HangSettings>();
    return settings.isOn && settings.stored.f_goods != 0;
}

} // namespace korivan::standin
