/// The guilds of the stand-in: every guild with its members, posts, departments, applications and log, and
/// the invitations that roles have received. Other guild features keep their own state beside it.
#pragma once

#include "game/guild/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Role.hpp"

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace korivan::standin {

struct GuildMember {
    int id = 0;
    int duty = 12;
    int contribution = 0;
    int donate = 0;
    std::string title;
    /// Empty for none.
    std::string department;
};

struct GuildApplication {
    int playerId = 0;
    int time = 0;
};

struct GuildInvitation {
    int guildId = 0;
    int time = 0;
    std::string recommander;
};

struct Guild {
    int id = 0;
    std::string name;
    std::string notice;
    int realm = 1;
    int level = 1;
    int exp = 0;
    int money = 0;
    /// Server-clock seconds at which a level-up in progress ends; 0: none.
    int levelUpEnds = 0;
    std::vector<std::string> departments{"青龙", "白虎", "朱雀", "玄武"};
    std::vector<GuildMember> members;
    std::vector<GuildApplication> applications;
    std::vector<SCMDLogInfo> logs;
    std::vector<SCMUnionGuild> unions;

    int chiefId() const;
    GuildMember* member(int roleId);
    int maxMembers() const { return 20 + 10 * level; }
    int nextLevelExp() const { return 1000 * level * level; }
};

/// A guild of the sample world that no role of this server leads: the city's holder before the first siege,
/// and the guilds of the rankings and of the layered dungeons' past best. They are listed and shown, and take
/// applications, which their chiefs never answer.
struct WorldGuild {
    int id;
    const char* name;
    int realm;
    int level;
    int members;
    int money;
    const char* chief;
};
std::span<const WorldGuild> worldGuilds();

struct GuildStore {
    std::map<int, Guild> guilds;
    /// By the id of a guild of the sample world, the roles that have asked to join it.
    std::map<int, std::set<int>> worldApplications;
    /// By the invited role's id.
    std::map<int, std::vector<GuildInvitation>> invitations;
};

/// Announced when a role has joined a guild, founding it or not.
struct GuildJoined {
    Role& role;
    const Guild& guild;
};

GuildStore& guildsOf(GameServer& server);
/// The level of a guild skill, by the server's id (1, the warehouse, to 10); 0 for none.
int guildSkillLevel(GameServer& server, const Guild& guild, int skillId);
/// The role's own guild, or null.
Guild* guildOf(Role& role);
/// Whether the guild's members can meet one of its bosses today: one stands, or one may still be summoned.
bool mayMeetItsBossToday(GameServer& server, const Guild& guild);
/// Writes the role's guild into its record; null for none.
void setMembership(Role& role, const Guild* guild, int duty);
/// A line of the guild's log, newest first.
void addLog(GameServer& server, Guild& guild, const std::string& text);
/// Pushes notice 40000 to the role if it is online: its case, and its values joined by "|".
void notifyGuild(Role& role, int kind, const std::vector<std::string>& values);
/// Pushes notice 40000 to every online member of the guild but one.
void notifyMembers(GameServer& server, const Guild& guild, int kind, const std::vector<std::string>& values,
                   int except = 0);
SCMDGuildInfo infoOf(GameServer& server, const Guild& guild);

} // namespace korivan::standin
