/// The siege's encourage skill: the guild's rage out of 15, and the button that fires the skill.
#pragma once

#include "display/Sprite.hpp"
#include "game/shell/effects/FlashEffect.hpp"

namespace korivan {

class SiegeEncourageSkillBar : public Sprite {
public:
    static constexpr int _max = 15;

    SiegeEncourageSkillBar();

    int progress() const { return progress_; }
    void setProgress(int value);
    void stopFlashEffect();

    /// The width of the rage that shows.
    double shownWidth() const;

private:
    void onEncourage();

    Ref<DisplayObject> skin_;
    Ref<DisplayObject> bar_;
    Ref<DisplayObject> button_;
    Ref<Sprite> mask_;
    FlashEffect flash_;
    double _maxBarWidth = 0;
    int progress_ = 0;
};

} // namespace korivan
