/*
 * A preview grid that attaches a rollover listener to each icon put in, so that a tooltip is
 * loaded when the pointer asks for it.
 */
#include "game/sealing/view/SealPreviewItems.hpp"

#include "game/sealing/SealController.hpp"
#include "game/sealing/view/sealIcons.hpp"
#include "ui/icons/icons.hpp"

namespace korivan {

SealPreviewItems::SealPreviewItems() : MultipleIconSlot("sealPreviewItems", {}, 3, 3, 5, 5, false) {
    setOffset(0, 0);
    setDraggable(false);
}

int SealPreviewItems::putIn(const Ref<IIcon>& icon) {
    const int index = MultipleIconSlot::putIn(icon);
    icon->addEventListener(MouseEvent::ROLL_OVER, this, [](const MouseEvent& event) {
        // The loading text marks a tooltip still to be fetched; an icon with another text asks for
        // nothing.
        if (auto* const item = event.currentTargetAs<IItemIcon>(); item && item->tips() == kLoadingTips) {
            SealController::getInstance().loadBasicTips(Ref<IItemIcon>(item));
        }
    });
    return index;
}

} // namespace korivan
