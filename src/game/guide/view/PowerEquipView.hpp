/// The panel of the divine-weapon quest: its step, the weapon of the role's career, and a one-press purchase.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

struct TextEvent;

class PowerEquipView : public PopContainer {
public:
    PowerEquipView();

private:
    void showWeapon(const TextEvent& link);
    void buyStone();
};

} // namespace korivan
