/// A drop-down choice with numbered skin sets.
#pragma once

#include "ui/controls/ComboBox.hpp"

namespace korivan {

class CustomComboBox : public ComboBox {
public:
    explicit CustomComboBox(int skin = 3);

    /// The skins of the list's scroll bar.
    void setSkin(unsigned skin);
    /// The face's skins and the text formats; set 3 also makes it 95 x 37.
    void setMyStyle(int style);
    void dispose() override;

private:
    void renewListBackground();
};

} // namespace korivan
