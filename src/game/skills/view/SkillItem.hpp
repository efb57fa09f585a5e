/// One icon of the active skill tree: grey until the skill is learned, and from then on it can be dragged.
#pragma once

#include "display/Sprite.hpp"
#include "game/shell/effects/FlashEffect.hpp"

namespace korivan {

class SkillDrag;
class SkillPicture;
class SkillVo;

class SkillItem : public Sprite {
public:
    SkillItem();
    ~SkillItem() override;

    /// May follow `dispose`: the tree fills the same icons again for every list.
    void setData(const Ref<SkillVo>& skill);
    int id() const;
    const Ref<SkillVo>& skillVO() const { return skill_; }

    bool selected() const { return selectionMark_->visible(); }
    void setSelected(bool selected) { selectionMark_->setVisible(selected); }

    /// Also ends a drag, and takes the icon out of its slot.
    void dispose() override;

private:
    bool canBeRaised() const;
    void beginDrag();

    Ref<SkillVo> skill_;
    Ref<SkillPicture> picture_;
    Ref<DisplayObject> selectionMark_;
    Ref<SkillDrag> drag_;
    FlashEffect glow_;
};

} // namespace korivan
