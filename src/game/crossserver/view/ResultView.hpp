/// The result of the player's own league match, with the way back to the rest area under a 30-second count
/// and the way to the round's other matches.
#pragma once

#include "platform/OneShot.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;

class ResultView : public PopContainer {
public:
    static constexpr int kCount = 30;

    ResultView();
    ~ResultView() override;

    void setIsPop(bool shown) override;
    int count() const { return count_; }

private:
    void step();
    void stop();
    void backToRest();

    Ref<CustomButton> back_;
    OneShot delay_;
    int count_ = kCount;
};

} // namespace korivan
