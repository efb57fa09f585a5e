/// The skill page ("技巧升级"): the main pet's six skills, the idle skills, and the skill experience.
/// An idle skill dragged onto one of the main pet's skills is devoured by it.
#pragma once

#include "display/Sprite.hpp"

#include <vector>

namespace korivan {

class CustomButton;
class CustomTextfield;
class PetModel;
class PetOverPanelContianer;
class PetSkillBufItem;
struct SkillIconMove;

class PetUpgradeView : public Sprite {
public:
    static constexpr int kIdleSlots = 12;

    PetUpgradeView();
    ~PetUpgradeView() override;

    /// The main-pet slot, onto which a pet of the list can be dropped.
    const Ref<PetOverPanelContianer>& mainPetContianer() const { return mainPet_; }
    void showSkillExplain();
    void showAbruptionSkills();
    void addExpFlash(int experience);
    void updateExpValue(int experience);
    void dispose() override;

private:
    void showMainPet();
    void clearIcons(const Ref<Sprite>& row);
    void selectSkill(int slot);
    void onSkillMoved(const SkillIconMove& move);
    void raiseSelected();
    void forgetSelected();
    void hideFlash();

    PetModel& model_;
    Ref<PetOverPanelContianer> mainPet_;
    Ref<CustomTextfield> mainName_;
    Ref<Sprite> mainSkills_;
    Ref<Sprite> idleSkills_;
    Ref<CustomTextfield> experience_;
    Ref<CustomTextfield> flash_;
    Ref<CustomTextfield> explain_;
    Ref<CustomTextfield> selection_;
    int selectedSlot_ = 0;
};

} // namespace korivan
