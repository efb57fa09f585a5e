/// The items of the next level gift, with the button that claims them.
#pragma once

#include "ui/windows/PopContainer.hpp"
#include <vector>

namespace korivan {

class CustomButton;
class CustomTextfield;
struct SCMD30084Node;

class NewerGiftView : public PopContainer {
public:
    static constexpr Point kFirstSlot{25, 40};

    NewerGiftView();

    /// It has room for twelve.
    void setGoods(const std::vector<SCMD30084Node>& items);
    /// Stores the gift's level, enables the button and words it by the role's level.
    void setBtnEnable(int level);
    /// Words the label and the button for a gift that can be claimed.
    void setText() { showState(true); }

    int level() const { return level_; }
    /// A claim disables it until the reply has come.
    const Ref<CustomButton>& btn() const { return btn_; }

    /// It stands at the right edge.
    void setIsPop(bool shown) override;
    void dispose() override;

private:
    void clearGoods();
    void showState(bool isClaimable);
    void onButton();

    Ref<Sprite> icons_;
    Ref<CustomTextfield> label_;
    Ref<CustomButton> btn_;
    int level_ = 0;
    bool isClaimable_ = true;
};

} // namespace korivan
