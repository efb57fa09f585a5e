/// The own role's championship medal with its level. A tap opens the medal panel.
#pragma once

#include "game/role/view/TipSpot.hpp"

namespace korivan {

class MovieClip;
class PlayerBaseVo;

class MedalBadge : public TipSpot {
public:
    MedalBadge();

    void showMedalsOf(const PlayerBaseVo& role);

private:
    Ref<MovieClip> medal_;
    Ref<Sprite> digits_;
};

} // namespace korivan
