/// Sets the default text style of the standard controls, once at start-up.
#pragma once

namespace korivan {

class ComponentManager {
public:
    ComponentManager() = delete;

    static void init();
};

} // namespace korivan
