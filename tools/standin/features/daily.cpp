// The login rewards, which the exit dialog shows.

#include "game/daily/records.hpp"
#include "standin/Handlers.hpp"

namespace korivan::standin {
namespace {

/// One item for each day of the cycle.
constexpr int kDailyItems[] = {23006, 23106, 21300, 21301, 21302, 21303, 16000};

void listLoginRewards(Request& request) {
    std::vector<RewardGoodsList> days;
    for (const int item : kDailyItems) {
        days.push_back({static_cast<int>(days.size()) + 1, {{.a_id = item, .c_defaultCount = 1}}});
    }
    request.reply(
        SCMD30081{.b_loginDaysCount = 1, .d_notChargeUserRewards = days, .f_chargeUserRewards = days});
}

const Feature kDaily("daily", [](Handlers& handlers) { handlers.on(30081, listLoginRewards); });

} // namespace
} // namespace korivan::standin
