/// The panels of the workshop's tabs that have no operation of their own yet: the base panel of their
/// category, which lists what the operation may take.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class BaseBuild;

Ref<BaseBuild> listingPanel(int category, int itemType);

} // namespace korivan
