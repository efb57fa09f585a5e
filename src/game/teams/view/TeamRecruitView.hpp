/// The recruit blackboard: what the player posts (the area, the target, the career wanted and the level
/// range) and the posts of the others, with their level, career and whether they lead a team.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>

namespace korivan {

class CustomNumericStepper;

class TeamRecruitView : public PopContainer {
public:
    TeamRecruitView();

    /// Opening reads the blackboard again.
    void setIsPop(bool shown) override;

private:
    void post();
    void showPosts();

    /// Area, target, career, lowest and highest level.
    std::array<Ref<CustomNumericStepper>, 5> conditions_;
    Ref<Sprite> list_;
};

} // namespace korivan
