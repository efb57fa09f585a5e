/// The identity window of the play-time control, which later shows the remaining time instead.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextInput;
class CustomTextfield;

class EnthrallmentView : public PopContainer {
public:
    EnthrallmentView();

    /// Closing it before it is `finished` brings the question back.
    void setIsPop(bool shown) override;

    /// Replaces the form, for good, by the remaining time or by the word that the player is an adult.
    void updateState(int type, int totalSeconds);

    /// The server has accepted the identity or reported the remaining time.
    bool finished = false;

private:
    void buildForm();
    void submit();

    Ref<Sprite> form_;
    Ref<CustomTextInput> name_;
    Ref<CustomTextInput> id_;
    Ref<CustomTextfield> status_;
};

} // namespace korivan
