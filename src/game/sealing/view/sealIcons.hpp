/// The item icons of the sealing windows.
#pragma once

#include "base/Ref.hpp"

#include <string>

namespace korivan {

class ItemIcon;
struct SCMDSealItemData;

/// What an item's tooltip says until its details are there.
inline constexpr const char* kLoadingTips = "资料加载中";

/// A catalogue item without a count, whose tooltip is loaded on first touch.
Ref<ItemIcon> makePreviewIcon(int typeId);
/// A placeholder of no item id, with the picture of `typeId` and a tooltip of its own.
Ref<ItemIcon> makePlaceholderIcon(int typeId, const std::string& tips);
/// A stack of the warehouse or of a draw's winnings.
Ref<ItemIcon> makeStackIcon(const SCMDSealItemData& stack);

} // namespace korivan
