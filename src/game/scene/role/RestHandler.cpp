/*
 * Picks what the own role does next whenever its pose settles to standing. The candidates are
 * tried in a fixed order: a waiting sport skill, the quest hunt, a pending click position, the
 * selected target and last the remembered NPC. All but the quest hunt end the pass once taken up.
 * The class keeps no state of its own: it reads what the errands, walker and targets parts hold
 * and hands the work back to them or to combat.
 */
#include "game/scene/role/RestHandler.hpp"

#include "core/GameDispatcher.hpp"
#include "core/KeyController.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/Player.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskController.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/scene/events.hpp"
#include "game/scene/input/SceneTargets.hpp"
#include "game/scene/role/AssistSkills.hpp"
#include "game/scene/role/AutoFight.hpp"
#include "game/scene/role/RoleCombat.hpp"
#include "game/scene/role/RoleErrands.hpp"
#include "game/scene/role/RoleWalker.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/skills/SkillManager.hpp"

#include <utility>

namespace korivan {

void RestHandler::onPoseChanged() {
    const Ref<Player> own = role();
    if (own->pose() != PoseState::STAND || own->poseState->preState() == PoseState::DEAD) {
        return;
    }
    const SceneParts& all = parts();
    own->setIsAutoFind(false);
    all.errands->endPillarWalk();
    const Ref<SkillVo> skill = SkillManager::getInstance().currentSkill();
    // A waiting skill uses up this rest even when its target has gone. useSportSkill() lowers the
    // flag in that case, so the next rest gets past this point.
    if (all.errands->isSportSkillWaiting()) {
        all.errands->useSportSkill();
        return;
    }
    resumeQuestHunt();
    // The position is taken out before the walk is asked for, so the same tap is not walked to
    // again at the next rest.
    if (const std::optional<Point> pending = std::exchange(all.walker->clickPosition, std::nullopt)) {
        all.walker->roleMove(*pending, all.walker->stopDistanceFor(*pending));
        return;
    }
    const Ref<IElement> target = all.targets->clickTarget();
    if (target && (fightOn(target, skill && skill->skillType == SkillVo::kAssist) || finishErrand(target))) {
        return;
    }
    // Without a target the remembered NPC is visited only outside auto-fight. A target that
    // neither call above took lets it through in auto-fight too.
    if (target || !model().isAutoFight()) {
        talkToQuestNpc();
    }
}

void RestHandler::resumeQuestHunt() {
    const std::optional<FindVo> quarry = TaskDataModel::getInstance().findMonster();
    if (quarry && TaskController::checkFindSceneId(quarry->sceneId, baseSceneId(model().currentId))) {
        TaskController::getInstance().roleMoveToElementId(quarry->npcId, quarry->type);
    }
}

// A lock narrows what is fought: a monster is then refused, and a player is accepted only while
// Control is held.
bool RestHandler::fightOn(const Ref<IElement>& target, bool withAssistSkill) {
    const bool isLocked = static_cast<bool>(parts().targets->lockTarget());
    const Ref<Player> player = target.as<Player>();
    const Ref<Monster> monster = target.as<Monster>();
    const bool fightsPlayer = player && (!isLocked || KeyController::getControl().isDown(CustomKey::CONTROL));
    const bool fightsMonster = monster && !isLocked;
    if (!fightsPlayer && !fightsMonster) {
        return false;
    }
    // Only a monster gets a skill picked for it; against a player the current skill stays as it
    // is.
    if (fightsMonster) {
        AutoFight::pickSkill();
    }
    if (withAssistSkill) {
        parts().assist->useSkillHandler();
    } else if (fightsPlayer) {
        parts().combat->roleAttackPlayer(player);
    } else {
        parts().combat->roleAttackMonster(monster);
    }
    return true;
}

bool RestHandler::finishErrand(const Ref<IElement>& target) {
    if (target->type() == ElementType::kOre) {
        bus().dispatchEvent(EventName::SHOW_UI_DIGMINEVIEW, target->id());
        parts().targets->cancelClickTarget();
    } else if (RoleErrands::hasErrand(*target)) {
        // An errand lets go of its target once done. One out of reach walks there first, as after getting up
        // from sitting, and keeps its target so that the arrival does it.
        parts().errands->runErrand(target);
    } else {
        return false;
    }
    return true;
}

void RestHandler::talkToQuestNpc() {
    const int npcId = parts().errands->lastClickNpc;
    if (const Ref<NPC> npc = npcId != 0 ? parts().actors->npc(npcId) : nullptr) {
        finishErrand(npc);
    }
}

} // namespace korivan
