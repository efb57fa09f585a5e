/// The pet panel of the main screen: the fighting pet's head, name, level, experience and happiness, with
/// its skills in a row beneath. A tap on the head opens the pet window, the next one closes it.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class MovieClip;
struct PetBarState;
struct PetExperience;
struct PetHappiness;

class PetInfoView : public Sprite {
public:
    static constexpr double kExpBarWidth = 35;
    static constexpr double kHappyBarWidth = 41;

    PetInfoView();
    ~PetInfoView() override;

    /// Raises "showUIPet" with the wish.
    void setPetBtMenuVisible(bool open);
    void showBar(const PetBarState& bar);
    void showExperience(const PetExperience& experience);
    void showHappiness(const PetHappiness& happiness);

    Ref<MovieClip> _petPanel;
    Ref<Sprite> bufSprite;
    int currentPetId = -1;

private:
    void showNumbers(int exp, int maxExp, int happy, int maxHappy);

    bool open_ = false;
    Ref<DisplayObject> head_;
    Ref<DisplayObject> veil_;
};

} // namespace korivan
