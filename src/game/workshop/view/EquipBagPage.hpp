/// The pager of the fusion weapon list, 25 weapons to a page.
#pragma once

#include "ui/navigation/CustomPages.hpp"
#include "ui/navigation/paging.hpp"

namespace korivan {

class EquipBagPage : public CustomPages {
public:
    static constexpr int kPageSize = 25;

    /// Back to page 1 of as many pages as the weapons fill; no weapons make no page.
    void setDataProvider(int count) { update(count == 0 ? 0 : pageCount(count, kPageSize), 1); }
};

} // namespace korivan
