/// Sums up how far the worn equipment has been strengthened; its tooltip lists the pieces.
#pragma once

#include "game/role/view/TipSpot.hpp"

namespace korivan {

class CustomTextfield;

class IntensifyPointEquipView : public TipSpot {
public:
    explicit IntensifyPointEquipView(bool ofOtherPlayer);

    /// Reads the own role's slots, or the viewed player's.
    void updateItems(bool ofOwnRole);

private:
    Ref<CustomTextfield> total_;
};

} // namespace korivan
