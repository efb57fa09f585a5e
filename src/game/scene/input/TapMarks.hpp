/// The two marks that answer a tap on the ground: where the role is going, and where it cannot go.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"

namespace korivan {

class MovieClip;
class Sprite;

class TapMarks final : public Object {
public:
    explicit TapMarks(const Ref<Sprite>& layer);

    void showClickEffect(Point point);
    void hideClickEffect();
    /// Its animation ends by showing nothing.
    void showNoWalkEffect(Point point);

private:
    void play(const Ref<MovieClip>& mark, Point point);

    Ref<Sprite> layer_;
    Ref<MovieClip> clickEffect_;
    Ref<MovieClip> noClickEffect_;
};

} // namespace korivan
