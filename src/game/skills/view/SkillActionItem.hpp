/// One action of the action page. A tap tells what it does, and it can be dragged to the shortcut bar.
#pragma once

#include "game/skills/view/SkillPicture.hpp"

namespace korivan {

class SkillDrag;

class SkillActionItem : public SkillPicture {
public:
    /// `type` is a `SkillAction`.
    explicit SkillActionItem(int type);
    ~SkillActionItem() override;

    void dispose() override;

private:
    Ref<SkillDrag> drag_;
};

} // namespace korivan
