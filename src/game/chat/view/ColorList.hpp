/// The five colours of a horn line, and the strip of swatches from which one is chosen.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class ColorList : public Sprite {
public:
    /// With the swatch's colour.
    static constexpr Event<std::uint32_t> CLICK_COLOR{"clickColor"};

    static constexpr std::uint32_t COLOR1 = 0xFFF000;
    static constexpr std::uint32_t COLOR2 = 0xFB5C00;
    static constexpr std::uint32_t COLOR3 = 0xB0B0B0;
    static constexpr std::uint32_t COLOR4 = 0x5226C5;
    static constexpr std::uint32_t COLOR5 = 0x94E34A;

    /// The code, 1 to 5, that travels on the wire. Any other colour is 1.
    static int getColorType(std::uint32_t color);
    /// The colour as hexadecimal digits. Any other code gives the first.
    static std::string dencodeColorType(int code);

    ColorList();
};

} // namespace korivan
