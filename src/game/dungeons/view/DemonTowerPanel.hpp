/// The demon tower's HUD at the left edge: the run's wave, countdown, merit and rope, and the four tower
/// skills.
#pragma once

#include "display/Sprite.hpp"
#include "platform/OneShot.hpp"

#include <array>

namespace korivan {

class CustomButton;
class CustomTextfield;
class Timer;

/// One tower skill: 1 to 3 the dancer, caster and fighter guards, 4 the binding rope. Tapping it uses the
/// skill, its "升级" button upgrades it.
class DemonTowerItem : public Sprite {
public:
    static constexpr int kRope = 4;

    explicit DemonTowerItem(int item);
    ~DemonTowerItem() override;

    int level() const { return level_; }
    void setLevel(int level);
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    void validateMana(int mana);
    /// The rope's cool-down display after a repair.
    void runCD();
    void Reset();

private:
    void use();
    void upgrade();
    void showCooling();

    int item_;
    int level_ = 0;
    bool enabled_ = false;
    int coolingLeft_ = 0;
    Ref<CustomTextfield> levelLabel_;
    Ref<CustomButton> useButton_;
    Ref<Timer> cooling_;
};

class DemonTowerPanel : public Sprite {
public:
    DemonTowerPanel();
    ~DemonTowerPanel() override;

    void showup();
    void disappear();
    void updateNumberOfAttacked(int wave);
    void updateMana(int mana);
    void updateNumberOfCalled(int called);
    void updatePoint(int point);
    void updateHp(double hp, double max);
    void startCountdown(int seconds);
    int getSkillLevel(int item) const;
    void setSkillLevel(int item, int level);
    void runCD();
    void setRefreshDisable();
    void ResetAllData();
    void selectTab(int tab);

private:
    void setShown(bool shown);
    void askToRefresh();
    void tick();

    std::array<Ref<CustomButton>, 2> tabs_;
    Ref<Sprite> firstGroup_;
    Ref<Sprite> secondGroup_;
    Ref<CustomTextfield> wave_;
    Ref<CustomTextfield> countdown_;
    Ref<CustomTextfield> point_;
    Ref<CustomTextfield> hp_;
    Ref<CustomTextfield> called_;
    Ref<CustomTextfield> mana_;
    Ref<CustomButton> refresh_;
    Ref<DisplayObject> showButton_;
    std::array<Ref<DemonTowerItem>, 4> items_;
    Ref<Timer> timer_;
    int seconds_ = 0;
    OneShot reenable_;
};

} // namespace korivan
