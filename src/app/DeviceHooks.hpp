/// Answers the device: its back, menu and search keys, and the game's going to the background and back.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class ExitAchieve;
class ExitShow;
struct KeyboardEvent;

class DeviceHooks : public Object {
public:
    /// The world is on screen. Never cleared.
    bool addscene = false;

protected:
    void init() override;

private:
    void onKeyDown(const KeyboardEvent& event);
    void showExitDialog();
    void onActivate();
    void onDeactivate();

    Ref<ExitShow> exitshow_;
    Ref<ExitAchieve> exitachieve_;
};

} // namespace korivan
