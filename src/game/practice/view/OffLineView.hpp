/// The practice window: it prices a run, starts, stops and speeds it up, and counts it down.
#pragma once

#include "game/practice/records.hpp"
#include "platform/OneShot.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;
class CustomComboBox;
class CustomTextfield;
class RadioButtonGroup;
class Timer;

/// It asks for everything through the bus. The countdown pauses while the window is closed.
class OffLineView : public PopContainer {
public:
    OffLineView();

    void setIsPop(bool shown) override;
    void openWindow();

    /// For the statuses that tell of a run, or of none.
    void setData(const SCMD33000& status);
    void startPractice(const SCMD33001& reply);
    void stopPractice(const SCMD33002& reply);
    void speedPractice(const SCMD33004& reply);

    // A press disables its button until the server has answered.
    void enableStart();
    void enableSpeedUp();

private:
    void buildSummary();
    void buildRunChoice();
    void buildSpeedChoice();

    void offerHours(int minutesLeft, int runHours);
    /// 0 while the list is empty.
    int chosenHours() const;
    void showEstimate(int hours);
    void setInfo(int hours);
    void setUseData(int hours);
    int chosenSpeed() const;
    int speedCost() const;
    void showSpeedCost();
    void storeGold(int gold);

    bool hasTimeLeft() const;
    void restartCountdown();
    void onTick();
    void resetCountdown();
    void endCountdown();
    void complete();
    void showRunning(bool isRunning);

    void onStartPressed();
    void onStopPressed();
    void onSpeedPressed();
    void onLevelChanged();

    /// The gains and prices.
    SCMD33000 status_;
    int remainTimeInt_ = 0;
    /// The run is expected to reach the next level, whose prices then hold.
    bool levup_ = false;
    int copperCost_ = 0;
    int goldCost_ = 0;
    Ref<Timer> timer_;
    OneShot completion_;

    Ref<CustomComboBox> chooseTime_;
    Ref<RadioButtonGroup> useGroup_;
    Ref<RadioButtonGroup> speedGroup_;
    Ref<CustomButton> start_;
    Ref<CustomButton> stop_;
    Ref<CustomButton> addSpeed_;
    Ref<CustomTextfield> copperNum_;
    Ref<CustomTextfield> goldNum_;
    Ref<CustomTextfield> remainTime_;
    Ref<CustomTextfield> currentLevel_;
    Ref<CustomTextfield> getSpirit_;
    Ref<CustomTextfield> getExp_;
    Ref<CustomTextfield> targetLevel_;
    Ref<CustomTextfield> cost_;
    Ref<CustomTextfield> currentGoldNum_;
};

} // namespace korivan
