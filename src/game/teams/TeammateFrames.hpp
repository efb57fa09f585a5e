/// The column of the other members' frames, which the quest tracker panel shows in team scenes.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class TeammateFrames : public Sprite {
public:
    /// Raised on itself after every synchronisation with the team.
    static constexpr Event<> UPDATE_TEAM_LIST_FOLLOWVIEW{"updateteamlistfollowview"};

    /// At least one frame is shown.
    virtual bool hasMan() const = 0;
};

} // namespace korivan
