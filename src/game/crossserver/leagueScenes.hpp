/// What every scene entry means for the cross-server league: the league state, the shield and the icons that
/// the league's scenes keep off the screen.
#pragma once

namespace korivan {

inline constexpr int kLeagueRestArea = 760;
inline constexpr int kLeagueBattleField = 750;

/// The league controller calls this on every scene entry, with the scene's id. Entering the rest area or the
/// battle field from outside takes the item buffs and the find-experience icon away (and, for the rest area,
/// the auto-fight) and shields the server's features; every league scene then raises `ENTER_SERGYMK`. The
/// first other scene raises `LEAVE_SERGYMK`, while the shield still holds, and lifts it.
void followLeagueScenes(int sceneId);

} // namespace korivan
