/// The points page of the character window: the scores that the activities have awarded.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

struct SCMD13027;

class PointsView : public Sprite {
public:
    PointsView();

    void setData(const SCMD13027& scores);

private:
    Ref<Sprite> skin_;
};

} // namespace korivan
