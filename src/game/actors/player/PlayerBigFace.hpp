/// The place over a player's name that shows, one at a time, a big face, a hot-spring action or lotus
/// picking.
#pragma once

#include "game/actors/player/PlayerPart.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class PlayerBigFace : public PlayerPart {
public:
    using PlayerPart::PlayerPart;
    void dispose();

    const Ref<Sprite> bigFaceLayer = make<Sprite>();

    void showBigFace(int faceId);
    void showHotSpringAction(int actionType, int side);
    void showLotusIndicator();
    void removeLotusIndicator();

private:
    /// Empties the layer for something that shows for a while.
    void open(double milliseconds);
    void clear();
    Ref<DisplayObject> addLotusIndicator();
    void placeClearOfTheHud(DisplayObject& bar) const;

    Ref<DisplayObject> lotusIndicator_;
    OneShot clearing_;
};

} // namespace korivan
