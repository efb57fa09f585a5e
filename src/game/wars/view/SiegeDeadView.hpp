/// The siege's death window: the waited relive after 20 seconds, or at once for 10 yuanbao.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;

class SiegeDeadView : public PopContainer {
public:
    static constexpr int kWaitedRelive = 0;
    static constexpr int kImmediateRelive = 9;
    static constexpr int kPrice = 10;

    SiegeDeadView();
    ~SiegeDeadView() override;

    void show();
    void setIsPop(bool shown) override;

protected:
    void onDraging(const MouseEvent& /*event*/) override {}

private:
    void tick();
    void reliveNow();
    void relive(int kind);
    void showSeconds(int seconds);

    int _lastTime = 19;
    Ref<CustomTextfield> text_;
    Callback<> tick_;
};

} // namespace korivan
