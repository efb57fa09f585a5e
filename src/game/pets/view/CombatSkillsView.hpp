/// The fight-skill page ("战斗技巧"): the pet's fight skills, which can be forgotten or sealed, and the
/// fight-skill books of the bag, from which the pet learns.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;
class PetVo;

class CombatSkillsView : public Sprite {
public:
    static constexpr int kFightSlots = 6;

    CombatSkillsView();
    ~CombatSkillsView() override;

    void setCurInfo(const Ref<PetVo>& pet);
    /// Shows the books and the manuals held again.
    void updateMaterialCount();
    void dispose() override;

private:
    void showSkills();
    void clear(const Ref<Sprite>& row);
    void selectSkill(int skillId);
    void selectBook(int itemId);
    void study();
    void forget();
    void seal();

    Ref<PetVo> pet_;
    Ref<Sprite> skills_;
    Ref<Sprite> books_;
    Ref<CustomTextfield> chosenSkill_;
    Ref<CustomTextfield> chosenBook_;
    Ref<CustomTextfield> manuals_;
    int skillId_ = 0;
    int bookId_ = 0;
};

} // namespace korivan
