/// The window of the talent book: the skill that the book has drawn, its best tier, the free draws left and
/// the luck; the player takes the skill, extracts it as experience, or draws again.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;
class CustomTextfield;
class PicLoadingContent;
struct SCMD41042;
struct SCMD41043;

/// What the book holds, from reply 41042 or a successful 41043.
struct PetEggState {
    int lackValue = 0;
    /// 0 is a skill-experience egg.
    int skillId = 0;
    int ladder = 0;
    int updateCount = 0;
    int updateTotalCount = 0;

    static PetEggState of(const SCMD41042& reply);
    static PetEggState of(const SCMD41043& reply);
};

class SkillEggView : public PopContainer {
public:
    SkillEggView();
    ~SkillEggView() override;

    void updateData(const PetEggState& state);
    const Ref<CustomButton>& btnUpdate() const { return btnUpdate_; }
    const Ref<CustomButton>& extractButton() const { return btnDown1_; }
    /// Puts the guide's arrow at one of the buttons.
    void pointGuideAt(const CustomButton& button, int direction);

private:
    void take();
    void extract();
    void refresh();
    void refreshStep();
    void sendRefresh();
    void lock(const Ref<CustomButton>& button);
    void unlock();

    Ref<PicLoadingContent> picture_;
    Ref<CustomTextfield> skillLine_;
    Ref<CustomTextfield> bestLine_;
    Ref<CustomTextfield> freeLine_;
    Ref<CustomTextfield> luckText_;
    Ref<DisplayObject> luckBar_;
    Ref<CustomButton> btnTake_;
    Ref<CustomButton> btnUpdate_;
    Ref<CustomButton> btnDown1_;
    int ladder_ = 0;
    int freeTotalCount_ = 6;
    int updateCount_ = 0;
    bool isSetAlert_ = true;
};

} // namespace korivan
