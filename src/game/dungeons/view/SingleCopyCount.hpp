/// The solo story's combo counter: kills in a row in picture digits over a bar that empties in a few seconds.
#pragma once

#include "display/Sprite.hpp"

#include <array>

namespace korivan {

class BitmapData;
class MovieClip;

class SingleCopyCount : public Sprite {
public:
    SingleCopyCount();
    ~SingleCopyCount() override;

    void updateNum(int count);
    /// Fills the bar and empties it over the seconds; then the counter goes.
    void updateTime(double seconds);
    void reset();

    const Ref<Sprite>& digits() const { return container_; }
    const Ref<DisplayObject>& bar() const { return bar_; }

private:
    void onBarEmpty();

    Ref<MovieClip> count_;
    Ref<DisplayObject> bar_;
    std::array<Ref<BitmapData>, 10> numList_{};
    Ref<Sprite> container_;
};

} // namespace korivan
