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

/// The server opened the day before the world first saw a role enter, and the events run from then on their
/// own dates: each entry is told the same period, so that their countdowns go on from one entry to the next.
struct Opening {
    explicit Opening(GameServer& server) : seconds(server.seconds() - kDay) {}

    int seconds;
};

/// The shortest page of the server-opening week, 充值送VIP's two days, runs until the day after the opening
/// day. The server-opening entry ends now, since the window counts its days up to that moment.
SCMD30087 runningEvents(GameServer& server) {
    const int now = server.seconds();
    const int opened = server.state<Opening>().seconds;
    return SCMD30087{
        .a_activityList = {
            {.a_type = SCMD30087Node::kKaiFu, .b_activityState = 1, .c_beginTime = opened, .d_endTime = now},
            {.a_type = SCMD30087Node::kLabourDay,
             .b_activityState = 1,
             .c_beginTime = opened,
             .d_endTime = opened + 7 * kDay},
            {.a_type = SCMD30087Node::kRechargeBless,
             .b_activityState = 1,
             .c_beginTime = opened,
             .d_endTime = opened + 4 * kDay},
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
