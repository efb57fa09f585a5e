/// The form that carries a bug report, complaint, suggestion or other word to the game masters.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextInput;
class CustomUIScrollBar;
class RadioButtonGroup;

class MailGMView : public PopContainer {
public:
    MailGMView();

    /// Shows it when hidden, hides it when shown.
    void openWindow();
    void setIsPop(bool shown) override;

private:
    void submit();

    Ref<RadioButtonGroup> kinds_;
    Ref<CustomTextInput> title_;
    Ref<CustomUIScrollBar> text_;
};

} // namespace korivan
