/// Chooses the connection that carries a request.
#pragma once

namespace korivan::SocketLineSwitch {

inline constexpr int kMainConnection = 1;
/// Carries the scene and fight requests.
inline constexpr int kSceneConnection = 2;
inline constexpr int kChatConnection = 3;

int switchSocketLine(int command);

} // namespace korivan::SocketLineSwitch
