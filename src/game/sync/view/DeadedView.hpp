/// The death window: two paid relives in place, and the safe one, which a minute's wait chooses.
#pragma once

#include "base/Instances.hpp"
#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class CustomButton;
class CustomTextfield;
class Timer;
struct PaidRelive;

/// It does not close itself: the role's return to the scene does.
class DeadedView : public PopContainer, public Single<DeadedView> {
public:
    /// Carries the relive type.
    static constexpr Event<int> RELIVE{"relive"};

    /// The items of the full relive and of the half one.
    static constexpr int SENIOR_STRAW = 28401;
    static constexpr int MIDDLE_STRAW = 28400;

    DeadedView();
    ~DeadedView() override;

    void setIsPop(bool shown) override;

    /// Off while a relive has been asked for.
    bool canClick = true;

private:
    /// Waits for the first death, since most players enter the world alive.
    void build();
    void addRow(const PaidRelive& relive, double top);
    void describeRows();
    void showCountdown();
    void tick();
    void choose(int type);

    std::vector<Ref<CustomTextfield>> descriptions_;
    Ref<CustomButton> safeButton_;
    Ref<Timer> timer_;
    int reliveCount_ = 0;
};

} // namespace korivan
