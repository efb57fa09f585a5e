/// The moves between the home server and the event server of the cross-server contests.
#pragma once

#include "standin/GameServer.hpp"

namespace korivan::standin {

struct Address {
    std::string host;
    int port = 0;
};

Address addressOf(const GameServer& server, Site site);
/// Where the role's player is connected now; home while they are away.
Site siteOf(const Role& role);

/// Lets the role go to the event server, where it enters `sceneId`, or stays where it stands if the world
/// lacks that scene. It moves when its client leaves, and comes home again where it stood.
Address sendToEventServer(Role& role, int sceneId);
/// The role comes back where it stood before the event server, once its client leaves.
Address sendHome(Role& role);
/// A role whose client left the event server without going home, and now logs in at home, stands where it
/// stood before it went, or at the main city's arrival if that is not known: the home server holds none of
/// the event server's areas.
void bringBackHome(Role& role);

} // namespace korivan::standin
