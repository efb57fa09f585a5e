/// The offer to buy the flying mount for good, once the time-limited one has expired.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class BuyFlyHorse : public PopContainer {
public:
    static constexpr int kFlyHorse = 16010;
    static constexpr int kPrice = 688;

    BuyFlyHorse();

private:
    void askToBuy();
    void buy();
};

} // namespace korivan
