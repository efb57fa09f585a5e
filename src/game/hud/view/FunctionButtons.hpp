/// The HUD's doors into the features' windows, and the prompts that go with them.
#pragma once

#include "base/Callback.hpp"
#include "game/shell/effects/FlashEffect.hpp"

namespace korivan {

class ButtomView;
class GuideMarks;

/// Whether a feature may open, by level or otherwise, is for the feature to say.
class FunctionButtons : public Object {
public:
    FunctionButtons(ButtomView& hud, const Ref<GuideMarks>& marks);
    ~FunctionButtons() override;

    void addSealButton();

private:
    void wireButtons();
    void fillSecondRow();
    Ref<DisplayObject> makeRowIcon(const char* symbol, const Callback<>& onPress);
    void openFriends();
    void openAutoFight();
    void openLoginReward();
    /// The achievement entry.
    void popUIAchieveHandler();
    void openDailyTarget();
    void onPrivateChat(int senderId);
    void onLevelUp();

    Weak<ButtomView> hud_;
    Ref<GuideMarks> marks_;
    Ref<DisplayObject> sealButton_;
    Ref<DisplayObject> dailyTarget_;
    FlashEffect dailyTargetGlow_;
    /// The player whose private chat is waiting; 0 for none.
    int waitingSender_ = 0;
};

} // namespace korivan
