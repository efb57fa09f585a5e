/// The grids that hold the two offers of a trade.
#pragma once

#include "ui/icons/MultipleIconSlot.hpp"

namespace korivan {

/// The own offer: it takes drops from the bag, and pressing an icon takes it out again on release.
class ItemSwap : public MultipleIconSlot {
public:
    static constexpr int kColumns = 8;
    static constexpr int kShownRows = 3;
    static constexpr int kPitch = 43;

    explicit ItemSwap(std::string name, int rows = kShownRows);

    using MultipleIconSlot::indexOf;
    /// The index of the first icon of that item, or -1.
    int indexOf(int itemId) const;

protected:
    void onIconPress(const MouseEvent& event) override;
    /// Draws the empty cells of that many rows.
    void showRows(int rows);

private:
    void onRelease();

    Ref<Sprite> cells_;
    Weak<IIcon> pressed_;
};

/// The partner's offer, which only the server changes. It grows until it would hold a whole backpack.
class UndrawableItemSwap : public ItemSwap {
public:
    explicit UndrawableItemSwap(std::string name);

    /// Keeps the drop router from putting anything in. The icons still open their tooltips.
    bool locked() const override { return true; }
    int putIn(const Ref<IIcon>& icon) override;
    void clear() override;

protected:
    void onIconPress(const MouseEvent& /*event*/) override {}
};

} // namespace korivan
