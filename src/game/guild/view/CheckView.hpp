/// The dialog that searches the guilds of a realm by the guild's and the chief's names.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;
class CustomComboBox;
class CustomTextInput;

class CheckView : public PopContainer {
public:
    CheckView();

    /// Keeps the realm and the names last typed.
    void reset() {}
    void clearUp() {}

private:
    void search();

    Ref<CustomComboBox> _horde;
    Ref<CustomTextInput> _guildName;
    Ref<CustomTextInput> _boosName;
    Ref<CustomButton> _checkBtn;
};

} // namespace korivan
