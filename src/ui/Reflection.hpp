/// Makes skins, pictures and clips from the symbols of the art packages, by name.
#pragma once

#include "base/Ref.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace korivan {

class Bitmap;
class BitmapData;
class DisplayObject;

/// A symbol that is known to exist.
struct SymbolClass {
    std::string name;

    Ref<DisplayObject> createInstance() const;
    Ref<BitmapData> createBitmapData() const;
};

/// A name that no loaded package defines gives none or an empty reference, never an error.
class Reflection {
public:
    Reflection() = delete;

    static std::optional<SymbolClass> getClass(std::string_view name);

    /// A button is a `SimpleButton`, a text a `TextField` and everything else a `MovieClip`. The result is
    /// also empty when the instance is not a `T`.
    template <class T = DisplayObject>
    static Ref<T> createInstance(std::string_view name) {
        return createDisplayObjectInstance(name).as<T>();
    }
    static Ref<DisplayObject> createDisplayObjectInstance(std::string_view name);
    static Ref<BitmapData> createBitmapDataInstance(std::string_view name);
    /// A snapshot of a new instance, as large as the instance.
    static Ref<Bitmap> createDisplayObjectBitmap(std::string_view name);

    /// The names of an object's class, with "." between a namespace and what it holds.
    static std::string getFullClassName(const Object& value);
    static std::string getClassName(const Object& value);
    static std::string getPackageName(const Object& value);
};

} // namespace korivan
