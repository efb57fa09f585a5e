// The guilds: founding, applications and invitations passed from one player to another, posts and
// departments, the notice, the log, the lists and the way to the guild's territory.

#include "standin/features/guild.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "formats/Pattern.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/friends.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"

#include <algorithm>

namespace korivan::standin {
namespace {

// Founding, applying (to the guilds of the sample world too) and being invited are all refused
// below this level.
constexpr int kLowestLevel = 20;
// Both the least amount a founding order may name and the sum then charged: an order naming 100000
// still asks spendFreeCopper for 80000.
constexpr int kFoundingCopper = 80000;
// Pays for a founding instead of copper when the order names a coin amount of 0.
constexpr int kGuildToken = 28300;
constexpr int kGuildsAPage = 6;
// Measured with text::length, like the department name's limit below.
constexpr int kMostNoticeLength = 100;
constexpr int kMostDepartmentNameLength = 4;
constexpr int kMostElders = 2;
/// The stand-in's guilds share the city as their territory.
constexpr int kTerritoryScene = 300;
// In seconds, as it is compared with differences of the server's seconds().
constexpr int kTerritoryCooling = 600;

// The kind sent as the first field of SCMD40000. Each kind is sent with four values, and which of
// them are filled in differs from kind to kind, so a new call has to keep to the positions its
// kind already uses.
enum Notice {
    kApproved = 1,
    kInvited = 2,
    kRemoved = 3,
    kPostChanged = 4,
    kChiefHandedOver = 5,
    kInvitationRefused = 7,
    kApplicationRefused = 8,
    kDisbanded = 11,
};

struct Territory {
    // Starting a full cooling time in the past lets a role's first visit through even when the
    // server's clock stands at 0: 0 - (-600) is 600, which is no longer below kTerritoryCooling.
    int lastVisit = -kTerritoryCooling;
};

// The replies are filled with braces, which refuse to narrow a plain int on their own. The cast
// doesn't check the range, so it suits the result codes, pages and counts passed here, not sums of
// money or ids.
Int16 int16Of(int value) {
    return static_cast<Int16>(value);
}

// Duty 1 is the chief, 2 and 3 the elders, 4 to 7 the hall masters and 8 to 11 the disciples of a
// department. Only 12, a disciple without a department, and 0, no guild, hold no post. A smaller
// number ranks higher.
bool isPostHolder(int duty) {
    return duty >= 1 && duty <= 11;
}

std::string postName(int duty) {
    if (duty == 1) {
        return "帮主";
    }
    if (duty == 2 || duty == 3) {
        return "长老";
    }
    // Disciples with and without a department share one name, as do the four hall masters, so the
    // name alone doesn't give the duty back. setMembership compares these names to decide what to
    // send.
    return duty >= 4 && duty <= 7 ? "堂主" : "弟子";
}

/// Every role that has asked to join, or been asked, is done with it once it belongs to a guild.
void forgetRequestsOf(GuildStore& store, int roleId) {
    // An application may wait in several guilds at once, so each guild's list is searched.
    // Invitations are kept by the invited role and go with one erase.
    for (auto& [id, guild] : store.guilds) {
        std::erase_if(guild.applications, [roleId](const GuildApplication& application) {
            return application.playerId == roleId;
        });
    }
    store.invitations.erase(roleId);
}

// The one way into a guild, for founder, applicant and invited role alike. The member list and the
// role's record are changed together, since guildOf accepts a membership only when both agree. The
// push may move the member list, so a GuildMember pointer taken earlier must not be used
// afterwards.
void join(Role& role, Guild& guild, int duty) {
    guild.members.push_back({.id = role.id(), .duty = duty});
    forgetRequestsOf(guildsOf(role.server), role.id());
    setMembership(role, &guild, duty);
    role.server.announce(GuildJoined{.role = role, .guild = guild});
}

// Undoes both halves of join and leaves the log line and the notification to the caller. The erase
// shifts the members behind, so GuildMember pointers into this guild don't survive it.
void leave(Role& role, Guild& guild) {
    std::erase_if(guild.members, [&role](const GuildMember& member) { return member.id == role.id(); });
    setMembership(role, nullptr, 0);
}

// The checks run from the cheapest to the payment, and the first that fails sets the result.
// Taking the token or the copper is itself the last condition, so a founding refused for level,
// name or a name already in use costs nothing.
void foundGuild(Request& request, const CCMD40001& order) {
    Role& role = request.role;
    GuildStore& store = guildsOf(request.server);
    const int length = text::length(order.b_name);
    int result = 1;
    if (guildOf(role) != nullptr) {
        result = 2;
    } else if (role.level() < kLowestLevel) {
        result = 3;
    } else if (length < 2 || length > 10) {
        result = 7;
    } else if (!Pattern(R"(^[\p{L}\p{N}]+$)").find(order.b_name)) {
        // Letters and digits only, as in a role's name: no markup, spaces, punctuation or brackets.
        result = 9;
    } else if (std::ranges::any_of(store.guilds,
                                   [&](const auto& entry) { return entry.second.name == order.b_name; }) ||
               std::ranges::find(worldGuilds(), order.b_name, &WorldGuild::name) != worldGuilds().end()) {
        result = 6;
    } else if (order.a_coin == 0 ? countItems(role, kGuildToken) == 0 : order.a_coin < kFoundingCopper) {
        // A token order without a token gets 10, a copper order below 80000 gets 4. The payment
        // below gives the same two codes if taking the price fails after all.
        result = order.a_coin == 0 ? 10 : 4;
    } else if (order.a_coin == 0 ? !takeItems(role, kGuildToken) : !spendFreeCopper(role, kFoundingCopper)) {
        result = order.a_coin == 0 ? 10 : 4;
    }
    if (result != 1) {
        request.reply(SCMD40001{.a_result = int16Of(result)});
        return;
    }
    // From here on nothing can refuse. The guild has to be in the store under its id before join
    // runs, because setMembership writes that id into the role's record and guildOf looks it up
    // there.
    const int id = request.server.newId();
    Guild& guild = store.guilds[id];
    guild.id = id;
    guild.name = order.b_name;
    guild.realm = role.record.z0_zhenying;
    join(role, guild, 1);
    addLog(request.server, guild, role.name() + "创建了帮派");
    request.reply(SCMD40001{.a_result = 1, .b_guildId = id});
}

// Only the chief may disband, and the order must name the chief's own guild, so a window still
// showing another guild can't end this one.
void disband(Request& request, const CCMD40002& order) {
    Role& role = request.role;
    Guild* guild = guildOf(role);
    int result = 1;
    if (guild == nullptr) {
        result = 3;
    } else if (guild->id != order.a_guildId) {
        result = 4;
    } else if (guild->chiefId() != role.id()) {
        result = 5;
    }
    if (result == 1) {
        const std::string name = guild->name;
        const std::vector<GuildMember> members = guild->members;
        for (const GuildMember& member : members) {
            if (Role* other = request.server.findRole(member.id)) {
                // Members who are offline are cleared too; only the sending is left out for them.
                // The chief gets the reply below instead of the notification.
                setMembership(*other, nullptr, 0);
                if (other != &role) {
                    notifyGuild(*other, kDisbanded, {"", name, role.name(), ""});
                }
            }
        }
        // Erased last, as guild points into this map.
        guildsOf(request.server).guilds.erase(order.a_guildId);
    }
    request.reply(SCMD40002{int16Of(result)});
}

// Null for an id outside the sample world, which tells callers to look in the store instead.
const WorldGuild* worldGuild(int id) {
    const auto found = std::ranges::find(worldGuilds(), id, &WorldGuild::id);
    return found == worldGuilds().end() ? nullptr : &*found;
}

SCMDGuildInfo infoOf(const WorldGuild& guild) {
    // Notice, experience and chief's id aren't set, since a sample guild carries none. The most
    // members follow from the level: level 5 gives 20 + 10 * 5 = 70.
    return {.b_id = guild.id,
            .c_name = guild.name,
            .e_hordeId = int16Of(guild.realm),
            .f_level = guild.level,
            .h_memberNumber = guild.members,
            .i_memberMaxNumber = 20 + 10 * guild.level,
            .k_chief = guild.chief,
            .l_money = guild.money};
}

/// An application to a guild of the sample world waits for good, as one to a chief who is never online.
int applyToWorldGuild(Role& role, GuildStore& store, const WorldGuild& guild) {
    // The codes are those of apply, so the client reads both answers alike. There is no code 5
    // here, as a sample guild is never checked for being full.
    if (guildOf(role) != nullptr) {
        return 3;
    }
    if (guild.realm != role.record.z0_zhenying) {
        return 4;
    }
    if (role.level() < kLowestLevel) {
        return 7;
    }
    // The insert does the check for a repeated application as well: the first one enters the set
    // and gives 1, a second finds the id there and gives 6.
    return store.worldApplications[guild.id].insert(role.id()).second ? 1 : 6;
}

SCMD40012 applicationsOf(GameServer& server, const Guild& guild) {
    SCMD40012 list;
    for (const GuildApplication& application : guild.applications) {
        // An applicant the server can't find is left out of the list sent, but the application
        // itself stays with the guild.
        if (Role* applicant = server.findRole(application.playerId)) {
            list.a_records.push_back({.a_playerId = applicant->id(),
                                      .b_sex = applicant->record.i_sex,
                                      .c_classes = int16Of(applicant->record.m_career),
                                      .d_level = applicant->level(),
                                      .e_time = application.time,
                                      .f_playerName = applicant->name(),
                                      .g_isOnline = int16Of(applicant->isOnline() ? 1 : 0),
                                      .h_vipType = applicant->record.zp1_vipLevel});
        }
    }
    return list;
}

/// The members online who may answer an application have the list again as it comes, so that an open guild
/// window shows it at once.
void showApplicationsToOfficers(GameServer& server, const Guild& guild) {
    // Built once and sent to all, as the list is the same for each officer. Message 40012 is also
    // the answer to a client's own request for the list.
    const SCMD40012 list = applicationsOf(server, guild);
    for (const GuildMember& member : guild.members) {
        // The same limit of duty 7 as in answerApplications, so the list goes to those whose
        // answer would be accepted.
        Role* officer = member.duty <= 7 ? server.findRole(member.id) : nullptr;
        if (officer != nullptr && officer->isOnline()) {
            officer->push(40012, list);
        }
    }
}

void apply(Request& request, const CCMD40004& order) {
    Role& role = request.role;
    GuildStore& store = guildsOf(request.server);
    // The sample guilds are tried first, so their ids must not be given to a guild in the store:
    // an application to such an id would never reach it.
    if (const WorldGuild* world = worldGuild(order.a_guildId)) {
        request.reply(SCMD40004{int16Of(applyToWorldGuild(role, store, *world))});
        return;
    }
    const auto found = store.guilds.find(order.a_guildId);
    int result = 1;
    // This check has to come first, because the later ones read the guild through found. They also
    // leave found valid for the push to the officers below, which happens only on result 1.
    if (found == store.guilds.end()) {
        result = 2;
    } else if (guildOf(role) != nullptr) {
        result = 3;
    } else if (found->second.realm != role.record.z0_zhenying) {
        result = 4;
    } else if (static_cast<int>(found->second.members.size()) >= found->second.maxMembers()) {
        result = 5;
    } else if (std::ranges::any_of(found->second.applications, [&](const GuildApplication& asked) {
                   return asked.playerId == role.id();
               })) {
        result = 6;
    } else if (role.level() < kLowestLevel) {
        result = 7;
    } else {
        found->second.applications.push_back({role.id(), request.server.seconds()});
    }
    request.reply(SCMD40004{int16Of(result)});
    if (result == 1) {
        showApplicationsToOfficers(request.server, found->second);
    }
}

// Accepts or refuses a batch of applications. An acceptance is all or nothing as to places, but
// within the batch an application that is gone, or whose applicant has found another guild, is
// passed over and the answer is still 1.
void answerApplications(Request& request, const CCMD40005& order) {
    Role& role = request.role;
    Guild* guild = guildOf(role);
    if (guild == nullptr) {
        request.reply(SCMD40005{.a_result = 3});
        return;
    }
    // member() can't be null here: guildOf gives a guild only when the role is in its member list.
    // The other handlers rely on this as well.
    if (guild->member(role.id())->duty > 7) {
        request.reply(SCMD40005{.a_result = 4});
        return;
    }
    // With 28 members of at most 30 there are 2 places: a batch of three is refused with code 2
    // and b_number 2, a batch of two goes on. Refusing applicants needs no place, so only a_result
    // 1 is checked.
    const int places = guild->maxMembers() - static_cast<int>(guild->members.size());
    if (order.a_result == 1 && static_cast<int>(order.b_records.size()) > places) {
        request.reply(SCMD40005{.a_result = 2, .b_number = int16Of(places)});
        return;
    }
    for (const CCMDRequesitionInfo& answered : order.b_records) {
        // Searched anew for each record, since the erase below and join both change the list and
        // make older iterators invalid.
        const auto asked =
            std::ranges::find(guild->applications, answered.a_playerId.value, &GuildApplication::playerId);
        if (asked == guild->applications.end()) {
            continue;
        }
        // Removed before the answer is looked at, so refused applicants and those the server no
        // longer finds leave the list too. It must also come before join, which drops the
        // applicant's applications and would leave asked dangling.
        guild->applications.erase(asked);
        Role* applicant = request.server.findRole(answered.a_playerId);
        if (applicant == nullptr) {
            continue;
        }
        if (order.a_result != 1) {
            notifyGuild(*applicant, kApplicationRefused, {"", role.name(), "", ""});
        } else if (guildOf(*applicant) == nullptr) {
            // New members start as disciples without a department.
            join(*applicant, *guild, 12);
            addLog(request.server, *guild, applicant->name() + "加入了帮派");
            notifyGuild(*applicant, kApproved, {"", role.name(), number::toText(guild->id), guild->name});
        }
    }
    request.reply(SCMD40005{.a_result = 1});
}

// Unlike an application, an invitation is kept with the invited role. Several guilds may have one
// waiting for the same role, but each guild only one.
void invite(Request& request, const CCMD40006& order) {
    Role& role = request.role;
    Guild* guild = guildOf(role);
    Role* other = request.server.findRole(order.a_playerName);
    auto& invitations = guildsOf(request.server).invitations;
    int result = 1;
    if (guild == nullptr) {
        result = 2;
    } else if (guild->member(role.id())->duty > 7) {
        result = 3;
    } else if (other == nullptr) {
        // Checked before anything reads other, which the remaining conditions and the invitation
        // itself depend on.
        result = 4;
    } else if (guildOf(*other) != nullptr) {
        result = 5;
    } else if (other->record.z0_zhenying != guild->realm) {
        result = 6;
    } else if (static_cast<int>(guild->members.size()) >= guild->maxMembers()) {
        result = 7;
    } else if (std::ranges::any_of(invitations[other->id()], [&](const GuildInvitation& asked) {
                   return asked.guildId == guild->id;
               })) {
        result = 8;
    } else if (other->level() < kLowestLevel) {
        result = 9;
    }
    if (result == 1) {
        // The inviter's name is stored, and answerInvitation later finds the inviter by it. The
        // invitation is kept even if the role is offline and so misses the notification;
        // listInvitations shows it later.
        invitations[other->id()].push_back({guild->id, request.server.seconds(), role.name()});
        notifyGuild(*other, kInvited,
                    {number::toText(guild->id), guild->name, number::toText(role.id()), role.name()});
    }
    request.reply(SCMD40006{int16Of(result)});
}

void answerInvitation(Request& request, const CCMD40007& order) {
    Role& role = request.role;
    GuildStore& store = guildsOf(request.server);
    // A reference into the store. join erases this very entry, so neither received nor invitation
    // may be used once the role has joined.
    std::vector<GuildInvitation>& received = store.invitations[role.id()];
    const auto invitation = std::ranges::find(received, order.a_guildId.value, &GuildInvitation::guildId);
    const auto guild = store.guilds.find(order.a_guildId);
    SCMD40007 reply{.b_confirm = order.b_confirm, .c_guildId = order.a_guildId};
    // Refusing needs only the invitation, not the guild, so it also works for a guild disbanded in
    // the meantime. The inviter is told before the erase, while the stored name can still be read.
    if (order.b_confirm != 1) {
        if (invitation != received.end()) {
            if (Role* inviter = request.server.findRole(invitation->recommander)) {
                notifyGuild(*inviter, kInvitationRefused, {"", role.name(), "", ""});
            }
            received.erase(invitation);
            reply.a_result = 1;
        }
        request.reply(reply);
        return;
    }
    // The guild is checked before the invitation, so an invitation to a disbanded guild gives 2
    // rather than 3. An acceptance that fails leaves the invitation where it is.
    if (guild == store.guilds.end()) {
        reply.a_result = 2;
    } else if (invitation == received.end()) {
        reply.a_result = 3;
    } else if (guildOf(role) != nullptr) {
        reply.a_result = 4;
    } else if (static_cast<int>(guild->second.members.size()) >= guild->second.maxMembers()) {
        reply.a_result = 5;
    } else {
        join(role, guild->second, 12);
        addLog(request.server, guild->second, role.name() + "加入了帮派");
        // Filled from the guild alone, as the invitation no longer exists after join.
        reply = {.a_result = 1,
                 .b_confirm = 1,
                 .c_guildId = guild->first,
                 .d_guildName = guild->second.name,
                 .e_duty = 12};
    }
    request.reply(reply);
}

// The expelling role needs duty 7 or less and must also outrank the other. The codes tell apart a
// role the server doesn't know (5), one in no guild (6) and one in another guild (7).
void expel(Request& request, const CCMD40008& order) {
    Role& role = request.role;
    Guild* guild = guildOf(role);
    Role* other = request.server.findRole(order.a_playerId);
    int result = 1;
    if (guild == nullptr) {
        result = 2;
    } else if (guild->member(role.id())->duty > 7) {
        result = 3;
    } else if (order.a_playerId == role.id()) {
        result = 4;
    } else if (other == nullptr) {
        result = 5;
    } else if (guildOf(*other) == nullptr) {
        result = 6;
    } else if (guild->member(other->id()) == nullptr) {
        result = 7;
    } else if (guild->member(other->id())->duty <= guild->member(role.id())->duty) {
        // Smaller is higher, so a hall master with duty 4 may remove a disciple with duty 9 but
        // not an elder with duty 3. This also protects the chief from everyone.
        result = 8;
    }
    if (result == 1) {
        // The guild pointer stays good after this, as only the member leaves; the name needed for
        // the notification is still read from it.
        leave(*other, *guild);
        addLog(request.server, *guild, role.name() + "将" + other->name() + "请出了帮派");
        notifyGuild(*other, kRemoved, {"", role.name(), "", guild->name});
    }
    request.reply(SCMD40008{int16Of(result)});
}

// Post holders are refused, and that includes the department disciples 8 to 11: they have to
// resign to duty 12 first. The chief can't resign either and has to hand over or disband.
void quit(Request& request) {
    Role& role = request.role;
    Guild* guild = guildOf(role);
    int result = 1;
    if (guild == nullptr) {
        result = 3;
    } else if (isPostHolder(guild->member(role.id())->duty)) {
        result = 4;
    } else {
        addLog(request.server, *guild, role.name() + "退出了帮派");
        leave(role, *guild);
    }
    request.reply(SCMD40009{int16Of(result)});
}

// An empty search text matches everything, so an unused search field filters nothing out.
bool holdsText(const std::string& text, const std::string& part) {
    return part.empty() || text.find(part) != std::string::npos;
}

// Gathers all matching guilds, those of the store first and the sample world after them, and only
// then cuts out the page, as the number of pages depends on the whole count.
void listGuilds(Request& request, const CCMD40010& order) {
    const Guild* own = guildOf(request.role);
    const auto wanted = [&order](int realm, const std::string& name, const std::string& chief) {
        // Realm 0 in the order stands for all realms. The conditions add up: realm, guild name and
        // chief's name must all match.
        return (order.a_horde == 0 || order.a_horde == realm) && holdsText(name, order.d_guildName) &&
               holdsText(chief, order.e_chiefName);
    };
    std::vector<SCMDGuildInfo> found;
    for (const auto& [id, guild] : guildsOf(request.server).guilds) {
        const Role* chief = request.server.findRole(guild.chiefId());
        // A chief the server can't find counts as having an empty name, so such a guild drops out
        // once a chief's name is searched for. Type 2 leaves out the asking role's own guild.
        if (wanted(guild.realm, guild.name, chief == nullptr ? "" : chief->name()) &&
            !(order.c_type == 2 && &guild == own)) {
            found.push_back(infoOf(request.server, guild));
        }
    }
    for (const WorldGuild& guild : worldGuilds()) {
        if (wanted(guild.realm, guild.name, guild.chief)) {
            found.push_back(infoOf(guild));
        }
    }
    // Rounded up, with at least one page: 13 guilds give (13 + 5) / 6 = 3 pages, none gives 1. The
    // requested page is then brought into that range, so page 9 of 3 shows page 3, which starts at
    // index 12 and holds one guild.
    const int pages = std::max(1, (static_cast<int>(found.size()) + kGuildsAPage - 1) / kGuildsAPage);
    const int page = std::clamp<int>(order.b_currentPage, 1, pages);
    SCMD40010 reply{.a_pageNum = int16Of(pages), .b_currentPage = int16Of(page)};
    for (std::size_t i = static_cast<std::size_t>(page - 1) * kGuildsAPage;
         i < found.size() && reply.c_records.size() < kGuildsAPage; ++i) {
        reply.c_records.push_back(found[i]);
    }
    request.reply(reply);
}

SCMDMemberInfo memberRecordOf(GameServer& server, const GuildMember& member) {
    // What the guild itself keeps is always filled in. Name, class, level and the like come from
    // the role and keep their defaults if the server can't find it, so the member still appears in
    // the list.
    SCMDMemberInfo record{.a_id = member.id,
                          .g_duty = int16Of(member.duty),
                          .h_contribution = member.contribution,
                          .j_donate = member.donate,
                          .k_title = member.title,
                          .l_department = member.department};
    if (Role* role = server.findRole(member.id)) {
        record.b_name = role->name();
        record.c_sex = role->record.i_sex;
        record.d_classes = int16Of(role->record.m_career);
        record.e_level = role->record.j_level;
        record.f_lastLoginTime = server.seconds();
        record.i_isOnline = int16Of(role->isOnline() ? 1 : 0);
        record.m_vipType = role->record.zp1_vipLevel;
    }
    return record;
}

void listMembers(Request& request, const CCMD40011& order) {
    const auto& guilds = guildsOf(request.server).guilds;
    const auto guild = guilds.find(order.a_guildId);
    // The sample guilds aren't in the store and have no member lists, so they get the same empty
    // answer as an unknown id.
    if (guild == guilds.end()) {
        request.reply(SCMD40011{});
        return;
    }
    SCMD40011 reply{.a_level = int16Of(guild->second.level)};
    for (const GuildMember& member : guild->second.members) {
        reply.b_records.push_back(memberRecordOf(request.server, member));
    }
    request.reply(reply);
}

void listApplications(Request& request, const CCMD40012& order) {
    const auto& guilds = guildsOf(request.server).guilds;
    const auto guild = guilds.find(order.a_guildId);
    // An unknown id gets an empty list, so the client has an answer either way.
    request.reply(guild != guilds.end() ? applicationsOf(request.server, guild->second) : SCMD40012{});
}

void listInvitations(Request& request) {
    GuildStore& store = guildsOf(request.server);
    SCMD40013 reply;
    for (const GuildInvitation& invitation : store.invitations[request.role.id()]) {
        const auto guild = store.guilds.find(invitation.guildId);
        // Disbanding doesn't clear the invitations a guild has sent, so one may name a guild that
        // is gone. It is skipped here but stays in the store.
        if (guild == store.guilds.end()) {
            continue;
        }
        const SCMDGuildInfo info = infoOf(request.server, guild->second);
        reply.a_records.push_back({.a_guildId = info.b_id,
                                   .b_guildName = info.c_name,
                                   .c_chiefId = info.j_chiefId,
                                   .d_chiefName = info.k_chief,
                                   .e_memberNumber = info.h_memberNumber,
                                   .f_memberMaxNumber = info.i_memberMaxNumber,
                                   .h_level = info.f_level,
                                   .i_horde = info.e_hordeId,
                                   .j_notice = info.d_notice,
                                   .k_inviteTime = invitation.time,
                                   .l_recommander = invitation.recommander});
    }
    request.reply(reply);
}

void describeOwnGuild(Request& request, const CCMD40014& order) {
    const auto& guilds = guildsOf(request.server).guilds;
    const auto found = guilds.find(order.a_guldId);
    if (found == guilds.end()) {
        request.reply(SCMD40014{});
        return;
    }
    const Guild& guild = found->second;
    const SCMDGuildInfo info = infoOf(request.server, guild);
    std::string departments;
    for (std::size_t i = 0; i < guild.departments.size(); ++i) {
        // The names travel as one text with commas between them, which is why renameDepartment
        // refuses a name with a comma: it would be read as two departments.
        departments += (i == 0 ? "" : ",") + guild.departments[i];
    }
    // The time sent is what is left of the level-up, not its end: an end at 1000 seen at second
    // 940 gives 60, and a past end gives 0 instead of a negative number.
    request.reply(SCMD40014{.a_result = 1,
                            .b_id = info.b_id,
                            .c_name = info.c_name,
                            .d_notice = info.d_notice,
                            .e_hordeId = info.e_hordeId,
                            .f_level = info.f_level,
                            .g_exp = info.g_exp,
                            .g_nextLevelExp = guild.nextLevelExp(),
                            .h_memberNumber = info.h_memberNumber,
                            .i_memberMaxNumber = info.i_memberMaxNumber,
                            .j_chiefId = info.j_chiefId,
                            .k_chief = info.k_chief,
                            .l_money = info.l_money,
                            .n_updateTime = std::max(0, guild.levelUpEnds - request.server.seconds()),
                            .o_departments = departments,
                            .p_logs = guild.logs,
                            .q_unionGuild = guild.unions});
}

// The chief and the elders, duties 1 to 3, may change the notice. A text of exactly 100 is
// accepted, and an empty one clears the notice. Members aren't told; they see it when they next
// ask for the guild.
void changeNotice(Request& request, const CCMD40016& order) {
    Role& role = request.role;
    Guild* guild = guildOf(role);
    int result = 1;
    if (guild == nullptr) {
        result = 3;
    } else if (guild->id != order.a_guildId) {
        result = 4;
    } else if (guild->member(role.id())->duty > 3) {
        result = 5;
    } else if (text::length(order.b_notices) > kMostNoticeLength) {
        result = 6;
    } else {
        guild->notice = order.b_notices;
    }
    request.reply(SCMD40016{int16Of(result)});
}

// The new chief must already be in the same guild, in whatever post.
void handOver(Request& request, const CCMD40018& order) {
    Role& role = request.role;
    Guild* guild = guildOf(role);
    Role* other = request.server.findRole(order.a_playerId);
    int result = 1;
    if (guild == nullptr) {
        result = 2;
    } else if (guild->chiefId() != role.id()) {
        result = 3;
    } else if (order.a_playerId == role.id()) {
        result = 4;
    } else if (other == nullptr) {
        result = 5;
    } else if (guildOf(*other) == nullptr) {
        result = 6;
    } else if (guild->member(other->id()) == nullptr) {
        result = 7;
    }
    if (result == 1) {
        // Both duties change before anything is sent, so the guild has exactly one member with
        // duty 1 when others read it; chiefId takes the first it finds. The member list decides
        // what a role may do, the record what clients show, so each of the two roles needs both
        // changed.
        guild->member(role.id())->duty = 12;
        guild->member(other->id())->duty = 1;
        setMembership(role, guild, 12);
        setMembership(*other, guild, 1);
        addLog(request.server, *guild, role.name() + "将帮主之位传给了" + other->name());
        // The old chief is left out, having the reply; the new chief is told along with the rest.
        notifyMembers(request.server, *guild, kChiefHandedOver,
                      {number::toText(other->id()), role.name(), "", other->name()}, role.id());
    }
    request.reply(SCMD40018{int16Of(result)});
}

// Turns any post from 2 to 11 into duty 12. The chief gets 5, since a guild must not be left
// without one, and a role already at 12 has nothing to give up and gets 4.
void resign(Request& request, const CCMD40022& order) {
    Role& role = request.role;
    Guild* guild = guildOf(role);
    int result = 1;
    if (guild == nullptr) {
        result = 2;
    } else if (guild->id != order.a_guildId) {
        result = 3;
    } else if (guild->member(role.id())->duty == 1) {
        result = 5;
    } else if (guild->member(role.id())->duty == 12) {
        result = 4;
    } else {
        guild->member(role.id())->duty = 12;
        guild->member(role.id())->department.clear();
        setMembership(role, guild, 12);
    }
    request.reply(SCMD40022{int16Of(result)});
}

/// The post of a class in a department: elders 2 and 3, hall masters 4 to 7, disciples 8 to 11 or 12.
int appoint(Request& request, Guild& guild, GuildMember& target, const CCMD40028& order) {
    // Each refusal returns before target is changed, so a failed appointment leaves the old post
    // whole. The codes returned go to the client unchanged through changePost.
    const int department = order.d_departmentId;
    const bool hasDepartment = department >= 1 && department <= 4;
    int duty = 0;
    switch (order.c_duty) {
    case 1:
        // Takes the first free elder's place: with 2 held by another member the target becomes 3,
        // and with both held the answer is 10. The target's own place counts as free, so
        // appointing an elder again doesn't fail on itself.
        for (const int elder : {2, 3}) {
            if (duty == 0 && std::ranges::none_of(guild.members, [&](const GuildMember& m) {
                    return m.duty == elder && m.id != target.id;
                })) {
                duty = elder;
            }
        }
        if (duty == 0) {
            return 10;
        }
        break;
    case 2:
        if (!hasDepartment) {
            return 6;
        }
        // Departments 1 to 4 give duties 4 to 7, so department 3 has duty 6. Each has a single
        // hall master, and another member holding the duty gives 11.
        duty = 3 + department;
        if (std::ranges::any_of(guild.members,
                                [&](const GuildMember& m) { return m.duty == duty && m.id != target.id; })) {
            return 11;
        }
        break;
    // Departments 1 to 4 give 8 to 11, so department 2 gives 9; without a valid department the
    // target becomes a plain disciple. There is no limit on how many share one of these duties.
    case 3: duty = hasDepartment ? 7 + department : 12; break;
    default: return 0;
    }
    target.duty = duty;
    target.title = order.e_title;
    // Departments are numbered from 1 in the order and from 0 in the guild, hence the - 1. An
    // elder belongs to none, even if the order names one.
    target.department = order.c_duty != 1 && hasDepartment
                            ? guild.departments.at(static_cast<std::size_t>(department - 1))
                            : "";
    if (Role* other = request.server.findRole(target.id)) {
        setMembership(*other, &guild, duty);
        notifyGuild(*other, kPostChanged, {"", request.role.name(), number::toText(duty), postName(duty)});
    }
    return 1;
}

// Open to the chief and the elders, and only for members ranking below them. appoint gives out
// duties 2 to 12, so the chief's post can't be gained this way and passes on through handOver.
void changePost(Request& request, const CCMD40028& order) {
    Role& role = request.role;
    Guild* guild = guildOf(role);
    int result = 1;
    // Looked up before the checks, so it may be null until they have run. The pointer stays good
    // through appoint, which changes members but adds and removes none.
    GuildMember* target = guild == nullptr ? nullptr : guild->member(order.b_memberId);
    if (guild == nullptr) {
        result = 2;
    } else if (order.b_memberId == role.id()) {
        result = 3;
    } else if (guild->member(role.id())->duty > 3) {
        result = 4;
    } else if (request.server.findRole(order.b_memberId) == nullptr) {
        // A role the server doesn't know gives 5, a known one outside this guild gives 8; without
        // this order both would give 8.
        result = 5;
    } else if (target == nullptr) {
        result = 8;
    } else if (target->duty <= guild->member(role.id())->duty) {
        result = 9;
    } else {
        result = appoint(request, *guild, *target, order);
    }
    request.reply(SCMD40028{int16Of(result)});
}

// Only the chief may rename, and only departments 1 to 4, with a name of 1 to 4 characters by
// text::length.
void renameDepartment(Request& request, const CCMD40029& order) {
    Role& role = request.role;
    Guild* guild = guildOf(role);
    const int length = text::length(order.c_newDepartmentName);
    int result = 1;
    if (guild == nullptr) {
        result = 3;
    } else if (guild->id != order.a_guildId) {
        result = 4;
    } else if (guild->chiefId() != role.id()) {
        result = 5;
    } else if (order.b_department < 1 || order.b_department > 4 || length < 1 ||
               length > kMostDepartmentNameLength ||
               order.c_newDepartmentName.find(',') != std::string::npos) {
        result = 6;
    } else {
        // A reference to the old name. Members keep their department as a text of its own, so they
        // have to be matched against the old name and changed before it is overwritten; in the
        // other order none of them would match.
        std::string& name = guild->departments.at(static_cast<std::size_t>(order.b_department - 1));
        for (GuildMember& member : guild->members) {
            if (member.department == name) {
                member.department = order.c_newDepartmentName;
            }
        }
        name = order.c_newDepartmentName;
    }
    request.reply(SCMD40029{int16Of(result)});
}

/// The role's friends who could join: those in no guild, of the role's realm.
void listFriends(Request& request) {
    SCMD40030 reply;
    for (const int id : friendIdsOf(request.role)) {
        Role* const other = request.server.findRole(id);
        // The same conditions invite sets for guild and realm. Level isn't checked here, so a
        // friend below 20 is listed though an invitation would be refused.
        if (other != nullptr && guildOf(*other) == nullptr &&
            other->record.z0_zhenying == request.role.record.z0_zhenying) {
            reply.a_records.push_back(
                {other->name(), other->level(), static_cast<Int16>(other->isOnline() ? 1 : 0)});
        }
    }
    request.reply(reply);
}

void goToTerritory(Request& request) {
    Role& role = request.role;
    Territory& territory = role.state<Territory>();
    // Kept per role, so one member's visit doesn't hold up the others.
    const int waited = request.server.seconds() - territory.lastVisit;
    if (guildOf(role) == nullptr) {
        request.reply(SCMD40033{.a_result = 0});
    } else if (role.sceneId() == kTerritoryScene) {
        request.reply(SCMD40033{.a_result = 12});
    } else if (isEscorting(role)) {
        request.reply(SCMD40033{.a_result = kTerritoryWhileEscorting});
    } else if (waited < kTerritoryCooling) {
        // Tells the client how long is left: 150 seconds after the last visit it is 600 - 150 =
        // 450.
        request.reply(SCMD40033{.a_result = 2, .b_less = kTerritoryCooling - waited});
    } else {
        // Set only when the visit takes place, so refused attempts don't start the cooling time
        // again. The reply goes out before the messages of the scene change.
        territory.lastVisit = request.server.seconds();
        request.reply(SCMD40033{.a_result = 1});
        moveToScene(role, kTerritoryScene);
    }
}

// Open to guilds of both kinds, whether or not the asking role belongs to them. An id found in
// neither gets no reply.
void describeGuild(Request& request, const CCMD40093& order) {
    if (const WorldGuild* world = worldGuild(order.a_guildId)) {
        request.reply(infoOf(*world));
        return;
    }
    const auto& guilds = guildsOf(request.server).guilds;
    if (const auto found = guilds.find(order.a_guildId); found != guilds.end()) {
        request.reply(infoOf(request.server, found->second));
    }
}

// Ties each message to its handler. Orders with content are registered by their type and reach the
// handler already read; the four handlers that need nothing but the request, such as quit, are
// registered by number.
const Feature kGuild("guild", [](Handlers& handlers) {
    handlers.on<CCMD40001>(foundGuild);
    handlers.on<CCMD40002>(disband);
    handlers.on<CCMD40004>(apply);
    handlers.on<CCMD40005>(answerApplications);
    handlers.on<CCMD40006>(invite);
    handlers.on<CCMD40007>(answerInvitation);
    handlers.on<CCMD40008>(expel);
    handlers.on(40009, quit);
    handlers.on<CCMD40010>(listGuilds);
    handlers.on<CCMD40011>(listMembers);
    handlers.on<CCMD40012>(listApplications);
    handlers.on(40013, listInvitations);
    handlers.on<CCMD40014>(describeOwnGuild);
    handlers.on<CCMD40016>(changeNotice);
    handlers.on<CCMD40018>(handOver);
    handlers.on<CCMD40022>(resign);
    handlers.on<CCMD40028>(changePost);
    handlers.on<CCMD40029>(renameDepartment);
    handlers.on(40030, listFriends);
    handlers.on(40033, goToTerritory);
    handlers.on<CCMD40093>(describeGuild);
});

} // namespace

// The chief isn't stored separately but is the member with duty 1, so changing duties is enough to
// change the chief. Gives 0 if no member has that duty.
int Guild::chiefId() const {
    const auto chief = std::ranges::find(members, 1, &GuildMember::duty);
    return chief == members.end() ? 0 : chief->id;
}

// The pointer leads into the member vector and holds only until a member is added or removed.
GuildMember* Guild::member(int roleId) {
    const auto found = std::ranges::find(members, roleId, &GuildMember::id);
    return found == members.end() ? nullptr : &*found;
}

std::span<const WorldGuild> worldGuilds() {
    // The rankings' three keep their figures there.
    static constexpr WorldGuild kGuilds[] = {
        {500, "逍遥", 1, 5, 40, 1'800'000, "月下小满"}, {501, "凌霄殿", 1, 5, 46, 2'380'000, "剑无痕"},
        {502, "天涯阁", 3, 4, 38, 1'120'000, "狂刀"},   {503, "听雨楼", 2, 3, 21, 640'000, "夜听风"},
        {504, "落霞盟", 3, 2, 12, 150'000, "逐风"},
    };
    // The array is static, so the span stays valid after the return and callers may keep pointers
    // into it, as worldGuild does.
    return kGuilds;
}

// The one store that all handlers share, kept in the server's state and handed out by reference,
// so changes made through it last.
GuildStore& guildsOf(GameServer& server) {
    return server.state<GuildStore>();
}

Guild* guildOf(Role& role) {
    auto& guilds = guildsOf(role.server).guilds;
    const auto found = guilds.find(role.record.x_bangID);
    // The record's guild id alone isn't enough: the guild must exist and list the role as a
    // member. A record naming a guild that is gone therefore counts as no guild, and callers may
    // use member(role.id()) without a null check.
    return found == guilds.end() || found->second.member(role.id()) == nullptr ? nullptr : &found->second;
}

/// Those who see the role read its guild and post over its head from the record that shows it in
/// their scene: a new copy of it replaces the one they have.
void showToThoseWhoSee(Role& role) {
    const SCMD12003 record = playerRecordOf(role);
    for (Role* watcher : watchersOf(role.server, role.sceneId())) {
        // A watcher in the same scene may not have been shown the role yet, and a record sent to
        // it would not replace anything. The role itself is left out, as it learns of the change
        // through sendRecord.
        if (watcher != &role && watcher->state<Sight>().players.contains(role.id())) {
            watcher->push(12003, record);
        }
    }
}

// Brings the role's record in line with its guild and tells the clients concerned. It doesn't
// touch the guild's member list, which callers change themselves. A null guild means none, and
// duty is then ignored.
void setMembership(Role& role, const Guild* guild, int duty) {
    const std::string name = guild == nullptr ? "" : guild->name;
    const std::string post = guild == nullptr ? "" : postName(duty);
    // Both comparisons need the old record, so they come before the fields are overwritten. They
    // compare the names shown, not the numbers: a hall master moving from duty 4 to 5 in the same
    // guild gets the new duty in the record but nothing is sent.
    const bool isNewPost = post != role.record.zt_bangCareerName;
    const bool isNewLine = isNewPost || name != role.record.y0_bangName;
    role.record.x_bangID = guild == nullptr ? 0 : guild->id;
    role.record.y0_bangName = name;
    role.record.y1_bangCareer = static_cast<Int8>(guild == nullptr ? 0 : duty);
    role.record.zt_bangCareerName = post;
    // The record is already up to date here, so an offline role loses only the messages.
    if (!role.isOnline()) {
        return;
    }
    // The client learns its own post's name, which its name plate shows, from its record alone.
    if (isNewPost) {
        sendRecord(role);
    }
    if (isNewLine) {
        showToThoseWhoSee(role);
    }
}

void addLog(GameServer& server, Guild& guild, const std::string& text) {
    constexpr std::size_t kMostLines = 50;
    // The newest line goes to the front, so cutting the list to 50 drops the oldest ones at the
    // back.
    guild.logs.insert(guild.logs.begin(), SCMDLogInfo{server.seconds(), text});
    if (guild.logs.size() > kMostLines) {
        guild.logs.resize(kMostLines);
    }
}

// An offline role gets nothing, and the notification isn't kept for later.
void notifyGuild(Role& role, int kind, const std::vector<std::string>& values) {
    if (!role.isOnline()) {
        return;
    }
    std::string content;
    for (const std::string& value : values) {
        // The values are told apart by position alone, so empty ones still take their place: an
        // empty text, a name and two more empty texts become "|name||". The first value is
        // recognised by its address, as comparing texts would also match a later value equal to
        // it.
        content += (&value == &values.front() ? "" : "|") + value;
    }
    role.push(40000, SCMD40000{int16Of(kind), content});
}

void notifyMembers(GameServer& server, const Guild& guild, int kind, const std::vector<std::string>& values,
                   int except) {
    for (const GuildMember& member : guild.members) {
        // The one role to leave out, by id; usually the one whose order caused the news and who
        // has a reply of its own.
        if (member.id == except) {
            continue;
        }
        if (Role* role = server.findRole(member.id)) {
            notifyGuild(*role, kind, values);
        }
    }
}

SCMDGuildInfo infoOf(GameServer& server, const Guild& guild) {
    // The chief may be missing, with id 0 or as a role the server can't find; the name is then
    // left empty, and the lists still show the guild.
    const Role* chief = server.findRole(guild.chiefId());
    return {.b_id = guild.id,
            .c_name = guild.name,
            .d_notice = guild.notice,
            .e_hordeId = int16Of(guild.realm),
            .f_level = guild.level,
            .g_exp = guild.exp,
            .h_memberNumber = static_cast<int>(guild.members.size()),
            .i_memberMaxNumber = guild.maxMembers(),
            .j_chiefId = guild.chiefId(),
            .k_chief = chief == nullptr ? "" : chief->name(),
            .l_money = guild.money};
}

} // namespace korivan::standin
