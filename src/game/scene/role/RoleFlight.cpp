/*
 * Arms flight, turns a tap or swipe into a request event, and flies the role once `takeOff` is
 * called with the landing point. Armed means the can-fly flag in `SkillManager`, with the fly
 * cursor to show it. A request leaves the role on the ground: it drops the pending walk, and the
 * cooldown is reset only in `takeOff`.
 */
#include "game/scene/role/RoleFlight.hpp"

#include "core/GameDispatcher.hpp"
#include "game/actors/Player.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/MouseCursor.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/scene/input/TapMarks.hpp"
#include "game/scene/role/RoleWalker.hpp"
#include "game/skills/SkillAction.hpp"
#include "game/skills/SkillManager.hpp"
#include "ui/messages/Message.hpp"

namespace korivan {

void RoleFlight::init() {
    bus().addWeakEventListener(EventName::ROLE_ACTION_FLY, this, &RoleFlight::arm);
    bus().addWeakEventListener(EventName::ROLE_CANCEL_ACTION_FLY, this, [] {
        // Without this check a cancel would reset the cursor while flight is not armed.
        if (SkillManager::getInstance().canFly()) {
            disarm();
        }
    });
}

void RoleFlight::arm() {
    SkillManager& skills = SkillManager::getInstance();
    if (!role() || skills.flySkill().level == 0 ||
        GoodsCDList::getInstance().getCDGoods(GoodsCDList::kSkill, SkillAction::kLightFoot)) {
        return;
    }
    skills.setCanFly(true);
    MouseCursor::getInstance().setState(MouseCursor::Fly);
}

void RoleFlight::disarm() {
    SkillManager::getInstance().setCanFly(false);
    MouseCursor::getInstance().setState(MouseCursor::NORMAL);
}

bool RoleFlight::tryFlight(Point tap, bool isSwipe) {
    SkillManager& skills = SkillManager::getInstance();
    const int range = skills.flySkill().range;
    // A swipe needs no arming, but a range of 0 rules out both ways.
    if ((!isSwipe && !skills.canFly()) || range <= 0) {
        return false;
    }
    if (ownRecord().cultivationState() == PlayerBaseVo::kDoubleCultivation) {
        Message::show("双修状态不能使用轻功");
        // True although nothing flies: the tap is used up and must not become a walk.
        return true;
    }
    const std::optional<Point> landing = model().findFlyEndPoint(tap, range);
    if (!landing) {
        parts().marks->showNoWalkEffect(tap);
        return true;
    }
    // Has to come before `clickPosition` is set below, because it clears that.
    parts().walker->cancelPosition();
    skills.setCanFly(false);
    const bool isOnItsFeet = !model().isRoleSit() && !model().isXiuLian();
    if (isOnItsFeet) {
        role()->stopMove();
    }
    scene().dispatchEvent(Scene::FLY_START, *landing);
    if (isOnItsFeet) {
        // The role walks what the flight falls short by.
        parts().walker->clickPosition = tap;
    }
    return true;
}

void RoleFlight::takeOff(Point landing) {
    SkillManager::getInstance().resetFlyCd();
    role()->fly(landing);
    disarm();
}

} // namespace korivan
