// The way to the event server of the cross-server contests and back home.

#include "standin/features/crossServer.hpp"

#include "game/crossserver/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"

#include <optional>

namespace korivan::standin {
namespace {

struct Place {
    int sceneId = 0;
    TilePoint tile{};
};

struct CrossServerVisit {
    /// Where the role stood at home before it first went to the event server.
    std::optional<Place> home;
    /// Where the role is to be once its client has left.
    std::optional<Place> next;
};

Place placeOf(const Role& role) {
    return {.sceneId = role.sceneId(), .tile = tileOf(role)};
}

/// The role is put there directly: its client has gone and enters anew where the record says.
void moveOnLeaving(const RoleLeft& left) {
    Role& role = left.role;
    if (const std::optional<Place> next = std::exchange(role.state<CrossServerVisit>().next, std::nullopt)) {
        role.record.a_mapId = next->sceneId;
        role.record.b_x = next->tile.x;
        role.record.c_y = next->tile.y;
    }
}

void goHome(Request& request) {
    const Address home = sendHome(request.role);
    request.reply(SCMD45022{.a_ip = home.host, .b_port = home.port});
}

const Feature kCrossServer("crossServer", [](Handlers& handlers) {
    handlers.on(45022, goHome);
    handlers.hear<RoleLeft>(moveOnLeaving);
});

} // namespace

Address addressOf(const GameServer& server, Site site) {
    return {.host = server.settings.host, .port = server.portOf(site)};
}

Site siteOf(const Role& role) {
    return role.isOnline() ? role.server.siteOf(role.account.connection) : Site::kHome;
}

Address sendToEventServer(Role& role, int sceneId) {
    CrossServerVisit& visit = role.state<CrossServerVisit>();
    if (siteOf(role) == Site::kHome) {
        visit.home = placeOf(role);
    }
    if (const ScenePlan* plan = role.server.state<World>().plan.scene(sceneId)) {
        visit.next = Place{.sceneId = plan->id, .tile = plan->arrival};
    }
    return addressOf(role.server, Site::kEvent);
}

Address sendHome(Role& role) {
    CrossServerVisit& visit = role.state<CrossServerVisit>();
    visit.next = std::exchange(visit.home, std::nullopt);
    return addressOf(role.server, Site::kHome);
}

void bringBackHome(Role& role) {
    constexpr int kMainCity = 300;
    CrossServerVisit& visit = role.state<CrossServerVisit>();
    visit.next.reset();
    const std::optional<Place> home = std::exchange(visit.home, std::nullopt);
    if (home) {
        relocate(role, home->sceneId, home->tile, Landing::kWhereLeft);
    } else if (const ScenePlan* city = role.server.state<World>().plan.scene(kMainCity)) {
        relocate(role, city->id, city->arrival);
    }
}

} // namespace korivan::standin
