/// Answers the device: its back, menu and search keys, Escape, and the game's going to the background and
/// back.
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
    /// Leaves a text field, else closes what is in front, else asks as the back key does.
    void onEscape();
    /// Presses the only button of the alert in front.
    void onEnter();
    void showExitDialog();
    void onActivate();
    void onDeactivate();

    Ref<ExitShow> exitshow_;
    Ref<ExitAchieve> exitachieve_;
};

} // namespace korivan
