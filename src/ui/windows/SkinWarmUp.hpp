/// Rasterises the skins that most windows share while the player looks round the first scene, so that the
/// first window to open does not have to.
#pragma once

#include "base/Ref.hpp"

#include <cstddef>

namespace korivan {

/// Draws one skin at a time, at the scale at which windows show it, a little apart so that no frame takes
/// much longer than usual. Their pictures keep the pixels, as they would after the first window.
class SkinWarmUp : public Object {
public:
    static void start();

private:
    void warmNext();

    std::size_t next_ = 0;
};

} // namespace korivan
