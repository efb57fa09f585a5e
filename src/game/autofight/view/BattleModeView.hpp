/// The PK-mode picker. A tap only asks; the tick moves when the server has agreed.
#pragma once

#include "display/Sprite.hpp"

#include <map>

namespace korivan {

class CustomCheckBox;

class BattleModeView : public Sprite {
public:
    BattleModeView();

    /// The `PkMode` that was last set or tapped.
    int selected() const { return selected_; }
    /// Ticks that mode alone; 0 changes nothing.
    void setSelected(int mode);

    /// Asks the player to confirm the mode.
    void aleatShow(int mode);
    static void changePKmode(int mode);

private:
    void onBoxToggled(int mode);

    std::map<int, Ref<CustomCheckBox>> boxes_;
    int selected_ = 0;
};

} // namespace korivan
