/// The bottleneck window: the own treasure at its grade beside the next grade, and the break to it, by hand
/// or automatically, with its luck, chance and costs and a light when it succeeds.
#pragma once

#include "platform/OneShot.hpp"
#include "ui/windows/PopContainer.hpp"

#include <array>

namespace korivan {

class ArtClip;
class CustomButton;
class CustomCheckBox;
class CustomTextfield;
class MaterialBuyer;
class SWMeterialItem;
class SubWeaponItem;
class SubweaponVO;
class ValueBar;

class UpTopSubweapon : public PopContainer {
public:
    UpTopSubweapon();
    ~UpTopSubweapon() override;

    void initData();
    bool autoUpstate() const { return autoUpstate_; }
    void setAutoUpstate(bool on);
    void continueUptop();
    void showSuccEff();
    void setIsPop(bool shown) override;

    int materialTypeId() const { return materialTypeId_; }
    int pieces() const { return pieces_; }
    int copper() const { return copper_; }
    bool isShowingSuccess() const;

private:
    struct Side {
        Ref<SubWeaponItem> item;
        Ref<CustomTextfield> grade;
        Ref<CustomTextfield> name;
        Ref<CustomTextfield> fight;
        Ref<CustomTextfield> prob;
        std::array<Ref<Sprite>, 4> skills{};
    };

    Side makeSide(double x, std::string_view suffix);
    void fillSkills(Side& side, int grade);
    bool checkUptop() const;
    void attempt();
    void onBreak();
    void onAuto();
    void animateLabel();
    void closeNow();

    Ref<SubweaponVO> shown_;
    Side current_;
    Side next_;
    Ref<ValueBar> luck_;
    Ref<CustomTextfield> chance_;
    Ref<SWMeterialItem> material_;
    Ref<CustomTextfield> materialText_;
    Ref<CustomTextfield> copperText_;
    Ref<MaterialBuyer> buyer_;
    Ref<CustomCheckBox> autoBuy_;
    Ref<CustomButton> break_;
    Ref<CustomButton> auto_;
    Ref<ArtClip> success_;
    int materialTypeId_ = 0;
    int pieces_ = 0;
    int copper_ = 0;
    bool autoUpstate_ = false;
    int dots_ = 0;
    OneShot nextAttempt_;
};

} // namespace korivan
