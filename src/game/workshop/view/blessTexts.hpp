/// What the two panels of the ring-bless window share.
#pragma once

#include "core/CodeText.hpp"

#include <string_view>

namespace korivan {

/// The answers to a bless and to a removal.
inline constexpr CodeText kBlessReplyTexts[] = {
    {1, "成功！"},           {0, "祈祷失败"},         {2, "物品不存在！"},    {3, "物品不属于您所有！"},
    {4, "物品位置不正确！"}, {5, "物品类型不正确！"}, {6, "物品颜色不正确"},  {7, "超过最大等级祈祷"},
    {8, "玩家铜钱不足"},     {9, "祈祷水晶不足"},     {10, "祈祷解除符不足"}, {11, "物品数量不正确"},
};

inline constexpr std::string_view kBoundMaterialWarning =
    "当前物品未被绑定，使用的材料为绑定材料，当前物品会被<font color='#FF0000'>绑定</font>";

} // namespace korivan
