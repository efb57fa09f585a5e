/// One offer of a shop, described by its item template.
#pragma once

#include <string>

namespace korivan {

struct Good {
    /// The shop, and its tab.
    int mallType = 0;
    int mallNodeType = 0;
    /// The template.
    int id = 0;
    std::string name{};
    /// In ingots.
    double cost = 0;
    /// The tooltip.
    std::string description{};
    int level = 0;
    int color = 0;
    int goodType = 0;
    int goodSubType = 0;
    int leftNum = 0;
    /// The seconds that a flash sale still runs.
    int leftTime = 0;
    /// The template's free text, whose bracketed tags carry the special prices.
    std::string otherData{};

    /// The flash-sale price, in ingots.
    int teHuiPrice() const;
    /// The price in bound ingots.
    int liQuanPrice() const;
    /// The price in points.
    int jifenPrice() const;
    /// The fashion design sheets that a fashion costs.
    int tcs() const;
    /// The number that a good of the mysterious shop may carry.
    int mysteriousBusi() const;
};

} // namespace korivan
