/// A copper coin lying on the god-evil battlefield.
#pragma once

#include "game/actors/LiveThing.hpp"

namespace korivan {

class ArtClip;
class MovieClipData;

class GodEvilGold : public LiveThing {
public:
    GodEvilGold(double atX, double atY, int coinIndex, const Ref<MovieClipData>& frames);
    void dispose() override;

    /// The coin's key with the server.
    int index;
    /// The tile, set by the scene.
    int xx = 0;
    int yy = 0;

    double ez() const override { return 0; }

private:
    Ref<ArtClip> clip_;
};

} // namespace korivan
