/// One filled slot of the shortcut bar.
#pragma once

#include "base/Object.hpp"

#include <string>

namespace korivan {

class ShortInfoVo : public Object {
public:
    // The values of `shortType`.
    static constexpr int kItem = 1;
    static constexpr int kSkill = 2;
    static constexpr int kAction = 3;

    int shortSit = 0;
    int shortType = kItem;
    /// For an item, the bag stack that the slot uses; otherwise the same as `shortTypeID`.
    int shortID = 0;
    /// The template id, skill id or action number: what the server stores, and the key of the cool-down.
    int shortTypeID = 0;
    int goodsType = 0;
    std::string shortName;
    /// The count of the stack.
    int number = 1;
    /// The kind in `GoodsCDList`.
    int CDType = 0;
    /// The address of the icon.
    std::string pic;
};

} // namespace korivan
