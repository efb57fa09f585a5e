/// A whole number drawn with digit pictures.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

/// Kind 1 is for ranks and fight values, kind 2 for floating gains (colour 1) and losses (colour 2).
class CustomNumber : public Sprite {
public:
    explicit CustomNumber(int value = 0, int kind = 1, int color = 1);

    int number() const { return number_; }
    /// A negative value becomes 0.
    void resetNumber(int value);
    void addNumber(int amount);
    void dispose() override;

private:
    void releaseDigits();
    void drawDigits();

    std::string typeColor_;
    std::vector<std::string> heldSymbols_;
    int number_ = 0;
};

} // namespace korivan
