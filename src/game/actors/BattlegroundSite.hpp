/// What the flags and the strongholds of the guild war share: looping art under a countdown.
#pragma once

#include "game/actors/LiveThing.hpp"

namespace korivan {

class ArtClip;
class CountdownProgressBar;

class BattlegroundSite : public LiveThing {
public:
    void dispose() override;

    /// The tile, set by the scene.
    int xx = 0;
    int yy = 0;

    void startCountdown();
    void cancelCountdown();

    /// The colour.
    int id() const override { return color_; }
    bool isInteractive() const override { return true; }
    bool isHit() const override;
    void setGlow(bool on, int /*kind*/ = 0) override { setFilters(pointerGlow(on)); }
    int getBodyHeight() const override;

protected:
    /// The art is named by `artPrefix` and the colour.
    BattlegroundSite(int color, std::string_view artPrefix, std::string action, int seconds);
    void init() override { layout(); }

private:
    int color_;
    Ref<ArtClip> clip_;
    Ref<CountdownProgressBar> bar_;
};

} // namespace korivan
