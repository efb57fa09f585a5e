/// The end of a demon tower run: the waves resisted and what they earned, and the way out.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;

class DemonTowerFinishedPanel : public Sprite {
public:
    DemonTowerFinishedPanel();

    void showup(unsigned waves, unsigned exp, unsigned sprite, unsigned point);
    void disappear();

private:
    void centre();

    Ref<CustomTextfield> text_;
    unsigned waves_ = 0;
};

} // namespace korivan
