#include "core/GCUtil.hpp"

#include "display/DisplayObjectContainer.hpp"

namespace korivan::GCUtil {

void SpriteGC(const Ref<DisplayObject>& target, bool detach) {
    // The caller's reference may be one that the removals let go.
    const Ref<DisplayObject> object = target;
    if (object && detach) {
        object->removeFromParent();
    }
    if (const auto container = object.as<DisplayObjectContainer>()) {
        container->removeChildren();
    }
}

} // namespace korivan::GCUtil
