/// One place of the passive skills' grid: the skill's picture, name and level. A press picks it.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class BeiDongSKillVo;
class SkillPicture;

class BeiDongSkillItem : public Sprite {
public:
    BeiDongSkillItem();
    ~BeiDongSkillItem() override;

    void setDate(const Ref<BeiDongSKillVo>& skill);
    const Ref<BeiDongSKillVo>& beidongSkillVo() const { return skill_; }

    bool selected() const { return selectionMark_->visible(); }
    void setSelected(bool selected) { selectionMark_->setVisible(selected); }

    /// Includes the margin by which the grid's columns overlap.
    double width() const override;
    void dispose() override;

private:
    void pick();

    Ref<BeiDongSKillVo> skill_;
    Ref<Sprite> skin_;
    Ref<SkillPicture> picture_;
    Ref<DisplayObject> selectionMark_;
};

} // namespace korivan
