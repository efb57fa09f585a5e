/// Empties containers and greys out interactive objects.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class DisplayObjectContainer;
class InteractiveObject;

class DisplayObjectManager {
public:
    DisplayObjectManager() = delete;

    static void clearChildren(const Ref<DisplayObjectContainer>& container);
    /// A disabled object is grey and takes no pointer input. Enabling removes all of its filters.
    static void setEnbled(const Ref<InteractiveObject>& object, bool enabled);
};

} // namespace korivan
