/// The batch purchase of idle skills: six offered skills or experience eggs, bought or drawn again together,
/// the luck that rises with every purchase, and the automatic extraction of low tiers.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>

namespace korivan {

class CustomButton;
class CustomCheckBox;
class CustomComboBox;
class CustomTextfield;
class PicLoadingContent;
struct SCMD41035;

/// What a cell of the offer shows.
struct PetCasingVo {
    bool isPet = false;
    bool isNothing = true;
    int typeId = 0;
    int skillId = 0;
    int skillLadder = 0;
    std::string skillName{};
};

/// One cell of the offer: the skill's picture, its named tier, and a button that buys it alone.
class PetSkillIConCasing : public Sprite {
public:
    static constexpr double kHeight = 96;

    PetSkillIConCasing();
    void updateCasing(const PetCasingVo& record, int position);
    const PetCasingVo& vo() const { return vo_; }
    void dispose() override;

    int freeTotalCount = 0;
    int updateCount = 0;

private:
    PetCasingVo vo_;
    int position_ = 0;
    Ref<PicLoadingContent> picture_;
    Ref<CustomTextfield> name_;
};

class PetBatchBuyView : public PopContainer {
public:
    static constexpr int kCells = 6;

    PetBatchBuyView();
    ~PetBatchBuyView() override;

    void setIsPop(bool shown) override;
    void updateBatchList(const SCMD41035& reply);
    void updateLackSettingValue(int luck, int setting);

private:
    void onAutoExtract();
    void buyAll();
    void refreshAll();
    void lock(const Ref<CustomButton>& button, int milliseconds);
    void unlock();

    std::array<Ref<PetSkillIConCasing>, kCells> cells_{};
    Ref<CustomTextfield> counter_;
    Ref<CustomTextfield> luckText_;
    Ref<DisplayObject> luckBar_;
    Ref<CustomButton> buyButton_;
    Ref<CustomButton> refreshButton_;
    Ref<CustomCheckBox> autoExtract_;
    Ref<CustomComboBox> ladders_;
    int lockMs_ = 0;
};

} // namespace korivan
