/*
 * Creates library symbols inside a parent and attaches plain callbacks to clicks.
 */
#include "ui/place.hpp"

#include "ui/Reflection.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace korivan {

Ref<DisplayObject> detail::placeSymbol(DisplayObjectContainer& parent, std::string_view symbol, double x,
                                       double y, double width, double height) {
    Ref<DisplayObject> instance = Reflection::createInstance(symbol);
    // The check comes before the parent is touched, so a failed call leaves no child behind.
    if (!instance) {
        throw std::invalid_argument(fmt::format("there is no symbol \"{}\"", symbol));
    }
    if (width > 0) {
        instance->setWidth(width);
    }
    if (height > 0) {
        instance->setHeight(height);
    }
    instance->move(x, y);
    parent.addChild(instance);
    return instance;
}

ListenerHandle onTap(const Ref<DisplayObject>& target, const Callback<>& callback) {
    // The target is registered as the listener's owner too, so `removeEventListeners` called for a
    // window does not cover this listener. The lambda holds its own copy of `callback`.
    return target->addEventListener(MouseEvent::CLICK, target, [callback] { callback(); });
}

} // namespace korivan
