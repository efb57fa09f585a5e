/// The slot for the stone of a reward refresh. What it holds is greyed out in the bag and in the stone list.
#pragma once

#include "ui/icons/SingleIconSlot.hpp"

namespace korivan {

class StoreItem : public SingleIconSlot {
public:
    StoreItem();

    /// The bag item in the slot, or 0.
    int itemId() const { return itemId_; }

private:
    void onPutIn(const IconContainerEvent& event);
    void onPullOut();

    int itemId_ = 0;
};

} // namespace korivan
