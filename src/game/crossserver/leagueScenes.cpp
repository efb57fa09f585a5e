/*
 * Moves the league state along with the player's scene entries and raises the enter and leave
 * events. `followLeagueScenes` reduces the scene id to its base, compares it with the state that
 * `ServerGymkManager` holds, and does the set-up and the undoing only when that state changes.
 * Both league scenes end in `enterLeague`, which differs between them just by the index it passes
 * on.
 */
#include "game/crossserver/leagueScenes.hpp"

#include "core/GameDispatcher.hpp"
#include "game/autofight/AutoMFController.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/festivals/OnlinePresentsController.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"

namespace korivan {
namespace {

constexpr int kRestAreaIndex = 0;
constexpr int kBattleFieldIndex = 1;

// Runs on each league scene entry, so going from the rest area to the battle field raises the
// event a second time, now with index 1.
void enterLeague(int index) {
    GameDispatcher::getInstance().dispatchEvent(GymkEvent::ENTER_SERGYMK, index);
    OnlinePresentsController::getInstance().hideTheCounterVisible();
}

} // namespace

void followLeagueScenes(int sceneId) {
    ServerGymkManager& league = ServerGymkManager::getInstance();
    const bool isInLeague = league.state == ServerGymkManager::kInLeague;
    switch (baseSceneId(sceneId)) {
    case kLeagueRestArea:
        if (!isInLeague) {
            // Switched off before the shield goes up, since the switch refuses inside the contest.
            if (SceneManager::getInstance().isAutoFight()) {
                AutoMFController::getInstance().stopAutoFight();
            }
            DailyTaskController::getInstance().hideExperimentIcon();
            ButtomController::hideAllGoodsBuffs();
            league.state = ServerGymkManager::kInLeague;
        }
        enterLeague(kRestAreaIndex);
        break;
    case kLeagueBattleField:
        if (!isInLeague) {
            ButtomController::hideAllGoodsBuffs();
            league.state = ServerGymkManager::kInLeague;
        }
        enterLeague(kBattleFieldIndex);
        break;
    default:
        // Moving between two ordinary scenes does nothing here; `kLeftLeague` makes the next
        // league entry count as coming from outside.
        if (isInLeague) {
            GameDispatcher::getInstance().dispatchEvent(GymkEvent::LEAVE_SERGYMK);
            DailyTaskController::getInstance().showExperimentIcon();
            OnlinePresentsController::getInstance().showTheCounterVisible();
            league.state = ServerGymkManager::kLeftLeague;
        }
        break;
    }
}

} // namespace korivan
