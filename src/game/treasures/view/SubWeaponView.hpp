/// The treasure page of the character window: the own treasure's name, familiarity, grade, attack and skills,
/// and the ways to its wash, familiarity, bottleneck and overview windows.
#pragma once

#include "display/Sprite.hpp"

#include <array>

namespace korivan {

class CustomButton;
class SubWeaponItem;
class SubweaponVO;
class SwSkillItem;

class SubWeaponView : public Sprite {
public:
    SubWeaponView();

    void setData(const Ref<SubweaponVO>& treasure);
    /// Disables the familiarity, bottleneck and wash buttons.
    void hideBtn();
    void showBtn();

    bool isUpTopVis = true;

    /// The share of the role's attack that the treasure's attack is at a grade.
    static int attackShare(int grade);

private:
    void setText(std::string_view part, std::string_view html);

    Ref<Sprite> skin_;
    Ref<SubWeaponItem> item_;
    Ref<CustomButton> wash_;
    Ref<CustomButton> familiarity_;
    Ref<CustomButton> bottleneck_;
    Ref<CustomButton> viewAll_;
};

} // namespace korivan
