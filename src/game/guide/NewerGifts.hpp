/// The chain of level gifts: the icon of the next one at the top right, its window and its claim.
#pragma once

#include "core/Controller.hpp"
#include "game/shell/effects/FlashEffect.hpp"

namespace korivan {

class CustomTextfield;
class IItemIcon;
class MovieClip;
class NewerGiftView;
struct SCMD30084;
struct SCMD30085;

class NewerGifts : public Controller {
public:
    NewerGifts();

    /// Draws the eye to the gift, if a role of that level can claim it.
    void offerAtLevel(int level);

private:
    const Ref<NewerGiftView>& newerGiftView();
    void onNextGift(const SCMD30084& gift);
    void makeIcon();
    void placeIcon(int fromRight);
    void setGiftFlash();
    void endChain();
    void onIconPress();
    void claim(int level);
    void onClaimed(const SCMD30085& reply);
    void presentItems(const SCMD30085& reply);
    void showbonus();
    void hidebonus();

    /// The icon and its caption exist while a gift is left.
    Ref<IItemIcon> icon_;
    Ref<CustomTextfield> giftInfo_;
    FlashEffect glow_;
    Ref<MovieClip> bonus_;
    Ref<NewerGiftView> newerGiftView_;
};

} // namespace korivan
