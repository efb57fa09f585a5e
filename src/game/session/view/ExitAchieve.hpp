/// The dialog that the back key opens in the world: it reminds the player of the login rewards.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;
struct SCMD30081;

class ExitAchieve : public Sprite {
public:
    ExitAchieve();

    /// Puts what today's and tomorrow's rewards give into the configuration, where this dialog finds it.
    static void rememberRewards(const SCMD30081& reply);

    /// Asks for the rewards unless they are known.
    void show();

private:
    void onRewards(const SCMD30081& reply);
    void showRewards();
    void onGone();

    Ref<CustomTextfield> today_;
    Ref<CustomTextfield> tomorrow_;
    /// Under the dialog while it asks, across the whole screen: nothing beneath answers a tap.
    Ref<Sprite> shield_ = make<Sprite>();
};

} // namespace korivan
