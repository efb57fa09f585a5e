/// A lotus of the hot spring that can be gathered.
#pragma once

#include "game/actors/LiveThing.hpp"

namespace korivan {

class HotSpringLotus : public LiveThing {
public:
    HotSpringLotus(int column, int row);

    /// The tile.
    int xx;
    int yy;
    bool isGettingLotus = false;

    void startCountdown();
    void cancelCountdown();
    /// It stays hit while it is being gathered.
    bool isHit() const override { return isHovered_ || isPointerInBounds(); }

private:
    void onPointerEntered();
    void onPointerLeft();

    bool isHovered_ = false;
};

} // namespace korivan
