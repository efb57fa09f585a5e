/// A slot that takes only the player's own equipment, and by default only weapons.
#pragma once

#include "ui/icons/SingleIconSlot.hpp"

namespace korivan {

struct GoodsDetailChange;

class BuildIconSlot : public SingleIconSlot {
public:
    explicit BuildIconSlot(std::string name, const Ref<DisplayObject>& background = {},
                           bool showBackground = true);

    /// Gives 0, taken or not. An icon with the item id 0 is a preview, after which the slot starts no drag.
    int putIn(const Ref<IIcon>& icon) override;
    void dispose() override;

    bool isWeaponOnly = true;
    int iconX = 11;
    int iconY = 10;

private:
    bool accepts(int itemId) const;
    void onDetail(const GoodsDetailChange& change);
};

} // namespace korivan
