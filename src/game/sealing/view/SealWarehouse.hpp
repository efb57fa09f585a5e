/// The seal warehouse's grid of fifty places: a double press moves a stack to the bag, and a stack dragged
/// out of the grid is dropped once the player confirms.
#pragma once

#include "ui/icons/MultipleIconSlot.hpp"

#include <cstdint>
#include <optional>

namespace korivan {

class IItemIcon;

class SealWarehouse : public MultipleIconSlot {
public:
    /// The longest wait between the two presses of a double press.
    static constexpr double kDoublePressMs = 500;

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

    std::optional<std::int64_t> firstPress_;
    /// A drag that ends outside the grid asks first, rather than pulling the icon out.
    bool pullingOut_ = false;
};

/// What a stack's icon says it holds, at least 1.
int stackCountOf(const IItemIcon& icon);

} // namespace korivan
