#include "game/actors/BattlegroundDropableElement.hpp"

#include "game/actors/ArtClip.hpp"

#include <fmt/format.h>

namespace korivan {

BattlegroundDropableElement::BattlegroundDropableElement(int flagColor)
    : color(flagColor), clip_(add<ArtClip>()) {
    clip_->showPlaceholder();
    // A clip would put the picture's point (100, 100) on the origin, not its corner.
    clip_->showArt(mapAssetUrl(fmt::format("battleground/c0{}.png", color)), ArtLife::Permanent,
                   {this, [this] { clip_->move(ArtClip::offsetX, ArtClip::offsetY); }});
}

void BattlegroundDropableElement::dispose() {
    clip_->dispose();
}

bool BattlegroundDropableElement::isHit() const {
    return clip_->isPointerOnColor();
}

} // namespace korivan
