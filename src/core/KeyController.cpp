/*
 * Turns key events into a list of held keys, updating the list before it announces anything, so
 * that a listener asking `isDown` sees the new state.
 */
#include "core/KeyController.hpp"

#include "display/events.hpp"

#include <algorithm>

namespace korivan {

void KeyController::init(const Ref<EventDispatcher>& object) {
    clear();
    object_ = object;
    object->addEventListener(KeyboardEvent::KEY_DOWN, this, &KeyController::onKeyDown);
    object->addEventListener(KeyboardEvent::KEY_UP, this, &KeyController::onKeyUp);
}

void KeyController::stop() {
    // Empty before the first `init`, and once the object is gone, as the reference is weak.
    if (object_) {
        object_->removeEventListeners(this);
    }
}

bool KeyController::isDown(int code) const {
    return std::ranges::find(held_, code) != held_.end();
}

void KeyController::onKeyDown(const KeyboardEvent& event) {
    if (!enabled) {
        return;
    }
    // A key that is already held adds no second entry and sends no `CHANGE`, only `KEY_DOWN`.
    if (!isDown(event.keyCode)) {
        held_.push_back(event.keyCode);
        dispatchEvent(CHANGE);
    }
    dispatchEvent(KEY_DOWN);
}

void KeyController::onKeyUp(const KeyboardEvent& event) {
    if (!enabled) {
        return;
    }
    std::erase(held_, event.keyCode);
    dispatchEvent(CHANGE);
    dispatchEvent(KEY_UP);
}

} // namespace korivan
