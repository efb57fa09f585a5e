// With --veteran, a new role starts as one that has played the opening story through and saved up, so that
// the features of the later levels can be tried at once.
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"

#include <algorithm>
#include <set>
#include <string>

namespace korivan::standin {
namespace {

constexpr int kFirstStoryQuest = 10001;
constexpr int kLastStoryQuest = 10009;
constexpr int kCity = 300;
constexpr int kCityX = 16;
constexpr int kCityY = 33;
constexpr int kSavedGold = 500;
/// From the level of the first magic treasure on, enough gold for the refining stones and the breaks that
/// carry it to the grade of its first skill, even when the breaks fail often.
constexpr int kTreasureLevel = 65;
constexpr int kTreasureSavedGold = 2000;
/// Enough for the dearest of the later costs that one player pays alone: a proposal (518720) and a divorce.
constexpr int kSavedCopper = 700'000;
/// Green pieces from the wilds, old enough to be decomposed in the workshop.
constexpr int kWornOutPieces[] = {10111, 10114};
/// Enough to wash a new treasure and learn a treasure skill's first level.
constexpr int kSavedSpirit = 200'000;
constexpr int kSavedCultivation = 5'000;

/// The new roles that have not grown up yet.
struct Unripe {
    std::set<int> ids;
};

void makeAVeteran(Role& role, int level) {
    if (role.server.state<Unripe>().ids.erase(role.id()) == 0) {
        return;
    }
    for (int id = kFirstStoryQuest; id <= kLastStoryQuest; ++id) {
        acceptQuest(role, id);
        meetQuestTargets(role, id);
        handInQuest(role, id);
    }
    while (role.record.j_level < level) {
        growOneLevel(role.record);
    }
    role.record.z1_jin =
        std::max(role.record.z1_jin, level >= kTreasureLevel ? kTreasureSavedGold : kSavedGold);
    role.record.z3_tong = std::max(role.record.z3_tong, kSavedCopper);
    for (const int piece : kWornOutPieces) {
        giveItems(role, piece);
    }
    role.record.z5_lingli = std::to_string(std::max(spiritOf(role), kSavedSpirit));
    role.record.zh_xiuwei = std::max(role.record.zh_xiuwei, kSavedCultivation);
    role.record.a_mapId = kCity;
    role.record.b_x = kCityX;
    role.record.c_y = kCityY;
}

const Feature kVeteran("veteran", [](Handlers& handlers) {
    handlers.hear<RoleCreated>([](const RoleCreated& created) {
        Role& role = created.role;
        if (const int level = role.server.settings.veteranLevel; level > 0) {
            // After the other features have set the new role up, or when it enters, if that comes first:
            // a client may enter with a new role before the stand-in's clock next moves.
            role.server.state<Unripe>().ids.insert(role.id());
            role.server.after(0, [&role, level] { makeAVeteran(role, level); });
        }
    });
    handlers.hear<RoleEntered>([](const RoleEntered& entered) {
        if (const int level = entered.role.server.settings.veteranLevel; level > 0) {
            makeAVeteran(entered.role, level);
        }
    });
});

} // namespace
} // namespace korivan::standin
