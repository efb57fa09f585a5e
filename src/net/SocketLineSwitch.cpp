/*
 * Picks the connection for a command: the first range that holds it wins, both ends included. A
 * command in no range, such as 12000, goes to the main connection.
 */
#include "net/SocketLineSwitch.hpp"

namespace korivan::SocketLineSwitch {
namespace {

struct Route {
    int first;
    int last;
    int connection;
};

constexpr Route kRoutes[] = {
    {11000, 11999, kChatConnection},
    {12001, 12999, kSceneConnection},
    {20001, 20999, kSceneConnection},
    {30090, 30090, kSceneConnection}, // flying to a quest target
};

} // namespace

int switchSocketLine(int command) {
    for (const Route& route : kRoutes) {
        if (command >= route.first && command <= route.last) {
            return route.connection;
        }
    }
    return kMainConnection;
}

} // namespace korivan::SocketLineSwitch
