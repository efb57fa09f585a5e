#include "ui/windows/closeTopWindow.hpp"

#include "display/events.hpp"
#include "ui/LayerManager.hpp"
#include "ui/windows/Closable.hpp"

namespace korivan {
namespace {

/// The close button of the front-most thing on the layer that shows one.
Ref<DisplayObject> frontmostCloseButtonIn(const Sprite& layer) {
    for (int index = layer.numChildren() - 1; index >= 0; --index) {
        const Ref<DisplayObject> child = layer.getChildAt(index);
        const auto* closable = dynamic_cast<const Closable*>(child.get());
        if (closable == nullptr || !child->isShown()) {
            continue;
        }
        if (Ref<DisplayObject> button = closable->closeButton(); button && button->isShown()) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

bool closeTopWindow() {
    for (int which = static_cast<int>(Layer::Plot); which >= 0; --which) {
        const Ref<Sprite> layer = LayerManager::layer(static_cast<Layer>(which));
        if (const Ref<DisplayObject> button = layer ? frontmostCloseButtonIn(*layer) : nullptr) {
            // Through the button, so that whatever closing does is done.
            button->bubbleEvent(MouseEvent::CLICK);
            return true;
        }
    }
    return false;
}

} // namespace korivan
