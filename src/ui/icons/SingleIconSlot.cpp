/*
 * Makes room for a new icon by pulling out, and so disposing, the one held.
 */
#include "ui/icons/SingleIconSlot.hpp"

namespace korivan {

int SingleIconSlot::putIn(const Ref<IIcon>& icon) {
    // Putting in an empty reference therefore empties the slot and gives -1.
    if (!items().empty()) {
        pullOut(0);
    }
    return IconContainerBase::putIn(icon);
}

Ref<IIcon> SingleIconSlot::pullOut(int /*index*/) {
    return IconContainerBase::pullOut(0);
}

} // namespace korivan
