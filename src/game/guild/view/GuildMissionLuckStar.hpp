/// A row of stars, as many as a luck grade, in the grade's picture; a tap tells what the grade means.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class GuildMissionLuckStar : public Sprite {
public:
    explicit GuildMissionLuckStar(int grade = 1);

    /// A grade outside 1 to 5 changes nothing.
    void SetStar(int grade);
    int grade() const { return grade_; }

private:
    int grade_ = 0;
};

} // namespace korivan
