/// The pager of the seal warehouse, which fills its grid with the stacks of the page.
#pragma once

#include "game/sealing/records.hpp"
#include "ui/navigation/PagingListComponent.hpp"

#include <vector>

namespace korivan {

class SealWarehouse;

class SealPagingComponent : public PagingListComponent {
public:
    SealPagingComponent(const Ref<SealWarehouse>& grid, int pageSize);

    /// Goes to page 1 and counts the pages anew.
    void setEntries(std::vector<SCMDSealItemData> entries);
    /// The stack has gone; the page count stays until the next refill.
    void forget(int itemId);

protected:
    void fill() override;

private:
    Ref<SealWarehouse> grid_;
    std::vector<SCMDSealItemData> entries_;
};

} // namespace korivan
