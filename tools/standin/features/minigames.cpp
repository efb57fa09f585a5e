// The festival mini-games: the two prize wheels, the bless board, the lantern riddles and the recharge
// blessing.
#include "game/bag/records.hpp"
#include "game/festivals/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/Role.hpp"
#include "standin/features/calendar.hpp"
#include "standin/features/crossServer.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"

#include "base/text.hpp"

#include <algorithm>
#include <array>
#include <map>

namespace korivan::standin {
namespace {

constexpr int kCategoryWheel = 31229;
constexpr int kKorivanWheel = 28750;
constexpr int kKorivanType = 6;

// The client's tables: a category's five prizes, and the pool of the anniversary wheel.
constexpr std::array<std::array<int, 5>, 4> kCategoryPrizes{{
    {32028, 32026, 32016, 32022, 32021},
    {22007, 23306, 22006, 22008, 22000},
    {20315, 21801, 21023, 28801, 21617},
    {24401, 24104, 24400, 24800, 24105},
}};
constexpr std::array<int, 9> kKorivanPrizes{24000, 21021, 21022, 21500, 23007, 23107, 28039, 23203, 23303};

/// A wheel item's prize: fixed when an anniversary wheel first opens, drawn when a category wheel turns.
struct WheelPrize {
    int prize = 0;
    bool isSpun = false;
};

/// By the bag item's id.
struct Wheels {
    std::map<int, WheelPrize> byItem;
};

const ItemStack* wheelItem(Role& role, int id, int typeId) {
    const ItemStack* stack = role.state<Inventory>().find(id);
    return stack != nullptr && stack->typeId == typeId &&
                   (typeId == kCategoryWheel || typeId == kKorivanWheel)
               ? stack
               : nullptr;
}

void openWheel(Request& request, const CCMD30018& order) {
    SCMD30018 reply{.a1_goodId = order.a_goodId, .a2_goodTypeId = order.b_goodTypeId};
    if (wheelItem(request.role, order.a_goodId, order.b_goodTypeId) == nullptr) {
        reply.b_result = 2;
        request.reply(reply);
        return;
    }
    WheelPrize& wheel = request.role.state<Wheels>().byItem[order.a_goodId];
    if (order.b_goodTypeId == kKorivanWheel && wheel.prize == 0) {
        wheel.prize =
            kKorivanPrizes.at(static_cast<std::size_t>(request.server.random(0, kKorivanPrizes.size() - 1)));
    }
    reply.b_result = wheel.isSpun ? SCMD30018::kSpunNotTaken : SCMD30018::kFresh;
    reply.c_goodId = wheel.prize;
    request.reply(reply);
}

void spinWheel(Request& request, const CCMD30019& order) {
    SCMD30019 reply{
        .a_goodId = order.a_goodId, .b_goodTypeId = order.b_goodTypeId, .c_gotGoodType = order.c_type};
    if (wheelItem(request.role, order.a_goodId, order.b_goodTypeId) == nullptr) {
        reply.d_result = 2;
        request.reply(reply);
        return;
    }
    WheelPrize& wheel = request.role.state<Wheels>().byItem[order.a_goodId];
    const int type = order.c_type;
    const bool isKorivan = order.b_goodTypeId == kKorivanWheel;
    if (wheel.isSpun) {
        reply.d_result = 3;
    } else if (isKorivan ? type != kKorivanType || wheel.prize == 0 : type < 1 || type > 4) {
        reply.d_result = 5;
    } else {
        if (!isKorivan) {
            const auto& row = kCategoryPrizes.at(static_cast<std::size_t>(type - 1));
            wheel.prize = row.at(static_cast<std::size_t>(request.server.random(0, row.size() - 1)));
        }
        wheel.isSpun = true;
        reply.d_result = 1;
        reply.e_goodId = wheel.prize;
    }
    request.reply(reply);
}

/// Using a wheel item takes its prize, once it has been spun.
void takePrize(const ItemUsing& use) {
    const int typeId = use.basic.goods_id;
    if (typeId != kCategoryWheel && typeId != kKorivanWheel) {
        return;
    }
    Wheels& wheels = use.role.state<Wheels>();
    for (auto entry = wheels.byItem.begin(); entry != wheels.byItem.end(); ++entry) {
        const ItemStack* stack = use.role.state<Inventory>().find(entry->first);
        if (stack != nullptr && stack->typeId == typeId && entry->second.isSpun) {
            const bool given = giveItems(use.role, entry->second.prize);
            use.result = given ? 1 : 0;
            if (given) {
                wheels.byItem.erase(entry);
            }
            return;
        }
    }
    use.result = 0;
}

/// Everyone's wishes, oldest first; the board opens with two of the village's.
struct Wishes {
    std::vector<SCMD30016Node> all{
        {.a_name = "林月如", .b_blesswords = "愿桃源村岁岁平安，桃花年年盛开。", .c_goodId = 21600},
        {.a_name = "青衫客", .b_blesswords = "早日寻得一匹好坐骑！", .c_goodId = 16004}};
};

constexpr int kWishLevel = 35;
constexpr int kMostWishCharacters = 100;
constexpr std::array<int, 15> kWishable{31215, 21600, 31060, 16004, 16005, 16010, 16008, 16001,
                                        16003, 24303, 28602, 20505, 20504, 21504, 21704};

struct OwnWish {
    bool isPosted = false;
};

void postWish(Request& request, const CCMD30017& wish) {
    int result = 1;
    if (request.role.level() < kWishLevel) {
        result = 10;
    } else if (request.role.state<OwnWish>().isPosted) {
        result = 3;
    } else if (text::length(wish.b_blesswords) > kMostWishCharacters) {
        result = 7;
    } else if (std::ranges::find(kWishable, wish.a_goodId.value) == kWishable.end()) {
        result = 8;
    }
    if (result == 1) {
        request.role.state<OwnWish>().isPosted = true;
        request.server.state<Wishes>().all.push_back(
            {.a_name = request.role.name(), .b_blesswords = wish.b_blesswords, .c_goodId = wish.a_goodId});
    }
    request.reply(SCMD30017{.a_result = result});
}

/// The right answer of each riddle of the riddle file, by its number.
constexpr std::array<int, 6> kRightAnswers{1, 1, 2, 3, 1, 2};
constexpr int kRiddlesADay = 5;
constexpr int kChances = 2;
/// The opening story of the village takes a role to level 10.
constexpr int kRiddleLevelAtEntry = 10;
// The riddle hours, 8:00 to 22:00 in UTC+8, in seconds of the day.
constexpr int kDaySeconds = 86'400;
constexpr int kZoneSeconds = 8 * 3600;
constexpr int kRiddlesOpen = 8 * 3600;
constexpr int kRiddlesClose = 22 * 3600;
// What a right answer pays, as the client's toast tells it: three rations of the goddess and two 汤圆.
constexpr int kSilks = 24000;
constexpr int kSilksPaid = 3;
constexpr int kDumplings = 28057;
constexpr int kDumplingsPaid = 2;

bool isRiddleTime(const GameServer& server) {
    const int second = (server.seconds() + kZoneSeconds) % kDaySeconds;
    return second >= kRiddlesOpen && second < kRiddlesClose;
}

struct RiddleDay {
    CalendarDay day{};
    int current = 1;
    int chancesLeft = kChances;
    /// The riddle has been put to the role since it entered the game.
    bool isPutAtEntry = false;
    bool isUsedUp() const { return current > kRiddlesADay; }
    /// The riddles go round the file, one after another.
    int riddleId() const { return (current - 1) % static_cast<int>(kRightAnswers.size()) + 1; }
};

/// The role's riddles of today: a new day begins with the first riddle.
RiddleDay& riddleDayOf(Role& role) {
    RiddleDay& day = role.state<RiddleDay>();
    const CalendarDay now = today(role.server);
    if (day.day.year != now.year || day.day.month != now.month || day.day.day != now.day) {
        day = {.day = now, .isPutAtEntry = day.isPutAtEntry};
    }
    return day;
}

SCMD30020 riddleFor(Role& role) {
    const RiddleDay& day = riddleDayOf(role);
    if (!isRiddleTime(role.server)) {
        return {.a_result = 2};
    }
    if (day.isUsedUp()) {
        return {.a_result = 3};
    }
    return {.a_result = 1,
            .b_dengmiId = day.riddleId(),
            .c_remainNum = day.chancesLeft,
            .d_current = day.current};
}

void askRiddle(Request& request) {
    request.reply(riddleFor(request.role));
}

/// Once a login, in the riddle hours, the role's first scene brings the riddle that is due, unasked: the
/// riddles have no other way in. A role still in the village's opening story at its login is left to it,
/// and one that grows out of it meanwhile meets its first riddle at its next login, not at a later scene,
/// where it would stop the walk that the guide takes it on.
void putRiddleAtEntry(Role& role) {
    RiddleDay& day = riddleDayOf(role);
    if (day.isPutAtEntry || !role.server.settings.riddles || siteOf(role) == Site::kEvent) {
        return;
    }
    day.isPutAtEntry = true;
    if (role.level() < kRiddleLevelAtEntry) {
        return;
    }
    const SCMD30020 riddle = riddleFor(role);
    if (riddle.a_result == 1) {
        role.push(30020, riddle);
    }
}

void answerRiddle(Request& request, const CCMD30021& answer) {
    RiddleDay& day = riddleDayOf(request.role);
    if (!isRiddleTime(request.server)) {
        request.reply(SCMD30021{.a_result = 6});
        return;
    }
    if (day.isUsedUp() || answer.a_answerType < 1 || answer.a_answerType > 4) {
        request.reply(SCMD30021{.a_result = 5});
        return;
    }
    int result = 1;
    if (answer.a_answerType == kRightAnswers.at(static_cast<std::size_t>(day.riddleId() - 1))) {
        giveItems(request.role, kSilks, kSilksPaid);
        giveItems(request.role, kDumplings, kDumplingsPaid);
    } else if (--day.chancesLeft > 0) {
        result = 2;
    } else {
        result = 3;
    }
    if (result != 2) {
        ++day.current;
        day.chancesLeft = kChances;
    }
    request.reply(SCMD30021{.a_result = result});
}

/// A role's recharge blessing: the multiple got, in tenths, and how many spins it has had.
struct RechargeBlessing {
    int multiple = 10;
    int spins = 0;
};

/// The free spin, then three paid ones at rising prices; 111 says that none is left.
constexpr std::array<int, 5> kSpinPrices{0, 20, 50, 100, 111};
constexpr std::array<int, 7> kMultiples{10, 11, 12, 14, 16, 18, 20};

void blessRecharge(Request& request, const CCMD15098& order) {
    RechargeBlessing& blessing = request.role.state<RechargeBlessing>();
    const auto price = [&blessing] {
        return kSpinPrices.at(
            static_cast<std::size_t>(std::min<int>(blessing.spins, kSpinPrices.size() - 1)));
    };
    int result = 1;
    if (order.a_type == CCMD15098::kSpin) {
        if (price() == kSpinPrices.back()) {
            result = 2;
        } else if (!spendGold(request.role, price())) {
            result = SCMD15098::kTooLittleGold;
        } else {
            ++blessing.spins;
            blessing.multiple =
                kMultiples.at(static_cast<std::size_t>(request.server.random(0, kMultiples.size() - 1)));
        }
    }
    request.reply(SCMD15098{.a_type = order.a_type,
                            .b_result = static_cast<Int8>(result),
                            .c_MutipleNum = static_cast<Int8>(blessing.multiple),
                            .d_goldNum = static_cast<Int8>(price())});
}

const Feature kMiniGames("minigames", [](Handlers& handlers) {
    handlers.on<CCMD15098>(blessRecharge);
    handlers.on(30020, askRiddle);
    handlers.on<CCMD30021>(answerRiddle);
    handlers.hear<RoleEntered>([](const RoleEntered& news) { riddleDayOf(news.role).isPutAtEntry = false; });
    handlers.hear<RoleArrived>([](const RoleArrived& news) { putRiddleAtEntry(news.role); });
    handlers.on(30016, [](Request& request) {
        request.reply(SCMD30016{.a_allBless = request.server.state<Wishes>().all});
    });
    handlers.on<CCMD30017>(postWish);
    handlers.on<CCMD30018>(openWheel);
    handlers.on<CCMD30019>(spinWheel);
    handlers.hear<ItemUsing>(takePrize);
});

} // namespace
} // namespace korivan::standin
