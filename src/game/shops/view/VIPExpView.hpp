/// The trial VIP's window: the time left, the privileges of the trial, and the way to a real card.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;

class VIPExpView : public PopContainer {
public:
    static constexpr int kTrialLevel = 6;

    VIPExpView();
    ~VIPExpView() override;

    int secondsLeft() const { return left_; }
    void dispose() override;

private:
    void countAfresh();
    void tick();
    void draw();
    void onVipChange();

    Ref<CustomTextfield> time_;
    int left_ = 0;
};

} // namespace korivan
