/// The rage bar of the battlefield: it fills up to 1000, and pressing its label uses the rage skill on the
/// selected player.
#pragma once

#include "display/Sprite.hpp"
#include "game/shell/effects/FlashEffect.hpp"

namespace korivan {

class Shape;
class TipHelps;

class SportSkillView : public Sprite {
public:
    static constexpr int max = 1000;

    SportSkillView();
    ~SportSkillView() override;

    void setProgress(int rage);
    /// The share of the bar that shows, from 0 to 1.
    double filled() const;

private:
    void closeTip();

    Ref<DisplayObject> bar_;
    Ref<DisplayObject> txt_;
    Ref<Shape> mask_;
    double fullWidth_ = 0;
    FlashEffect glow_;
    Ref<TipHelps> tip_;
    /// Whether the last press on the label sent the skill at a chosen fighter, and so the tap under way.
    bool usesTheSkill_ = false;
    bool usedByThisPress_ = false;
};

} // namespace korivan
