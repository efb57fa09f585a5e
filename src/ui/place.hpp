/// One-line ways to put a symbol or a widget into a window. For texts see `addLabel`, for buttons
/// `addButton`.
#pragma once

#include "display/Sprite.hpp"

#include <string_view>

namespace korivan {

namespace detail {
Ref<DisplayObject> placeSymbol(DisplayObjectContainer& parent, std::string_view symbol, double x, double y,
                               double width, double height);
} // namespace detail

/// `placeSymbol(*this, "commonBg1", 10, 20, 300, 200)`. A size of 0 keeps the symbol's own. Throws, naming
/// the symbol, when there is none.
template <class T = DisplayObject>
Ref<T> placeSymbol(DisplayObjectContainer& parent, std::string_view symbol, double x = 0, double y = 0,
                   double width = 0, double height = 0) {
    return detail::placeSymbol(parent, symbol, x, y, width, height).as<T>();
}

/// `place<CustomPages>(*this, 120, 380)`: makes any display object and puts it there.
template <class T, class... Args>
Ref<T> place(DisplayObjectContainer& parent, double x, double y, Args&&... args) {
    Ref<T> object = parent.add<T>(static_cast<Args&&>(args)...);
    object->move(x, y);
    return object;
}

/// `onTap(skin->child("ok_btn"), {this, &View::confirm})`.
ListenerHandle onTap(const Ref<DisplayObject>& target, const Callback<>& callback);

} // namespace korivan
