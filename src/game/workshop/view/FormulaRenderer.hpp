/// One row of a formula list: the picture and the name of the item that the formula makes.
#pragma once

#include "display/Sprite.hpp"

#include <string>

namespace korivan {

class CustomLabel;

class FormulaRenderer : public Sprite {
public:
    static constexpr double kWidth = 206;
    static constexpr double kHeight = 55;

    FormulaRenderer(const std::string& goodsName, int formulaId, std::string category,
                    std::string subCategory);

    int formulaId() const { return formulaId_; }
    const Ref<CustomLabel>& txt() const { return txt_; }

private:
    int formulaId_;
    std::string category_;
    std::string subCategory_;
    Ref<CustomLabel> txt_;
};

} // namespace korivan
