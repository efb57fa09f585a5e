/// The seal warehouse's grid of fifty places: a double press moves a stack to the bag, and a stack dragged
/// out of the grid is dropped once the player confirms.
#pragma once

#include "ui/icons/DoublePress.hpp"
#include "ui/icons/MultipleIconSlot.hpp"

namespace korivan {

class IItemIcon;

class SealWarehouse : public MultipleIconSlot {
public:
    SealWarehouse();

    int putIn(const Ref<IIcon>& icon) override;
    /// A drag let go outside the grid asks to drop the stack rather than pulling it out.
    Ref<IIcon> pullOut(int index) override;
    void clear() override;
    /// Takes the icon out, leaving its place empty.
    void takeOut(int index);
    /// The icon that holds the item, or null.
    Ref<IItemIcon> iconOf(int itemId) const;

    /// A stack was dropped by dragging it out.
    static constexpr Event<int> DROPPED{"sealStackDropped"};

protected:
    void onIconPress(const MouseEvent& event) override;

private:
    void moveToBag(const Ref<IItemIcon>& icon);
    void askToDrop(const Ref<IItemIcon>& icon);

    DoublePress presses_;
    /// A drag that ends outside the grid asks first, rather than pulling the icon out.
    bool pullingOut_ = false;
};

/// What a stack's icon says it holds, at least 1.
int stackCountOf(const IItemIcon& icon);

} // namespace korivan
