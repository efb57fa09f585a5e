/// The action page of the skill window: the four things that every role can do, and a hint on swiping.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class SkillActionView : public Sprite {
public:
    SkillActionView();

    void dispose() override;

private:
    void addAction(std::string_view label, Point at, int type);
};

} // namespace korivan
