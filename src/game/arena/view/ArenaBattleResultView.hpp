/// The end of an arena duel: both fighters, the winner's badge, what the own player earned, and the ways
/// back to the lobby or out of the arena, which it takes by itself after ten seconds.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;
class CustomTextfield;
class MovieClip;
class Sprite;
struct SCMD49011;

class ArenaBattleResultView : public PopContainer {
public:
    static constexpr int kSeconds = 10;

    ArenaBattleResultView();

    /// Fills the window from the result and (re)starts the leave countdown at 10.
    void show(const SCMD49011& result);
    void setIsPop(bool shown) override;

protected:
    void onDraging(const MouseEvent& /*event*/) override {}

private:
    void build();
    void release();
    void tick();
    void leave(bool toLobby);
    void labelLeave();

    Ref<MovieClip> leftHead_;
    Ref<MovieClip> rightHead_;
    Ref<DisplayObject> leftHeadBg_;
    Ref<DisplayObject> rightHeadBg_;
    Ref<CustomTextfield> leftName_;
    Ref<CustomTextfield> rightName_;
    Ref<CustomTextfield> text_;
    Ref<DisplayObject> badge_;
    Ref<CustomButton> lobby_;
    Ref<CustomButton> leave_;
    Ref<Sprite> shade_;
    int seconds_ = kSeconds;
};

} // namespace korivan
