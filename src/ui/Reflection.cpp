/*
 * Passes symbol names on to the shared symbol space and reads class names from an object's
 * run-time type. A `SymbolClass` holds just a name, so each instance it makes is looked up afresh.
 */
#include "ui/Reflection.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "display/Bitmap.hpp"
#include "display/art/SymbolSpace.hpp"

namespace korivan {

Ref<DisplayObject> SymbolClass::createInstance() const {
    return Reflection::createDisplayObjectInstance(name);
}

Ref<BitmapData> SymbolClass::createBitmapData() const {
    return Reflection::createBitmapDataInstance(name);
}

// Only checks that the name is defined; nothing is created yet.
std::optional<SymbolClass> Reflection::getClass(std::string_view name) {
    if (!SymbolSpace::getInstance().has(name)) {
        return std::nullopt;
    }
    return SymbolClass{std::string(name)};
}

Ref<DisplayObject> Reflection::createDisplayObjectInstance(std::string_view name) {
    return SymbolSpace::getInstance().createDisplayObject(name);
}

Ref<BitmapData> Reflection::createBitmapDataInstance(std::string_view name) {
    return SymbolSpace::getInstance().createBitmapData(name);
}

Ref<Bitmap> Reflection::createDisplayObjectBitmap(std::string_view name) {
    const Ref<DisplayObject> instance = createDisplayObjectInstance(name);
    if (!instance) {
        return {};
    }
    // White with zero alpha, so whatever the instance leaves uncovered stays transparent.
    constexpr std::uint32_t kClear = 0x00FFFFFF;
    // Rounded up so that a fractional edge keeps its pixel: a width of 10.2 gives 11.
    const auto picture =
        make<BitmapData>(number::ceil(instance->width()), number::ceil(instance->height()), true, kClear);
    picture->draw(*instance);
    return make<Bitmap>(picture);
}

std::string Reflection::getFullClassName(const Object& value) {
    return text::replaceAll(className(typeid(value)), "::", ".");
}

// Takes what follows the last dot: "korivan.Bitmap" gives "Bitmap", and a name without a dot is
// returned whole.
std::string Reflection::getClassName(const Object& value) {
    const std::string name = getFullClassName(value);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// The part before the last dot, so "korivan.Bitmap" gives "korivan"; a class outside any namespace
// gives an empty string.
std::string Reflection::getPackageName(const Object& value) {
    const std::string name = getFullClassName(value);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(0, dot);
}

} // namespace korivan
