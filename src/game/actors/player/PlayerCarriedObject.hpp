/// What the record's escort value shows over a player: a cart, a flag, a soul, a meal or a label.
#pragma once

#include "game/actors/player/PlayerPart.hpp"

namespace korivan {

class TextField;

class PlayerCarriedObject : public PlayerPart {
public:
    using PlayerPart::PlayerPart;
    void dispose();

    void initDart(int value);
    void changeDart(int value);

private:
    void showCarried(int value);
    void showLabel(int value);
    void removeDart();

    Ref<ArtClip> dartMovieClip_;
    Ref<TextField> dartLevelTxt_;
};

} // namespace korivan
