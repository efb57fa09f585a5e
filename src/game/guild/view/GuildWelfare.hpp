/// The welfare box of the guild window's overview: the own post, the daily welfare and the own contribution,
/// with the buttons that claim the welfare and call every member.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class Countdown;
class CustomButton;
class CustomTextfield;

class GuildWelfare : public Sprite {
public:
    static constexpr int kLockoutSeconds = 5;

    GuildWelfare();

    /// The call is open to the chief and the elders while no lockout runs.
    void update(std::string_view postName, unsigned welfare, int contribution);
    /// Seconds left of the lockout after a call; 0 when none runs.
    int lockout() const { return lockout_; }

private:
    void askToCall();
    void call();
    void showLockout(int seconds);
    void endLockout();

    Ref<CustomTextfield> post_;
    Ref<CustomTextfield> welfare_;
    Ref<CustomTextfield> contribution_;
    Ref<CustomButton> callButton_;
    Ref<Countdown> countdown_;
    int lockout_ = 0;
};

} // namespace korivan
