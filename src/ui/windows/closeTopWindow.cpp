#include "ui/windows/closeTopWindow.hpp"

#include "display/events.hpp"
#include "ui/LayerManager.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {
namespace {

Ref<PopContainer> frontmostIn(const Sprite& layer) {
    for (int index = layer.numChildren() - 1; index >= 0; --index) {
        const auto window = layer.getChildAt(index).as<PopContainer>();
        if (window && window->isPop() && window->isShown() && window->closeBtn &&
            window->closeBtn->isShown()) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

bool closeTopWindow() {
    for (int which = static_cast<int>(Layer::Plot); which >= 0; --which) {
        const Ref<Sprite> layer = LayerManager::layer(static_cast<Layer>(which));
        if (const Ref<PopContainer> window = layer ? frontmostIn(*layer) : nullptr) {
            // Through the button, so that whatever a window does on closing is done.
            window->closeBtn->bubbleEvent(MouseEvent::CLICK);
            return true;
        }
    }
    return false;
}

} // namespace korivan
