/// Takes a display object apart before it is dropped or filled anew.
#pragma once

#include "display/DisplayObject.hpp"

namespace korivan::GCUtil {

/// Takes the target off its parent, if `detach` is set, and all its children off the target.
void SpriteGC(const Ref<DisplayObject>& target, bool detach = true);

/// The same, after unhooking pairs of an event and a listener's handle.
template <class Payload, class... More>
void SpriteGC(const Ref<DisplayObject>& target, bool detach, Event<Payload> event,
              const ListenerHandle& handle, const More&... more) {
    if (!target) {
        return;
    }
    // Detached first: a listener that is about to go still hears that.
    if (detach) {
        target->removeFromParent();
    }
    target->removeEventListener(event, handle);
    SpriteGC(target, false, more...);
}

} // namespace korivan::GCUtil
