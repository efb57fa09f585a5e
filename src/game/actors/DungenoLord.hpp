/// The statue of a ranking's winner: a still figure with a name, a plate and perhaps a suit glow.
#pragma once

#include "core/IRender.hpp"
#include "game/actors/LiveThing.hpp"

namespace korivan {

class ArtClip;
class ArtPicture;

class DungenoLord : public LiveThing, public IRender {
public:
    static constexpr int kStaticPlate = 0;
    static constexpr int kAnimatedPlate = 1;

    /// A `career` of 0 shows only the default figure. The tens digit of `glowType` chooses the glow.
    DungenoLord(int level, const std::string& name, const std::string& guild, int realm, int career, int sex,
                int glowType, int plateType = kStaticPlate);
    void dispose() override;

    /// The key under which the scene holds the statue.
    const std::string& guid() const { return guid_; }
    void step() override {}
    double ez() const override { return 0; }
    bool isInteractive() const override { return false; }
    void layout() override;

private:
    void loadPlate();

    std::string guid_;
    int plateType_;
    Ref<DisplayObject> plate_;
    Ref<ArtClip> glow_;
    Ref<ArtClip> figure_;
};

} // namespace korivan
