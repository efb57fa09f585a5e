/// The acupoint window's right panel: an attempt's cost and chance, the charms, and buying more of them.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomButton;
class CustomCheckBox;
class CustomTextInput;

class AcupointOptions : public Sprite {
public:
    AcupointOptions();
    ~AcupointOptions() override;

    void showCost(int copper);
    void showChance(int percent);
    /// The bag has changed: shows the charms in it, and is ready for the next purchase.
    void showCharms();

    bool usesProtection() const;

private:
    void addPurchaseRow();
    void setText(std::string_view name, std::string_view text);
    void onProtectionToggled();
    void onAutoBuyToggled();
    void askToBuy();
    void buy(int count);

    Ref<Sprite> skin_;
    Ref<CustomTextInput> quantity_;
    Ref<CustomButton> buyButton_;
    Ref<CustomCheckBox> protection_;
    Ref<CustomCheckBox> autoBuy_;
};

} // namespace korivan
