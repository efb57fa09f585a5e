// The guild's duties in the stand-in: donations and the level-up, the guild skills, the daily welfare and the
// boss, merges and alliances between guilds, and the guild call with the teleports to members in need.
#include "base/text.hpp"
#include "game/chat/ChatString.hpp"
#include "game/chat/records.hpp"
#include "game/guild/records.hpp"
#include "game/marriage/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace korivan::standin {
namespace {

// Duties rank downward from 1, so a smaller number outranks a larger one: a test of `duty >
// kLastElder` turns away everyone but the chief and duties 2 and 3. A plain member's 12 is also
// what a new `GuildMember` starts with.
constexpr int kChief = 1;
constexpr int kLastElder = 3;
constexpr int kMember = 12;
// `levelUp` refuses a guild that has reached this level, so the costs that grow with the level are
// last paid at level 9.
constexpr int kTopLevel = 10;
// Used both for the timer, in milliseconds, and for the reply, in seconds, so that the time
// announced and the time waited stay the same.
constexpr int kLevelUpSeconds = 10;
// The call is paid from the guild's money, the teleport below from the copper of the role that
// travels.
constexpr int kCallCost = 10000;
constexpr int kTeleportCost = 5000;
/// The help call's refusal of a role that escorts a cart.
constexpr int kHelpWhileEscorting = 10;
constexpr int kVipTeleportsADay = 3;
constexpr int kSecondsADay = 86400;
constexpr int kBreakWaitSeconds = kSecondsADay;
constexpr int kCallSeconds = 300;
// The client sends a grade counted from 1, not a sum: grade 3 is 10000 copper. `donate` takes the
// highest grade it accepts from the size of this array.
constexpr std::array<int, 5> kDonations{1000, 5000, 10000, 50000, 100000};
// Paid from the guild's money, by grade less one. The grade is also the lowest guild level that
// may summon it, and the size of this array bounds the grades accepted, so `kBosses` needs an
// entry for each cost.
constexpr std::array<int, 3> kBossCosts{50000, 120000, 200000};
/// The guild's bosses by grade; they come in front of 演武堂, down the road below the square and east of it,
/// in the open and clear of the people round the arrival, and do not come back once slain. Out of the
/// arrival's sight, whoever walks up to fight one sees it beside the role, clear of the HUD: on the road just
/// below the square, where the arrival showed them at the screen's foot, they stood under the chat and the
/// bottom bar, and further down the road, where the walk came down onto them, under the row of requests.
constexpr int kBossScene = 300;
// Both the spawn centre and the link sent to the members use this tile, so moving it moves the two
// together.
constexpr TilePoint kBossGround{27, 52};
/// All the members who fight one share its kill.
const std::array<Spawn, 3> kBosses{{{.monsterType = 40301,
                                     .centre = kBossGround,
                                     .count = 1,
                                     .radius = 1,
                                     .returns = false,
                                     .isShared = true},
                                    {.monsterType = 40302,
                                     .centre = kBossGround,
                                     .count = 1,
                                     .radius = 1,
                                     .returns = false,
                                     .isShared = true},
                                    {.monsterType = 40303,
                                     .centre = kBossGround,
                                     .count = 1,
                                     .radius = 1,
                                     .returns = false,
                                     .isShared = true}}};

// The position in `kSkills` is the skill's id less one; there is no id in the record, so
// reordering the table would give guilds' raised levels to other skills.
struct SkillKind {
    const char* name;
    /// The client's table of effects stops here too.
    int top;
};
/// By the server's ids, 1 to 10: three basic skills, then seven advanced.
constexpr std::array<SkillKind, 10> kSkills{{{"帮派仓库", 5},
                                             {"帮派人口", 10},
                                             {"帮派福利", 10},
                                             {"强身", 10},
                                             {"破军", 10},
                                             {"铁壁", 10},
                                             {"鹰眼", 10},
                                             {"灵动", 10},
                                             {"会心", 10},
                                             {"坚韧", 10}}};
// Parts the table in two: ids 1 to 3 are raised with points, ids 4 to 10 with tokens.
constexpr int kBasicSkills = 3;

// A guild starts with every skill at level 0, one point and three tokens. `levels` runs parallel
// to `kSkills`, so the two arrays must keep the same length. A guild's level-up adds a point but
// no token.
struct GuildSkills {
    std::array<int, 10> levels{};
    int points = 1;
    int tokens = 3;
};

// One guild's standing question to another, kept until it is cancelled, rejected or accepted.
// Merges and alliances share this record and its list; `isMerge` tells them apart by `type`.
struct UniteRequest {
    int from = 0;
    int to = 0;
    /// As `SCMDGuildUniteRequest::g_type`: what the sender asked.
    int type = 0;
};

// A merge both chiefs have agreed to. The attaching chief submits the members who are to move,
// which leads from picking to confirming; the annexing chief then completes it, or rejects the
// choice and so sends it back to picking.
struct Merge {
    int annexing = 0;
    int attaching = 0;
    /// `SCMD40063::kPicking` or `kConfirming`.
    int stage = SCMD40063::kPicking;
    // Ids of the attaching guild's members who are to move; empty while the stage is picking.
    std::vector<int> picked;
};

// Where a guild call was made. It holds the caller's position at that moment and does not follow
// the caller afterwards.
struct CallPlace {
    int sceneId = 0;
    TilePoint tile;
    // Server-clock second up to which the call may be answered, that second included.
    int until = 0;
};

/// What the guild store does not keep.
struct GuildDuties {
    // By guild id. Access with `[]` creates an entry with the starting points and tokens;
    // `guildSkillLevel` uses `find` instead, so asking for a level adds nothing.
    std::map<int, GuildSkills> skills;
    // In the order they were sent. Adding or erasing one invalidates the iterators that
    // `findRequest` returns.
    std::vector<UniteRequest> requests;
    // A guild takes part in one merge at a time, on either side: `acceptMerge` refuses when either
    // guild already has one, and `mergeOf` relies on that by returning the first match.
    std::vector<Merge> merges;
    // By guild id, the latest call only. Expired calls are not removed; `answerCall` judges them
    // by `until`.
    std::map<int, CallPlace> calls;
    /// Guild id to the day and the bosses summoned on it.
    std::map<int, std::pair<int, std::set<int>>> bosses;
    /// Guild id to the monster id of its boss that has been summoned and still stands.
    std::map<int, int> standingBosses;
    // Guild id to the second at which it last took part in breaking an alliance. Both sides are
    // entered, whichever chief broke it.
    std::map<int, int> lastBreak;
};

// A role's own daily limits. They belong to the role and not to its membership, so changing guilds
// within a day does not bring a second welfare or more free teleports. The days are numbers from
// `dayOf`, and -1 matches none of them.
struct MemberDay {
    int welfareDay = -1;
    int teleportDay = -1;
    // Free VIP teleports used on `teleportDay`; it means nothing for another day until
    // `teleportTo` has reset it.
    int teleports = 0;
};

// The server keeps one `GuildDuties`, and each call refers to that same object, so changes made
// through the reference last beyond the request.
GuildDuties& dutiesOf(GameServer& server) {
    return server.state<GuildDuties>();
}

/// Days of UTC+8.
int dayOf(const GameServer& server) {
    // The eight hours are added before dividing, so the number changes at midnight in UTC+8, which
    // is 16:00 UTC. At second 57600 the sum is 86400 and the day is 1; one second earlier it is
    // still 0.
    return (server.seconds() + 8 * 3600) / kSecondsADay;
}

/// 0 is Sunday; the first day of 1970 was a Thursday.
int weekdayOf(const GameServer& server) {
    // Day 0 gives (0 + 4) % 7 = 4, Thursday, and day 3 gives 0, Sunday.
    return (dayOf(server) + 4) % 7;
}

// Null for a role without a guild. The pointer leads into the guild's member vector, so it must
// not be kept across a change to that vector.
GuildMember* memberOf(Role& role) {
    Guild* guild = guildOf(role);
    return guild ? guild->member(role.id()) : nullptr;
}

// False for a role without a guild too, so it needs no check before it; handlers that answer the
// two cases differently test the guild first.
bool isChief(Role& role) {
    const GuildMember* member = memberOf(role);
    return member && member->duty == kChief;
}

// Finds the merge whichever side the guild is on. The pointer leads into the `merges` vector and
// dies with the next addition or removal there; `answerMembers` copies the merge before erasing it
// for this reason.
Merge* mergeOf(GameServer& server, int guildId) {
    for (Merge& merge : dutiesOf(server).merges) {
        if (merge.annexing == guildId || merge.attaching == guildId) {
            return &merge;
        }
    }
    return nullptr;
}

// Null when no guild of this server has the id, including one of the sample world, which only
// `otherGuild` knows. The guilds live in a `std::map`, so the pointer stays good while other
// guilds come and go.
Guild* guildById(GameServer& server, int id) {
    auto& guilds = guildsOf(server).guilds;
    const auto found = guilds.find(id);
    return found == guilds.end() ? nullptr : &found->second;
}

/// The guild that a merge or an alliance is asked of: one of this server's, or one of the sample world's,
/// whose chief never answers, so that a request to it waits for good, as does an application to it.
struct OtherGuild {
    int id = 0;
    std::string name;
    int realm = 0;
    int level = 0;
    int members = 0;
    int maxMembers = 0;
    std::string chief;
    /// Null for a guild of the sample world.
    Guild* guild = nullptr;
};

// Looks among this server's guilds first and then in the sample world, so an id found in both
// means the former. The figures are taken at the time of the call; only `guild` leads to the live
// record. Empty when neither knows the id.
std::optional<OtherGuild> otherGuild(GameServer& server, int id) {
    if (Guild* guild = guildById(server, id)) {
        // A chief whose role the server does not find leaves the name empty, and the guild is
        // still returned.
        const Role* chief = server.findRole(guild->chiefId());
        return OtherGuild{.id = guild->id,
                          .name = guild->name,
                          .realm = guild->realm,
                          .level = guild->level,
                          .members = static_cast<int>(guild->members.size()),
                          .maxMembers = guild->maxMembers(),
                          .chief = chief ? chief->name() : "",
                          .guild = guild};
    }
    const auto world = std::ranges::find(worldGuilds(), id, &WorldGuild::id);
    // `worldGuilds` is called twice, so both spans must view the same array for this comparison to
    // mean anything.
    if (world == worldGuilds().end()) {
        return std::nullopt;
    }
    // Repeats the formula of `Guild::maxMembers`, which a `WorldGuild` lacks: level 3 gives 50.
    // `guild` keeps its null, by which callers know that there is no record to change.
    return OtherGuild{.id = world->id,
                      .name = world->name,
                      .realm = world->realm,
                      .level = world->level,
                      .members = world->members,
                      .maxMembers = 20 + 10 * world->level,
                      .chief = world->chief};
}

// Sends one record to the members whose roles the server finds, skipping the role whose id is
// `except`. The default 0 is meant to match nobody.
void tellMembers(GameServer& server, const Guild& guild, int command, RecordView record, int except = 0) {
    for (const GuildMember& member : guild.members) {
        if (Role* role = server.findRole(member.id); role && role->id() != except) {
            role->push(command, record);
        }
    }
}

// Donations and the level-up

void donate(Request& request, const CCMD40019& donation) {
    // The guild named by the client must be the role's own, so a request prepared before a change
    // of guild is answered with 4 instead of paying into the new one.
    Guild* guild = guildOf(request.role);
    if (!guild) {
        request.reply(SCMD40019{.a_result = 3});
        return;
    }
    if (guild->id != donation.a_guildId) {
        request.reply(SCMD40019{.a_result = 4});
        return;
    }
    const int grade = donation.b_money;
    if (grade < 1 || grade > static_cast<int>(kDonations.size())) {
        request.reply(SCMD40019{.a_result = 0});
        return;
    }
    // The range was checked above because grade 0 or 6 would make `at` throw.
    const int amount = kDonations.at(grade - 1);
    // This both tests and takes the copper, so it comes last among the checks: a refusal before it
    // costs the role nothing, and after it nothing can fail.
    if (!spendFreeCopper(request.role, amount)) {
        request.reply(SCMD40019{.a_result = 5});
        return;
    }
    // One payment feeds four figures. A donation of 10000 adds 10000 to the guild's money, 1000 to
    // its experience, 100 to the member's contribution and 10000 to the member's total given.
    guild->money += amount;
    guild->exp += amount / 10;
    GuildMember* member = guild->member(request.role.id());
    member->contribution += amount / 100;
    member->donate += amount;
    addLog(request.server, *guild, request.role.name() + "捐献了" + std::to_string(amount) + "铜钱");
    request.reply(SCMD40019{.a_result = 1, .b_money = amount});
}

// The price in guild money for leaving the given level: 20000 to go from 2 to 3.
int levelUpCost(int level) {
    return 10000 * level;
}

// Runs from the timer that `levelUp` sets. It looks the guild up anew by its id, since a merge may
// have erased the guild in the meantime; a guild that is gone, or that has no level-up in
// progress, is left alone.
void finishLevelUp(GameServer& server, int guildId) {
    Guild* guild = guildById(server, guildId);
    if (!guild || guild->levelUpEnds == 0) {
        return;
    }
    guild->levelUpEnds = 0;
    ++guild->level;
    // The new level's skill point. For a guild without an entry yet, `[]` first creates one with
    // its starting point, so it then holds two.
    ++dutiesOf(server).skills[guild->id].points;
    const std::string level = std::to_string(guild->level);
    addLog(server, *guild, "帮派升级为等级" + level);
    // The level has already risen, so the old one is reckoned back: a guild going from 3 to 4
    // sends "3" and "4".
    notifyMembers(server, *guild, 6, {"", guild->name, std::to_string(guild->level - 1), level});
}

void levelUp(Request& request, const CCMD40020& asked) {
    Guild* guild = guildOf(request.role);
    // The first check that fails decides the answer. The missing guild has to come first, because
    // the later checks read through the pointer; the price and the experience come last, so they
    // are judged only for a chief who may start a level-up.
    const int result = [&] {
        if (!guild) {
            return 2;
        }
        if (guild->id != asked.a_guildId) {
            return 3;
        }
        if (!isChief(request.role)) {
            return 8;
        }
        if (guild->levelUpEnds > 0) {
            return 5;
        }
        if (guild->level >= kTopLevel) {
            return 9;
        }
        if (guild->money < levelUpCost(guild->level)) {
            return 6;
        }
        // Experience is compared with 1000 times the square of the level: at level 3 the guild
        // needs 9000, and 8999 gives 7.
        return guild->exp < guild->nextLevelExp() ? 7 : 1;
    }();
    if (result != 1) {
        request.reply(SCMD40020{.a_result = static_cast<Int16>(result)});
        return;
    }
    // Both costs are taken at the start and reckoned from the old level, since the level itself
    // rises only when the timer fires. At level 2 that is 20000 money and 4000 experience; what
    // exceeds this stays with the guild.
    guild->money -= levelUpCost(guild->level);
    guild->exp -= guild->nextLevelExp();
    // A value above 0 marks the level-up in progress, which is what refuses a second one until
    // `finishLevelUp` clears it.
    guild->levelUpEnds = request.server.seconds() + kLevelUpSeconds;
    GameServer& server = request.server;
    const int id = guild->id;
    // The timer holds the guild's id and not its pointer, which would dangle if the guild were
    // erased within these seconds.
    server.after(kLevelUpSeconds * 1000, [&server, id] { finishLevelUp(server, id); });
    request.reply(SCMD40020{.a_result = 1,
                            .b_skillPoint = dutiesOf(server).skills[id].points,
                            .c_time = kLevelUpSeconds,
                            .d_startTime = server.seconds()});
}

// The daily welfare and the boss

/// As the client reckons it from the member list.
unsigned welfareOf(int duty, int contribution, int guildLevel) {
    // Duties 1, 2 to 3, 4 to 7 and the rest start from 1300, 1200, 1100 and 1000. The bounds have
    // to stay those of the client, which reckons the sum by itself.
    double base = 1000;
    if (duty == kChief) {
        base = 1300;
    } else if (duty >= 2 && duty <= kLastElder) {
        base = 1200;
    } else if (duty > kLastElder && duty <= 7) {
        base = 1100;
    }
    // The contribution counts by its natural logarithm; the added 1 makes no contribution count as
    // 0, and a negative one is taken as 0. For a plain member with 100 contribution in a guild of
    // level 1: 1000 + 400 × ln 101 + 1000, about 3846.05, cut to 3846.
    return static_cast<unsigned>(base + 400 * std::log(std::max(contribution, 0) + 1.0) +
                                 1000.0 * guildLevel);
}

void claimWelfare(Request& request) {
    Guild* guild = guildOf(request.role);
    MemberDay& day = request.role.state<MemberDay>();
    if (!guild) {
        request.reply(SCMD40025{.a_result = 0});
        return;
    }
    // Compares the day and not the hours passed, so a claim just before midnight in UTC+8 allows
    // another just after it.
    if (day.welfareDay == dayOf(request.server)) {
        request.reply(SCMD40025{.a_result = 2});
        return;
    }
    // Only a debt refuses the welfare; a guild with exactly 0 money still grants it. The sum is
    // not taken from the guild's money.
    if (guild->money < 0) {
        request.reply(SCMD40025{.a_result = 3});
        return;
    }
    const GuildMember* member = guild->member(request.role.id());
    // Marks the day only once every refusal is past, so a refused claim does not use up the day.
    day.welfareDay = dayOf(request.server);
    giveCopper(request.role, static_cast<int>(welfareOf(member->duty, member->contribution, guild->level)),
               true);
    request.reply(SCMD40025{.a_result = 1});
}

bool isBossDay(const GameServer& server) {
    const int weekday = weekdayOf(server);
    // Monday, Wednesday and Friday, in UTC+8.
    return weekday == 1 || weekday == 3 || weekday == 5;
}

/// Every online member hears in the system channel who has summoned which boss and where it stands, with a
/// link that walks there, so that the guild can gather to fight it.
void tellMembersOfTheBoss(GameServer& server, const Guild& guild, const std::string& summoner,
                          const Mob& boss) {
    // The line is the same for every reader, so it is put together once. With the constants above
    // the link reads `event:6,300,27,52`: the scene, then the tile.
    const std::string line =
        fmt::format("{}召唤了{}({}级)，它已在开天城演武堂前现身，帮众速去<a href='event:6,{},{},{}'><font "
                    "color='#39FF0B'><u>迎战</u></font></a>！",
                    summoner, boss.record.i_name, static_cast<int>(boss.record.h_lev), kBossScene,
                    kBossGround.x, kBossGround.y);
    for (const GuildMember& member : guild.members) {
        // The summoner is among the members and hears the line too.
        if (const Role* role = server.findRole(member.id); role != nullptr && role->isOnline()) {
            role->push(11080, SCMD11080{.a_type = SystemLineKind::kSystem, .b_content = line});
        }
    }
}

void summonBoss(Request& request, const CCMD40017& summons) {
    // `guild` and `member` may be null here and are read only after the checks below have passed
    // the missing guild.
    Guild* guild = guildOf(request.role);
    const GuildMember* member = memberOf(request.role);
    const int grade = summons.a_boss;
    // The binding refers to the stored pair, so writing `day` or `summoned` changes the guild's
    // entry. A role without a guild uses the entry of id 0, and is then refused before anything is
    // summoned.
    auto& [day, summoned] = dutiesOf(request.server).bosses[guild ? guild->id : 0];
    // On the first request of a new day the grades of the earlier day are forgotten. The day is
    // set along with the clearing, or each later request would clear the set again and a grade
    // could be summoned more than once.
    if (day != dayOf(request.server)) {
        day = dayOf(request.server);
        summoned.clear();
    }
    Zone& city = request.server.state<World>().zone(kBossScene);
    // The checks run in order and the first to fail decides the answer. The grade is checked
    // before it serves as an index, and the duty after the guild, whose absence leaves `member`
    // null.
    const int result = [&] {
        if (!guild) {
            return 4;
        }
        if (grade < 1 || grade > static_cast<int>(kBossCosts.size())) {
            return 0;
        }
        if (member->duty > kLastElder) {
            return 3;
        }
        if (!isBossDay(request.server)) {
            return 9;
        }
        if (summoned.contains(grade)) {
            return 2;
        }
        if (guild->level < grade) {
            return 8;
        }
        // One boss at a time for each guild, whatever its grade and the day it was summoned. The
        // entry stays after the boss has fallen, so having one is not enough: the zone must still
        // find the monster.
        if (const auto standing = dutiesOf(request.server).standingBosses.find(guild->id);
            standing != dutiesOf(request.server).standingBosses.end() && city.findMob(standing->second)) {
            return 6;
        }
        return guild->money < kBossCosts.at(grade - 1) ? 5 : 1;
    }();
    if (result == 1) {
        // From here on nothing is refused, so the grade, the money and the boss change together.
        // Grade 2 takes 120000 from the guild and places the second boss of `kBosses`.
        summoned.insert(grade);
        guild->money -= kBossCosts.at(grade - 1);
        const Mob& boss = city.addMob(kBosses.at(static_cast<std::size_t>(grade - 1)));
        // Replaces the id of the guild's earlier boss, which the check above has found to stand no
        // longer.
        dutiesOf(request.server).standingBosses[guild->id] = boss.id();
        addLog(request.server, *guild, request.role.name() + "召唤了帮派BOSS");
        request.reply(SCMD40017{.a_result = static_cast<Int8>(result)});
        tellMembersOfTheBoss(request.server, *guild, request.role.name(), boss);
        return;
    }
    request.reply(SCMD40017{.a_result = static_cast<Int8>(result)});
}

// The guild skills

std::vector<SCMDSkillInfo> skillsOf(const GuildSkills& skills, int first, int end) {
    // Lists the skills at positions `first` up to but not including `end`; the id sent is the
    // position plus 1. The asked level and money are those of the next step: a skill at level 2
    // shows guild level 3 and 15000. `raiseSkill` uses the same formula, so the two must change
    // together.
    std::vector<SCMDSkillInfo> records;
    for (int index = first; index < end; ++index) {
        const int level = skills.levels.at(index);
        records.push_back({.a_id = index + 1,
                           .b_name = kSkills.at(index).name,
                           .c_level = level,
                           .d_requestLevel = level + 1,
                           .e_requestMoney = 5000 * (level + 1),
                           .f_point = 1});
    }
    return records;
}

void listSkills(Request& request, const CCMD40031& asked) {
    const GuildSkills& skills = dutiesOf(request.server).skills[asked.a_guildId];
    // Positions 0 to 2, the skills that points pay for.
    request.reply(SCMD40031{.a_skillPoint = skills.points, .b_records = skillsOf(skills, 0, kBasicSkills)});
}

void listAdvancedSkills(Request& request, const CCMD40026& asked) {
    const GuildSkills& skills = dutiesOf(request.server).skills[asked.a_guildId];
    // Positions 3 to 9, with the tokens that pay for them in place of the points.
    request.reply(SCMD40026{.a_token = skills.tokens,
                            .b_records = skillsOf(skills, kBasicSkills, static_cast<int>(kSkills.size()))});
}

/// The result of raising a skill, by its server id, from the level the client names.
int raiseSkill(Request& request, int guildId, int skillId, bool advanced) {
    // Both kinds of skill go through here; `advanced` chooses the range of ids and what is paid.
    // The guild named must be the role's own, and only its chief may raise.
    Guild* guild = guildOf(request.role);
    if (!guild || guild->id != guildId) {
        return 2;
    }
    // Ids 1 to 3 for the basic skills and 4 to 10 for the advanced, so neither command can raise a
    // skill of the other kind. The check on this range also keeps the indices below within the
    // tables.
    const int first = advanced ? kBasicSkills + 1 : 1;
    const int last = advanced ? static_cast<int>(kSkills.size()) : kBasicSkills;
    if (skillId < first || skillId > last) {
        return 0;
    }
    if (!isChief(request.role)) {
        return 3;
    }
    GuildSkills& skills = dutiesOf(request.server).skills[guild->id];
    // References into the stored entry: the increments below change the guild's skills directly.
    int& level = skills.levels.at(skillId - 1);
    int& price = advanced ? skills.tokens : skills.points;
    // The warehouse stops at 5 and the others at 10; a skill at its top is refused before the
    // guild's level or money is looked at.
    if (level >= kSkills.at(skillId - 1).top) {
        return 4;
    }
    // A skill may reach the guild's level but not pass it: in a guild of level 3, a skill goes
    // from 2 to 3 and no further.
    if (guild->level < level + 1) {
        return 5;
    }
    if (price < 1) {
        return 6;
    }
    if (guild->money < 5000 * (level + 1)) {
        return 7;
    }
    // The price is reckoned from the old level, so it has to be taken before `++level`: going from
    // 2 to 3 costs 15000 and one point or token.
    guild->money -= 5000 * (level + 1);
    --price;
    ++level;
    // The chief who raised the skill is left out, having the result as the reply.
    notifyMembers(request.server, *guild, 10, {"", "", kSkills.at(skillId - 1).name, std::to_string(level)},
                  request.role.id());
    return 1;
}

// Merges

SCMDGuildUniteRequest requestRow(GameServer& server, int otherId, int type) {
    // Describes the guild at the other end of a request, as it is now and not as it was when
    // asked. When neither this server nor the sample world has it any more, the row keeps its
    // default values.
    const std::optional<OtherGuild> other = otherGuild(server, otherId);
    if (!other) {
        return {};
    }
    return {.a_ID = other->id,
            .b_Name = other->name,
            .c_Owner = other->chief,
            .d_level = other->level,
            .e_memberNum = other->members,
            .f_memberMaxNum = other->maxMembers,
            .g_type = static_cast<Int8>(type)};
}

SCMDUniteGuildMember uniteMemberOf(GameServer& server, const GuildMember& member) {
    // The name, level and career come from the role, the rest from the guild's own record, so a
    // member whose role is not found is still listed, with an empty name and zeros.
    const Role* role = server.findRole(member.id);
    return {.a_id = member.id,
            .b_name = role ? role->name() : "",
            .c_level = static_cast<Int16>(role ? role->level() : 0),
            .d_career = static_cast<Int16>(role ? static_cast<int>(role->record.m_career) : 0),
            .e_duty = static_cast<Int16>(member.duty),
            .f_department = member.department,
            .g_contribution = member.contribution,
            .h_contributionMoney = member.donate,
            .i_lastLoginTime = server.seconds()};
}

/// The merge under way (40063), or the requests of both kinds sent and received (40062).
void showMerges(Request& request) {
    GameServer& server = request.server;
    Guild* guild = guildOf(request.role);
    if (!guild) {
        request.role.push(40062, SCMD40062{});
        return;
    }
    // A merge under way hides the requests: the chiefs have to finish it first. Either side sees
    // the members of the attaching guild, as only they are chosen from.
    if (const Merge* merge = mergeOf(server, guild->id)) {
        const Guild* attaching = guildById(server, merge->attaching);
        SCMD40063 reply{.a_type = static_cast<Int8>(merge->annexing == guild->id ? SCMD40063::kAnnexing
                                                                                 : SCMD40063::kAttaching),
                        .b_stat = static_cast<Int8>(merge->stage)};
        // The conditional yields a vector of its own, which lives as long as the loop; without an
        // attaching guild it is empty and no rows follow.
        for (const GuildMember& member : attaching ? attaching->members : std::vector<GuildMember>{}) {
            // While picking, every member is shown for the attaching chief to choose from; when
            // confirming, only those chosen.
            if (merge->stage == SCMD40063::kPicking ||
                std::ranges::find(merge->picked, member.id) != merge->picked.end()) {
                reply.d_members.push_back(uniteMemberOf(server, member));
            }
        }
        reply.c_leftMemberCount = static_cast<Int16>(reply.d_members.size());
        request.role.push(40063, reply);
        return;
    }
    SCMD40062 reply;
    // One pass sorts merges and alliances alike by direction, and each row names the guild at the
    // other end.
    for (const UniteRequest& each : dutiesOf(server).requests) {
        if (each.from == guild->id) {
            reply.a_hasSend.push_back(requestRow(server, each.to, each.type));
        } else if (each.to == guild->id) {
            reply.b_receive.push_back(requestRow(server, each.from, each.type));
        }
    }
    request.role.push(40062, reply);
}

// Both ways of merging, annexing and attaching, count as a merge; an alliance is the one other
// kind.
bool isMerge(const UniteRequest& request) {
    return request.type != SCMDGuildUniteRequest::kUnion;
}

void askToMerge(Request& request, const CCMD40057& asked) {
    GameServer& server = request.server;
    Guild* own = guildOf(request.role);
    const std::optional<OtherGuild> other = otherGuild(server, asked.a_guildId);
    auto& requests = dutiesOf(server).requests;
    // The first check is for both guilds and a known type, since the rest read through `own` and
    // `other`. A guild of the sample world passes like any other, and the request to it then
    // waits.
    const int result = [&] {
        if (!own || !other || (asked.b_type != CCMD40057::kAnnex && asked.b_type != CCMD40057::kAttach)) {
            return 0;
        }
        if (!isChief(request.role)) {
            return 4;
        }
        if (own->id == other->id) {
            return 9;
        }
        if (own->realm != other->realm) {
            return 8;
        }
        // Only a merge request in the same direction counts as a repetition. The other guild may
        // have asked as well, and `acceptMerge` clears both.
        if (std::ranges::any_of(requests, [&](const UniteRequest& each) {
                return isMerge(each) && each.from == own->id && each.to == other->id;
            })) {
            return 3;
        }
        if (mergeOf(server, other->id)) {
            return 2;
        }
        if (mergeOf(server, own->id)) {
            return 5;
        }
        // The annexing guild must not be the lower one. With the own guild at level 3 and the
        // other at 4, annexing gives 10 while attaching is allowed; at equal levels both are.
        if (asked.b_type == CCMD40057::kAnnex && other->level > own->level) {
            return 10;
        }
        return asked.b_type == CCMD40057::kAttach && other->level < own->level ? 11 : 1;
    }();
    if (result == 1) {
        // The client's type is stored as it is and later compared with the constants of
        // `SCMDGuildUniteRequest`, so the values of `CCMD40057` must agree with those.
        requests.push_back({.from = own->id, .to = other->id, .type = asked.b_type});
    }
    request.reply(SCMD40057{.a_result = static_cast<Int8>(result)});
}

/// The request between the two guilds, of a merge or of an alliance.
std::vector<UniteRequest>::iterator findRequest(GameServer& server, int from, int to, bool merge) {
    auto& requests = dutiesOf(server).requests;
    // The direction matters: a request from 7 to 9 is not found as one from 9 to 7. Without a
    // match the end iterator comes back, which callers must test before reading or erasing.
    return std::ranges::find_if(requests, [&](const UniteRequest& each) {
        return each.from == from && each.to == to && isMerge(each) == merge;
    });
}

void cancelMerge(Request& request, const CCMD40058& asked) {
    Guild* own = guildOf(request.role);
    auto& requests = dutiesOf(request.server).requests;
    // The own guild is the sender here and the receiver in `rejectMerge`; swapping the two ids
    // would let a chief cancel what the other guild asked.
    const auto found = own ? findRequest(request.server, own->id, asked.a_guildId, true) : requests.end();
    const int result = !own ? 0 : !isChief(request.role) ? 2 : found == requests.end() ? 3 : 1;
    if (result == 1) {
        requests.erase(found);
    }
    request.reply(SCMD40058{.a_result = static_cast<Int8>(result)});
}

void rejectMerge(Request& request, const CCMD40059& asked) {
    Guild* own = guildOf(request.role);
    auto& requests = dutiesOf(request.server).requests;
    // The other guild is the sender, so a chief can reject only what was addressed to the own
    // guild.
    const auto found = own ? findRequest(request.server, asked.a_guildId, own->id, true) : requests.end();
    const int result = !own ? 0 : !isChief(request.role) ? 2 : found == requests.end() ? 3 : 1;
    if (result == 1) {
        requests.erase(found);
    }
    request.reply(SCMD40059{.a_result = static_cast<Int8>(result)});
}

void acceptMerge(Request& request, const CCMD40060& asked) {
    GameServer& server = request.server;
    Guild* own = guildOf(request.role);
    Guild* other = guildById(server, asked.a_guildId);
    auto& requests = dutiesOf(server).requests;
    const auto found = own ? findRequest(server, asked.a_guildId, own->id, true) : requests.end();
    // The guilds are judged again, since much may have changed between asking and accepting:
    // either may have entered another merge, or the sender may be gone, which gives 3 like a
    // missing request.
    const int result = [&] {
        if (!own) {
            return 0;
        }
        if (!isChief(request.role)) {
            return 2;
        }
        if (found == requests.end() || !other) {
            return 3;
        }
        if (own->realm != other->realm) {
            return 4;
        }
        if (own->id == other->id) {
            return 5;
        }
        return mergeOf(server, own->id) || mergeOf(server, other->id) ? 6 : 1;
    }();
    if (result == 1) {
        // The type is written from the sender's side. If guild 7 asked to annex 9, then 7 is
        // annexing and 9 attaching; if 7 asked to attach itself, it is the other way round. It is
        // read before the requests are erased, which makes `found` invalid.
        const bool senderAnnexes = found->type == SCMDGuildUniteRequest::kAnnex;
        dutiesOf(server).merges.push_back({.annexing = senderAnnexes ? other->id : own->id,
                                           .attaching = senderAnnexes ? own->id : other->id});
        // Removes the merge requests between these two guilds in both directions. Those to other
        // guilds stay, as does an alliance request.
        std::erase_if(requests, [&](const UniteRequest& each) {
            return isMerge(each) && ((each.from == own->id && each.to == other->id) ||
                                     (each.from == other->id && each.to == own->id));
        });
    }
    request.reply(SCMD40060{.a_result = static_cast<Int8>(result)});
}

/// The picked members move into the annexing guild; the rest of the attaching guild is left without one.
void completeMerge(GameServer& server, const Merge& merge) {
    Guild* annexing = guildById(server, merge.annexing);
    Guild* attaching = guildById(server, merge.attaching);
    if (!annexing || !attaching) {
        return;
    }
    // Adds to one guild's members while walking the other's, so the two must differ, or the loop
    // would run over a vector that is growing; `acceptMerge` refuses a guild merging with itself.
    for (const GuildMember& member : attaching->members) {
        const bool moves = std::ranges::find(merge.picked, member.id) != merge.picked.end();
        if (moves) {
            // A member who moves starts anew as a plain member and keeps only the contribution:
            // the title, the department and the total donated fall back to their defaults.
            annexing->members.push_back(
                {.id = member.id, .duty = kMember, .contribution = member.contribution});
        }
        if (Role* role = server.findRole(member.id)) {
            setMembership(*role, moves ? annexing : nullptr, kMember);
            // A guild id of 0, with an empty name and duty 0, tells the client that the role now
            // has no guild.
            role->push(40065, SCMD40065{.a_newGuildID = moves ? annexing->id : 0,
                                        .b_name = moves ? annexing->name : "",
                                        .c_duty = static_cast<Int16>(moves ? kMember : 0)});
        }
    }
    // Has to come before the erasing, which destroys the name; `attaching` must not be read after
    // it.
    addLog(server, *annexing, attaching->name + "并入了本帮派");
    guildsOf(server).guilds.erase(attaching->id);
}

void answerMembers(Request& request, const CCMD40064& answer) {
    GameServer& server = request.server;
    Guild* own = guildOf(request.role);
    // The command serves both chiefs, for submitting, rejecting and confirming; the merge's stage
    // and the side the own guild is on decide which of them is allowed.
    Merge* merge = own ? mergeOf(server, own->id) : nullptr;
    if (!merge) {
        request.reply(SCMD40064{.a_result = 4});
        return;
    }
    if (!isChief(request.role)) {
        request.reply(SCMD40064{.a_result = 5});
        return;
    }
    Guild* annexing = guildById(server, merge->annexing);
    if (answer.a_type == CCMD40064::kSubmit) {
        if (merge->attaching != own->id || merge->stage != SCMD40063::kPicking) {
            request.reply(SCMD40064{.a_result = 6});
            return;
        }
        // The room is counted before anyone moves. An annexing guild of level 1 with 25 members
        // has 30 - 25 = 5 places, so a list of six is refused with 7, together with the numbers 5
        // and 6.
        const int room = annexing->maxMembers() - static_cast<int>(annexing->members.size());
        const int asked = static_cast<int>(answer.b_memberList.size());
        if (asked > room) {
            request.reply(SCMD40064{.a_result = 7,
                                    .b_maxMemberNum = static_cast<Int16>(room),
                                    .c_currentMemberNum = static_cast<Int16>(asked)});
            return;
        }
        // The list replaces an earlier choice. Ids that are not members of the own guild are
        // dropped without an answer, so nobody from elsewhere can be moved.
        merge->picked.clear();
        for (const GuildUniteMember& member : answer.b_memberList) {
            if (own->member(member.a_ID)) {
                merge->picked.push_back(member.a_ID);
            }
        }
        merge->stage = SCMD40063::kConfirming;
        request.reply(SCMD40064{.a_result = 1});
        return;
    }
    // What is left, rejecting and confirming, belongs to the annexing chief and needs a list that
    // has been submitted.
    if (merge->annexing != own->id || merge->stage != SCMD40063::kConfirming) {
        request.reply(SCMD40064{.a_result = 8});
        return;
    }
    if (answer.a_type == CCMD40064::kReject) {
        // Back to picking, where the attaching chief may submit again; the merge itself goes on.
        merge->stage = SCMD40063::kPicking;
        merge->picked.clear();
        request.reply(SCMD40064{.a_result = 1});
        return;
    }
    // A copy, since the erasing below removes the element that `merge` points to and
    // `completeMerge` still needs its ids and its picked members. One annexing guild has one
    // merge, so its id is enough to find it.
    const Merge done = *merge;
    std::erase_if(dutiesOf(server).merges, [&](const Merge& each) { return each.annexing == done.annexing; });
    completeMerge(server, done);
    request.reply(SCMD40064{.a_result = 10});
}

// Alliances

bool hasAllyIn(const Guild& guild, int realm) {
    // A guild has at most one ally in each realm; asking and accepting both check this first.
    return std::ranges::any_of(guild.unions,
                               [realm](const SCMUnionGuild& ally) { return ally.a_realm == realm; });
}

void tellAllies(GameServer& server, const Guild& guild) {
    // Sends the whole list and not the change, so an empty one tells the members that no ally is
    // left.
    tellMembers(server, guild, 40094, SCMD40094{.a_unions = guild.unions});
}

void askToAlly(Request& request, const CCMD40088& asked) {
    GameServer& server = request.server;
    Guild* own = guildOf(request.role);
    const std::optional<OtherGuild> other = otherGuild(server, asked.a_guildId);
    GuildDuties& duties = dutiesOf(server);
    // An alliance joins guilds of different realms, where a merge needs the same one. The first
    // check that fails decides the answer, and those for a missing guild come before any that read
    // through it.
    const int result = [&] {
        if (!own) {
            return 2;
        }
        if (!other) {
            return 0;
        }
        if (own->id == other->id) {
            return 4;
        }
        if (own->realm == other->realm) {
            return 3;
        }
        if (!isChief(request.role)) {
            return 5;
        }
        if (hasAllyIn(*own, other->realm)) {
            return 12;
        }
        // One request at a time for each realm, and not only for each guild: asking a second guild
        // of the same realm gives 6. The realm is looked up from the guild asked; a request to a
        // guild that is gone does not count.
        if (std::ranges::any_of(duties.requests, [&](const UniteRequest& each) {
                const std::optional<OtherGuild> to = otherGuild(server, each.to);
                return !isMerge(each) && each.from == own->id && to && to->realm == other->realm;
            })) {
            return 6;
        }
        // The allies of a guild of the sample world are not known here, so this is checked only
        // for one of this server's.
        if (other->guild && hasAllyIn(*other->guild, own->realm)) {
            return 7;
        }
        if (mergeOf(server, own->id)) {
            return 8;
        }
        if (mergeOf(server, other->id)) {
            return 9;
        }
        const auto broke = duties.lastBreak.find(own->id);
        // A day must pass after a break. Broken at second 100000, the guild is refused at 186399,
        // after 86399 seconds, and may ask from 186400 on.
        return broke != duties.lastBreak.end() && server.seconds() - broke->second < kBreakWaitSeconds ? 10
                                                                                                       : 1;
    }();
    if (result == 1) {
        duties.requests.push_back({.from = own->id, .to = other->id, .type = SCMDGuildUniteRequest::kUnion});
    }
    request.reply(SCMD40088{.a_result = static_cast<Int8>(result)});
}

void cancelAlliance(Request& request, const CCMD40089& asked) {
    Guild* own = guildOf(request.role);
    auto& requests = dutiesOf(request.server).requests;
    // Only alliance requests are looked for, so a merge request between the same guilds is left as
    // it is.
    const auto found = own ? findRequest(request.server, own->id, asked.a_guildId, false) : requests.end();
    const int result = !own                         ? 2
                       : !isChief(request.role)     ? 3
                       : own->id == asked.a_guildId ? 5
                       : found == requests.end()    ? 4
                                                    : 1;
    if (result == 1) {
        requests.erase(found);
    }
    request.reply(SCMD40089{.a_result = static_cast<Int8>(result)});
}

void acceptAlliance(Request& request, const CCMD40090& asked) {
    GameServer& server = request.server;
    Guild* own = guildOf(request.role);
    Guild* other = guildById(server, asked.a_guildId);
    GuildDuties& duties = dutiesOf(server);
    const auto found = own ? findRequest(server, asked.a_guildId, own->id, false) : duties.requests.end();
    // Asks the realms and the allies of both guilds again, since either may have found an ally
    // there after the request was sent. The waiting time looked at is that of the accepting guild;
    // the sender's was looked at when it asked.
    const int result = [&] {
        if (!own) {
            return 4;
        }
        if (!isChief(request.role)) {
            return 5;
        }
        if (own->id == asked.a_guildId) {
            return 7;
        }
        if (found == duties.requests.end() || !other) {
            return 6;
        }
        if (own->realm == other->realm) {
            return 8;
        }
        if (hasAllyIn(*own, other->realm)) {
            return 2;
        }
        if (hasAllyIn(*other, own->realm)) {
            return 3;
        }
        const auto broke = duties.lastBreak.find(own->id);
        return broke != duties.lastBreak.end() && server.seconds() - broke->second < kBreakWaitSeconds ? 9
                                                                                                       : 1;
    }();
    if (result == 1) {
        // Erased first, while `found` is still valid; only this request goes.
        duties.requests.erase(found);
        // Each guild enters the other, under the other's realm. The two lists have to mirror each
        // other, as `breakAlliance` removes one entry from each.
        own->unions.push_back(
            {.a_realm = static_cast<Int8>(other->realm), .b_guildID = other->id, .c_name = other->name});
        other->unions.push_back(
            {.a_realm = static_cast<Int8>(own->realm), .b_guildID = own->id, .c_name = own->name});
        tellAllies(server, *own);
        tellAllies(server, *other);
    }
    request.reply(SCMD40090{.a_result = static_cast<Int8>(result)});
}

void rejectAlliance(Request& request, const CCMD40091& asked) {
    Guild* own = guildOf(request.role);
    auto& requests = dutiesOf(request.server).requests;
    // The sender is the other guild; a chief takes back a request of the own guild with
    // `cancelAlliance`.
    const auto found = own ? findRequest(request.server, asked.a_guildId, own->id, false) : requests.end();
    const int result = !own                         ? 2
                       : !isChief(request.role)     ? 3
                       : own->id == asked.a_guildId ? 4
                       : found == requests.end()    ? 0
                                                    : 1;
    if (result == 1) {
        requests.erase(found);
    }
    request.reply(SCMD40091{.a_result = static_cast<Int8>(result)});
}

void breakAlliance(Request& request, const CCMD40092& asked) {
    GameServer& server = request.server;
    Guild* own = guildOf(request.role);
    Guild* other = guildById(server, asked.a_id);
    // Looks at the own guild's list only, which is enough because an alliance is entered on both
    // sides.
    const auto allied = [](const Guild& guild, int id) {
        return std::ranges::any_of(guild.unions,
                                   [id](const SCMUnionGuild& ally) { return ally.b_guildID == id; });
    };
    const int result = !own                                 ? 2
                       : !isChief(request.role)             ? 3
                       : own->id == asked.a_id              ? 4
                       : !other || !allied(*own, other->id) ? 5
                                                            : 1;
    if (result == 1) {
        // Both entries go together. With one left, `hasAllyIn` would go on refusing that guild a
        // new ally in the realm.
        std::erase_if(own->unions, [&](const SCMUnionGuild& ally) { return ally.b_guildID == other->id; });
        std::erase_if(other->unions, [&](const SCMUnionGuild& ally) { return ally.b_guildID == own->id; });
        // Both guilds have to wait, the one that was left as well as the one that broke it.
        dutiesOf(server).lastBreak[own->id] = server.seconds();
        dutiesOf(server).lastBreak[other->id] = server.seconds();
        tellAllies(server, *own);
        tellAllies(server, *other);
    }
    request.reply(SCMD40092{.a_result = static_cast<Int8>(result)});
}

// The guild call and the teleports

void callMembers(Request& request) {
    GameServer& server = request.server;
    Guild* guild = guildOf(request.role);
    const GuildMember* member = memberOf(request.role);
    // The guild is tested first, as `member` is null without one. Duties 1 to 3 may call, and the
    // guild must hold at least 10000.
    const int result = !guild ? 2 : member->duty > kLastElder ? 3 : guild->money < kCallCost ? 7 : 1;
    if (result == 1) {
        guild->money -= kCallCost;
        // A new call replaces the guild's earlier one, even if that could still be answered, and
        // its 300 seconds start anew.
        dutiesOf(server).calls[guild->id] = {.sceneId = request.role.sceneId(),
                                             .tile = {request.role.record.b_x, request.role.record.c_y},
                                             .until = server.seconds() + kCallSeconds};
        // An empty record: the push only says that there is a call, and `answerCall` takes the
        // place from the server's own state. The caller is left out.
        tellMembers(server, *guild, 40087, {}, request.role.id());
    }
    request.reply(SCMD40085{.a_result = static_cast<Int8>(result)});
}

void answerCall(Request& request) {
    GameServer& server = request.server;
    Guild* guild = guildOf(request.role);
    if (!guild) {
        request.reply(SCMD40086{.a_result = 17});
        return;
    }
    const auto call = dutiesOf(server).calls.find(guild->id);
    // A call is not used up by an answer, so it serves the guild's members until its time is over.
    // One made at second 1000 is still answered at 1300 and no longer at 1301.
    if (call == dutiesOf(server).calls.end() || call->second.until < server.seconds()) {
        request.reply(SCMD40086{.a_result = 16});
        return;
    }
    request.reply(
        SCMD40086{.a_result = moveToScene(request.role, call->second.sceneId, call->second.tile) ? 1 : 0});
}

/// A VIP goes free three times a day; any other pays.
int teleportTo(Request& request, int type, int sceneId, TilePoint tile, int vipUsedUp) {
    // Shared by the help to a guild member and the rescue of a spouse, so both draw on the same
    // three free teleports. `vipUsedUp` is the one result that differs between them, 19 and 21.
    MemberDay& day = request.role.state<MemberDay>();
    if (day.teleportDay != dayOf(request.server)) {
        // Starts a new day with no teleports used. `welfareDay` has to be carried over, since the
        // assignment replaces the whole record and its default would allow the welfare to be
        // claimed again.
        day = {.welfareDay = day.welfareDay, .teleportDay = dayOf(request.server)};
    }
    // Before any payment, so a role with a cart loses neither a free teleport nor copper.
    if (isEscorting(request.role)) {
        return kHelpWhileEscorting;
    }
    if (type == CCMD40084::kVip) {
        // A role without VIP gets the same answer as one that has used up its three.
        if (request.role.record.zp1_vipLevel <= 0 || day.teleports >= kVipTeleportsADay) {
            return vipUsedUp;
        }
        ++day.teleports;
    } else if (type != CCMD40084::kPaid || !spendCopper(request.role, kTeleportCost)) {
        return type == CCMD40084::kPaid ? 18 : 0;
    }
    return moveToScene(request.role, sceneId, tile) ? 1 : 16;
}

void helpMember(Request& request, const CCMD40084& help) {
    // The scene and the tile come from the client's request. A role without a guild is refused
    // with 17 before any payment.
    const int result = guildOf(request.role) ? teleportTo(request, help.a_transferType, help.b_pkSceneID,
                                                          {help.c_pkX, help.d_pkY}, 19)
                                             : 17;
    request.reply(SCMD40084{.a_result = static_cast<Int8>(result)});
}

/// Its results come as the guild's reply.
void rescueSpouse(Request& request, const CCMD48023& rescue) {
    const int result = teleportTo(request, rescue.a_type, rescue.b_sceneId, {rescue.c_x, rescue.d_y}, 21);
    request.role.push(40084, SCMD40084{.a_result = static_cast<Int8>(result)});
}

// Ties each command of the client to its handler. Those given by number alone have handlers that
// take only the request, with no record to read.
const Feature kGuildDuties("guildDuties", [](Handlers& handlers) {
    handlers.on<CCMD40019>(donate);
    handlers.on<CCMD40020>(levelUp);
    handlers.on(40025, claimWelfare);
    handlers.on<CCMD40017>(summonBoss);
    handlers.on<CCMD40031>(listSkills);
    handlers.on<CCMD40026>(listAdvancedSkills);
    // This lambda and the one for 40027 differ in the last argument, which makes the same function
    // raise a basic skill here and an advanced one there.
    handlers.on<CCMD40032>([](Request& request, const CCMD40032& raise) {
        request.reply(SCMD40032{
            .a_result = static_cast<Int16>(raiseSkill(request, raise.a_guildId, raise.b_skillId, false))});
    });
    handlers.on<CCMD40027>([](Request& request, const CCMD40027& raise) {
        request.reply(SCMD40027{
            .a_result = static_cast<Int16>(raiseSkill(request, raise.a_guildId, raise.b_skillId, true))});
    });
    handlers.on(40061, showMerges);
    handlers.on<CCMD40057>(askToMerge);
    handlers.on<CCMD40058>(cancelMerge);
    handlers.on<CCMD40059>(rejectMerge);
    handlers.on<CCMD40060>(acceptMerge);
    handlers.on<CCMD40064>(answerMembers);
    handlers.on<CCMD40088>(askToAlly);
    handlers.on<CCMD40089>(cancelAlliance);
    handlers.on<CCMD40090>(acceptAlliance);
    handlers.on<CCMD40091>(rejectAlliance);
    handlers.on<CCMD40092>(breakAlliance);
    handlers.on(40085, callMembers);
    handlers.on(40086, answerCall);
    handlers.on<CCMD40084>(helpMember);
    handlers.on<CCMD48023>(rescueSpouse);
});

} // namespace

