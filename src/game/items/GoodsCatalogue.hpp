/// The item catalogue file, `goods.xmlbak`: a zlib stream of one AMF3 collection of templates by id.
#pragma once

#include "base/Ref.hpp"
#include "base/bytes.hpp"
#include "game/items/GoodsBasic.hpp"

#include <unordered_map>

namespace korivan {

using GoodsCatalogue = std::unordered_map<int, Ref<GoodsBasic>>;

/// The class alias of a template in the file.
inline constexpr const char* kGoodsBasicAlias = "GoodsBasic";

/// Whether a template has a numeric field of that name.
bool isGoodsNumberField(std::string_view name);

/// Values that are not templates are passed over. Throws `FormatError` for a damaged file.
GoodsCatalogue readGoodsCatalogue(ByteView file);

} // namespace korivan
