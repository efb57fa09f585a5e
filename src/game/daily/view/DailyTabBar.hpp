/// The column heads over a list page of the hub.
#pragma once

#include "display/Sprite.hpp"

#include <string_view>

namespace korivan {

class DailyTabBar : public Sprite {
public:
    /// Each head starts where the previous one's width ends.
    void addItem(std::string_view label, double width);

private:
    int n = 0;
    double tempX = 0;
};

} // namespace korivan
