/// A grid of passive skills, in which the picked one is marked.
#pragma once

#include "display/Sprite.hpp"

#include <vector>

namespace korivan {

class BeiDongSKillVo;
class BeiDongSkillItem;

class SkillGroup : public Sprite {
public:
    SkillGroup(int rows, int columns);
    ~SkillGroup() override;

    /// In row order; what does not fit is left out. The first fill also picks the first skill.
    void setSkillDate(const std::vector<Ref<BeiDongSKillVo>>& skills);
    void unSelectd();
    void dispose() override;

protected:
    /// The levels of the passive skills have arrived.
    virtual void onSkillChangeHandler() {}

private:
    void mark(const Ref<BeiDongSKillVo>& picked);

    std::vector<Ref<BeiDongSkillItem>> items_;
    bool isInit_ = false;
};

} // namespace korivan
