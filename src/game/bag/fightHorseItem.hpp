/// The mount item that the role rides while no mount is set to fight.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class GoodsInfo;

/// The most strengthened mount in the backpack's mount cells, the first of several equal ones; or none.
Ref<GoodsInfo> getFightHorseGoodsInfo();

} // namespace korivan
