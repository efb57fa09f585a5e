// The guild's activities: the chat room, the daily blessing with the members' help, the warehouse and the
// sharing of what a guild war has won. The guilds themselves and their members are those of guild.hpp.

#include "base/text.hpp"
#include "formats/Xml.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/quests/TaskType.hpp"
#include "standin/AppFiles.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace korivan::standin {
namespace {

// Makes the narrowing to a message's field explicit. Nothing checks the range here, so callers
// must pass values that fit, such as small codes and counts.
Int16 int16Of(int value) {
    return static_cast<Int16>(value);
}

// The same for the one-byte fields: career, sex, duty, level and the online flag go through it
// unchecked.
Int8 int8Of(int value) {
    return static_cast<Int8>(value);
}

// Collects the members in the guild's own order and leaves out those whom the server finds no role
// for or who are offline. The pointers are meant for use at once, as the callers do when they push
// a message to each member.
std::vector<Role*> onlineMembers(GameServer& server, const Guild& guild) {
    std::vector<Role*> online;
    for (const GuildMember& member : guild.members) {
        if (Role* role = server.findRole(member.id); role != nullptr && role->isOnline()) {
            online.push_back(role);
        }
    }
    return online;
}

// The chat room

SCMD40080 roomOf(GameServer& server, const Guild& guild) {
    // The result is 1 as soon as there is a guild. Offline members are listed too, marked by
    // g_onlineStat 0, while a member without a role on the server is left out, so the list can be
    // shorter than the guild's.
    SCMD40080 room{.a_result = 1, .b_message = guild.notice};
    for (const GuildMember& member : guild.members) {
        if (Role* role = server.findRole(member.id)) {
            room.c_allMembers.push_back({.a_id = role->id(),
                                         .b_career = int8Of(role->record.m_career),
                                         .c_sex = int8Of(role->record.i_sex),
                                         .d_name = role->name(),
                                         .e_duty = int8Of(member.duty),
                                         .f_vipType = 0,
                                         .g_onlineStat = int8Of(role->isOnline() ? 1 : 0),
                                         .h_level = int8Of(role->level())});
        }
    }
    return room;
}

// A role without a guild still gets an answer, the message with its default values, so the request
// doesn't stay open.
void describeRoom(Request& request) {
    const Guild* guild = guildOf(request.role);
    request.reply(guild != nullptr ? roomOf(request.server, *guild) : SCMD40080{});
}

// There is no reply to this request. The speaker sees the line because onlineMembers includes the
// speaker as well, so the push to the guild serves both.
void sayInRoom(Request& request, const CCMD40079& line) {
    Role& role = request.role;
    const Guild* guild = guildOf(role);
    // Trimming comes before the test for emptiness, so a line of nothing but blanks is dropped,
    // and the others receive the text without its outer blanks.
    const std::string content = text::trim(line.b_content);
    if (guild == nullptr || content.empty()) {
        return;
    }
    const SCMD40079 said{.a_id = role.id(),
                         .b_career = int8Of(role.record.m_career),
                         .c_sex = int8Of(role.record.i_sex),
                         .e_name = role.name(),
                         .f_color = line.a_color,
                         .g_content = content};
    for (Role* member : onlineMembers(request.server, *guild)) {
        member->push(40079, said);
    }
}

// Runs when a role enters or leaves. The new state comes from the caller and not from isOnline(),
// so the message is right whether or not the role's own flag has already changed. The role itself
// is skipped.
void tellOnlineState(Role& role, bool online) {
    if (const Guild* guild = guildOf(role)) {
        const SCMD40081 change{.a_id = role.id(), .b_onlineStat = int8Of(online ? 1 : 0)};
        for (Role* member : onlineMembers(role.server, *guild)) {
            if (member != &role) {
                member->push(40081, change);
            }
        }
    }
}

// The blessing

/// Missions last a day; the stand-in's day is its run.
struct Blessing {
    // Zero means that the luck isn't drawn yet; blessingOf replaces it with a number from 1 to 5.
    // Code that read the state directly could meet the zero, for which drawColor has no valid
    // range.
    int luck = 0;
    int missionId = 0;
    // From 1 to 5. It multiplies the experience and spirit power in payMission, so a higher colour
    // is worth more.
    int color = 1;
    // One of MissionStat. Together with times it decides whether getMission may hand out a
    // mission.
    int stat = 0;
    // Becomes 1 when the mission is completed and isn't set back, which is what keeps getMission
    // from giving a second one.
    int times = 0;
    /// Server seconds of the last own refresh.
    int lastRefresh = -kRefreshWait;
    int helpedOthers = 0;
    // Counted and shown in the members' list; no check in this code limits it.
    int beenHelped = 0;
    // The refreshes of the current mission, by the member and by helpers alike, in the order they
    // happened. getMission and giveUpMission empty it.
    std::vector<GuildMissionReflashHistory> history;

