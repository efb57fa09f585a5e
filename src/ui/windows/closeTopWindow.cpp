#include "ui/windows/closeTopWindow.hpp"

#include "display/events.hpp"
#include "ui/LayerManager.hpp"
#include "ui/controls/ComboBox.hpp"
#include "ui/windows/Closable.hpp"
#include "ui/windows/ExtendSprite.hpp"

namespace korivan {
namespace {

/// The close button of the front-most help panel that shows inside the object, if any.
Ref<DisplayObject> helpPanelCloseIn(const DisplayObject& object) {
    const auto* const container = dynamic_cast<const DisplayObjectContainer*>(&object);
    if (container == nullptr) {
        return {};
    }
    for (int index = container->numChildren() - 1; index >= 0; --index) {
        const Ref<DisplayObject> child = container->getChildAt(index);
        if (!child->visible()) {
            continue;
        }
        if (const auto* const panel = dynamic_cast<const ExtendSprite*>(child.get());
            panel != nullptr && panel->closeBtn && panel->closeBtn->isShown()) {
            return panel->closeBtn;
        }
        if (Ref<DisplayObject> button = helpPanelCloseIn(*child)) {
            return button;
        }
    }
    return {};
}

/// Closes the front-most thing on the layer that can be closed now: a help panel open inside it first, then
/// the thing itself through its close button, so that whatever closing does is done, or as it closes itself
/// without one.
bool closeFrontmostIn(const Sprite& layer) {
    for (int index = layer.numChildren() - 1; index >= 0; --index) {
        const Ref<DisplayObject> child = layer.getChildAt(index);
        auto* const closable = dynamic_cast<Closable*>(child.get());
        if (closable == nullptr || !child->isShown()) {
            continue;
        }
        if (const Ref<DisplayObject> help = helpPanelCloseIn(*child)) {
            help->bubbleEvent(MouseEvent::CLICK);
            return true;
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
    // An open drop-down list lies over everything, the window that holds its box included.
    if (ComboBox::closeTheOpenList()) {
        return true;
    }
    for (int which = static_cast<int>(Layer::Plot); which >= 0; --which) {
        const Ref<Sprite> layer = LayerManager::layer(static_cast<Layer>(which));
        if (layer && closeFrontmostIn(*layer)) {
            return true;
        }
    }
    return false;
}

} // namespace korivan
