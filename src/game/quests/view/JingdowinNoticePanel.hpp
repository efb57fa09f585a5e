/// Tells a player without transfer stones that they cannot be teleported, and sells some.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomNumericStepper;

class JingdowinNoticePanel : public PopContainer {
public:
    JingdowinNoticePanel();

    /// Each showing begins with a count of one.
    void setIsPop(bool shown) override;

private:
    void step(int by);
    void askToBuy();

    Ref<CustomNumericStepper> count_;
};

} // namespace korivan
