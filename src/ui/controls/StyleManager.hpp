/// The named styles of the standard controls, and the registry of their application-wide defaults.
#pragma once

#include "base/Instances.hpp"
#include "display/text/TextFormat.hpp"

#include <map>
#include <string>
#include <variant>

namespace korivan {

class DisplayObject;

/// A skin or icon (the name of an art symbol, or a ready object), an inset, or a text format.
using StyleValue = std::variant<std::string, Ref<DisplayObject>, double, TextFormat>;
using StyleTable = std::map<std::string, StyleValue, std::less<>>;

/// A style set here holds for every control drawn from then on that does not set it itself.
class StyleManager : public Object, public Single<StyleManager> {
public:
    void setStyle(std::string name, StyleValue value) {
        styles_.insert_or_assign(std::move(name), std::move(value));
    }
    const StyleTable& styles() const { return styles_; }

private:
    StyleTable styles_;
};

} // namespace korivan
