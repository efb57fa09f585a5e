/*
 * Places a coin and loops all frames of the clip data it is handed; on disposal the clip goes
 * before the base empties the actor.
 */
#include "game/actors/GodEvilGold.hpp"

#include "game/actors/ArtClip.hpp"

namespace korivan {
namespace {

constexpr int kInterval = 100;

} // namespace

GodEvilGold::GodEvilGold(double atX, double atY, int coinIndex, const Ref<MovieClipData>& frames)
    : index(coinIndex), clip_(add<ArtClip>(kInterval)) {
    move(atX, atY);
    clip_->setMovieClipData(frames);
    clip_->loopAll();
}

void GodEvilGold::dispose() {
    clip_->dispose();
    LiveThing::dispose();
}

} // namespace korivan
