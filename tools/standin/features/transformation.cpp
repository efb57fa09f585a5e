// The change card: it turns another player into a wolf, a boar or a fox spirit for a few minutes, one of the
// strollers of the user's scene as well as a role. Those who see the player are told at once (12066), and
// those who come into view later see the shape in 12003. The player changed finds the card on his buff bar,
// with the time left.
#include "standin/features/transformation.hpp"

#include "game/sync/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/features/hud.hpp"
#include "standin/world/World.hpp"

#include <array>
#include <map>
#include <vector>

namespace korivan::standin {
namespace {

// Codes of reply 15054.
constexpr int kDone = 1;
constexpr int kOffline = 7;
constexpr int kNoSuchRole = 10;
constexpr int kAlreadyChanged = 11;
constexpr int kNoneSuitable = 12;

/// The card's template, which the changed player's buff bar shows.
constexpr int kChangeCard = 28056;

/// The shapes drawn for the card, by the art ids of the monsters they are taken from: the grey wolf, the
/// boar and the fox spirit.
constexpr std::array kShapes{1001, 1002, 1004};

/// `role.state<Transformation>()`: which change is the latest, so that an earlier card's end leaves a later
/// one alone.
struct Transformation {
    int serial = 0;
};

/// `server.state<StrollerTransformations>()`: the same for the strollers, by their ids.
struct StrollerTransformations {
    std::map<int, int> serials{};
};

int randomShape(GameServer& server) {
    return kShapes.at(static_cast<std::size_t>(server.random(0, static_cast<int>(kShapes.size()) - 1)));
}

bool isTransformed(const Role& role) {
    return role.record.zz2_deform != 0;
}

void tell(Role& role) {
    if (role.isOnline()) {
        tellThoseWhoSee(role, 12066, SCMD12066{.a_playerId = role.id(), .b_deform = role.record.zz2_deform});
    }
}

void transform(Role& role) {
    GameServer& server = role.server;
    role.record.zz2_deform = randomShape(server);
    const int serial = ++role.state<Transformation>().serial;
    const int id = role.id();
    tell(role);
    grantGoodsBuff(role, kChangeCard, 0, kTransformationMs / 1000);
    server.after(kTransformationMs, [&server, id, serial] {
        Role* changed = server.findRole(id);
        if (changed != nullptr && changed->state<Transformation>().serial == serial) {
            endTransformation(*changed);
        }
    });
}

void tellOfStroller(GameServer& server, const Zone& zone, const Bot& bot) {
    const int id = bot.record.c_id;
    tellThoseWhoSee(server, zone.id, id, 12066,
                    SCMD12066{.a_playerId = id, .b_deform = bot.record.ya_deform});
}

void transformStroller(GameServer& server, Zone& zone, Bot& bot) {
    bot.record.ya_deform = randomShape(server);
    const int id = bot.record.c_id;
    const int sceneId = zone.id;
    const int serial = ++server.state<StrollerTransformations>().serials[id];
    tellOfStroller(server, zone, bot);
    server.after(kTransformationMs, [&server, sceneId, id, serial] {
        if (server.state<StrollerTransformations>().serials[id] != serial) {
            return;
        }
        Zone& home = server.state<World>().zone(sceneId);
        if (const auto found = home.bots.find(id); found != home.bots.end()) {
            found->second.record.ya_deform = 0;
            tellOfStroller(server, home, found->second);
        }
    });
}

/// The strollers of the user's scene, unless it is a dungeon's, whose instance may close before a change
/// wears off.
std::vector<Bot*> strollersBeside(Role& user) {
    std::vector<Bot*> strollers;
    Zone& zone = zoneOf(user);
    if (zone.plan.isDungeon()) {
        return strollers;
    }
    for (auto& [id, bot] : zone.bots) {
        if (bot.isOfTheCrowd) {
            strollers.push_back(&bot);
        }
    }
    return strollers;
}

Bot* strollerNamed(Role& user, const std::string& name) {
    for (Bot* bot : strollersBeside(user)) {
        if (bot->record.j_name == name) {
            return bot;
        }
    }
    return nullptr;
}

int changeStroller(Role& user, Bot& bot) {
    if (bot.record.ya_deform != 0) {
        return kAlreadyChanged;
    }
    transformStroller(user.server, zoneOf(user), bot);
    return kDone;
}

int changeRole(Role& user, Role& target) {
    if (&target == &user) {
        return kNoneSuitable;
    }
    if (!target.isOnline()) {
        return kOffline;
    }
    if (isTransformed(target)) {
        return kAlreadyChanged;
    }
    transform(target);
    return kDone;
}

/// Any other player in the game, or stroller of the user's scene, who is still in his own shape.
int changeRandomPlayer(Role& user) {
    std::vector<Role*> roles;
    for (Role* role : user.server.onlineRoles()) {
        if (role != &user && !isTransformed(*role)) {
            roles.push_back(role);
        }
    }
    std::vector<Bot*> strollers;
    for (Bot* bot : strollersBeside(user)) {
        if (bot->record.ya_deform == 0) {
            strollers.push_back(bot);
        }
    }
    const int count = static_cast<int>(roles.size() + strollers.size());
    if (count == 0) {
        return kNoneSuitable;
    }
    const auto chosen = static_cast<std::size_t>(user.server.random(0, count - 1));
    return chosen < roles.size() ? changeRole(user, *roles.at(chosen))
                                 : changeStroller(user, *strollers.at(chosen - roles.size()));
}

} // namespace

int transformByCard(Role& user, const std::string& targetName) {
    if (targetName.empty()) {
        return changeRandomPlayer(user);
    }
    if (Role* target = user.server.findRole(targetName)) {
        return changeRole(user, *target);
    }
    Bot* stroller = strollerNamed(user, targetName);
    return stroller == nullptr ? kNoSuchRole : changeStroller(user, *stroller);
}

void endTransformation(Role& role) {
    if (!isTransformed(role)) {
        return;
    }
    role.record.zz2_deform = 0;
    ++role.state<Transformation>().serial;
    tell(role);
    endGoodsBuff(role, kChangeCard);
}

} // namespace korivan::standin
