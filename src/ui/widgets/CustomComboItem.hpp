/// A row of a combo box's list: its label, with a highlight under the pointer and on the chosen entry.
#pragma once

#include "ui/controls/CellRenderer.hpp"

namespace korivan {

class CustomComboItem : public CellRenderer {
public:
    CustomComboItem() : CellRenderer("ComboItem") { setButtonMode(true); }
};

} // namespace korivan
