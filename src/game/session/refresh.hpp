/// Starts the game again at the server list, as "刷新" asks of the player.
#pragma once

namespace korivan {

/// What the player is told where the server has lost the session and the login must be made again.
inline constexpr const char* kRefreshText = "登录失败，请刷新重试";

/// Does nothing before the application root has started.
void refreshGame();

} // namespace korivan
