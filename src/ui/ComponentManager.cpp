/*
 * Registers Arial at size 12 as both the normal and the disabled text format of the controls.
 */
#include "ui/ComponentManager.hpp"

#include "ui/controls/StyleManager.hpp"

namespace korivan {

void ComponentManager::init() {
    const TextFormat format{.font = "Arial", .size = 12};
    StyleManager::getInstance().setStyle("textFormat", format);
    StyleManager::getInstance().setStyle("disabledTextFormat", format);
}

} // namespace korivan
