/// The window in which a player types a gift card's code.
#pragma once

#include "game/festivals/events.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextInput;
class CustomTextfield;

class GiftCardView : public PopContainer, public GiftCardTypes {
public:
    static constexpr int kMostCharacters = 32;

    GiftCardView();
    ~GiftCardView() override;

    /// The title, the prompt and the newcomer link of that kind of card; another kind changes nothing.
    void switchType(std::string_view type);
    void reset();
    /// Hiding empties the input.
    void setIsPop(bool shown) override;

    const Ref<CustomTextInput>& input() const { return input_; }

private:
    void submit();
    void openNewcomerPage();

    Ref<CustomTextfield> prompt_;
    Ref<CustomTextInput> input_;
    Ref<CustomTextfield> newcomerLink_;
};

} // namespace korivan
