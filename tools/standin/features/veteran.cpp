// With --veteran, a new role starts as one that has played the main road as far as its level goes and saved
// up, so that the features of the later levels can be tried at once.
#include "game/quests/TaskType.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/Role.hpp"
#include "standin/features/arena.hpp"
#include "standin/features/daily.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "standin/world/StoryPlan.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

namespace korivan::standin {
namespace {

constexpr int kFirstStoryQuest = 10001;
/// The village's story, played through whatever the level.
constexpr int kLastOpeningQuest = 10009;
constexpr int kCity = 300;
constexpr int kCityX = 16;
constexpr int kCityY = 33;
/// Enough for the mall's 999朵玫瑰 (888), which bring a friend as close as a proposal asks.
constexpr int kSavedGold = 1000;
/// From the level of the first magic treasure on, enough gold for the refining stones and the breaks that
/// carry it to the grade of its first skill, even when the breaks fail often.
constexpr int kTreasureLevel = 65;
constexpr int kTreasureSavedGold = 2000;
/// Enough for the dearest of the later costs that one player pays alone: a proposal (518720) and a divorce.
constexpr int kSavedCopper = 700'000;
/// Green pieces from the wilds and a blue sword of the role's career, worn once the role has them.
constexpr int kWildsPieces[] = {10111, 10114, 10115};
/// Two green pieces of the wilds of level 20 and more, which decomposing takes.
constexpr int kSparePieces[] = {10114, 10115};
constexpr int kFirstBlueSword = 11014;
constexpr int kCareers = 5;
/// Enough to wash a new treasure and learn a treasure skill's first level.
constexpr int kSavedSpirit = 200'000;
constexpr int kSavedCultivation = 5'000;
/// Rations enough to serve the mount of the story up to the level of its first evolution.
constexpr int kRations = 24000;
constexpr int kSavedRations = 20;
/// From this level on the championship's class asks for a fight value that the road does not give, or a
/// place among the arena's first five.
constexpr int kTianGangLevel = 65;

/// The blue blade of a career, which the wolves' leader drops.
int blueBladeOf(int career) {
    return kFirstBlueSword + (std::clamp(career, 1, kCareers) - 1) * 1000;
}

/// How many new roles have been given a level.
struct Veterans {
    std::size_t made = 0;
};

/// The level of the next new role: the settings' first levels in turn, then the one for all.
int nextVeteranLevel(GameServer& server) {
    const ServerSettings& settings = server.settings;
    const std::size_t turn = server.state<Veterans>().made++;
    return turn < settings.firstVeteranLevels.size() ? settings.firstVeteranLevels[turn]
                                                     : settings.veteranLevel;
}

/// The main quest that may be taken once this one has been handed in, or null at the end of the road.
const QuestPlan* nextOnTheRoad(GameServer& server, int questId) {
    for (const auto& [id, quest] : server.state<StoryPlan>().quests) {
        if (quest.after == questId && quest.type() == QuestType::kMain) {
            return &quest;
        }
    }
    return nullptr;
}

/// The camp is asked for by a quest beside the road, which a player of this level has long since done: the
/// one the settings name, or else the server picks it, as it does for a player who leaves the choice to
/// chance; by the role's id, so that the chances drawn after it stay as they were.
void chooseACamp(Role& role, int level) {
    for (const auto& [id, quest] : role.server.state<StoryPlan>().quests) {
        const bool asksForACamp = std::ranges::any_of(quest.record.p_task_tip, [](const TaskTips& target) {
            return target.a_type == QuestTarget::kChooseCamp;
        });
        if (asksForACamp && quest.record.b_level <= level) {
            countAsHandedIn(role, id);
            const int chosen = role.server.settings.veteranCamp;
            role.record.z0_zhenying = chosen > 0 ? chosen : 1 + role.id() % 3;
        }
    }
}

/// Plays the village's story, then counts the main road as done up to the last quest of this level or
/// below, which is left to take: the role stands where a player who had followed the story to that level
/// would. The road's rewards are in the savings that follow.
void playTheRoad(Role& role, int level) {
    for (int id = kFirstStoryQuest; id <= kLastOpeningQuest; ++id) {
        acceptQuest(role, id);
        meetQuestTargets(role, id);
        handInQuest(role, id);
    }
    for (const QuestPlan* quest = nextOnTheRoad(role.server, kLastOpeningQuest); quest != nullptr;) {
        const QuestPlan* next = nextOnTheRoad(role.server, quest->id());
        if (next == nullptr || next->record.b_level > level) {
            return;
        }
        countAsHandedIn(role, quest->id());
        quest = next;
    }
}

void makeAVeteran(Role& role, int level) {
    if (level <= 0) {
        return;
    }
    playTheRoad(role, level);
    chooseACamp(role, level);
    // Played on the days before, and so missed some of their activities.
    role.state<EarlierDays>().played = true;
    while (role.record.j_level < level) {
        growOneLevel(role.record);
    }
    role.record.z1_jin =
        std::max(role.record.z1_jin, level >= kTreasureLevel ? kTreasureSavedGold : kSavedGold);
    role.record.z3_tong = std::max(role.record.z3_tong, kSavedCopper);
    for (const int piece : kWildsPieces) {
        giveItems(role, piece);
    }
    giveItems(role, kRations, kSavedRations);
    const int ownBlade = blueBladeOf(role.record.m_career);
    giveItems(role, ownBlade);
    wearTheBest(role);
    // Rested after its last fight.
    role.record.e_hp = role.record.f_hp_lim;
    role.record.g_mp = role.record.h_mp_lim;
    // Spares of the green pieces and of the blade, as the wilds and the wolves' leader drop them again, kept
    // for the workshop, where they are old enough to be decomposed.
    for (const int spare : kSparePieces) {
        giveItems(role, spare);
    }
    giveItems(role, ownBlade);
    role.record.z5_lingli = std::to_string(std::max(spiritOf(role), kSavedSpirit));
    role.record.zh_xiuwei = std::max(role.record.zh_xiuwei, kSavedCultivation);
    // Has fought in the arena on the days before, as far as its first five.
    if (level >= kTianGangLevel) {
        takeASeatInTheArenasFirstFive(role);
    }
    role.record.a_mapId = kCity;
    role.record.b_x = kCityX;
    role.record.c_y = kCityY;
}

const Feature kVeteran("veteran", [](Handlers& handlers) {
    // Grown up as soon as it is made, while no one plays it: a client that enters with the new role at once
    // finds it grown, and so does every feature that hears of the entry, such as the events that invite a
    // role of its level.
    handlers.hear<RoleSetUp>([](const RoleSetUp& made) {
        const ServerSettings& settings = made.role.server.settings;
        if (settings.veteranLevel > 0 || !settings.firstVeteranLevels.empty()) {
            makeAVeteran(made.role, nextVeteranLevel(made.role.server));
            made.role.server.announce(RoleMadeAtLevel{made.role});
        }
    });
});

} // namespace
} // namespace korivan::standin
