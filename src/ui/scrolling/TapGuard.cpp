/*
 * Switches a content's children off once a drag passes the slop, and back on at release.
 */
#include "ui/scrolling/TapGuard.hpp"

#include <cmath>

namespace korivan {

void TapGuard::fingerMoved(const Ref<DisplayObjectContainer>& content, double distance) {
    // Children that were already off are not remembered, so release leaves them off.
    if (std::abs(distance) > kSlop && content->mouseChildren()) {
        content->setMouseChildren(false);
        muted_ = content;
    }
}

void TapGuard::release() {
    if (muted_) {
        muted_->setMouseChildren(true);
    }
    muted_ = nullptr;
}

} // namespace korivan
