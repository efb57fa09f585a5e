/// Everything that does the work behind the public face of `Player`.
#pragma once

#include "game/actors/player/PlayerBigFace.hpp"
#include "game/actors/player/PlayerBody.hpp"
#include "game/actors/player/PlayerCarriedObject.hpp"
#include "game/actors/player/PlayerDecorations.hpp"
#include "game/actors/player/PlayerFlight.hpp"
#include "game/actors/player/PlayerGlows.hpp"
#include "game/actors/player/PlayerHeadDisplay.hpp"
#include "game/actors/player/PlayerPoses.hpp"
#include "game/actors/player/PlayerSubweapon.hpp"
#include "game/actors/player/PlayerWalk.hpp"

namespace korivan {

// Each part is handed this struct while it is still being built, so a part's constructor may use
// only the parts declared above its own. PlayerPart binds record_ to *player.playerVo at once, so
// the player must have its playerVo before this struct is constructed.
struct PlayerParts {
    explicit PlayerParts(Player& player)
        : body(player, *this),
          glows(player, *this),
          subweapon(player, *this),
          carried(player, *this),
          decorations(player, *this),
          bigFace(player, *this),
          head(player, *this),
          poses(player, *this),
          walk(player, *this),
          flight(player, *this) {}

    // Runs against the order of declaration. The walk goes first, through drop(), which ends the
    // move and forgets the path without an arrival notice.
    void dispose() {
        walk.drop();
        poses.dispose();
        head.dispose();
        bigFace.dispose();
        decorations.dispose();
        carried.dispose();
        subweapon.dispose();
        glows.dispose();
        body.dispose();
    }

    PlayerBody body;
    PlayerGlows glows;
    PlayerSubweapon subweapon;
    PlayerCarriedObject carried;
    PlayerDecorations decorations;
    PlayerBigFace bigFace;
    PlayerHeadDisplay head;
    PlayerPoses poses;
    PlayerWalk walk;
    PlayerFlight flight;
};

} // namespace korivan
