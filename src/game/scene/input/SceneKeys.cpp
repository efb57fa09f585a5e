/*
 * Lets the keyboard steer the own role: arrow keys walk, and single keys use a skill, pick up a
 * crystal or lock a target. Arrow movement comes from KeyController's change event and goes
 * through keycontrolMove to controlMove; the other keys come from the stage's key-down event.
 * Target cycling keeps its state between presses: a queue of weak references in nextTargets_ and
 * the time it was built in listedAt_.
 */
#include "game/scene/input/SceneKeys.hpp"

#include "core/GameDispatcher.hpp"
#include "core/KeyController.hpp"
#include "display/Stage.hpp"
#include "display/events.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/JewelElement.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/Player.hpp"
#include "game/map/MapManager.hpp"
#include "game/map/SceneManager.hpp"
#include "game/marriage/MarryShow.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/input/SceneTargets.hpp"
#include "game/scene/lookups.hpp"
#include "game/scene/role/RoleErrands.hpp"
#include "game/scene/role/RoleWalker.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/scene/world/SceneObjects.hpp"
#include "game/sync/events.hpp"
#include "platform/Clock.hpp"
#include "ui/windows/PopUpManager.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

/// How far ahead of the role an arrow key aims.
constexpr Point kStride{120, 100};
constexpr int kCycleDebounce = 200;
constexpr int kCycleListLifetime = 10'000;
constexpr int kGuildPkMode = 3;

// Two opposite keys held together cancel out to 0. Right and up together give 1 and -1, hence an
// offset of (120, -100).
double heldDirection(int towardLess, int towardMore) {
    const KeyController& keys = KeyController::getControl();
    return (keys.isDown(towardMore) ? 1 : 0) - (keys.isDown(towardLess) ? 1 : 0);
}

} // namespace

void SceneKeys::init() {
    Stage::getInstance().addEventListener(KeyboardEvent::KEY_DOWN, this, &SceneKeys::onKeyDown);
    KeyController::getControl().addEventListener(KeyController::CHANGE, this, &SceneKeys::keycontrolMove);
    // The releases of keys that are held now will go elsewhere.
    scene().addEventListener(FocusEvent::FOCUS_OUT, this, [] { KeyController::getControl().clear(); });
}

void SceneKeys::onKeyDown(const KeyboardEvent& event) {
    const bool isTyping = static_cast<bool>(Stage::getInstance().focus().as<TextField>());
    // A letter typed into a text field or a key pressed under a modal window must not act on the
    // scene.
    if (!keyBoardEnable || !scene().isOnStage() || isTyping || PopUpManager::hasModal()) {
        return;
    }
    if (event.keyCode == CustomKey::A) {
        parts().errands->pressSportSkill();
    } else if (event.keyCode == KeyCode::SPACE) {
        pickNearestCrystal();
    } else if (event.keyCode == CustomKey::FINDMONSTERKEY) {
        lockNextTarget();
    }
}

void SceneKeys::pickNearestCrystal() {
    const Ref<Player> own = role();
    if (const auto crystal = own ? nearestTo(own->position(), parts().objects->jewels()) : nullptr) {
        bus().dispatchEvent(EventName::PICKER_JEWEL, crystal->id());
    }
}

void SceneKeys::lockNextTarget() {
    const Ref<Player> own = role();
    if (!own || own->pose() == PoseState::DEAD) {
        return;
    }
    // Automatic steering stops here, before the time check, so even a press that is ignored as too
    // early ends it.
    TaskDataModel::getInstance().setFindMonster(std::nullopt);
    MapManager::getInstance().cancelAutoPath();
    const std::int64_t now = Clock::getInstance().now();
    // The 200 milliseconds count from the last listing, not from the last press.
    if (listedAt_ && now - *listedAt_ < kCycleDebounce) {
        return;
    }
    dropDepartedTargets();
    // Each press takes the front of the queue, which was sorted nearest first. An empty queue, or
    // one older than ten seconds, is listed anew, so the cycle starts over at the nearest.
    if (nextTargets_.empty() || now - listedAt_.value_or(0) > kCycleListLifetime) {
        listedAt_ = now;
        listTargets(*own);
    }
    if (!nextTargets_.empty()) {
        const Ref<LiveThing> target = nextTargets_.front().lock();
        nextTargets_.pop_front();
        parts().walker->cancalPlayerFollow();
        parts().targets->lockAndShow(target);
    }
}

void SceneKeys::dropDepartedTargets() {
    std::erase_if(nextTargets_,
                  [](const Weak<LiveThing>& target) { return !target || target->isDisposed(); });
}

void SceneKeys::listTargets(const Player& own) {
    nextTargets_.clear();
    for (const auto& [id, monster] : parts().actors->monsters()) {
        if (monster->monsterVo->isSelectable() && model().checkInScreen(monster->x(), monster->y())) {
            nextTargets_.emplace_back(monster);
        }
    }
    for (const auto& [id, player] : parts().actors->players()) {
        const bool isSpared =
            ownRecord().pkmode == kGuildPkMode && player->playerVo->bangID == ownRecord().bangID;
        if (player != &own && !isSpared && model().checkInScreen(player->x(), player->y())) {
            nextTargets_.emplace_back(player);
        }
    }
    // Distance is the sum of both axes, with no square root: 30 across and 40 down counts as 70.
    // At equal distance the stable sort keeps monsters ahead of players, as they were listed
    // first.
    std::ranges::stable_sort(nextTargets_, {}, [&own](const Weak<LiveThing>& target) {
        return std::abs(target->x() - own.x()) + std::abs(target->y() - own.y());
    });
}

void SceneKeys::keycontrolMove() {
    if (const MarryShow* const wedding = MarryShow::existing(); wedding != nullptr && wedding->marrying) {
        return;
    }
    if (RoleWalker::isRoleCanMove()) {
        controlMove({kStride.x * heldDirection(CustomKey::LEFT, CustomKey::RIGHT),
                     kStride.y * heldDirection(CustomKey::UP, CustomKey::DOWN)});
    }
}

void SceneKeys::controlMove(Point offset) {
    const Ref<Player> own = role();
    // With no arrow held the offset is zero, and returning here keeps a mere key release from
    // ending the following.
    if (!own || offset == Point()) {
        return;
    }
    parts().walker->cancalPlayerFollow();
    TaskDataModel::getInstance().setFindMonster(std::nullopt);
    parts().walker->roleMove(own->position() + offset);
}

// Unlike controlMove, this first checks that findPoint accepts the destination, and leaves
// following and the monster search untouched when it does not.
void SceneKeys::controlMove2(Point offset) {
    const Ref<Player> own = role();
    if (own && model().findPoint(own->position() + offset)) {
        controlMove(offset);
    }
}

} // namespace korivan
