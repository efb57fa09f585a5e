/// The fixture for tests of the display tree itself: a bare stage, coloured boxes and the frame's pixels.
#pragma once

#include "display/Bitmap.hpp"
#include "display/Shape.hpp"
#include "display/Sprite.hpp"
#include "display/Stage.hpp"
#include "display/render/Surface.hpp"
#include "harness/ClientTest.hpp"

namespace korivan::test {

class DisplayTest : public ClientTest {
protected:
    static constexpr std::uint32_t kRed = 0xFF0000;
    static constexpr std::uint32_t kGreen = 0x00FF00;
    static constexpr std::uint32_t kBlue = 0x0000FF;
    static constexpr std::uint32_t kWhite = 0xFFFFFF;
    static constexpr std::uint32_t kBlack = 0x000000;

    static Stage& root() { return Stage::getInstance(); }

    /// A filled box with its origin at the area's corner.
    template <class T = Sprite>
    static Ref<T> box(DisplayObjectContainer& parent, const Rect& area, std::uint32_t color = kRed,
                      const std::string& name = {}) {
        Ref<T> object = parent.add<T>();
        object->graphics().fillRect({0, 0, area.width, area.height}, color);
        object->move(area.topLeft());
        object->setName(name);
        return object;
    }

    /// The colour of a window pixel.
    static std::uint32_t pixel(int x, int y) {
        root().render();
        return root().frame().pixels()[y * root().frame().width() + x] & kWhite;
    }
};

} // namespace korivan::test
