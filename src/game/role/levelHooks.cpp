/*
 * Turns a newly reached level into calls and events for other features. runLevelHooks first runs
 * the one-off hook for exactly that level, then announces the guide entries that unlock at it,
 * then offers gifts and finally adds the sealing button. Several receivers are fetched through
 * existing() and passed over when there is none, so their step is not made up later.
 */
#include "game/role/levelHooks.hpp"

#include "core/GameDispatcher.hpp"
#include "game/arena/events.hpp"
#include "game/friends/BlessBottleMovie.hpp"
#include "game/guide/NewerGifts.hpp"
#include "game/guide/NoviceGuideController.hpp"
#include "game/guide/TaskGuideModel.hpp"
#include "game/guide/events.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/login/Funnel.hpp"
#include "game/marriage/MarryShow.hpp"
#include "game/quests/TaskController.hpp"
#include "game/quests/TaskFollowController.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/sealing/SealController.hpp"

namespace korivan {

namespace {

/// Reaching the fireworks level brings five bursts of thirty fireworks, two seconds apart.
constexpr int kLevelFireworks = 30;
constexpr int kLevelFireworkBursts = 5;

// Left unscoped so that the values convert to int and can serve as case labels for lev() and as
// operands in the comparisons below.
enum HookLevel {
    kFunnelLevel = 2,
    kFireworksLevel = 30,
    kTrackerLevel = 31,
    kBlessingBottleLevel = 38,
    kArenaLevel = 43,
    kSealingButtonLevel = 48,
    kLastGiftLevel = 50,
    kSealingTabsLevel = 60
};

void runHookOf(const PlayerBaseVo& role) {
    // Only an exact match counts: a role going from 29 straight to 31 gets the tracker refresh but
    // no fireworks.
    switch (role.lev()) {
    case kFunnelLevel: Funnel::sendStep(Funnel::Step::LevelTwo); break;
    case kFireworksLevel: MarryShow::getInstance().addFireworks(kLevelFireworks, kLevelFireworkBursts); break;
    case kTrackerLevel:
        if (TaskFollowController* const trackers = TaskFollowController::existing()) {
            trackers->refreshFollowView();
        }
        break;
    case kBlessingBottleLevel:
        if (BlessBottleMovie* const bottle = BlessBottleMovie::existing()) {
            bottle->onClaimLevel();
        }
        break;
    case kArenaLevel:
        if (TaskController* const quests = TaskController::existing()) {
            // Set before the event below goes out, so that whoever opens the arena view in
            // response finds the flag in place.
            quests->isArenaMoreRanksGuide = true;
        }
        GameDispatcher::getInstance().dispatchEvent(ArenaEvent::SHOW_UI_ARENA_VIEW);
        break;
    case kSealingTabsLevel:
        if (SealController* const sealing = SealController::existing()) {
            sealing->changeTabBar();
        }
        break;
    default: break;
    }
}

void announceUnlocks(int level) {
    for (const LockGuiderDoneVo& state : TaskGuideModel::getInstance().lockGuiderDone()) {
        // With level 40 reached, an entry with level 40 and done 0 sends the event, while one
        // already done or set to level 39 does not. Two matching entries send it twice, and the
        // event does not say which entry matched.
        if (state.done == 0 && state.level == level) {
            GameDispatcher::getInstance().dispatchEvent(EventName::TASK_LOCK_GUIDER_LEVEL);
        }
    }
}

} // namespace

void runLevelHooks(const PlayerBaseVo& role) {
    runHookOf(role);
    announceUnlocks(role.lev());
    if (NoviceGuideController* guide = NoviceGuideController::existing();
        guide != nullptr && role.lev() <= kLastGiftLevel) {
        guide->gifts().offerAtLevel(role.lev());
    }
    // Level 48 has no case in runHookOf, so its button is added here, after the unlocks and gifts.
    if (role.lev() == kSealingButtonLevel) {
        ButtomController::addChildPkTuLong_Btn();
    }
}

} // namespace korivan
