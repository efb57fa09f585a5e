/*
 * Draws a looping portal clip with a name centred on the exit's origin, and answers pointer tests
 * from the clip alone, so the name is not part of the target.
 */
#include "game/actors/Exit.hpp"

#include "game/actors/ArtClip.hpp"
#include "game/actors/actorLabels.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kInterval = 50;
constexpr GlowFilter kRim{.color = 0xFFFFFF, .blurX = 2.5, .blurY = 2.5, .strength = 5};

} // namespace

Exit::Exit(const Ref<ExitVo>& record)
    : exitVo(record),
      clip_(add<ArtClip>(kInterval)),
      nameTxt_(makeActorLabel({.size = kActorNameSize, .color = 0xFFFF00})) {
    setTouchable(false);
    clip_->isMovie = true;
    nameTxt_->setFilters({kTextOutline});
    addChild(nameTxt_);
    // Places the name at once; the art's arrival calls `layout` again.
    layout();
    loadRes();
}

void Exit::dispose() {
    clip_->dispose();
}

void Exit::loadRes() {
    clip_->loopArt(mapPackageUrl("exit"), ArtLife::Permanent, {this, &Exit::layout});
}

void Exit::layout() {
    nameTxt_->setText(exitVo->name);
    // Comes after `setText`, since the width follows the text: a name 60 wide starts at -30.
    nameTxt_->move(-nameTxt_->width() / 2, 0);
}

bool Exit::isHit() const {
    return clip_->isPointerOnColor();
}

bool Exit::hitTest(Point point) const {
    // Makes the point relative to the exit, as the picture's rectangle is.
    return clip_->pictureRect().contains(point - position());
}

void Exit::setGlow(bool on, int /*kind*/) {
    setFilters(on ? Filters{kRim} : Filters{});
}

} // namespace korivan