int guildSkillLevel(GameServer& server, const Guild& guild, int skillId) {
    // Searches without creating, so a guild that has no entry yet stays without one and has level
    // 0.
    const auto skills = dutiesOf(server).skills.find(guild.id);
    // The id is checked before it becomes an index: 1 reads the first level and 10 the last, while
    // 0 and 11 give 0.
    return skills == dutiesOf(server).skills.end() || skillId < 1 ||
                   skillId > static_cast<int>(kSkills.size())
               ? 0
               : skills->second.levels.at(static_cast<std::size_t>(skillId - 1));
}

bool mayMeetItsBossToday(GameServer& server, const Guild& guild) {
    GuildDuties& duties = dutiesOf(server);
    // A boss that still stands counts on any weekday, even if it was summoned earlier. The stored
    // id alone proves nothing, as it stays after the boss has fallen, so the zone is asked.
    if (const auto standing = duties.standingBosses.find(guild.id);
        standing != duties.standingBosses.end() &&
        server.state<World>().zone(kBossScene).findMob(standing->second)) {
        return true;
    }
    if (!isBossDay(server)) {
        return false;
    }
    const auto today = duties.bosses.find(guild.id);
    // The entry may be from an earlier day, as only `summonBoss` renews it. Its grades then no
    // longer count and are ignored here without changing the entry.
    const bool summonedToday = today != duties.bosses.end() && today->second.first == dayOf(server);
    // Follows the conditions of `summonBoss` on grade, level and money, and must change with them.
    // A guild of level 2 with 130000 that has had grade 2 today may still summon grade 1 for
    // 50000; with 40000 left it could summon none.
    for (int grade = 1; grade <= static_cast<int>(kBossCosts.size()); ++grade) {
        if ((!summonedToday || !today->second.second.contains(grade)) && guild.level >= grade &&
            guild.money >= kBossCosts.at(grade - 1)) {
            return true;
        }
    }
    return false;
}

} // namespace korivan::standin
