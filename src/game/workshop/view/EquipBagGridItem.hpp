/// The fusion weapon list's grid of 5 by 5 icons. Icons come in only through `addItemIcon`: a drop on the
/// grid adds nothing, and dragging takes nothing out.
#pragma once

#include "ui/icons/MultipleIconSlot.hpp"

namespace korivan {

class IItemIcon;

class EquipBagGridItem : public MultipleIconSlot {
public:
    static constexpr int kSide = 5;

    EquipBagGridItem();

    int putIn(const Ref<IIcon>& icon) override;
    Ref<IIcon> pullOut(int index) override;

    void addItemIcon(const Ref<IItemIcon>& icon);
    /// The first icon with it, or none.
    Ref<IItemIcon> getIconbyId(int itemId) const;
    Ref<IItemIcon> getIconbyTypeId(int typeId) const;
    void lockIcon(int itemId);
    void unlockIcon(int itemId);
};

} // namespace korivan
