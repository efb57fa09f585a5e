/// A fighting mount's attributes, shown by the playback while the pointer rests on a side's name.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;
struct BeastAuttributesSCMD;

class FightingBeastTip : public Sprite {
public:
    FightingBeastTip();

    void setAuttributes(const BeastAuttributesSCMD& attributes);

private:
    Ref<CustomTextfield> base_;
    Ref<CustomTextfield> resistances_;
    Ref<CustomTextfield> effectiveness_;
};

} // namespace korivan
