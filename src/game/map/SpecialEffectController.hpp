/// Shows the banner that tells the player the role is walking by itself.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class Bitmap;

class SpecialEffectController : public Controller, public Single<SpecialEffectController> {
protected:
    void init() override;

private:
    void showBanner();
    void hideBanner();
    void placeBanner();
    void keepOffTheName();

    Ref<Bitmap> banner_;
};

} // namespace korivan
