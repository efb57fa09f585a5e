/// One good of the flash sale: its picture, stock, time left, prices and a buy button.
#pragma once

#include "display/Sprite.hpp"

#include <string>

namespace korivan {

class Countdown;
class CustomTextfield;

class LowPriceItem : public Sprite {
public:
    static constexpr double kWidth = 450;
    static constexpr double kHeight = 98;

    /// `index` is the good's place in the sale.
    LowPriceItem(int index, int goodId, const std::string& goodName, int color, int leftNum, int leftTime,
                 int prePrice, int price, const std::string& tips);
    ~LowPriceItem() override;

    int index() const { return index_; }
    void dispose() override;

private:
    void showTimeLeft(int seconds);

    int index_;
    Ref<CustomTextfield> time_;
    Ref<Countdown> countdown_;
};

} // namespace korivan
