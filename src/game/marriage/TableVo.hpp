/// A banquet table in the wedding scene.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class TableVo : public Object {
public:
    int id = 0;
    /// The tile.
    int x = 0;
    int y = 0;
};

} // namespace korivan
