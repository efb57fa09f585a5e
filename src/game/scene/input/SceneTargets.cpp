/*
 * Keeps two references to scene elements, the clicked one and the hovered one, and keeps selection
 * marks, glow, collect bar and cursor in step with them. A new click target first sends the old
 * one through cancelClickTarget; the lock is only a flag on the click target and falls with it.
 * Hovering starts with roll events from two layers, which set a flag that updateHover reads before
 * it looks under the pointer. Elements that die or go are let go through forget and forgetAll.
 */
#include "game/scene/input/SceneTargets.hpp"

#include "core/GameDispatcher.hpp"
#include "core/KeyController.hpp"
#include "display/events.hpp"
#include "game/actors/Monster.hpp"
#include "game/hud/events.hpp"
#include "game/scene/MouseCursor.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/scene/monsterKinds.hpp"
#include "game/scene/world/SceneLayers.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/sync/events.hpp"

#include <utility>

namespace korivan {
namespace {

constexpr int kPlainGlow = 0;
constexpr int kEnemyGlow = 1;
constexpr int kFriendGlow = 2;

// The skill decides before the element does: while an enemy skill is current, whatever is hovered
// gets the enemy glow, even an NPC. A friend skill lights players only; the rest stay plain.
int glowFor(const IElement& element) {
    const Ref<SkillVo> skill = SkillManager::getInstance().currentSkill();
    if (skill && skill->obj == SkillVo::kOnEnemy) {
        return kEnemyGlow;
    }
    const bool isAimedAtFriend = skill && skill->obj == SkillVo::kOnFriend;
    return isAimedAtFriend && element.type() == ElementType::kPlayer ? kFriendGlow : kPlainGlow;
}

// An empty result means that setMoveElement leaves the cursor alone. isGathered excludes the
// goddess, so she falls through to her own test.
std::optional<std::string_view> cursorOver(const MonsterVo& monster) {
    if (MonsterKind::isGathered(monster)) {
        return MouseCursor::COLLECT;
    }
    if (monster.bigType == MonsterKind::kGoddess) {
        return MouseCursor::PET_CATCH;
    }
    return monster.isSelectable() ? std::optional(MouseCursor::FIGHT) : std::nullopt;
}

std::optional<std::string_view> cursorOver(const Ref<IElement>& element) {
    if (const Ref<Monster> monster = element.as<Monster>()) {
        return cursorOver(*monster->monsterVo);
    }
    const std::string_view type = element->type();
    if (type == ElementType::kNpc) {
        return MouseCursor::TALK;
    }
    // Another player counts as something to fight only while the control key is held; without it
    // the result is empty.
    if (type == ElementType::kJewel ||
        (type == ElementType::kPlayer && KeyController::getControl().isDown(CustomKey::CONTROL))) {
        return MouseCursor::FIGHT;
    }
    if (type == ElementType::kFlag || type == ElementType::kFlagReceiver ||
        type == ElementType::kDroppedFlag) {
        return MouseCursor::COLLECT;
    }
    return std::nullopt;
}

} // namespace

void SceneTargets::init() {
    for (const Ref<ElementLayer>& layer : {parts().layers->ground, parts().layers->elements}) {
        // A finger does not hover: the glow and the cursor would stay where it was lifted.
        layer->addEventListener(MouseEvent::ROLL_OVER, this,
                                [this](const MouseEvent& event) { isPointerOverElements_ = !event.isTouch; });
        layer->addEventListener(MouseEvent::ROLL_OUT, this, &SceneTargets::onRollOut);
    }
}

void SceneTargets::setClickTarget(const Ref<IElement>& element) {
    // Choosing the same element again changes nothing: its lock stays, its bar is not touched and
    // no CANCEL_ELEMENT goes out.
    if (!element || element == clickTarget_) {
        return;
    }
    cancelClickTarget();
    clickTarget_ = element;
    element->setSelect(true);
    setCollectState(true);
}

void SceneTargets::cancelClickTarget() {
    // The local reference keeps the element at hand after the reset. The collect state has to be
    // switched off before that reset, because setCollectState reads clickTarget_.
    const Ref<IElement> target = clickTarget_;
    if (!target) {
        return;
    }
    setCollectState(false);
    target->setSelect(false);
    clickTarget_.reset();
    isLocked_ = false;
    scene().dispatchEvent(MapEvent::CANCEL_ELEMENT, {});
}

void SceneTargets::setLockTarget(const Ref<IElement>& element) {
    if (element) {
        setClickTarget(element);
        // Set after setClickTarget, which clears the flag when it drops an earlier target.
        isLocked_ = true;
    }
}

void SceneTargets::lockAndShow(const Ref<IElement>& fighter) {
    if (const Ref<Monster> monster = fighter.as<Monster>()) {
        setLockTarget(monster);
        if (!MonsterKind::isGathered(*monster->monsterVo)) {
            bus().dispatchEvent(EventName::SHOW_MONSTER_PANEL, monster->id());
        }
    } else {
        SkillManager::getInstance().setCurrentSkillId(0);
        setLockTarget(fighter);
        bus().dispatchEvent(EventName::SHOW_PLAYER_PANEL, fighter->id());
    }
}

void SceneTargets::setCollectState(bool on) {
    const Ref<Monster> monster = clickTarget_.as<Monster>();
    if (!monster || !monster->isCollectable()) {
        return;
    }
    // Only a gathering in progress has to be broken off; otherwise hiding just turns the bar off
    // below.
    if (!on && monster->getIsCollecting()) {
        bus().dispatchEvent(EventName::HIDE_COLLECT_BAR, monster->id());
        monster->collect(0);
    }
    monster->setCollectBar(on);
}

void SceneTargets::updateHover() {
    if (!isPointerOverElements_) {
        return;
    }
    // The hover is rebuilt on each call, so a change of skill or of the control key shows even if
    // the pointer rests. The elements layer is asked first and wins over the ground.
    clearHover();
    for (const Ref<ElementLayer>& layer : {parts().layers->elements, parts().layers->ground}) {
        if (const std::vector<Ref<IElement>> hit = layer->underPointer(); !hit.empty()) {
            setMoveElement(hit.front());
            return;
        }
    }
}

void SceneTargets::onRollOut() {
    isPointerOverElements_ = false;
    clearHover();
}

void SceneTargets::clearHover() {
    // The member is emptied before the element is touched. With nothing hovered the cursor keeps
    // its state.
    if (const Ref<IElement> element = std::exchange(hovered_, nullptr)) {
        element->setGlow(false);
        const bool isFlightArmed = SkillManager::getInstance().canFly();
        MouseCursor::getInstance().setState(isFlightArmed ? MouseCursor::Fly : MouseCursor::NORMAL);
    }
}

void SceneTargets::setMoveElement(const Ref<IElement>& element) {
    hovered_ = element;
    element->setGlow(true, glowFor(*element));
    if (const auto cursor = cursorOver(element)) {
        MouseCursor::getInstance().setState(*cursor);
    }
}

void SceneTargets::forget(const IElement& element) {
    // One element can be both hovered and clicked, so both are checked.
    if (hovered_ == &element) {
        clearHover();
    }
    if (clickTarget_ == &element) {
        cancelClickTarget();
    }
}

void SceneTargets::forgetAll() {
    clearHover();
    if (const Ref<IElement> target = std::exchange(clickTarget_, nullptr)) {
        target->setSelect(false);
    }
    isLocked_ = false;
}

} // namespace korivan
