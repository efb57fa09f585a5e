/// The picture of one charm title over a player's name.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CharmItem : public Sprite {
public:
    /// `onShown` tells the owner that the art is there and takes up room.
    explicit CharmItem(int id, const Callback<>& onShown = {});
    void dispose() override;

    int id() const { return id_; }
    /// The room it takes in the stack of titles, whatever its art.
    double height() const override;

private:
    int id_;
    Ref<DisplayObject> art_;
};

} // namespace korivan
