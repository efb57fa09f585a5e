/*
 * Plays the flight animation on the top layer and, in guide mode, locks the stage around it.
 * `show` starts it and `removeQingGong` ends it; between the two, `findVO` can hold a walk target,
 * which is sent out as an event once the guide is over. Without guide mode the ending only removes
 * the animation and leaves `findVO` alone.
 */
#include "game/scene/FlyGuide.hpp"

#include "core/GameDispatcher.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/quests/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/LockStage.hpp"
#include "net/CustomSocket.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"

#include <utility>

namespace korivan {
namespace {

constexpr int kToggleSit = 13015;
constexpr int kFrameDelay = 60;
/// On the design screen.
constexpr double kShiftRight = 105;
constexpr double kTop = 260;

} // namespace

bool FlyGuide::isRunning() {
    const FlyGuide* const guide = existing();
    return guide != nullptr && guide->isGuide();
}

void FlyGuide::show(bool guide) {
    if (DailyTaskController* daily = DailyTaskController::existing()) {
        daily->hideDailyTaskView();
    }
    // While the animation is on screen a further call leaves it and the current mode as they are.
    if (animation_ && animation_->parent()) {
        return;
    }
    isGuide_ = guide;
    showAnimation();
    if (guide) {
        // A lock without a direction takes away whatever the guide arrow pointed at.
        LockStage::lockDisplay(animation_, 0);
    }
    if (ownRole().isSit()) {
        CustomSocket::getInstance().sendMessage(kToggleSit);
    }
}

void FlyGuide::showAnimation() {
    if (!animation_) {
        animation_ = make<BitmapMovieClip>();
        animation_->setSource(Reflection::createInstance("QinggongMc"));
        animation_->setDelay(kFrameDelay);
    }
    const double width = StageProxy::width();
    // The offsets scale with the stage: at twice the design width, 105 becomes 210.
    animation_->move((width - animation_->width() / 2) / 2 + kShiftRight * width / AssetManagement::pw,
                     kTop * StageProxy::height() / AssetManagement::pH);
    LayerManager::topLayer()->addChild(animation_);
    animation_->gotoAndPlay(1);
}

void FlyGuide::removeQingGong() {
    if (!animation_) {
        return;
    }
    animation_->removeFromParent();
    std::exchange(animation_, nullptr)->dispose();
    // The flag and `findVO` are emptied before the event goes out, so a listener already finds the
    // guide finished and the target is sent just once.
    if (std::exchange(isGuide_, false)) {
        LockStage::delLock();
        if (const std::optional<FindVo> target = std::exchange(findVO, std::nullopt)) {
            GameDispatcher::getInstance().dispatchEvent(EventName::FIND_ELEMENT, *target);
        }
    }
}

} // namespace korivan
