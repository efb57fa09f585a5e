/// The base of the classes that each do one job of a player's actor.
#pragma once

#include "game/actors/Player.hpp"

namespace korivan {

/// The actor owns its parts, so a callback that is tied to the actor may use them.
class PlayerPart {
public:
    PlayerPart(Player& player, PlayerParts& parts)
        : player_(player), parts_(parts), record_(*player.playerVo) {}
    PlayerPart(const PlayerPart&) = delete;
    PlayerPart& operator=(const PlayerPart&) = delete;

protected:
    ~PlayerPart() = default;

    template <class Function>
    Callback<> tied(Function function) const {
        return {&player_, std::move(function)};
    }
    Callback<> redrawing() const { return {&player_, &Player::redraw}; }

    Player& player_;
    PlayerParts& parts_;
    PlayerBaseVo& record_;
};

} // namespace korivan
