/// A window's request that one of its buttons draw the eye.
#pragma once

#include "base/Ref.hpp"

#include <cstdint>

namespace korivan {

class DisplayObject;

/// The game's look has no such glow, so a request changes nothing. The calls mark where one would show.
class FlashEffect {
public:
    void beginGlow(const Ref<DisplayObject>& /*target*/, bool /*flag*/ = false, int /*count*/ = 0,
                   std::uint32_t /*color*/ = 0xFF00FF, int /*width*/ = 42, int /*interval*/ = 21) {}
    void endGlow() {}
    bool isGlowing() const { return false; }
};

} // namespace korivan
