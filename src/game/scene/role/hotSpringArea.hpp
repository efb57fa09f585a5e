/// The pool of the hot spring that only VIP players may enter.
#pragma once

#include "base/geometry.hpp"

namespace korivan {

/// Whether the own role may go to a scene pixel; if not, a toast says why.
bool CheckHotspringArea(Point point);

} // namespace korivan
