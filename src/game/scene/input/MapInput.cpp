/*
 * Decides what one press and release on the map mean for the own role. onPress stores the point in
 * press_; onRelease consumes it, filters out releases that must not count, and then tries the
 * possible meanings in turn until one claims the tap. The helpers do the choosing, while walking,
 * combat, errands and flight are carried out by the scene's other parts. Cuts and attacks on
 * monsters first call takeControl, so that older automatic steering does not compete with them.
 */
#include "game/scene/input/MapInput.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "display/events.hpp"
#include "game/actors/BattlegroundDropableElement.hpp"
#include "game/actors/BattlegroundFlag.hpp"
#include "game/actors/BattlegroundFlagReceiver.hpp"
#include "game/actors/HotSpringLotus.hpp"
#include "game/actors/Item.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/OreBody.hpp"
#include "game/actors/Player.hpp"
#include "game/leisure/DoubleCultivationController.hpp"
#include "game/leisure/HotSpringActions.hpp"
#include "game/leisure/HotSpringController.hpp"
#include "game/map/MapManager.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/scene/FlyGuide.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/scene/input/SceneTargets.hpp"
#include "game/scene/input/TapMarks.hpp"
#include "game/scene/role/RoleCombat.hpp"
#include "game/scene/role/RoleErrands.hpp"
#include "game/scene/role/RoleFlight.hpp"
#include "game/scene/role/RoleWalker.hpp"
#include "game/scene/role/hotSpringArea.hpp"
#include "game/scene/world/FloorDrops.hpp"
#include "game/scene/world/SceneLayers.hpp"
#include "game/sync/events.hpp"
#include "platform/Clock.hpp"
#include "ui/services.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

/// A release farther than this from its press is a swipe.
constexpr int kSwipeLength = 50;
constexpr int kRepeatMilliseconds = 300;
constexpr double kRepeatDistance = 100;
constexpr int kIgnoredSpringStage = 10;

void cancelAutoFindMonster() {
    TaskDataModel::getInstance().setFindMonster(std::nullopt);
}

bool isUnderPointer(const IElement& element) {
    return element.isInteractive() && element.isHit();
}

} // namespace

void MapInput::init() {
    scene().addEventListener(MouseEvent::MOUSE_DOWN, this, &MapInput::onPress);
    scene().addEventListener(MouseEvent::MOUSE_UP, this, &MapInput::onRelease);
}

void MapInput::onPress(const MouseEvent& event) {
    Stage::getInstance().setFocus(&scene());
    press_ = scene().globalToLocal(event.stagePoint());
    if (auto* const tips = Instances::service<ITooltipService>()) {
        tips->cancelTip();
    }
}

void MapInput::onRelease(const MouseEvent& event) {
    // A release answers only the press of the same tap, and only if that was on the map: a finger that came
    // down on a menu or a window and slid off it, or a press that something closed, walks nobody.
    const std::optional<Point> press = std::exchange(press_, std::nullopt);
    const Ref<DisplayObject> pressed = event.relatedObject;
    if (!press || !role() || !pressed || !scene().contains(pressed)) {
        return;
    }
    Stage::getInstance().setFocus(&scene());
    // Pending errands are forgotten before the later filters, so even a tap that is then ignored
    // as a repeat drops them.
    parts().errands->forgetPendingErrands();
    const Point tap = scene().globalToLocal(event.stagePoint());
    if (!CheckHotspringArea(tap)) {
        return;
    }
    if (const int spring = ownRecord().HotspringStat(); spring > 1 && spring != kIgnoredSpringStage) {
        if (const HotSpringController* controller = HotSpringController::existing();
            controller && controller->hotSpringActions) {
            controller->hotSpringActions->ResetActionStat();
        }
    }
    if (isRepeatedTap(tap)) {
        return;
    }
    // A press and release exactly 50 apart are still a tap. A swipe that crosses no monster is not
    // lost: it goes on as a flight attempt or as a tap at the point of release.
    const bool isSwipe = number::toInt(Point::distance(*press, tap)) > kSwipeLength;
    if (isSwipe && cutAcross(*press, tap)) {
        return;
    }
    if (parts().flight->tryFlight(tap, isSwipe) || FlyGuide::isRunning()) {
        return;
    }
    // The order matters: something standing takes the tap before the drops and the ground beneath
    // it, and the question about cultivation comes before either drop or walk.
    if (!tapStanding(tap, event.ctrlKey) && !askToEndCultivation() && !tapDrop()) {
        tapGround(tap);
    }
}

// A tap is a repeat when it falls less than 300 milliseconds after the window began and less than
// 100 from the last accepted tap. Later taps do not extend the window: after one at 0, a near tap
// at 200 is dropped and one at 300 opens a new window. A distant tap within the window is accepted
// and becomes the new reference point.
bool MapInput::isRepeatedTap(Point tap) {
    const std::int64_t now = Clock::getInstance().now();
    if (now - tapsBeganAt_ >= kRepeatMilliseconds) {
        tapsBeganAt_ = now;
    } else if (lastTap_ && Point::distance(*lastTap_, tap) < kRepeatDistance) {
        return true;
    }
    lastTap_ = tap;
    return false;
}

