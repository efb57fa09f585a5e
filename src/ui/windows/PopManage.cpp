#include "ui/windows/PopManage.hpp"

#include "display/FocusTakenByPress.hpp"
#include "display/Stage.hpp"
#include "display/events.hpp"
#include "display/text/TextField.hpp"
#include "platform/Loop.hpp"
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

/// Whether the keys go to a field that the player types into, rather than to the game.
bool isTypedInto(const Ref<InteractiveObject>& focus) {
    const auto field = focus.as<TextField>();
    return field && field->isEditable() && field->isShown();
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

void PopManage::init() {
    // Whatever comes onto the window layer, by this manager or by itself as a full-screen view does.
    layer->addEventListener(DisplayObject::ADDED, this, [this](const HierarchyEvent& event) {
        if (auto* const window = dynamic_cast<DisplayObject*>(event.target());
            window && window->parent().get() == layer.get()) {
            noteKeysTakenFor(window);
        }
    });
    layer->addEventListener(DisplayObject::REMOVED, this, [this](const HierarchyEvent& event) {
        auto* const window = dynamic_cast<DisplayObject*>(event.target());
        if (window && window->parent().get() == layer.get() &&
            std::ranges::any_of(keysTaken_, [&](const KeysTaken& each) { return each.window == window; })) {
            // Looked at once the layer has settled: a window put back in front goes and comes at once, and
            // what a full-screen view hid shows again only after it has gone.
            Loop::getInstance().delay(0, {this, &PopManage::giveKeysBack});
        }
    });
}

void PopManage::noteKeysTakenFor(const Ref<DisplayObject>& window) {
    // The player who taps a button of the HUD between two words typed into the chat has the caret back
    // where it was once the window that the button opened is closed, as after a notice answered.
    std::erase_if(keysTaken_,
                  [&](const KeysTaken& each) { return !each.window || each.window == window.get(); });
    const Stage& stage = Stage::getInstance();
    if (const Ref<InteractiveObject> field = FocusTakenByPress::getInstance().field.lock();
        field && stage.isAnsweringPlayer() && !isTypedInto(stage.focus())) {
        keysTaken_.push_back({window, field});
    }
}

void PopManage::giveKeysBack() {
    Stage& stage = Stage::getInstance();
    for (auto entry = keysTaken_.begin(); entry != keysTaken_.end();) {
        const Ref<DisplayObject> window = entry->window.lock();
        if (window && window->parent().get() == layer.get()) {
            ++entry;
            continue;
        }
        const Ref<InteractiveObject> field = entry->field.lock();
        entry = keysTaken_.erase(entry);
        if (field && field->isShown() && !isTypedInto(stage.focus())) {
            stage.setFocus(field);
        }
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
