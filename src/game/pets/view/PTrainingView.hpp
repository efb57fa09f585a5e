/// Sends a pet to training with a number of 胭脂, paid with the premium currency or with copper.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomCheckBox;
class CustomTextInput;
class FrameText;
class PetVo;

class PTrainingView : public PopContainer {
public:
    PTrainingView();

    void setPetvo(const Ref<PetVo>& pet) { pet_ = pet; }
    void setIsPop(bool shown) override;
    void resetView();

    struct Cost {
        int seconds = 0;
        int gold = 0;
        int copper = 0;
    };
    /// What training a pet of that level with that many items gives and costs.
    static Cost costOf(int level, int items);

private:
    void recalculate();
    void onGold();
    void onCopper();
    void onAutoUpgrade();
    void start();

    Ref<PetVo> pet_;
    Ref<CustomTextInput> klNum_;
    Ref<FrameText> trainingTime_;
    Ref<FrameText> needGold_;
    Ref<FrameText> needCopper_;
    Ref<CustomCheckBox> useGoldCB_;
    Ref<CustomCheckBox> useCopperCB_;
    Ref<CustomCheckBox> useUpgradeGood_;
};

} // namespace korivan
