/// The active skill tree: the server's list of skills, in its order, in the slots of a skin.
#pragma once

#include "display/Sprite.hpp"

#include <map>
#include <vector>

namespace korivan {

class SkillItem;
struct LearnedSkill;
struct MouseEvent;

class SkillPanle : public Sprite {
public:
    /// A selection has been applied.
    static constexpr Event<> UPDATE_INFO{"updateInfo"};

    SkillPanle();
    ~SkillPanle() override;

    void setData(const std::vector<LearnedSkill>& skills);
    void dispose() override;

private:
    void onListChanged();
    void fillSlot(Sprite& slot, const Ref<SkillItem>& icon);
    void releaseIcons();
    void onSlotPressed(const MouseEvent& event);
    void applySelection();

    std::vector<Ref<Sprite>> slots_;
    /// By skill id.
    std::map<int, Ref<SkillItem>> icons_;
    bool isFirstFill_ = true;
};

} // namespace korivan
