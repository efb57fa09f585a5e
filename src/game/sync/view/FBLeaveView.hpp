/// Offers to leave a dungeon that has been cleared.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class Countdown;
class CustomButton;

/// Its label only counts along: whoever shows it runs the countdown that leaves, and hears `LEAVE_CLICK` on
/// the bus when either button is pressed.
class FBLeaveView : public PopContainer {
public:
    static constexpr int kSeconds = 20;

    FBLeaveView();
    ~FBLeaveView() override;

    void setIsPop(bool shown) override;

    /// The dungeon to leave; hiding the prompt forgets it.
    int FB_id = 0;

protected:
    void onDraging(const MouseEvent& /*event*/) override {}

private:
    void showSeconds(int seconds);
    void leave();
    void answer();

    Ref<CustomButton> leaveButton_;
    Ref<Countdown> countdown_;
};

} // namespace korivan
