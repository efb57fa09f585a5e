/// One of the four liveness boxes: its item, the liveness it needs and the claim button.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomButton;
class CustomTextfield;
class PicLoadingContent;
class TipHelps;

class NeedActivityItem : public Sprite {
public:
    static constexpr int TYPE_OF_GOODID[] = {31003, 31004, 31005, 31006};
    static constexpr int kNeeded[] = {30, 70, 120, 160};

    /// Box 1 to 4.
    explicit NeedActivityItem(int boxType);

    /// 0 too little liveness, 1 claimed, 2 claimable; any other value is kept and shows nothing new.
    void updateBoxState(int state);
    int state() const { return state_; }
    void dispose() override;

private:
    int boxType_;
    int state_ = -1;
    Ref<PicLoadingContent> picture_;
    Ref<TipHelps> tip_;
    Ref<CustomTextfield> needed_;
    Ref<CustomButton> claim_;
};

} // namespace korivan
