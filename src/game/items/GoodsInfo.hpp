/// One concrete item or stack in the bag, the task bag, the warehouse or a worn slot.
#pragma once

#include "base/Object.hpp"

#include <string>

namespace korivan {

/// The picture of an item: its own `icon`, or that of its template when the icon is 0.
std::string goodsPictureUrl(int typeId, int icon = 0);

class GoodsInfo : public Object {
public:
    /// Mount items kept in the bag lie from this cell upward and take no room.
    static constexpr int kFirstMountCell = 200;

    int id = 0;
    int typeId = 0;
    /// The cell, from 1, or the worn slot.
    int sitGrid = 0;
    int number = 0;
    // From the template.
    std::string name;
    int type = 0;
    int subtype = 0;
    int color = 0;

    int strengthen = 0;
    /// Holes opened and gems set; 0 until the detail is known.
    int holds = 0;
    int stoneNum = 0;
    /// One of `BindState`.
    int isBindable = 0;
    int icon = 0;
    /// The tooltip.
    std::string explain;

    bool takesBagCell() const;
    std::string pictureUrl() const { return goodsPictureUrl(typeId, icon); }
};

} // namespace korivan
