/// The championship's HUD: the selection of the own zone, the own knock-out series, or the watch mode.
#pragma once

#include "display/Sprite.hpp"
#include "platform/OneShot.hpp"

#include <string>

namespace korivan {

class Countdown;
class CustomButton;
class CustomTextfield;
class FlashEffect;

/// The selection of the own zone.
struct SelectionState {
    int state = 0; ///< 1 天罡, any other 地煞
    int space = 0;
    int lessTime = 0;
    int winScreen = 0;
    int needScreen = 0;
    int hadLevelUp = 0;
    int isStart = 0;
    int isUp = 0;
};

/// The own knock-out series; progress 0 is the watch mode.
struct KnockoutState {
    int progress = 0;
    int nextTime = 0;
    int myWinScreen = 0;
    int otherWinScreen = 0;
    int lessScreen = 0;
    int isUp = 0;
};

class SingleFightingView : public Sprite {
public:
    static constexpr double kWidth = 214;

    SingleFightingView();
    ~SingleFightingView() override;

    void changeInfo(const SelectionState& data);
    void changeInfo(const KnockoutState& data);
    void glowMatchBtn(bool on);
    bool isMatchBtnGlowing() const { return glowing_; }
    void removTime();
    void showMatchBtn();
    void hideMatchBtn();
    /// Beside the HUD's column of round buttons at the right, below the icons at the top right.
    void onScreenSize();

    Ref<CustomButton> matchBtn;
    Ref<CustomButton> watchBtn;

private:
    void takeWatchGroupOff();
    void startMain(int seconds);
    void onMainTick(int left);
    void onMainEnd();
    void writeCountdown(int seconds);
    void onZeroTimeCheck();
    void showOutcome(const std::string& label, bool note);
    void moveScoreUp();
    void onWatchTick(int left);

    int face_ = 0;
    int isStart_ = 0;
    int progress_ = 0;
    int myWinScreen_ = 0;
    int otherWinScreen_ = 0;
    int lessScreen_ = 0;
    bool zeroCheckPending_ = false;
    bool glowing_ = false;
    std::string prefix_;
    Ref<CustomTextfield> title_;
    Ref<CustomTextfield> countdownLine_;
    Ref<CustomTextfield> line3_;
    Ref<CustomTextfield> line4_;
    Ref<CustomTextfield> line5_;
    Ref<CustomTextfield> outcome_;
    Ref<CustomTextfield> note_;
    Ref<Sprite> watchGroup_;
    Ref<CustomTextfield> watchCountdown_;
    Ref<Countdown> main_;
    Ref<Countdown> watch_;
    std::unique_ptr<FlashEffect> glow_;
    OneShot zeroCheck_;
};

} // namespace korivan