    // Fifteen minutes in seconds. The starting value of lastRefresh is its negative, so that
    // waitLeft gives 0 from the server's first second on and the first refresh needs no waiting.
    static constexpr int kRefreshWait = 15 * 60;
};

constexpr int kMostHelps = 5;
constexpr int kMostTimesHelped = 5;
/// An accepted mission counts as done this long after it was accepted.
constexpr int kMissionMs = 10000;
constexpr int kCopperAMinute = 500;
constexpr int kBonusItem = 28813;
constexpr int kDungeonToken = 28620;
/// The missions that the server draws from; those of the data file.
constexpr int kMissionIds[] = {1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                               21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};

/// As many as the client's window promises.
int dungeonTokensAt(int level) {
    // The steps lie at 45 and 65: level 44 gives 2, levels 45 and 64 give 3, level 65 gives 4.
    // claimRewards asks for room for 4, so a higher maximum here has to be carried over there.
    return level < 45 ? 2 : level < 65 ? 3 : 4;
}

// The path is kGot by getMission, kAccepted by acceptMission, kCompleted by its timer and back to
// kNone by claimRewards. Giving up leads from kAccepted straight to kNone. Refreshing, by oneself
// or by a helper, is possible in kGot alone.
enum MissionStat { kNone = 0, kGot = 1, kAccepted = 2, kCompleted = 3 };

/// What a mission pays at a level before its colour multiplies the experience and spirit power: the row of
/// the data file for the level's bracket (35 to 44, 45 to 54 and so on), as the blessing window shows it.
struct MissionReward {
    int experience = 0;
    int wakan = 0;
    int contribution = 0;
    int guildExperience = 0;
};

// Empty when the data file has no row for the level's bracket; payMission then pays nothing.
std::optional<MissionReward> rewardAt(GameServer& server, int level) {
    // Brackets begin at levels ending in 5, so a last digit below 5 belongs to the bracket begun
    // in the ten before. Level 42 gives (4 - 1) * 10 + 5 = 35, level 47 gives 4 * 10 + 5 = 45.
    const int bracket = level % 10 < 5 ? (level / 10 - 1) * 10 + 5 : level / 10 * 10 + 5;
    for (const Xml& row : server.files.xml("assets/config/guildBlessingMission.xml").select("reguars/item")) {
        if (row.attrInt("level") == bracket) {
            return MissionReward{.experience = row.attrInt("experience"),
                                 .wakan = row.attrInt("wakan"),
                                 .contribution = row.attrInt("contribution"),
                                 .guildExperience = row.attrInt("gildExperience")};
        }
    }
    return std::nullopt;
}

// Colour multiplies what the role gets for itself, not the contribution or the guild's experience.
// A row with 100 experience pays 300 at colour 3, while its contribution is added once. Without a
// row neither the role nor the guild gets anything.
void payMission(Role& role, Guild& guild, int color) {
    // Looked up once before any experience is granted, so the spirit power and contribution come
    // from the same row even if the experience raises the level.
    const std::optional<MissionReward> reward = rewardAt(role.server, role.level());
    if (!reward) {
        return;
    }
    grantExperience(role, reward->experience * color);
    addSpirit(role, reward->wakan * color);
    if (GuildMember* member = guild.member(role.id())) {
        member->contribution += reward->contribution;
    }
    guild.exp += reward->guildExperience;
}

// The way to a role's blessing for all the code here. The first call draws the luck and later
// calls find it set, so it stays the same however often a window is opened. Merely listing the
// members therefore draws the luck of those who haven't looked yet.
Blessing& blessingOf(Role& role) {
    Blessing& blessing = role.state<Blessing>();
    if (blessing.luck == 0) {
        blessing.luck = role.server.random(1, 5);
    }
    return blessing;
}

// Depends on the guild: mayBeDone lets it through while the guild may still meet its boss today.
constexpr int kGuildBossMission = 27;
/// No 屏蓬, 潞霹 or elite boss stands anywhere in the world.
constexpr int kWorldBossMission = 28;
constexpr int kEliteBossMission = 29;

/// Whether the role can do the mission today.
bool mayBeDone(Role& role, int missionId) {
    if (missionId == kWorldBossMission || missionId == kEliteBossMission) {
        return false;
    }
    if (missionId == kGuildBossMission) {
        const Guild* guild = guildOf(role);
        return guild != nullptr && mayMeetItsBossToday(role.server, *guild);
    }
    return true;
}

/// A mission is drawn from those that the role can do today.
int drawMission(Role& role) {
    // Of the 37 ids, the two world and elite boss missions are filtered out, and the guild boss
    // mission as well when it can't be met, which leaves 35 or 34. The list is thus never empty,
    // and the range up to size - 1 stays valid. A change to mayBeDone must keep at least one
    // mission possible.
    std::vector<int> missions;
    std::ranges::copy_if(kMissionIds, std::back_inserter(missions),
                         [&](int id) { return mayBeDone(role, id); });
    return missions.at(
        static_cast<std::size_t>(role.server.random(0, static_cast<int>(missions.size()) - 1)));
}

/// A luckier refresher has better chances of a good colour.
int drawColor(GameServer& server, int luck) {
    // Luck adds half of a number from 0 to luck - 1, rounded down, and the sum is cut at 5. Luck 5
    // adds 0, 0, 1, 1 or 2; luck 3 adds 0, 0 or 1; luck 1 and 2 add nothing. The luck must be at
    // least 1 for the range to hold.
    return std::min(server.random(1, 5) + server.random(0, luck - 1) / 2, 5);
}

// Seconds until the next own refresh, never below 0. A refresh at second 1000 ends its wait at
// 1900, so second 1300 gives 600 and second 2000 gives 0.
int waitLeft(GameServer& server, const Blessing& blessing) {
    return std::max(blessing.lastRefresh + Blessing::kRefreshWait - server.seconds(), 0);
}

// The wait is reported only while the mission can be refreshed; in the other states it is 0, even
// if the fifteen minutes are still running.
SCMD40066 stateOf(Role& role) {
    Blessing& blessing = blessingOf(role);
    return {.a_id = blessing.missionId,
            .b_missionLuck = int16Of(blessing.color),
            .c_missionTimes = int16Of(blessing.times),
            .d_todayLuck = int16Of(blessing.luck),
            .e_missionStat = int16Of(blessing.stat),
            .f_reflashLimit = blessing.stat == kGot ? waitLeft(role.server, blessing) : 0,
            .g_reflashHistory = blessing.history};
}

void describeBlessing(Request& request) {
    request.reply(stateOf(request.role));
}

// Refuses with 3 without a guild and with 2 while a mission is held or after one was completed.
// The reply carries the mission id in each case, so a refusal with 2 still names the mission the
// member has or had.
void getMission(Request& request) {
    Blessing& blessing = blessingOf(request.role);
    int result = 1;
    if (guildOf(request.role) == nullptr) {
        result = 3;
    } else if (blessing.stat != kNone || blessing.times > 0) {
        result = 2;
    } else {
        blessing.stat = kGot;
        blessing.missionId = drawMission(request.role);
        // Drawn with luck 1, which adds nothing: the member's own luck counts from the first
        // refresh on.
        blessing.color = drawColor(request.server, 1);
        blessing.history.clear();
        // A wait left from a mission that was given up must not carry over to the new one, so the
        // first refresh is free at once.
        blessing.lastRefresh = -Blessing::kRefreshWait;
    }
    request.reply(SCMD40067{.a_result = int16Of(result), .b_missionID = blessing.missionId});
}

// Draws a new mission and colour for the role itself. The checks go from the guild over the state
// to the wait, and only a refresh that passes them all starts a new wait. A refusal leaves the id
// and colour in the reply at their defaults.
void refreshMission(Request& request) {
    Role& role = request.role;
    Blessing& blessing = blessingOf(role);
    SCMD40068 reply{.a_result = 1};
    if (guildOf(role) == nullptr) {
        reply.a_result = 5;
    } else if (blessing.stat == kNone) {
        reply.a_result = 3;
    } else if (blessing.stat != kGot) {
        reply.a_result = 4;
    } else if (waitLeft(request.server, blessing) > 0) {
        reply.a_result = 2;
    } else {
        blessing.missionId = drawMission(request.role);
        // The new colour replaces the old one even when it is lower, so a refresh can also make
        // the mission worse.
        blessing.color = drawColor(request.server, blessing.luck);
        blessing.lastRefresh = request.server.seconds();
        // An own refresh is entered like a helper's, with the role's own name and luck.
        blessing.history.push_back({.a_otherName = role.name(),
                                    .b_otherLuck = int16Of(blessing.luck),
                                    .c_yourNewMissionColor = int16Of(blessing.color),
                                    .d_yourNewMissionID = blessing.missionId});
        reply.b_newMissionID = blessing.missionId;
        reply.c_newMissionColor = int16Of(blessing.color);
    }
    request.reply(reply);
}

// Accepting fixes the mission and its colour, as refreshes need kGot. Completion isn't tied to any
// deed: a timer set here brings it about.
void acceptMission(Request& request) {
    Role& role = request.role;
    Blessing& blessing = blessingOf(role);
    int result = 1;
    if (guildOf(role) == nullptr) {
        result = 4;
    } else if (blessing.stat == kNone) {
        result = 3;
    } else if (blessing.stat != kGot) {
        result = 2;
    } else {
        blessing.stat = kAccepted;
        const int missionId = blessing.missionId;
        Role* accepting = &role;
        // The timer holds the bare pointer, so the role must outlive the wait. The blessing is
        // fetched again when the timer fires.
        request.server.after(kMissionMs, [accepting, missionId] {
            Blessing& doing = blessingOf(*accepting);
            // A mission given up in the meantime has state kNone and id 0, and one drawn since may
            // have another id or not be accepted yet; the timer then changes nothing and sends no
            // message.
            if (doing.stat == kAccepted && doing.missionId == missionId) {
                doing.stat = kCompleted;
                doing.times = 1;
                accepting->push(40071, SCMD40071{.a_missionID = missionId});
            }
        });
    }
    request.reply(SCMD40069{.a_result = int16Of(result)});
}

// Only an accepted mission can be given up. One that was merely drawn answers 3 and a completed
// one 5, so a reward waiting to be claimed isn't lost this way.
void giveUpMission(Request& request) {
    Blessing& blessing = blessingOf(request.role);
    int result = 1;
    if (blessing.stat == kNone) {
        result = 2;
    } else if (blessing.stat == kGot) {
        result = 3;
    } else if (blessing.stat == kCompleted) {
        result = 5;
    } else {
        // times is still 0 at this point, because completion is what raises it, so getMission will
        // hand out another mission afterwards.
        blessing.stat = kNone;
        blessing.missionId = 0;
        blessing.history.clear();
    }
    request.reply(SCMD40070{.a_result = int16Of(result)});
}

// Pays a completed mission out. The chain of checks ends before anything is given, so a refusal
// leaves the mission completed and it can be claimed later, for instance once the bag has room.
void claimRewards(Request& request) {
    Role& role = request.role;
    Blessing& blessing = blessingOf(role);
    SCMD40077 reply{.a_result = 1, .b_goodsID = kBonusItem};
    if (guildOf(role) == nullptr) {
        reply.a_result = 5;
    } else if (blessing.stat == kNone) {
        reply.a_result = 3;
    } else if (blessing.stat == kGot) {
        reply.a_result = 4;
    } else if (blessing.stat == kAccepted) {
        // Four is the most that dungeonTokensAt gives. A role of level 40 that would get 2 tokens
        // is therefore also refused when there is no room for 4.
        reply.a_result = 2;
    } else if (!hasRoomFor(role, kBonusItem) || !hasRoomFor(role, kDungeonToken, 4)) {
        reply.a_result = 8;
    } else {
        giveItems(role, kBonusItem);
        // Counted before payMission grants the experience, so a level gained by this claim doesn't
        // change the number of tokens.
        giveItems(role, kDungeonToken, dungeonTokensAt(role.level()));
        // The guild can be dereferenced because the first check of the chain has turned away a
        // role without one.
        payMission(role, *guildOf(role), blessing.color);
        // The day's mission is done: it stays the member's, as the members' luck shows it, and the envoy's
        // quest that led to it ends with it.
        blessing.stat = kNone;
        blessing.times = 1;
        meetQuestTargets(role, kGuildBlessingQuest);
        handInQuest(role, kGuildBlessingQuest);
    }
    request.reply(reply);
}

// Sells the rest of the wait for copper. The price is in the reply even when the purchase is
// refused.
void clearWait(Request& request) {
    Role& role = request.role;
    Blessing& blessing = blessingOf(role);
    const int left = waitLeft(request.server, blessing);
    // Each minute begun costs in full: 61 seconds give (61 + 59) / 60 = 2 minutes and 1000 copper,
    // the whole 900 seconds give 15 minutes and 7500 copper.
    const int price = (left + 59) / 60 * kCopperAMinute;
    SCMD40078 reply{.a_result = 1, .b_YBCount = price};
    if (guildOf(role) == nullptr) {
        reply.a_result = 3;
    } else if (left == 0) {
        // Stands before the spending, so that with no wait left the answer is 4 and spendCopper
        // isn't called for a price of 0.
        reply.a_result = 4;
    } else if (!spendCopper(role, price)) {
        reply.a_result = 2;
    } else {
        blessing.lastRefresh = -Blessing::kRefreshWait;
    }
    request.reply(reply);
}

// The role's own remaining helps, 5 less those given, come first; then all members with a role on
// the server, the asker and offline ones included. Without a guild the list is empty.
void describeMembersLuck(Request& request) {
    Role& role = request.role;
    SCMD40072 reply{.a_limitReflashTimes = int16Of(kMostHelps - blessingOf(role).helpedOthers)};
    if (const Guild* guild = guildOf(role)) {
        for (const GuildMember& member : guild->members) {
            Role* other = request.server.findRole(member.id);
            if (other == nullptr) {
                continue;
            }
            const Blessing& blessing = blessingOf(*other);
            reply.b_allMemberLuck.push_back({.a_id = other->id(),
                                             .b_name = other->name(),
                                             .c_sex = int8Of(other->record.i_sex),
                                             .d_professional = int16Of(other->record.m_career),
                                             .e_luck = int16Of(blessing.luck),
                                             .f_missionID = blessing.missionId,
                                             .g_missionColor = int16Of(blessing.color),
                                             .h_helpOtherTimes = int16Of(blessing.helpedOthers),
                                             .i_beenHelpTimes = int16Of(blessing.beenHelped)});
        }
    }
    request.reply(reply);
}

// The null test matters: two roles without a guild would otherwise compare equal. guildOf has to
// give the same object for all members, as the comparison is by address.
bool sameGuild(Role& role, Role& other) {
    const Guild* own = guildOf(role);
    return own != nullptr && own == guildOf(other);
}

// One member draws anew the mission of another. It costs the helper one of five helps, and neither
// side's fifteen-minute wait is asked for or restarted. The other must be online and hold a
// mission not yet accepted.
void refreshOthersMission(Request& request, const CCMD40073& order) {
    Role& role = request.role;
    Blessing& own = blessingOf(role);
    Role* other = request.server.findRole(order.a_id);
    SCMD40073 reply{.a_result = 1};
    if (guildOf(role) == nullptr) {
        reply.a_result = 3;
    } else if (other == &role) {
        reply.a_result = 8;
    } else if (own.helpedOthers >= kMostHelps) {
        // Null is caught here, before sameGuild and blessingOf dereference the pointer; the
        // earlier comparison with the role's own address does no harm to a null.
        reply.a_result = 2;
    } else if (other == nullptr || !other->isOnline()) {
        reply.a_result = 4;
    } else if (!sameGuild(role, *other)) {
        // The name introduced in this condition stays in scope for the branches below, which is
        // why they can use theirs.
        reply.a_result = 7;
    } else if (Blessing& theirs = blessingOf(*other); theirs.stat == kNone || theirs.stat == kCompleted) {
        reply.a_result = 5;
    } else if (theirs.stat == kAccepted) {
        reply.a_result = 6;
    } else {
        // The draw asks what the other role can do, since that role has to carry the mission out,
        // but the colour below depends on the helper's luck.
        theirs.missionId = drawMission(*other);
        theirs.color = drawColor(request.server, own.luck);
        ++theirs.beenHelped;
        ++own.helpedOthers;
        theirs.history.push_back({.a_otherName = role.name(),
                                  .b_otherLuck = int16Of(own.luck),
                                  .c_yourNewMissionColor = int16Of(theirs.color),
                                  .d_yourNewMissionID = theirs.missionId});
        reply.b_othersMissionColor = int16Of(theirs.color);
        reply.c_othersName = other->name();
        // The owner sent no request, so the new colour and the helper's name have to be pushed.
        other->push(40074, SCMD40074{.a_newColor = int16Of(theirs.color), .b_helpYouGuysName = role.name()});
    }
    request.reply(reply);
}

// Passes the wish on to the other member and stores nothing. The mission changes only if that
// member then sends the request handled by refreshOthersMission.
void askForHelp(Request& request, const CCMD40075& order) {
    Role& role = request.role;
    const Blessing& own = blessingOf(role);
    Role* other = request.server.findRole(order.a_id);
    int result = 1;
    if (guildOf(role) == nullptr) {
        result = 2;
    } else if (other == &role) {
        result = 8;
    } else if (own.stat == kNone) {
        result = 9;
    } else if (own.stat != kGot) {
        result = 5;
    } else if (other == nullptr || !other->isOnline()) {
        result = 4;
    } else if (!sameGuild(role, *other)) {
        result = 6;
    } else if (blessingOf(*other).helpedOthers >= kMostTimesHelped) {
        result = 3;
    } else {
        other->push(40076, SCMD40076{.a_id = role.id(), .b_name = role.name()});
    }
    request.reply(SCMD40075{.a_result = int16Of(result)});
}

// The warehouse

struct GuildHall {
    // Each entry takes one slot, whatever its count. Deposits aren't merged, so two of the same
    // good fill two slots.
    std::vector<ItemStack> warehouse;
    /// What is left to share out after the guild war, by template.
    std::vector<SCMDRewardsInfo> rewards{{.a_typeId = kDungeonToken, .b_num = 10},
                                         {.a_typeId = kBonusItem, .b_num = 5}};
    /// What is left to share out after the city siege, by template.
    std::vector<SCMDSiegeRewardInfo> siegeRewards{{.a_typeId = kBonusItem, .b_num = 6},
                                                  {.a_typeId = kDungeonToken, .b_num = 3}};
};

/// Slots for each level of the warehouse skill.
constexpr int kSlotsALevel = 25;
constexpr int kWarehouseSkill = 1;

struct GuildHalls {
    // Keyed by the guild's id. A map keeps references to its entries valid when others are added,
    // so a hall obtained from hallOf may be held while another guild's is created.
    std::map<int, GuildHall> byGuild;
};

// Creates the hall on first use, with an empty warehouse and the two starting pools of rewards.
GuildHall& hallOf(GameServer& server, const Guild& guild) {
    return server.state<GuildHalls>().byGuild[guild.id];
}

// Skill level 3 gives 75 slots. At level 0 there are none, and putIn then answers that the
// warehouse is full.
int warehouseSize(GameServer& server, const Guild& guild) {
    return kSlotsALevel * guildSkillLevel(server, guild, kWarehouseSkill);
}

// The order names a guild, which must be the role's own. Otherwise the message goes out without
// size or records.
void listWarehouse(Request& request, const CCMD40051& order) {
    const Guild* guild = guildOf(request.role);
    SCMD40051 reply;
    if (guild != nullptr && guild->id == order.a_guildId) {
        reply.a_total = int16Of(warehouseSize(request.server, *guild));
        for (const ItemStack& stack : hallOf(request.server, *guild).warehouse) {
            reply.b_records.push_back(
                {.a_itemId = stack.id, .b_typeId = int16Of(stack.typeId), .c_number = int16Of(stack.count)});
        }
    }
    request.reply(reply);
}

// Hands out a whole stack; there is no taking of a part. The bag is checked for the full count and
// the same binding before anything moves.
void takeOut(Request& request, const CCMD40052& order) {
    Role& role = request.role;
    const Guild* guild = guildOf(role);
    SCMD40052 reply{.a_result = 1, .b_itemId = order.b_itemId};
    if (guild == nullptr || guild->id != order.a_guildId) {
        reply.a_result = 2;
        request.reply(reply);
        return;
    }
    std::vector<ItemStack>& stored = hallOf(request.server, *guild).warehouse;
    const auto stack = std::ranges::find(stored, static_cast<int>(order.b_itemId), &ItemStack::id);
    if (stack == stored.end()) {
        reply.a_result = 4;
    } else if (!hasRoomFor(role, stack->typeId, stack->count, stack->bind)) {
        reply.a_result = 5;
    } else {
        // The items are given first because erase invalidates the iterator that their type, count
        // and binding are read through.
        giveItems(role, stack->typeId, stack->count, stack->bind);
        stored.erase(stack);
    }
    request.reply(reply);
}

// Moves part or all of a stack from the backpack to the warehouse. The order of the checks
// matters: the guild is tested before its hall is used, and the stack before its binding is read.
void putIn(Request& request, const CCMD40053& order) {
    Role& role = request.role;
    const Guild* guild = guildOf(role);
    SCMD40053 reply{
        .a_result = 1, .b_itemId = order.b_itemId, .c_typeId = order.c_typeId, .d_number = order.d_number};
    Inventory& inventory = role.state<Inventory>();
    ItemStack* stack = inventory.find(order.b_itemId);
    const Ref<GoodsBasic> basic = stack != nullptr ? request.server.files.goods(stack->typeId) : nullptr;
    if (guild == nullptr || guild->id != order.a_guildId) {
        // The client's data must agree with the server's stack: in the backpack, of the named
        // type, and with a count from 1 to what the stack holds.
        reply.a_result = 2;
    } else if (stack == nullptr || stack->bag != BagId::kBackpack || stack->typeId != order.c_typeId ||
               order.d_number < 1 || order.d_number > stack->count) {
        reply.a_result = 3;
    } else if (static_cast<int>(hallOf(request.server, *guild).warehouse.size()) >=
               warehouseSize(request.server, *guild)) {
        reply.a_result = 4;
    } else if (stack->bind != BindState::kUnbound) {
        reply.a_result = 5;
    } else if (basic && basic->trade != 0) {
        reply.a_result = 6;
    } else {
        // Copied before the bag is lowered, because lowering changes the stack that the pointer
        // leads to.
        ItemStack kept = *stack;
        kept.count = order.d_number;
        // A whole stack keeps its id. With 5 out of 12, the 7 that remain in the bag keep the old
        // id, so the stored 5 need a new one; takeOut finds stacks by id.
        kept.id = order.d_number == stack->count ? stack->id : request.server.newId();
        inventory.lower(*stack, order.d_number);
        hallOf(request.server, *guild).warehouse.push_back(kept);
        // Tells the client the id under which the goods are stored, which differs from the ordered
        // one when a stack was split.
        reply.b_itemId = kept.id;
        sendBagList(role);
    }
    request.reply(reply);
}

void describeStored(Request& request, const CCMD40054& order) {
    const Guild* guild = guildOf(request.role);
    SCMD40054 reply;
    reply.a_id = order.b_itemId;
    // Stands for not found, and remains if the role has no guild or the warehouse has no stack
    // with this id.
    reply.a01_result = 2;
    if (guild != nullptr) {
        const std::vector<ItemStack>& stored = hallOf(request.server, *guild).warehouse;
        if (const auto stack = std::ranges::find(stored, static_cast<int>(order.b_itemId), &ItemStack::id);
            stack != stored.end()) {
            // The cast assigns just the SCMD15000 part of the reply, which detailOf can fill as it
            // does for any stack. The result is set separately.
            static_cast<SCMD15000&>(reply) = detailOf(request.server, *stack);
            reply.a01_result = 1;
        }
    }
    request.reply(reply);
}

// The sharing of the guild war's rewards

constexpr int kExploitALevel = 10;

// The pool of goods and the members who may receive them. Exploit isn't recorded anywhere here but
// derived from the level, 10 for each, so level 40 shows 400.
SCMD39026 rewardListsOf(GameServer& server, const Guild& guild) {
    SCMD39026 reply{.b_goods = hallOf(server, guild).rewards};
    for (const GuildMember& member : guild.members) {
        if (Role* role = server.findRole(member.id)) {
            reply.a_player.push_back({.a_id = role->id(),
                                      .b_name = role->name(),
                                      .c_career = int8Of(role->record.m_career),
                                      .d_sex = int8Of(role->record.i_sex),
                                      .e_exploit = role->level() * kExploitALevel});
        }
    }
    return reply;
}

void listRewards(Request& request, const CCMD39026& order) {
    const Guild* guild = guildOf(request.role);
    request.reply(guild != nullptr && guild->id == order.a_guildId ? rewardListsOf(request.server, *guild)
                                                                   : SCMD39026{});
}

// Takes its players from rewardListsOf, so both kinds of sharing show the same members and
// exploit; only the pool differs.
SCMD47016 siegeListsOf(GameServer& server, const Guild& guild) {
    SCMD47016 reply{.b_goods = hallOf(server, guild).siegeRewards};
    for (const SCMDExploitInfo& member : rewardListsOf(server, guild).a_player) {
        reply.a_player.push_back(
            {.a_id = member.a_id, .b_name = member.b_name, .c_exploit = member.e_exploit});
    }
    return reply;
}

/// Hands a count of one good of a pool to a member; the result codes are those of both kinds of sharing.
template <typename Reply, typename Good>
Reply assignFrom(Request& request, std::vector<Good> GuildHall::* pool, int playerId, Int32 typeId,
                 int count) {
    Role& role = request.role;
    Guild* guild = guildOf(role);
    Reply reply{.a_result = 1, .b_typeId = typeId};
    // The member pointer selects the pool, rewards or siegeRewards. Without a guild there is no
    // pool and the iterator below is a mere placeholder; the guild test comes first, so neither is
    // used then.
    std::vector<Good>* goods = guild != nullptr ? &(hallOf(request.server, *guild).*pool) : nullptr;
    const auto good = goods != nullptr ? std::ranges::find(*goods, typeId, &Good::a_typeId)
                                       : typename std::vector<Good>::iterator{};
    Role* member = request.server.findRole(playerId);
    // The receiver must belong to the same guild as the one who shares out, not just exist on the
    // server.
    if (guild == nullptr || member == nullptr || guild->member(playerId) == nullptr) {
        reply.a_result = 2;
    } else if (guild->chiefId() != role.id()) {
        reply.a_result = 3;
    } else if (good == goods->end()) {
        reply.a_result = 4;
    } else if (count < 1 || count > good->b_num) {
        // A count below 1 answers 6 and one above what is left answers 5.
        reply.a_result = count < 1 ? 6 : 5;
    } else if (!giveItems(*member, good->a_typeId, count)) {
        reply.a_result = 0;
    } else {
        // Lowered only after the items were given. Of 10 tokens, giving 4 leaves 6, which the
        // reply reports. A good used up stays in the pool with 0, so a further request for it
        // fails on the count.
        good->b_num -= count;
        reply.c_num = good->b_num;
    }
    return reply;
}

/// Hands every good of a pool out one at a time, round the members from the highest exploit down.
template <typename Good>
Int16 assignAllFrom(Request& request, std::vector<Good> GuildHall::* pool) {
    Role& role = request.role;
    Guild* guild = guildOf(role);
    if (guild == nullptr) {
        return 2;
    }
    if (guild->chiefId() != role.id()) {
        return 3;
    }
    SCMD39026 lists = rewardListsOf(request.server, *guild);
    // Stable, so members with equal exploit, here those of equal level, keep the guild's order.
    std::ranges::stable_sort(lists.a_player, std::ranges::greater{}, &SCMDExploitInfo::e_exploit);
    // Kept across the goods rather than restarted for each. With three members, 10 tokens go out
    // as 4, 3 and 3, and the next good begins with the second member.
    std::size_t next = 0;
    for (Good& good : hallOf(request.server, *guild).*pool) {
        // The test for players also protects the modulo below from a division by zero; with an
        // empty list the pool stays as it is.
        for (int left = good.b_num; left > 0 && !lists.a_player.empty(); --left) {
            if (Role* member = request.server.findRole(lists.a_player[next].a_id)) {
                giveItems(*member, good.a_typeId);
            }
            next = (next + 1) % lists.a_player.size();
            good.b_num = left - 1;
        }
    }
    return 1;
}

// Both ways of sharing a single good run through assignFrom and differ in the pool and the type of
// the reply.
void assignReward(Request& request, const CCMD39027& order) {
    request.reply(assignFrom<SCMD39027>(request, &GuildHall::rewards, order.a_playerId, order.b_goodsTypeId,
                                        order.c_goodsNum));
}

void assignAllRewards(Request& request) {
    request.reply(SCMD39028{.a_result = assignAllFrom(request, &GuildHall::rewards)});
}

void listSiegeRewards(Request& request) {
    const Guild* guild = guildOf(request.role);
    request.reply(guild != nullptr ? siegeListsOf(request.server, *guild) : SCMD47016{});
}

void assignSiegeReward(Request& request, const CCMD47017& order) {
    request.reply(assignFrom<SCMD47017>(request, &GuildHall::siegeRewards, order.a_playerId,
                                        order.b_goodsTypeId, order.c_goodsNum));
}

void assignAllSiegeRewards(Request& request) {
    request.reply(SCMD47018{.a_result = assignAllFrom(request, &GuildHall::siegeRewards)});
}

// Ties the functions above to their message numbers. Requests that carry data are registered by
// their type, the others by number, and the chat room also listens to roles entering, leaving and
// joining a guild.
const Feature kGuildHall("guildhall", [](Handlers& handlers) {
    handlers.on(40080, describeRoom);
    handlers.on<CCMD40079>(sayInRoom);
    handlers.hear<RoleEntered>([](const RoleEntered& news) { tellOnlineState(news.role, true); });
    handlers.hear<RoleLeft>([](const RoleLeft& news) { tellOnlineState(news.role, false); });
    handlers.hear<GuildJoined>([](const GuildJoined& news) {
        // A founder joins nobody.
        const SCMD40082 joined{.a_newJoinGuildMember = news.role.name()};
        for (Role* member : onlineMembers(news.role.server, news.guild)) {
            // The new member is left out, as the message is for those who were there before.
            if (member != &news.role) {
                member->push(40082, joined);
            }
        }
    });

    handlers.on(40066, describeBlessing);
    handlers.on(40067, getMission);
    handlers.on(40068, refreshMission);
    handlers.on(40069, acceptMission);
    handlers.on(40070, giveUpMission);
    handlers.on(40072, describeMembersLuck);
    handlers.on<CCMD40073>(refreshOthersMission);
    handlers.on<CCMD40075>(askForHelp);
    handlers.on(40077, claimRewards);
    handlers.on(40078, clearWait);

    handlers.on<CCMD40051>(listWarehouse);
    handlers.on<CCMD40052>(takeOut);
    handlers.on<CCMD40053>(putIn);
    handlers.on<CCMD40054>(describeStored);

    handlers.on<CCMD39026>(listRewards);
    handlers.on<CCMD39027>(assignReward);
    handlers.on(39028, assignAllRewards);
    handlers.on(47016, listSiegeRewards);
    handlers.on<CCMD47017>(assignSiegeReward);
    handlers.on(47018, assignAllSiegeRewards);
});

} // namespace
} // namespace korivan::standin
