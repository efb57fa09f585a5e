// The fate scroll 天机卷: used from the bag, it gives one of the scroll's quests, handed in at 城主.
#include "game/items/GoodsBasic.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/calendar.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"

#include <algorithm>
#include <array>
#include <tuple>

namespace korivan::standin {
namespace {

constexpr int kFateScroll = 28351;
constexpr std::array kScrollQuests{80061, 80062, 80063};
constexpr int kScrollLevel = 35;
constexpr int kScrollsADay = 3;

// Codes of reply 15050.
constexpr int kFailed = 0;
constexpr int kDone = 1;
constexpr int kHoldsOne = 40;
constexpr int kDayIsFull = 41;
constexpr int kWrongLevel = 42;

/// `role.state<FateScrolls>()`: the scrolls used on the server's day.
struct FateScrolls {
    // The zero date equals no calendar day, so a role's first scroll starts the count afresh.
    std::tuple<int, int, int> day{};
    int used = 0;
};

// The outcome goes back through use.result, which stays untouched for other items. The checks run
// in order of level, quest held and daily count, and the first that fails gives the code.
void readScroll(const ItemUsing& use) {
    if (use.basic.goods_id != kFateScroll) {
        return;
    }
    Role& role = use.role;
    FateScrolls& scrolls = role.state<FateScrolls>();
    const CalendarDay now = today(role.server);
    // The count is reset when a scroll is first used on a new day, before the checks, so no timer
    // is needed at midnight.
    if (const std::tuple day{now.year, now.month, now.day}; scrolls.day != day) {
        scrolls = {.day = day, .used = 0};
    }
    const bool holdsOne =
        std::ranges::any_of(kScrollQuests, [&](int quest) { return hasReceivedQuest(role, quest); });
    if (role.level() < kScrollLevel) {
        use.result = kWrongLevel;
    } else if (holdsOne) {
        use.result = kHoldsOne;
    } else if (scrolls.used >= kScrollsADay) {
        use.result = kDayIsFull;
    } else {
        // Both bounds are inclusive: three quests give an index from 0 to 2.
        const int quest = kScrollQuests[static_cast<std::size_t>(
            role.server.random(0, static_cast<int>(kScrollQuests.size()) - 1))];
        const bool taken = acceptQuest(role, quest) == kQuestSuccess;
        // Only an accepted quest counts towards the day. With two used, a success makes it three
        // and the next try gets kDayIsFull, while a refused quest leaves it at two and answers
        // kFailed.
        scrolls.used += taken ? 1 : 0;
        use.result = taken ? kDone : kFailed;
    }
}

const Feature kFateScrolls("fateScrolls", [](Handlers& handlers) { handlers.hear<ItemUsing>(readScroll); });

} // namespace
} // namespace korivan::standin
