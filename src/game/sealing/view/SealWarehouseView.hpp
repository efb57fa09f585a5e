/// The seal warehouse: its stacks fifty to a page, by category, to move into the bag or drop.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class CustomTabBar;
class SealPagingComponent;
class SealWarehouse;
struct SCMDSealItemData;

class SealWarehouseView : public PopContainer {
public:
    static constexpr int kPageSize = 50;

    /// The tabs.
    enum Category { ALL, ENHANCE_GEMS, GLYPHS, GEMS, MEDICAMENTS, EQUIPMENTS };

    SealWarehouseView();

    void setIsPop(bool shown) override;
    /// The stacks of the warehouse, sorted; shows page 1 of the selected category.
    void updateSealWarehouseData(const std::vector<SCMDSealItemData>& list);
    /// A move of the stack to the bag succeeded.
    void removeItem(int itemId);
    /// A move of the stack to the bag was refused.
    void resetItemState(int itemId);

    /// Whether a stack of the template shows under the tab.
    static bool belongsTo(int typeId, int category);

private:
    void refill();
    void forget(int itemId);

    Ref<CustomTabBar> tabs_;
    Ref<SealWarehouse> grid_;
    Ref<SealPagingComponent> pager_;
    std::vector<SCMDSealItemData> items_;
};

} // namespace korivan
