/// The dialog that founds a guild, for 80000 copper or a guild token, which it also offers to buy.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;
class CustomCheckBox;
class CustomTextInput;
class CustomTextfield;

class CreateView : public PopContainer {
public:
    static constexpr int kCopper = 80000;
    static constexpr int kGuildToken = 28300;

    CreateView();

    /// Empties the dialog first, shown or hidden.
    void setIsPop(bool shown) override;
    void reset();
    void clearUp() {}

private:
    void onTokenChanged();
    void offerToken();
    void confirm();

    Ref<CustomTextfield> _creatorName;
    Ref<CustomTextInput> _guildName;
    Ref<CustomTextfield> _coin;
    Ref<CustomCheckBox> _useToken;
    Ref<CustomTextfield> _buyToken;
    Ref<CustomButton> _enterButton;
    Ref<CustomButton> _cancelButton;
};

} // namespace korivan
