/// The skill page of the auto-fight window, which shows either the normal or the arena slots.
#pragma once

#include "ui/widgets/CustomCheckBox.hpp"

namespace korivan {

class HangDragSprite;
class RadioButtonGroup;

class HangSkillPage : public Object {
public:
    explicit HangSkillPage(Sprite& page);

    const Ref<CustomCheckBox>& autoSkillBox() const { return aotuUseSkill_; }
    void showNormalSkills();

private:
    void onKindChosen();
    void rebuildStrip();

    Ref<CustomCheckBox> aotuUseSkill_;
    Ref<TextField> caption_;
    Ref<RadioButtonGroup> skillTypeRadio_;
    Ref<HangDragSprite> skillDragContation_;
};

} // namespace korivan
