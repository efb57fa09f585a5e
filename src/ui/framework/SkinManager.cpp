/*
 * Makes a skin by its symbol name and turns an empty result into an exception, so
 * Component::takeSkin() needs no check.
 */
#include "ui/framework/SkinManager.hpp"

#include "ui/Reflection.hpp"

#include <stdexcept>

namespace korivan::framework {

Ref<DisplayObject> SkinManager::getSkin(std::string_view name) {
    Ref<DisplayObject> skin = Reflection::createInstance(name);
    if (!skin) {
        throw std::invalid_argument("没找到皮肤" + std::string(name));
    }
    return skin;
}

} // namespace korivan::framework
