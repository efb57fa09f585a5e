/// The stacks that the last successful draw won.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class MultipleIconSlot;
struct SCMDSealItemData;

class SealItemsView : public PopContainer {
public:
    static constexpr int kPlaces = 50;

    SealItemsView();

    void setIsPop(bool shown) override;
    void updateItemsData(const std::vector<SCMDSealItemData>& records);

private:
    Ref<MultipleIconSlot> grid_;
};

} // namespace korivan
