#include "game/crossserver/crossServerHop.hpp"

#include "game/crossserver/ServerGymkManager.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/session/GameManager.hpp"
#include "game/session/MainController.hpp"
#include "net/CustomSocket.hpp"

namespace korivan {

void hopToServer(const std::string& ip, int port) {
    ServerGymkManager::getInstance().isInitOnce = false;
    CustomSocket& socket = CustomSocket::getInstance();
    socket.closeAll();
    GameManager::getInstance().gameState = GameManager::kNotOnLine;
    // The data are loaded already: the login on the other server must not run the start-up again.
    MainController::getInstance()._stuck = false;
    socket.connectTimes = 0;
    socket.reconnectAll();
    socket.start(ip, port);
    ButtomController::leaveFullscreen();
}

} // namespace korivan
