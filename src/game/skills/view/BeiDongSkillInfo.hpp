/// The panel beside the passive skills: the picked skill's effect now and next, its needs, and the button.
#pragma once

#include "game/skills/view/SkillInfoPanel.hpp"

namespace korivan {

class BeiDongSKillVo;
class CustomButton;
struct MouseEvent;

class BeiDongSkillInfo : public SkillInfoPanel {
public:
    /// Raised on the bus, with the skill's id, when the button is pressed.
    static constexpr Event<int> CLICK_SKILL_LEVELUP{"click_skill_levelup"};

    /// Shows the first passive skill of the table.
    BeiDongSkillInfo();
    ~BeiDongSkillInfo() override;

    void setDate(const Ref<BeiDongSKillVo>& skill);
    void dispose() override;

private:
    void onPicked(const Ref<BeiDongSKillVo>& skill);
    void onLevelsChanged();
    void refresh();
    void requestLevelUp();
    void onTap(const MouseEvent& tap);

    Ref<BeiDongSKillVo> skill_;
    Ref<CustomButton> button_;
};

} // namespace korivan
