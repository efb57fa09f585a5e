/// The league's relive choice after a death on the battle field: at once, or by itself after five seconds.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;
class Timer;

class ReLiveView : public PopContainer {
public:
    ReLiveView();
    ~ReLiveView() override;

    void setIsPop(bool shown) override;
    int shownCount() const { return count_; }
    void dispose() override;

protected:
    void onDraging(const MouseEvent& /*event*/) override {}

private:
    void tick();
    void reviveNow();
    void showCount();

    Ref<CustomButton> reviveNow_;
    Ref<CustomButton> safeRevive_;
    Ref<Timer> timer_;
    int count_ = 5;
    bool reviveAllowed_ = false;
};

} // namespace korivan
