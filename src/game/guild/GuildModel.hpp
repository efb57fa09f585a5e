/// The own guild as the client last heard it: posts, departments, members, applications and the daily
/// welfare.
#pragma once

#include "base/Event.hpp"
#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "game/guild/records.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korivan {

/// The posts of a guild; a lower number ranks higher, 0 is no guild.
namespace GuildDuty {
inline constexpr int kNone = 0;
inline constexpr int kChief = 1;
inline constexpr int kLastElder = 3;
inline constexpr int kLastHallMaster = 7;
inline constexpr int kLastDisciple = 11;
/// What a member holds on joining, after resigning and after handing over the chief's post.
inline constexpr int kMember = 12;
} // namespace GuildDuty

/// The names of the posts below the chief's.
namespace DutyData {
inline constexpr std::array<std::string_view, 3> data{"长老", "堂主", "弟子"};
/// 0 for the elders, 1 for the hall masters, 2 for everybody else.
int getDutyIndex(int duty);
/// "帮主" for the chief, otherwise the name of the post's class.
std::string_view nameOf(int duty);
} // namespace DutyData

/// The four departments of the own guild, by place; department number k + 1 is at place k.
struct DepartmentData {
    /// Number 5 stands for no department in requests.
    static constexpr int kNoDepartment = 5;

    static DepartmentData parse(std::string_view joined);
    /// The place of a name, or -1.
    int getDepartmentIndex(std::string_view name) const;
    std::string toDepartmentString() const;
    /// The name at a place, or "".
    std::string nameAt(int place) const;

    std::vector<std::string> data;
};

/// The own share of the daily welfare, from the last member list.
struct GuildWelfareData {
    std::string dutyName{};
    unsigned welfare = 0;
    int contribution = 0;
};

/// Raises `GUILD_LIST` with every page of guilds, whoever asked for it, and `WELFARE` with every member list
/// that holds the own role, so that the pages of the guild window can follow them.
class GuildModel : public EventDispatcher, public Single<GuildModel> {
public:
    static constexpr Event<SCMD40010> GUILD_LIST{"guildList"};
    static constexpr Event<GuildWelfareData> WELFARE{"guildWelfare"};

    /// Post holders first, by post, then the others by level from high to low.
    static std::vector<SCMDMemberInfo> ordered(std::vector<SCMDMemberInfo> members);
    /// The daily welfare of a post, for a contribution, in a guild of that level.
    static unsigned dailyWelfare(int duty, int contribution, int guildLevel);

    /// Until the first own-guild record there are no departments.
    std::optional<DepartmentData> departments;
    /// The last own-guild record with result 1.
    std::optional<SCMD40014> info;
    /// The members in the order shown.
    std::vector<SCMDMemberInfo> members;
    std::vector<SCMDRequesitionInfo> applications;
    /// The own welfare, from the last member list.
    unsigned welfare = 0;
    /// The own member record in the last member list.
    std::optional<SCMDMemberInfo> ownMember;
};

} // namespace korivan
