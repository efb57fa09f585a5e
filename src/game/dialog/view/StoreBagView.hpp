/// The enchant stones of the bag, beside the reward refresh, to be dragged into its slot.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <set>

namespace korivan {

class CustomPages;
class IconContainerBase;

class StoreBagView : public PopContainer {
public:
    StoreBagView();

    void setIsPop(bool shown) override;

private:
    void refill();
    void showPage();
    void setLocked(int itemId, bool isLocked);
    void showLocks();
    void onPress(const MouseEvent& event);
    void onRelease(const MouseEvent& event);

    Ref<IconContainerBase> grid_;
    Ref<CustomPages> pager_;
    std::set<int> lockedIds_;
    int draggedId_ = 0;
};

} // namespace korivan
