/// The escort guide: the rules of the run, the reward of the escort quest in hand, and the way to the hand-in
/// NPC of the role's level.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;
struct FindVo;

class DartGuiderView : public PopContainer {
public:
    DartGuiderView();

    void setAward(int copper, int experience);
    /// Whether the cart was refreshed today at 太昊镖师, 娲皇镖师 and 华阳镖师; 0 is not.
    void setFindNpc(int taihao, int wahuang, int huayang);
    /// The hand-in NPC for a role of that level.
    static FindVo handInFor(int level);

private:
    void goToHandIn();
    void walkToMaster(int npcId);

    Ref<CustomTextfield> rules_;
    Ref<CustomTextfield> award_;
    Ref<CustomTextfield> masters_;
};

} // namespace korivan
