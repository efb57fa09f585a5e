/// Makes the skins of the framework's components.
#pragma once

#include "display/DisplayObject.hpp"

#include <string_view>

namespace korivan::framework {

class SkinManager {
public:
    SkinManager() = delete;

    /// Throws `std::invalid_argument` for a symbol that does not exist.
    static Ref<DisplayObject> getSkin(std::string_view name);
};

} // namespace korivan::framework
