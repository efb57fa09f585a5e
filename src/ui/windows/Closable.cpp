/*
 * Marks an interactive button to leave focus alone before storing it; null simply clears the
 * stored one.
 */
#include "ui/windows/Closable.hpp"

#include "display/InteractiveObject.hpp"

namespace korivan {

void Closable::setCloseButton(Ref<DisplayObject> button) {
    if (InteractiveObject* const interactive = button ? button->asInteractive() : nullptr) {
        interactive->setLeavesFocus(true);
    }
    closeButton_ = std::move(button);
}

} // namespace korivan
