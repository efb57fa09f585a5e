#include "ui/windows/PopManage.hpp"

#include "display/Stage.hpp"
#include "ui/windows/PopContainer.hpp"

#include <algorithm>

namespace korivan {
namespace {

/// Whether the pointer, the mouse or the finger's last touch, lies on it and on nothing in front of it.
bool isUnderPointer(DisplayObject& object) {
    Stage& stage = Stage::getInstance();
    if (!stage.hasPointer()) {
        return false;
    }
    const Ref<InteractiveObject> under = stage.targetAt(stage.pointer());
    DisplayObjectContainer* const container = object.asContainer();
    return under.get() == &object || (container != nullptr && container->contains(under));
}

} // namespace

void PopManage::guardPlaceOf(DisplayObject& going, bool wherever) {
    // A window, board, menu or question that goes by itself, as a reply, a timer or another window's opening
    // takes it away, may go from under a finger that was on its way to it: that press, on its place, was
    // meant for it and not for what it uncovers, and goes to nobody. What the player closed with a tap or a
    // key was not on the way, and neither was what lay off the pointer, the mouse or the finger's last touch,
    // but for a question: a mouse that jumps to its button, or a finger, comes down on it from elsewhere.
    Stage& stage = Stage::getInstance();
    if (!stage.isAnsweringPlayer() && (wherever || isUnderPointer(going))) {
        stage.guardPresses(going, PopManage::kReachMilliseconds, false);
    }
}

void PopManage::popUp(const Ref<PopContainer>& window) {
    if (!isPop(window)) {
        ++openings_;
    }
    const Ref<Sprite> layer = layerOf(window);
    const auto place = [&](const Ref<DisplayObject>& object) {
        const int front = window->keptInFront() ? -1 : frontCardIndex(*layer);
        if (front < 0) {
            layer->addChild(object);
            return;
        }
        if (object->parent().get() == layer.get() && layer->getChildIndex(object) < front) {
            return;
        }
        layer->removeChild(object);
        layer->addChildAt(object, frontCardIndex(*layer));
    };
    if (window->modeWindow && window->modeSprite) {
        place(window->modeSprite);
    }
    place(window);
    record(window);
}

int PopManage::frontCardIndex(const Sprite& layer) const {
    for (int index = 0; index < layer.numChildren(); ++index) {
        const Ref<DisplayObject> child = layer.getChildAt(index);
        const auto card = child.as<PopContainer>();
        if (card && card->keptInFront() && card->isPop()) {
            return card->modeSprite && card->modeSprite->parent() == &layer
                       ? layer.getChildIndex(card->modeSprite)
                       : index;
        }
    }
    return -1;
}

void PopManage::popBack(const Ref<PopContainer>& window) {
    if (isPop(window)) {
        layerOf(window)->removeChild(window->modeSprite);
        removeContainer(window);
    }
}

bool PopManage::isPop(const Ref<DisplayObject>& window) const {
    return window && window->parent() == layerOf(window);
}

bool PopManage::hasOpenWindow() const {
    return std::ranges::any_of(popUpContainerDic_, [](const Weak<DisplayObject>& entry) {
        const auto window = entry.lock().as<PopContainer>();
        return window && window->isPop();
    });
}

void PopManage::swapTop(const Ref<DisplayObject>& window) {
    layerOf(window)->addChild(window);
}

void PopManage::addContainer(const Ref<DisplayObject>& object) {
    if (!isPop(object)) {
        record(object);
        layer->addChild(object);
    }
}

void PopManage::removeContainer(const Ref<DisplayObject>& object) {
    if (isPop(object)) {
        guardPlaceOf(*object);
        std::erase(popUpContainerDic_, object.get());
        object->removeFromParent();
    }
}

Ref<Sprite> PopManage::layerOf(const Ref<DisplayObject>& object) const {
    const auto window = object.as<PopContainer>();
    const Ref<Sprite> own = window ? window->ownLayer() : nullptr;
    return own ? own : layer;
}

void PopManage::record(const Ref<DisplayObject>& object) {
    std::erase_if(popUpContainerDic_, [&](const auto& entry) { return !entry || entry == object.get(); });
    popUpContainerDic_.emplace_back(object);
}

void PopManage::closeWithWindows(const Callback<>& close) {
    std::erase_if(closers_, [&](const Callback<>& each) { return !each || each == close; });
    closers_.push_back(close);
}

void PopManage::removeAllContainer() {
    closeAllBut(SparedBy::All);
}

void PopManage::removeAllLeftBag() {
    closeAllBut(SparedBy::LeftBag);
}

void PopManage::removeAllLeftHangSkill() {
    closeAllBut(SparedBy::LeftHangSkill);
}

void PopManage::removeAllLeftArenaRanking() {
    closeAllBut(SparedBy::LeftArenaRanking);
}

void PopManage::closeAllBut(SparedBy spared) {
    // Each window that is hidden leaves the registry, so the walk goes over a copy.
    for (const Weak<DisplayObject>& entry : std::vector(popUpContainerDic_)) {
        const auto window = entry.lock().as<PopContainer>();
        if (window && window->isPop() && window->sparedBy() != SparedBy::All &&
            window->sparedBy() != spared) {
            window->setIsPop(false);
        }
    }
    std::erase_if(closers_, [](const Callback<>& each) { return !each; });
    for (const Callback<>& close : std::vector(closers_)) {
        close();
    }
}

} // namespace korivan
