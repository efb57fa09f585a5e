/// Something that an icon can stand for.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class BitmapData;

class IconVo : public Object {
public:
    int id = 0;
    /// The kind of icon.
    int type = 0;
    Ref<BitmapData> bitmapData;
};

} // namespace korivan
