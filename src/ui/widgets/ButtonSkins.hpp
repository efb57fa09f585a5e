/// Sets the skins of a button's states from one line of symbol names.
#pragma once

#include <string_view>

namespace korivan {

class Control;

/// `skins` names, with blanks between, the symbols for up, over, down, disabled, selected up, selected over
/// and selected down. A state with "-" or with no name keeps its skin. "Up9" is short for "Button_UpSkin9",
/// and likewise "Over9", "Down9", "Dis9" and "Sel9".
void applyButtonSkins(Control& button, std::string_view skins);

} // namespace korivan
