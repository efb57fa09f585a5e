/// The panel beside the skill tree: the selected skill, what its next level takes, and the button to learn
/// it.
#pragma once

#include "game/skills/view/SkillInfoPanel.hpp"

namespace korivan {

class ArtClip;
class SkillVo;
struct LevelVo;

class SkillInfo : public SkillInfoPanel {
public:
    /// The button was pressed; bubbles.
    static constexpr Event<> CLICKLEVELUP{"clickLevelUp"};

    SkillInfo();
    ~SkillInfo() override;

    void setData(const Ref<SkillVo>& skill);
    void dispose() override;

private:
    void showFigures(const LevelVo& current, const LevelVo& next);
    void showConditions(const SkillVo& skill, const LevelVo& next, bool isTopLevel);
    void showArrow(bool shown);

    Ref<DisplayObject> button_;
    /// Made on first need.
    Ref<ArtClip> arrow_;
};

} // namespace korivan
