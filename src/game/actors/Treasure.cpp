/*
 * Times a dig: `collect` shows and runs the countdown bar, whose completion removes it and raises
 * COMPLETE.
 */
#include "game/actors/Treasure.hpp"

#include "game/actors/ArtPicture.hpp"
#include "game/actors/CountdownProgressBar.hpp"

namespace korivan {
namespace {

constexpr int kSecondsToDig = 5;
constexpr double kBarGap = 3;

} // namespace

Treasure::Treasure()
    : picture_(add<ArtPicture>()), bar_(make<CountdownProgressBar>("挖宝中", kSecondsToDig)) {
    bar_->addEventListener(CountdownProgressBar::COMPLETE, this, &Treasure::onDug);
    picture_->showArt(mapAssetUrl("taskEffect/treasure.png"), {this, &Treasure::placeBar});
}

void Treasure::dispose() {
    picture_->dispose();
    bar_->dispose();
}

void Treasure::placeBar() {
    // Leaves the bar's lower edge at -3: a local bottom of 12 gives y = -15.
    bar_->move((picture_->width() - bar_->width()) / 2, -kBarGap - bar_->localBounds().bottom());
}

void Treasure::collect() {
    addChild(bar_);
    bar_->run();
}

void Treasure::onDug() {
    // Removed first, so a listener may call `collect` again.
    removeChild(bar_);
    dispatchEvent(COMPLETE);
}

} // namespace korivan
