/// The templates that a shop's list offers, as the shops' windows show them.
#pragma once

#include "base/Ref.hpp"

#include <vector>

namespace korivan {

struct GoodsBasic;
struct SCMD15013;

/// The catalogue's template of each entry, by template id; an entry that the catalogue lacks is left out.
std::vector<Ref<GoodsBasic>> shopGoodsById(const SCMD15013& reply);

} // namespace korivan
