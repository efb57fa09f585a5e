/// The sweep over an item that is cooling down.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class MovieClip;

class BagCDShow : public Sprite {
public:
    /// Covers a square of that side.
    explicit BagCDShow(double side);

    /// Both count the cool-down registry's ticks. With either at 0 nothing shows.
    void setCDShow(int total, int remaining);
    bool isSweeping() const;
    void dispose() override { rest(); }

private:
    void step();
    void rest();

    Ref<MovieClip> clip_;
    double elapsed_ = 0;
    double length_ = 0;
};

} // namespace korivan
