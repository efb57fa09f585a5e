#include "ui/windows/closeTopWindow.hpp"

#include "display/events.hpp"
#include "ui/LayerManager.hpp"
#include "ui/windows/Closable.hpp"

namespace korivan {
namespace {

/// Closes the front-most thing on the layer that can be closed now: through its close button, so that
/// whatever closing does is done, or as it closes itself without one.
bool closeFrontmostIn(const Sprite& layer) {
    for (int index = layer.numChildren() - 1; index >= 0; --index) {
        const Ref<DisplayObject> child = layer.getChildAt(index);
        auto* const closable = dynamic_cast<Closable*>(child.get());
        if (closable == nullptr || !child->isShown()) {
            continue;
        }
        if (const Ref<DisplayObject> button = closable->closeButton(); button && button->isShown()) {
            button->bubbleEvent(MouseEvent::CLICK);
            return true;
        }
        if (closable->closeOnEscape()) {
            return true;
        }
    }
    return false;
}

} // namespace

bool closeTopWindow() {
    for (int which = static_cast<int>(Layer::Plot); which >= 0; --which) {
        const Ref<Sprite> layer = LayerManager::layer(static_cast<Layer>(which));
        if (layer && closeFrontmostIn(*layer)) {
            return true;
        }
    }
    return false;
}

} // namespace korivan
