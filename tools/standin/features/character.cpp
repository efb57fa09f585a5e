// What the character window asks for: riding, scores and titles; and the change of sex.
#include "standin/features/character.hpp"
#include "game/achievements/records.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/mounts/records.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/calendar.hpp"
#include "standin/features/championship.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/mounts.hpp"
#include "standin/features/role.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <optional>
#include <set>

namespace korivan::standin {
namespace {

constexpr int kDone = 1;

// Riding.

/// An empty `mount` puts the role on foot.
void seat(Role& role, const ItemStack& mount) {
    SCMD13001& record = role.record;
    const auto speedOf = [&role](int typeId) {
        const Ref<GoodsBasic> basic = role.server.files.goods(typeId);
        return basic ? basic->speed : 0;
    };
    record.z6_speed += speedOf(mount.typeId) - speedOf(record.za0_horseTypeID);
    record.za0_horseTypeID = mount.typeId;
    record.za1_horseId = mount.id;
    tellThoseWhoSee(role, 12010, SCMD12010{role.id(), record.z6_speed, mount.typeId, mount.id});
}

/// Once ridden, a mount item leaves the bag's cells for the role's mounts, as the client warns that it will;
/// the client keeps it in a cell of the mounts.
void stable(Role& role, ItemStack& mount) {
    if (mount.bag != BagId::kBackpack) {
        return;
    }
    mount.bag = kStable;
    mount.cell = 0;
    stabledMounts(role);
    role.push(15005, SCMD15005{{listEntryOf(mount)}});
}

void ride(Request& request, const CCMD16002& order) {
    constexpr int kNoSuchMount = 2;
    // The bridal chamber's refusal has no words among this reply's; it is the state's.
    constexpr int kInTheChamber = 20, kNotInThisState = 4;
    const SCMD13001& record = request.role.record;
    if (const int refusal = rideRefusal(request.role); refusal != 0) {
        request.reply(SCMD16002{refusal == kInTheChamber ? kNotInThisState : refusal, record.za1_horseId,
                                record.za0_horseTypeID, record.z6_speed});
        return;
    }
    ItemStack* const item = request.role.state<Inventory>().find(order.a_id);
    const bool isMount = item != nullptr && request.server.files.goods(item->typeId)->isMount();
    if (isMount) {
        seat(request.role, *item);
        stable(request.role, *item);
        sendOutTheRiddenMount(request.role);
    }
    request.reply(SCMD16002{isMount ? kDone : kNoSuchMount, record.za1_horseId, record.za0_horseTypeID,
                            record.z6_speed});
}

void dismount(Request& request) {
    seat(request.role, {});
    request.reply(SCMD16003{kDone, request.role.record.z6_speed});
}

// Titles. Each is earned at a level, and must be claimed before it is worn.

struct TitleGoal {
    int id;
    int level;
};

constexpr TitleGoal kTitleGoals[] = {{111, 10}, {112, 30}, {113, 60}};

struct ClaimedTitles {
    std::set<int> ids;
};

bool wearsTitle(const Role& role, int id) {
    return std::ranges::count(charmTitleIds(role.record.zq_charmTitle), id) > 0;
}

void setTitleWorn(Role& role, int id, bool isWorn) {
    std::erase_if(role.record.zq_charmTitle, [id](const CharmNode& title) { return title.a_id == id; });
    if (isWorn) {
        role.record.zq_charmTitle.push_back({id});
    }
    sendRecord(role);
}

void listTitles(Request& request) {
    Role& role = request.role;
    SCMD38008 reply;
    for (const TitleGoal& goal : kTitleGoals) {
        const int steps =
            int{role.level() >= goal.level} + int{role.state<ClaimedTitles>().ids.contains(goal.id)};
        reply.b_normalList.push_back(
            {.a_id = goal.id, .c_complete = steps, .d_used = int{wearsTitle(role, goal.id)}});
    }
    request.reply(reply);
}

void claimTitle(Request& request, const CCMD38011& claim) {
    constexpr int kNotEarned = 3;
    const TitleGoal* const goal = std::ranges::find(kTitleGoals, int{claim.a_id}, &TitleGoal::id);
    const bool isEarned = goal != std::end(kTitleGoals) && request.role.level() >= goal->level;
    if (isEarned) {
        request.role.state<ClaimedTitles>().ids.insert(goal->id);
        setTitleWorn(request.role, goal->id, true);
    }
    request.reply(SCMD38011{isEarned ? kDone : kNotEarned, claim.a_id});
}

void wearTitle(Request& request, const CCMD38009& order) {
    constexpr int kNotClaimed = 3;
    const bool isClaimed = request.role.state<ClaimedTitles>().ids.contains(order.a_id);
    if (isClaimed) {
        setTitleWorn(request.role, order.a_id, true);
    }
    request.reply(SCMD38009{isClaimed ? kDone : kNotClaimed, order.a_id});
}

void takeOffTitle(Request& request, const CCMD38009& order) {
    setTitleWorn(request.role, order.a_id, false);
    request.reply(SCMD38010{kDone, order.a_id});
}

// The change of sex.

/// `role.state<SexChange>()`: the day of the role's last change, once a day at most.
struct SexChange {
    std::optional<CalendarDay> lastDay;
};

bool isSameDay(const CalendarDay& a, const CalendarDay& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

void changeSex(Request& request) {
    constexpr int kPill = 28042;
    constexpr int kTooLittleGold = 4;
    constexpr int kAgainToday = 5;
    constexpr int kMarried = 6;
    constexpr int kChanged = 7;
    Role& role = request.role;
    // A couple stays a man and a woman: the pill is not taken.
    if (!role.record.zd_peiou.empty()) {
        request.reply(SCMD13030{kMarried});
        return;
    }
    std::optional<CalendarDay>& lastDay = role.state<SexChange>().lastDay;
    if (lastDay && isSameDay(*lastDay, today(role.server))) {
        request.reply(SCMD13030{kAgainToday});
        return;
    }
    if (!takeItems(role, kPill)) {
        request.reply(SCMD13030{kTooLittleGold});
        return;
    }
    lastDay = today(role.server);
    SCMD13001& record = role.record;
    record.i_sex = record.i_sex == PlayerBaseVo::kMale ? PlayerBaseVo::kFemale : PlayerBaseVo::kMale;
    request.reply(SCMD13030{kChanged});
    sendRecord(role);
    // Those who see the role see it anew, as it now looks.
    const SCMD12003 look = playerRecordOf(role);
    for (Role* other : watchersOf(role.server, role.sceneId())) {
        if (other != &role && other->state<Sight>().players.contains(role.id())) {
            other->push(12003, look);
        }
    }
}

const Feature kCharacter("character", [](Handlers& handlers) {
    handlers.on<CCMD16002>(ride);
    handlers.on(16003, dismount);
    handlers.on(13027, [](Request& request) { request.reply(scoresOf(request.role)); });
    handlers.on(38008, listTitles);
    handlers.on<CCMD38011>(claimTitle);
    handlers.on<CCMD38009>(wearTitle);
    handlers.on<CCMD38009>(takeOffTitle, 38010);
    handlers.on(13030, changeSex);
    // The sample world has no solo dungeon to have a grade in.
});

} // namespace

SCMD13027 scoresOf(Role& role) {
    return SCMD13027{.a_sportScore = role.record.zo2_jingjiScore, .c_korivanScore = korivanScoreOf(role)};
}

} // namespace korivan::standin
