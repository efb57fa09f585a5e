/*
 * Makes the leave window and shows it for a dungeon, whose id is set before the window pops up.
 */
#include "game/sync/leaveWindow.hpp"

#include "game/sync/view/FBLeaveView.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {

Ref<PopContainer> makeLeaveWindow() {
    return makeScaled<FBLeaveView>();
}

void offerToLeave(PopContainer& window, int dungeonId) {
    if (auto* const leave = dynamic_cast<FBLeaveView*>(&window)) {
        leave->FB_id = dungeonId;
    }
    window.setIsPop(true);
}

} // namespace korivan
