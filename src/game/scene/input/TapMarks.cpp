/*
 * Loads two animated marks once and replays them at the tapped point, adding them to the layer
 * each time they are shown.
 */
#include "game/scene/input/TapMarks.hpp"

#include "display/MovieClip.hpp"
#include "ui/Reflection.hpp"

namespace korivan {
namespace {

Ref<MovieClip> makeMark(const char* symbol) {
    Ref<MovieClip> mark = Reflection::createInstance<MovieClip>(symbol);
    // A symbol that cannot be created is replaced by an empty clip, so the other methods need no
    // null check.
    if (!mark) {
        mark = make<MovieClip>();
    }
    mark->setName(symbol);
    mark->stop();
    return mark;
}

} // namespace

TapMarks::TapMarks(const Ref<Sprite>& layer)
    : layer_(layer), clickEffect_(makeMark("ClickEffectMc")), noClickEffect_(makeMark("NoClickEffectMc")) {}

void TapMarks::showClickEffect(Point point) {
    play(clickEffect_, point);
}

void TapMarks::hideClickEffect() {
    clickEffect_->stop();
    clickEffect_->removeFromParent();
}

void TapMarks::showNoWalkEffect(Point point) {
    play(noClickEffect_, point);
}

void TapMarks::play(const Ref<MovieClip>& mark, Point point) {
    // Adding comes first because hideClickEffect takes the mark off its parent.
    layer_->addChild(mark);
    mark->setVisible(true);
    mark->move(point);
    mark->gotoAndPlay(1);
}

} // namespace korivan
