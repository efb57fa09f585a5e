/*
 * Puts looping art and a hidden countdown bar together; subclasses supply the art prefix, label
 * and seconds. Hits and body height are read from the clip, so they follow whatever art it shows.
 */
#include "game/actors/BattlegroundSite.hpp"

#include "base/number.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/actors/CountdownProgressBar.hpp"

#include <fmt/format.h>
#include <utility>

namespace korivan {
namespace {

// Milliseconds a frame, so five frames a second.
constexpr int kInterval = 200;

} // namespace

BattlegroundSite::BattlegroundSite(int color, std::string_view artPrefix, std::string action, int seconds)
    : color_(color),
      clip_(add<ArtClip>(kInterval)),
      bar_(hpLayer->add<CountdownProgressBar>(std::move(action), seconds)) {
    bar_->setVisible(false);
    clip_->showPlaceholder();
    // The placeholder and the real art can differ in height, so layout runs again once the art is
    // in.
    clip_->loopArt(mapPackageUrl(fmt::format("battleground/{}{}", artPrefix, color)), ArtLife::Permanent,
                   {this, &BattlegroundSite::layout});
}

void BattlegroundSite::dispose() {
    clip_->dispose();
    bar_->dispose();
    LiveThing::dispose();
}

void BattlegroundSite::startCountdown() {
    bar_->run();
}

void BattlegroundSite::cancelCountdown() {
    bar_->stop();
}

bool BattlegroundSite::isHit() const {
    return clip_->isPointerOnColor();
}

int BattlegroundSite::getBodyHeight() const {
    return number::toInt(clip_->getMaxY());
}

} // namespace korivan
