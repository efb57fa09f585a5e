/// The championship medals: the medal points, the proficiency left, the medal level and title, and the four
/// bonuses that proficiency raises.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>

namespace korivan {

class CustomTextfield;
class MovieClip;
class TipHelps;

class MedalView : public PopContainer {
public:
    MedalView();
    ~MedalView() override;

    /// Showing refreshes it.
    void setIsPop(bool shown) override;
    void dispose() override;

private:
    struct BonusRow {
        Ref<CustomTextfield> level;
        Ref<CustomTextfield> effect;
        Ref<CustomTextfield> proficiency;
    };

    void buildHeader();
    void buildRows();
    void changeData();

    Ref<Sprite> medal_;
    Ref<MovieClip> medalClip_;
    Ref<Sprite> digits_;
    Ref<TipHelps> medalTip_;
    Ref<CustomTextfield> total_;
    Ref<CustomTextfield> left_;
    Ref<CustomTextfield> level_;
    Ref<CustomTextfield> title_;
    std::array<BonusRow, 4> rows_;
    std::array<Ref<TipHelps>, 4> iconTips_;
};

} // namespace korivan
