/// One-line ways to put a symbol, a text or a button into a window. Each gives back what it made.
#pragma once

#include "display/Sprite.hpp"
#include "display/text/TextFormat.hpp"

#include <string_view>

namespace korivan {

class CustomButton;
class CustomTextfield;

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

/// `placeText(*this, "等级：", 20, 40, {.size = 14})`: markup in a field that fits itself to it.
Ref<CustomTextfield> placeText(DisplayObjectContainer& parent, std::string_view html, double x, double y,
                               const TextFormat& format = {});
/// The same in a field of a fixed width, in which the text is aligned and wraps; it grows downwards.
Ref<CustomTextfield> placeText(DisplayObjectContainer& parent, std::string_view html, double x, double y,
                               double width, const TextFormat& format = {});

struct ButtonLook {
    int style = 24;
    int width = 83;
    int height = 36;
};

/// `placeButton(*this, "确定", 40, 200, {this, &View::confirm})`, perhaps with `{.style = 9, .width = 60}`.
Ref<CustomButton> placeButton(DisplayObjectContainer& parent, std::string_view label, double x, double y,
                              const Callback<>& onClick, const ButtonLook& look = {});

/// `onTap(skin->child("ok_btn"), {this, &View::confirm})`.
ListenerHandle onTap(const Ref<DisplayObject>& target, const Callback<>& callback);

} // namespace korivan
