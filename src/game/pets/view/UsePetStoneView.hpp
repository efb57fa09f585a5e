/// The fight-skill manual: the skill it holds and its luck; the skill is drawn again, taken, or drawn in a
/// batch of twelve.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class CustomButton;
class CustomComboBox;
class CustomTextfield;
class PetSkillBufItem;
class StarControlPanel;
struct SCMD41048SkillIdItem;

/// What the manual holds.
struct PetManualState {
    int b_luckTimes = 0;
    int c_skillId = 0;
    /// Above 0 the free draw is gone.
    int d_usedCount = 0;
};

/// Shows a manual's luck as stars.
class StarControlPanel : public Sprite {
public:
    StarControlPanel();
    void updateStar(int luck);

private:
    Ref<CustomTextfield> text_;
};

class UsePetStoneView : public PopContainer {
public:
    UsePetStoneView();
    ~UsePetStoneView() override;

    void updateData(const PetManualState& state);
    /// The manual in use.
    int stoneId = 0;

private:
    void lock(const Ref<CustomButton>& button);
    void unlock();

    int refreshType_ = 2;
    Ref<CustomTextfield> skillName_;
    Ref<Sprite> pictureHolder_;
    Ref<StarControlPanel> luck_;
    Ref<CustomButton> free_;
    Ref<CustomComboBox> costs_;
    Ref<CustomButton> redraw_;
    Ref<CustomButton> batch_;
};

/// Twelve drawn fight skills, of which the player takes one, or draws all twelve again.
class BatchRefreshSkillView : public PopContainer {
public:
    static constexpr int kCells = 12;

    BatchRefreshSkillView();
    ~BatchRefreshSkillView() override;

    void updateList(const std::vector<SCMD41048SkillIdItem>& list, int luck);

private:
    void redrawAll();
    void take(int position, int skillId);
    void unlock();

    int refreshType_ = 3;
    std::vector<int> list_;
    Ref<Sprite> cells_;
    Ref<StarControlPanel> luck_;
    Ref<CustomComboBox> costs_;
    Ref<CustomButton> redraw_;
};

} // namespace korivan
