// The running events: the server-opening week, Labour Day with its number guessing, and the recharge
// blessing.
#include "game/festivals/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/Role.hpp"

namespace korivan::standin {
namespace {

constexpr int kDay = 86'400;
/// After the role's own records, as the real server sends the list.
constexpr int kPushDelayMs = 1000;

/// The server opened yesterday, so that the shortest page of the server-opening week, 充值送VIP's two days,
/// still runs until tomorrow. The server-opening entry ends now, since the window counts its days up to that
/// moment.
SCMD30087 runningEvents(const GameServer& server) {
    const int now = server.seconds();
    return SCMD30087{.a_activityList = {
                         {.a_type = SCMD30087Node::kKaiFu,
                          .b_activityState = 1,
                          .c_beginTime = now - kDay,
                          .d_endTime = now},
                         {.a_type = SCMD30087Node::kLabourDay,
                          .b_activityState = 1,
                          .c_beginTime = now - kDay,
                          .d_endTime = now + 6 * kDay},
                         {.a_type = SCMD30087Node::kRechargeBless,
                          .b_activityState = 1,
                          .c_beginTime = now - kDay,
                          .d_endTime = now + 3 * kDay},
                     }};
}

const Feature kActivities("activities", [](Handlers& handlers) {
    handlers.hear<RoleEntered>([](const RoleEntered& news) {
        Role& role = news.role;
        role.server.after(kPushDelayMs, [&role] { role.push(30087, runningEvents(role.server)); });
    });
});

} // namespace
} // namespace korivan::standin
