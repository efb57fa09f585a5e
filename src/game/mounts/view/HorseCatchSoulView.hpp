/// The soul page: the fighting mount's fitted soul pressures, the soul pot, and the five formations that
/// catch new ones.
#pragma once

#include "display/Sprite.hpp"
#include "platform/OneShot.hpp"

#include <vector>

namespace korivan {

class CustomButton;
class CustomCheckBox;
class CustomTextfield;

class HorseCatchSoulView : public Sprite {
public:
    static constexpr int kPotColumns = 6;

    HorseCatchSoulView();

    bool autoCatchSoul() const { return autoCatchSoul_; }
    /// Automatic catching engraves the last formation again after each catch, until a refusal.
    void setAutoCatchSoul(bool on);
    void updateHorseSouls();
    void dispose() override;

private:
    void drawFitted();
    void drawPot();
    void drawFormations();
    void catchWith(int index);
    void onFormations();
    void pick(int key);
    void operate(int type, int first, int second);
    int pickedKey(int place) const;
    void cycleStep();

    Ref<Sprite> fitted_;
    Ref<Sprite> pot_;
    Ref<Sprite> formations_;
    Ref<CustomTextfield> state_;
    Ref<CustomButton> stepButton_;
    Ref<CustomCheckBox> autoCatch_;
    /// The idle soul pressures chosen, by key, at most two.
    std::vector<int> picked_;
    int lastFormation_ = 0;
    bool autoCatchSoul_ = false;
    bool awaitingCatch_ = false;
    OneShot repeat_;
};

} // namespace korivan
