/// The running world, `server.state<World>()`, and what each role's client has been told of it.
#pragma once

#include "standin/Role.hpp"
#include "standin/world/Zone.hpp"

#include <set>

namespace korivan::standin {

class World {
public:
    explicit World(GameServer& server);

    /// Starts the scene on first use. It must be one of the plan's, or an instance of one.
    Zone& zone(int sceneId);
    /// The id of a new instance of a dungeon.
    int openInstance(int dungeonId);
    /// Forgets an instance; any other scene goes on.
    void closeInstance(int sceneId);
    /// The scenes that somebody is looking at. The others rest.
    std::vector<Zone*> watchedZones();
    /// Whether one of the players that stroll about the world bears the name.
    bool isBotName(std::string_view name) const;
    /// The player of that id who strolls about one of the scenes started so far, wherever it is; null for
    /// none.
    const Bot* findBot(int id) const;

    const WorldPlan plan;

private:
    static std::string crowdName(int number);
    void addCrowd(Zone& zone);

    GameServer& server_;
    std::map<int, Zone> zones_;
    int instances_ = 0;
};

/// `role.state<Sight>()`. Players and monsters draw their ids from different ranges here.
struct Sight {
    /// The client has the scene's contents, and so hears its broadcasts.
    bool isOpen = false;
    std::set<int> players{};
    std::set<int> monsters{};
};

Zone& zoneOf(Role& role);
TilePoint tileOf(const Role& role);
/// How others see the role.
SCMD12003 playerRecordOf(const Role& role);

/// Opens the role's sight on its scene and gives all that is in it.
SCMD12002 openSight(Role& role);
/// Tells the role who has come into view and who has left it.
void refreshSight(Role& role);
/// The roles of a scene whose sight is open.
std::vector<Role*> watchersOf(GameServer& server, int sceneId);
/// Sends to all who see that player, bot or monster; a role sees itself.
void tellThoseWhoSee(GameServer& server, int sceneId, int actorId, int command, RecordView reply);
void tellThoseWhoSee(const Role& role, int command, RecordView reply);

} // namespace korivan::standin