/// The player's own order ends whatever was steering the role.
void MapInput::takeControl() {
    parts().walker->cancalPlayerFollow();
    MapManager::getInstance().cancelAutoPath();
    cancelAutoFindMonster();
}

bool MapInput::cutAcross(Point from, Point to) {
    // Goes from front to back and stops at the first monster on the line, so one swipe cuts one
    // monster.
    for (const Ref<IElement>& element : parts().layers->elements->frontToBack()) {
        const Ref<Monster> monster = element.as<Monster>();
        if (monster && monster->isInteractive() && monster->hitLineTest(from, to)) {
            takeControl();
            parts().targets->cancelLockTarget();
            parts().combat->cutMonster(monster);
            return true;
        }
    }
    return false;
}

bool MapInput::tapStanding(Point tap, bool withControl) {
    for (const Ref<IElement>& element : parts().layers->elements->underPointer()) {
        parts().marks->hideClickEffect();
        if (actOn(element, tap, withControl)) {
            return true;
        }
    }
    return false;
}

// True ends the tap; false lets tapStanding try the next element under the pointer. The
// cultivation question comes after the two player cases, so players can still be selected while it
// applies. Another player tapped with control held also ends the tap, though nothing is locked.
bool MapInput::actOn(const Ref<IElement>& element, Point tap, bool withControl) {
    if (element == role()) {
        parts().targets->setClickTarget(element);
    } else if (element->type() == ElementType::kPlayer) {
        if (!withControl) {
            parts().targets->lockAndShow(element);
        }
    } else if (askToEndCultivation()) {
        return true;
    } else if (const Ref<Monster> monster = element.as<Monster>()) {
        takeControl();
        parts().targets->cancelLockTarget();
        parts().combat->roleAttackMonster(monster);
    } else if (const Ref<OreBody> ore = element.as<OreBody>()) {
        parts().errands->roleCollectOreBody(ore);
    } else if (element->type() == ElementType::kJewel) {
        bus().dispatchEvent(EventName::PICKER_JEWEL, element->id());
    } else {
        return runErrandTo(element, tap);
    }
    return true;
}

bool MapInput::runErrandTo(const Ref<IElement>& element, Point tap) {
    const Ref<HotSpringLotus> lotus = element.as<HotSpringLotus>();
    if (!lotus && !RoleErrands::hasErrand(*element)) {
        return false;
    }
    takeControl();
    if (lotus) {
        parts().errands->roleGetLotus(lotus, tap);
    } else {
        parts().errands->runErrand(element);
    }
    return true;
}

bool MapInput::askToEndCultivation() {
    if (ownRecord().cultivationState() != PlayerBaseVo::kDoubleCultivation) {
        return false;
    }
    // True means that the question was put, not that it was answered: the cancelling is left to
    // the callback, and this tap does nothing more.
    Alert::show("您正在双修，要停止双修吗？", "提示", Alert::kQuestion,
                {this, [] { DoubleCultivationController::getInstance().cancelCultivation(); }});
    return true;
}

bool MapInput::tapDrop() {
    for (const Ref<IElement>& element : parts().layers->ground->frontToBack()) {
        if (isUnderPointer(*element)) {
            parts().marks->hideClickEffect();
            if (const Ref<Item> item = element.as<Item>()) {
                FloorDrops::open(*item);
                return true;
            }
        }
    }
    return false;
}

void MapInput::tapGround(Point tap) {
    if (!RoleWalker::mayWalkOrComplain()) {
        return;
    }
    cancelAutoFindMonster();
    // walkTo is also true when nobody walks, for a blocked tap or one on the role's own place, so
    // collecting stops and the event goes out in those cases too.
    if (walkTo(tap)) {
        parts().targets->setCollectState(false);
        bus().dispatchEvent(MapEvent::CLICK_SCENE, {});
    }
}

/// False when the role first has to get back onto the map, or to stand up.
bool MapInput::walkTo(Point tap) {
    const SceneParts& all = parts();
    const Ref<Player> own = role();
    const std::optional<Point> target = model().findPoint(tap);
    if (!target) {
        // This asks about the role's position, not the tap: a role that stands outside the map is
        // brought to a point at the side, and otherwise the tap gets the no-walk mark.
        const bool isOffTheMap = model().checkPixsPoint(own->position()) == TileValue::kOutside;
        if (const auto wayBack = isOffTheMap ? model().findSideCanMovePoint(tap) : std::nullopt) {
            own->moveTo(*wayBack);
            return false;
        }
        all.marks->showNoWalkEffect(tap);
        return true;
    }
    if (target == model().rolePos()) {
        return true;
    }
    if (own->pose() == PoseState::SIT) {
        all.marks->showClickEffect(tap);
        // A seated role is not sent walking here; the tap is kept in clickPosition and TO_SIT is
        // sent instead.
        all.walker->clickPosition = tap;
        scene().dispatchEvent(Scene::TO_SIT);
        return false;
    }
    if (all.targets->clickTarget().as<NPC>()) {
        all.targets->cancelClickTarget();
    }
    all.walker->roleMoveAndCancel(tap);
    all.marks->showClickEffect(tap);
    all.walker->clickPosition = tap;
    return true;
}

} // namespace korivan
