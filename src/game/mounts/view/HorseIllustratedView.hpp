/// The album page: the fourteen looks a mount can take, each lit once it is unlocked.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class HorseIllustratedView : public Sprite {
public:
    HorseIllustratedView();

    void dispose() override;

private:
    void redraw();
    void wear(int typeId);

    Ref<Sprite> cards_;
};

} // namespace korivan
