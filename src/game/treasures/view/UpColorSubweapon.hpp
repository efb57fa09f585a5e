/// The quality window: raises the own treasure's quality colour by hand or automatically, with the luck,
/// the chance and the costs of the next attempt.
#pragma once

#include "platform/OneShot.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;
class CustomCheckBox;
class CustomTextfield;
class MaterialBuyer;
class MovieClip;
class PicLoadingContent;
class SWMeterialItem;
class SubweaponVO;
class ValueBar;

class UpColorSubweapon : public PopContainer {
public:
    UpColorSubweapon();
    ~UpColorSubweapon() override;

    void initData();
    bool autoUpstate() const { return autoUpstate_; }
    void setAutoUpstate(bool on);
    /// After a failed attempt: the next one in a second while the run is on.
    void continueUpColor();
    void setIsPop(bool shown) override;

    int materialTypeId() const { return materialTypeId_; }
    int pieces() const { return pieces_; }
    int copper() const { return copper_; }

private:
    bool checkUpColor() const;
    void attempt();
    void onRaise();
    void onAuto();
    void animateLabel();
    void closeNow();

    Ref<SubweaponVO> shown_;
    Ref<Sprite> pictureHolder_;
    Ref<CustomTextfield> name_;
    Ref<MovieClip> colorMark_;
    Ref<CustomTextfield> chance_;
    Ref<ValueBar> luck_;
    Ref<SWMeterialItem> material_;
    Ref<CustomTextfield> materialText_;
    Ref<CustomTextfield> copperText_;
    Ref<MaterialBuyer> buyer_;
    Ref<CustomCheckBox> autoBuy_;
    Ref<CustomButton> raise_;
    Ref<CustomButton> auto_;
    int materialTypeId_ = 0;
    int pieces_ = 0;
    int copper_ = 0;
    bool autoUpstate_ = false;
    int dots_ = 0;
    OneShot next_;
};

} // namespace korivan
