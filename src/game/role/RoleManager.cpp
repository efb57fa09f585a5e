/*
 * Sets up the own player's shared state and reacts to changes in it. init gives the network an
 * identity object, then subscribes to the level, to three resource values and to the start of the
 * game. A change in one of those values leads to a delayed skill check, and a new level also runs
 * the level hooks at once.
 */
#include "game/role/RoleManager.hpp"

#include "core/GameDispatcher.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/role/SkillCheck.hpp"
#include "game/role/levelHooks.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/GameManager.hpp"
#include "game/session/events.hpp"
#include "game/skills/SkillController.hpp"
#include "net/ISessionIdentity.hpp"
#include "platform/Loop.hpp"

namespace korivan {

namespace {

constexpr int kSkillCheckDelayMs = 2000;

/// Tells the network whom its connections belong to.
class OwnIdentity : public Object, public ISessionIdentity {
public:
    // These getters read live state on each call, so a serverID set after init still reaches the
    // network.
    int sessionServerID() const override { return RoleManager::getInstance().serverID; }
    int sessionRoleId() const override { return ownRole().id; }
    bool isSessionInWorld() const override { return GameManager::getInstance().isInWorld(); }
};

} // namespace

std::string RoleManager::realmName(int realm) {
    switch (realm) {
    case 1: return "人皇";
    case 2: return "仙帝";
    case 3: return "妖尊\u00A0";
    case PlayerBaseVo::kNewcomerRealm: return "新";
    default: return "";
    }
}

std::string RoleManager::careerName(int career) {
    const std::string name = GoodsTables::jobName(career);
    // A career whose table name is empty takes the name of job 0.
    return name.empty() ? GoodsTables::jobName(0) : name;
}

void RoleManager::init() {
    Instances::provide<ISessionIdentity>(make<OwnIdentity>());
    // Must exist before the listeners below are added, since sendNotication dereferences it.
    skillCheck_ = make<SkillCheck>();
    roleBaseInfo->addEventListener(LiveThingVo::CHANGELEV, this, &RoleManager::onLevelChanged);
    for (const Event<> means :
         {PlayerInfoVo::CHANGE_XIUWEI, PlayerInfoVo::CHANGE_TONG, PlayerInfoVo::CHANGE_LOCK_COPPER}) {
        roleInfo->addEventListener(means, this, &RoleManager::scheduleSkillCheck);
    }
    GameDispatcher::getInstance().addWeakEventListener(EventName::GAME_START, this,
                                                       [this] { gameStarted_ = true; });
}

void RoleManager::onLevelChanged() {
    scheduleSkillCheck();
    runLevelHooks(*roleBaseInfo);
}

void RoleManager::scheduleSkillCheck() {
    // A change that comes before GAME_START or while the skill window is open is dropped, not
    // queued; a later change has to schedule the check.
    if (gameStarted_ && !SkillController::isWindowOpen()) {
        Loop::getInstance().delay(kSkillCheckDelayMs, {this, &RoleManager::sendNotication});
    }
}

void RoleManager::sendNotication() {
    skillCheck_->run();
}

} // namespace korivan
