/// One item of the quick-buy: its icon, an amount from 1 to 1000, what that costs and the buy button.
#pragma once

#include "display/Sprite.hpp"
#include "game/daily/view/BuyAlert.hpp"

namespace korivan {

class CustomNumericStepper;
class CustomTextfield;

class BuyAlertItemView : public Sprite {
public:
    static constexpr int kMostPieces = 1000;

    explicit BuyAlertItemView(const BuyAlertItemVo& offer);

    int amount() const;
    /// "3个时装制作图花费204元宝".
    std::string costLine() const;

private:
    void step(int by);
    void showCost();
    void askToBuy();
    void buy();

    BuyAlertItemVo offer_;
    Ref<CustomNumericStepper> amount_;
    Ref<CustomTextfield> cost_;
};

} // namespace korivan
